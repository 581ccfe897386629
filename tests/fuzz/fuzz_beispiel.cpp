// Arbitrary bytes as an example file.
// Properties: nothing crashes; a refused file changes no setting, redraws nothing and names the file in
// its box; an accepted file sets values inside the edits' ranges, not both peak values 0, and the file
// saved again opens to the very same settings and is written again letter for letter.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "extended.h"
#include "beispiel.h"
#include "einstellungen.h"
#include "steuerung.h"

namespace {
[[noreturn]] void fehler(const char* was, const std::string& text) {
    std::fprintf(stderr, "property violated: %s\nfile (%zu bytes): ", was, text.size());
    for (unsigned char c : text) std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
    std::fprintf(stderr, "\n");
    std::abort();
}

void pruefe(bool ok, const char* was, const std::string& text) {
    if (!ok) fehler(was, text);
}

bool bitgleich(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// Every setting, the numbers bit for bit (so that -0 and +0 differ).
bool gleiche_einstellungen(const Einstellungen& a, const Einstellungen& b) {
    return a.impulsform1 == b.impulsform1 && a.impulsform2 == b.impulsform2 && a.polung1 == b.polung1 &&
           a.polung2 == b.polung2 && bitgleich(a.U1abs, b.U1abs) && bitgleich(a.U2abs, b.U2abs) &&
           bitgleich(a.T1, b.T1) && bitgleich(a.T2, b.T2) && bitgleich(a.dT1, b.dT1) && bitgleich(a.dT2, b.dT2) &&
           a.einfluss1 == b.einfluss1 && a.einfluss2 == b.einfluss2 && a.zeitfunktion == b.zeitfunktion &&
           a.darstellung == b.darstellung && a.wmin_faktor == b.wmin_faktor && a.wmax_faktor == b.wmax_faktor &&
           a.weiss_hintergrund == b.weiss_hintergrund && a.farbig == b.farbig;
}

// Settings unlike the defaults, so that a half-applied file would show in every setting.
Einstellungen andere_einstellungen() {
    Einstellungen z;
    z.impulsform1 = FORM_COS2, z.impulsform2 = FORM_DREIECK, z.einfluss1 = 1, z.polung1 = -1, z.polung2 = +1;
    z.U1abs = 0.75L, z.U2abs = 3, z.T1 = 0.125L, z.T2 = 7, z.dT1 = -3, z.dT2 = 11, z.zeitfunktion = 2;
    z.darstellung = 1, z.wmin_faktor = -1, z.wmax_faktor = 7, z.farbig = false;
    return z;
}

// A control showing those settings: they reach it as a file would bring them.
void andere_einstellungen_zeigen(Steuerung& s) {
    const Antwort a = s.beispiel_oeffnen("anders.spektron", beispiel_schreiben(andere_einstellungen()));
    if (!a.boxen.empty() || !gleiche_einstellungen(s.einstellungen(), andere_einstellungen())) {
        std::fprintf(stderr, "the starting settings cannot be opened\n");
        std::abort();
    }
}

bool im_bereich(const Einstellungen& z) {
    auto in = [](Extended x, Extended a, Extended b) { return x >= a && x <= b && !(x == 0 && ext::negativ(x)); };
    return in(z.U1abs, 0, 100) && in(z.U2abs, 0, 100) && in(z.T1, 1e-10L, 10) && in(z.T2, 1e-10L, 10) &&
           in(z.dT1, -50, 50) && in(z.dT2, -50, 50) && (z.U1abs != 0 || z.U2abs != 0) && z.wmin_faktor >= -5 &&
           z.wmin_faktor <= 0 && z.wmax_faktor >= 1 && z.wmax_faktor <= 10 && (z.polung1 == 1 || z.polung1 == -1) &&
           (z.polung2 == 1 || z.polung2 == -1) && z.einfluss1 >= 0 && z.einfluss1 <= 1 && z.einfluss2 >= 0 &&
           z.einfluss2 <= 1 && z.zeitfunktion >= 0 && z.zeitfunktion <= 2 && z.darstellung >= 0 && z.darstellung <= 2 &&
           (z.impulsform1 == FORM_RECHTECK || z.impulsform1 == FORM_DREIECK || z.impulsform1 == FORM_COS2) &&
           (z.impulsform2 == FORM_RECHTECK || z.impulsform2 == FORM_DREIECK || z.impulsform2 == FORM_COS2);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    Steuerung steuerung;
    andere_einstellungen_zeigen(steuerung);
    const Einstellungen vorher = steuerung.einstellungen();

    const Antwort a = steuerung.beispiel_oeffnen("f.spektron", text);
    if (!a.boxen.empty()) {
        pruefe(gleiche_einstellungen(steuerung.einstellungen(), vorher), "a refused file changed the settings", text);
        pruefe(a.redraws == 0 && a.texte.empty() && a.auswahlen.empty(), "a refused file shows something", text);
        pruefe(a.boxen.size() == 1 && a.boxen[0].art == BoxKind::error, "not one error box", text);
        pruefe(a.boxen[0].text.rfind("Das Beispiel „f.spektron“ lässt sich nicht öffnen.\n", 0) == 0,
               "box does not name the file", text);
        return 0;
    }

    pruefe(a.redraws == 1, "an accepted file is not redrawn once", text);
    pruefe(a.texte.size() == 6, "not all six edits written", text);
    pruefe(im_bereich(steuerung.einstellungen()), "accepted values outside the edits' ranges", text);
    const Einstellungen geoeffnet = steuerung.einstellungen();
    const std::string gespeichert = beispiel_schreiben(geoeffnet);

    Steuerung wieder_geoeffnet;
    andere_einstellungen_zeigen(wieder_geoeffnet);
    const Antwort wieder = wieder_geoeffnet.beispiel_oeffnen("f.spektron", gespeichert);
    pruefe(wieder.boxen.empty(), "the saved file is refused", text);
    pruefe(gleiche_einstellungen(wieder_geoeffnet.einstellungen(), geoeffnet), "the saved file opens to other settings",
           text);
    pruefe(beispiel_schreiben(wieder_geoeffnet.einstellungen()) == gespeichert, "saving again gives another text", text);
    return 0;
}
