// Arbitrary bytes as an example file.
// Properties: nothing crashes; a refused file changes neither the settings nor the held reference,
// redraws nothing and names the file in its box; an accepted file sets values inside the edits' ranges,
// not both peak values 0, holds exactly the reference the file keeps (or none), and the file saved
// again (with that reference) opens to the very same settings and reference and is written again
// letter for letter.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>

#include "extended.h"
#include "einstellungen_pruefen.h"
#include "beispiel.h"
#include "einstellungen.h"
#include "steuerung.h"

namespace {
using fuzz::gleiche_einstellungen;
using fuzz::im_bereich;
[[noreturn]] void fehler(const char* was, const std::string& text) {
    std::fprintf(stderr, "property violated: %s\nfile (%zu bytes): ", was, text.size());
    for (unsigned char c : text) std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
    std::fprintf(stderr, "\n");
    std::abort();
}

void pruefe(bool ok, const char* was, const std::string& text) {
    if (!ok) fehler(was, text);
}

bool gleicher_vergleich(const std::optional<Einstellungen>& a, const std::optional<Einstellungen>& b) {
    return a.has_value() == b.has_value() && (!a || gleiche_einstellungen(*a, *b));
}

// Settings unlike the defaults, so that a half-applied file would show in every setting.
Einstellungen andere_einstellungen() {
    Einstellungen z;
    z.impulse[0].impulsform = Impulsform::cos2, z.impulse[1].impulsform = Impulsform::dreieck, z.impulse[0].einfluss = Einfluss::abgeleitet, z.impulse[0].polung = Polung::negativ, z.impulse[1].polung = Polung::positiv;
    z.impulse[0].Uabs = 0.75L, z.impulse[1].Uabs = 3, z.impulse[0].T = 0.125L, z.impulse[1].T = 7, z.impulse[0].dT = -3, z.impulse[1].dT = 11, z.zeitfunktion = Zeitfunktion::uges;
    z.darstellung = Darstellung::betrag_db, z.wmin_faktor = -1, z.wmax_faktor = 7, z.farbig = false;
    return z;
}

// A held reference unlike both the defaults and those settings.
Einstellungen anderer_vergleich() {
    Einstellungen v = andere_einstellungen();
    v.impulse[1].impulsform = Impulsform::rechteck, v.impulse[1].T = 0.5L, v.impulse[0].dT = 2.25L;
    v.darstellung = Darstellung::real_imag, v.weiss_hintergrund = false;
    return v;
}

// A control showing those settings and holding that reference: they reach it as a file would bring them.
void andere_einstellungen_zeigen(Steuerung& s) {
    const Einstellungen v = anderer_vergleich();
    const Antwort a = s.beispiel_oeffnen("anders.spektron", beispiel_schreiben(andere_einstellungen(), &v));
    if (!a.boxen.empty() || !gleiche_einstellungen(s.einstellungen(), andere_einstellungen()) ||
        !gleicher_vergleich(s.vergleich(), v)) {
        std::fprintf(stderr, "the starting settings cannot be opened\n");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    Steuerung steuerung;
    andere_einstellungen_zeigen(steuerung);
    const Einstellungen vorher = steuerung.einstellungen();
    const std::optional<Einstellungen> vergleich_vorher = steuerung.vergleich();

    const Antwort a = steuerung.beispiel_oeffnen("f.spektron", text);
    if (!a.boxen.empty()) {
        pruefe(gleiche_einstellungen(steuerung.einstellungen(), vorher), "a refused file changed the settings", text);
        pruefe(gleicher_vergleich(steuerung.vergleich(), vergleich_vorher), "a refused file changed the reference", text);
        pruefe(a.redraws == 0 && a.texte.empty() && a.auswahlen.empty(), "a refused file shows something", text);
        pruefe(a.boxen.size() == 1 && a.boxen[0].art == BoxKind::error, "not one error box", text);
        pruefe(a.boxen[0].text.rfind("Das Beispiel „f.spektron“ lässt sich nicht öffnen.\n", 0) == 0,
               "box does not name the file", text);
        return 0;
    }

    pruefe(a.redraws == 1, "an accepted file is not redrawn once", text);
    // Every edit once, and the caption of wo beside the picture.
    std::set<std::string> geschrieben;
    for (const Textaenderung& t : a.texte) geschrieben.insert(t.control);
    pruefe(a.texte.size() == 7 && geschrieben.size() == 7 && geschrieben.count("l_wo") == 1,
           "not all six edits and wo written once", text);
    pruefe(im_bereich(steuerung.einstellungen()), "accepted values outside the edits' ranges", text);
    // The reference is the file's own, or none when it keeps none.
    const Beispiel_gelesen gelesen = beispiel_lesen("f.spektron", text);
    pruefe(gleicher_vergleich(steuerung.vergleich(), gelesen.vergleich), "the held reference is not the file's", text);
    if (steuerung.vergleich()) pruefe(im_bereich(*steuerung.vergleich()), "a reference outside the edits' ranges", text);
    const Einstellungen geoeffnet = steuerung.einstellungen();
    const std::optional<Einstellungen> vergleich = steuerung.vergleich();
    const std::string gespeichert = steuerung.beispiel_text();

    Steuerung wieder_geoeffnet;
    andere_einstellungen_zeigen(wieder_geoeffnet);
    const Antwort wieder = wieder_geoeffnet.beispiel_oeffnen("f.spektron", gespeichert);
    pruefe(wieder.boxen.empty(), "the saved file is refused", text);
    pruefe(gleiche_einstellungen(wieder_geoeffnet.einstellungen(), geoeffnet), "the saved file opens to other settings",
           text);
    pruefe(gleicher_vergleich(wieder_geoeffnet.vergleich(), vergleich), "the saved file opens to another reference",
           text);
    pruefe(wieder_geoeffnet.beispiel_text() == gespeichert, "saving again gives another text", text);
    return 0;
}
