// A held reference: drawn thin behind the current picture in ranges that cover both, at the same
// absolute frequencies; kept by example files of version 1.1 (and so by the page's links); offered
// and removed through the picture's menu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beispiel.h"
#include "erweitert_ausgabe.h"
#include "extended.h"
#include "bildmenue.h"
#include "farben.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "spektrum.h"
#include "steuerung.h"

namespace {
constexpr long double PI = 3.141592653589793238462643383279502884L;
using Op = RecordingCanvas::Op;
using Kind = RecordingCanvas::Kind;

// The geometry and texts of a recording, each with the colour it is drawn in.
std::string beschreibung(const Op& o) {
    const Farbe f = o.kind == Kind::text ? o.font_color : o.pen_color;
    return std::to_string(static_cast<int>(o.kind)) + " " + std::to_string(o.x1) + "," + std::to_string(o.y1) + " " +
           std::to_string(o.x2) + "," + std::to_string(o.y2) + " " + o.text + " w" + std::to_string(o.pen_width) +
           " c" + std::to_string(f.r) + "." + std::to_string(f.g) + "." + std::to_string(f.b);
}

bool ist_zeichnung(const Op& o) {
    return o.kind == Kind::rectangle || o.kind == Kind::move_to || o.kind == Kind::line_to || o.kind == Kind::text;
}

bool in_vergleichsfarbe(const Op& o, Farbe v) { return (o.kind == Kind::text ? o.font_color : o.pen_color) == v; }

Einstellungen schema(int farbschema_nr, int darstellung, int zeitfunktion) {
    Einstellungen e;
    e.farbig = farbschema_nr != 2;
    e.weiss_hintergrund = farbschema_nr != 1;
    e.darstellung = static_cast<Darstellung>(darstellung);
    e.zeitfunktion = static_cast<Zeitfunktion>(zeitfunktion);
    return e;
}
}  // namespace

// Held as the settings stand, the reference changes no range: the picture is today's picture plus
// the reference's thin curves and caption, in a colour nothing else in the picture has.
TEST(Vergleich, GleicherStandFuegtNurDuenneKurvenUndUnterschriftHinzu) {
    for (int schema_nr = 0; schema_nr < 3; ++schema_nr)
        for (int darstellung = 0; darstellung < 3; ++darstellung) {
            const Einstellungen e = schema(schema_nr, darstellung, darstellung);  // u1, u2, u ges in turn
            const Farbe v = farbschema(e).vergleich;
            SCOPED_TRACE("schema " + std::to_string(schema_nr) + ", darstellung " + std::to_string(darstellung));
            RecordingCanvas ohne, mit;
            neu_zeichnen(e, ohne);
            neu_zeichnen(e, mit, &e);

            std::vector<std::string> heute, uebrig;
            int duenn = 0;
            for (const Op& o : ohne.ops()) {
                ASSERT_FALSE(in_vergleichsfarbe(o, v) && ist_zeichnung(o)) << beschreibung(o);
                if (ist_zeichnung(o)) heute.push_back(beschreibung(o));
            }
            for (const Op& o : mit.ops()) {
                if (!ist_zeichnung(o)) continue;
                if (in_vergleichsfarbe(o, v)) {
                    if (o.kind != Kind::text) {
                        EXPECT_EQ(o.pen_width, 1) << beschreibung(o);
                    }
                    if (o.kind == Kind::line_to) ++duenn;
                    continue;
                }
                uebrig.push_back(beschreibung(o));
            }
            EXPECT_EQ(uebrig, heute);
            // 7501 time samples, two spectrum curves of 601 samples each.
            EXPECT_EQ(duenn, 7501 + 2 * 601);
            const int u = mit.find_text("d\u00FCnn: festgehaltener Vergleich");
            ASSERT_GE(u, 0);
            EXPECT_EQ(mit.ops()[u].font_color, v);
            EXPECT_EQ(mit.ops()[u].x1, 760);
            EXPECT_EQ(mit.ops()[u].y1, 35);
        }
}

TEST(Vergleich, FarbeIstWederKurvenNochRahmenfarbe) {
    for (bool farbig : {true, false})
        for (bool weiss : {true, false}) {
            const Farbschema f = farbschema(farbig, weiss);
            for (Farbe andere : {f.u1, f.u2, f.uges, f.rahmen, f.fenster, f.text}) EXPECT_NE(f.vergleich, andere);
        }
}

// A wider, higher, later reference: both ranges grow to cover it; its spectrum is the closed form at
// the current frequencies (the current wo, not its own).
TEST(Vergleich, BereicheDeckenBeideUndGleicheAbsoluteFrequenzen) {
    Einstellungen e;  // rectangle U 1, T 1 at 0: wo = 2 pi
    Einstellungen v = e;
    v.impulse[0].Uabs = 2;
    v.impulse[0].T = 4;
    v.impulse[0].dT = 3;  // 1 .. 5
    for (int darstellung = 0; darstellung < 3; ++darstellung) {
        e.darstellung = static_cast<Darstellung>(darstellung);
        RecordingCanvas c;
        const Bild bild = neu_zeichnen(e, c, &v);
        EXPECT_EQ(bild.zeit.t_min, -0.5L);
        EXPECT_EQ(bild.zeit.t_max, 5.0L);
        EXPECT_GE(bild.zeit.u_max, 2.0L);
        EXPECT_LE(bild.zeit.u_min, 0.0L);

        ASSERT_TRUE(bild.spektrum.vergleich);
        const Spektrum& r = *bild.spektrum.vergleich;
        const long double wo = ext::als_long_double(bild.spektrum.wo);
        EXPECT_NEAR(static_cast<double>(wo), 2 * PI, 1e-9);
        for (int n : {-300, -150, 0, 37, 100, 250, 299}) {
            const long double w = (n / 100.0L) * wo * 1.0001L;
            // |U (j w)| = U T |si (w T / 2)|
            EXPECT_NEAR(static_cast<double>(r.betrag[n]), static_cast<double>(8 * std::fabs(ext::als_long_double(si(2 * w)))), 1e-12) << n;
        }
        const Spektrum& s = bild.spektrum.spektrum;
        if (darstellung == 0) {
            EXPECT_GE(s.betrag_max, 8.0L * 0.999L);  // the reference's peak fits
        }
        if (darstellung == 2) {
            EXPECT_GE(s.real_max, r.real_max);
            EXPECT_LE(s.real_min, r.real_min);
            EXPECT_GE(s.imag_max, r.imag_max);
            EXPECT_LE(s.imag_min, r.imag_min);
        }
        // No reference point leaves its diagram.
        const Farbe fv = farbschema(e).vergleich;
        int gesehen = 0;
        for (const Op& o : c.ops()) {
            if (o.kind != Kind::line_to || o.pen_color != fv) continue;
            ++gesehen;
            if (o.x2 >= 400 && o.x2 <= 900 && o.y2 <= 191) {
                EXPECT_GE(o.y2, 70);
                EXPECT_LE(o.y2, 190);
            } else {
                EXPECT_GE(o.y2, 335) << o.x2;
                EXPECT_LE(o.y2, 645) << o.x2;
            }
        }
        EXPECT_EQ(gesehen, 7501 + 2 * 601);
    }
}

// In dB each curve is relative to its own maximum; "Maximum = " still names the current one.
TEST(Vergleich, DezibelBehaeltDasMaximumDesAktuellen) {
    Einstellungen e;
    e.darstellung = Darstellung::betrag_db;
    Einstellungen v = e;
    v.impulse[0].Uabs = 5;
    RecordingCanvas ohne, mit;
    neu_zeichnen(e, ohne);
    neu_zeichnen(e, mit, &v);
    EXPECT_GE(ohne.find_text_prefix("Maximum = "), 0);
    EXPECT_EQ(ohne.ops()[ohne.find_text_prefix("Maximum = ")].text, mit.ops()[mit.find_text_prefix("Maximum = ")].text);
}

TEST(Vergleich, MenueFesthaltenUndEntfernen) {
    Steuerung s;
    EXPECT_FALSE(s.vergleich());
    EXPECT_EQ(s.vergleich_entfernen().redraws, 0);  // nothing held, nothing to do
    EXPECT_EQ(s.vergleich_festhalten().redraws, 1);
    ASSERT_TRUE(s.vergleich());
    EXPECT_EQ(*s.vergleich(), s.einstellungen());
    // The held value stays when the settings change.
    s.auswahl("RG_zeitfunktion", 2);
    EXPECT_EQ(s.vergleich()->zeitfunktion, Zeitfunktion::u1);
    EXPECT_EQ(s.vergleich_entfernen().redraws, 1);
    EXPECT_FALSE(s.vergleich());

    const auto namen = [](Face f, bool gehalten) {
        std::vector<std::string> v;
        for (const Menueeintrag& e : bildmenue(f, gehalten)) v.push_back(menuepunkt_name(e.punkt));
        return v;
    };
    for (Face f : {Face::desktop, Face::web}) {
        auto ohne = namen(f, false), mit = namen(f, true);
        ASSERT_FALSE(ohne.empty());
        EXPECT_EQ(ohne.back(), "vergleich_festhalten");
        ohne.push_back("vergleich_entfernen");
        EXPECT_EQ(mit, ohne);
    }
}

// Example files: with a reference version 1.1 and every setting once more; without, 1.0 as ever.
TEST(Vergleich, BeispielUndLinkBringenIhnZurueck) {
    Steuerung s;
    const std::string ohne = s.beispiel_text();
    EXPECT_EQ(ohne.substr(0, 22), "SPEKTRON-Beispiel 1.0\n");
    EXPECT_EQ(ohne.find("vergleich_"), std::string::npos);

    s.vergleich_festhalten();
    s.auswahl("RG_form1", 1);
    const std::string mit = s.beispiel_text();
    EXPECT_EQ(mit.substr(0, 22), "SPEKTRON-Beispiel 1.1\n");
    EXPECT_NE(mit.find("\nvergleich_impulsform1 = RECHTECK\n"), std::string::npos);
    EXPECT_NE(mit.find("\nimpulsform1 = DREIECK\n"), std::string::npos);
    EXPECT_NE(mit.find("\nvergleich_farbig = ja\n"), std::string::npos);

    Steuerung neu;
    EXPECT_EQ(neu.beispiel_oeffnen("b.spektron", mit).redraws, 1);
    EXPECT_EQ(neu.einstellungen(), s.einstellungen());
    ASSERT_TRUE(neu.vergleich());
    EXPECT_EQ(*neu.vergleich(), *s.vergleich());
    EXPECT_EQ(neu.beispiel_text(), mit);

    // A file without a reference removes the held one; so does a 1.1 file without its lines.
    std::string elf_ohne = ohne;
    elf_ohne.replace(0, 21, "SPEKTRON-Beispiel 1.1");
    for (const std::string& datei : {ohne, elf_ohne}) {
        Steuerung t;
        t.vergleich_festhalten();
        EXPECT_EQ(t.beispiel_oeffnen("c.spektron", datei).redraws, 1);
        EXPECT_FALSE(t.vergleich());
    }
}

TEST(Vergleich, FehlerhafteVergleichszeilen) {
    Steuerung s;
    s.vergleich_festhalten();
    const std::string mit = s.beispiel_text();
    const auto ersetzt = [&](const std::string& alt, const std::string& neu) {
        std::string t = mit;
        t.replace(t.find(alt), alt.size(), neu);
        return t;
    };
    const struct {
        std::string datei, fehler;
    } faelle[] = {
        // In a 1.0 file a reference line is an unknown name, as before.
        {ersetzt("SPEKTRON-Beispiel 1.1", "SPEKTRON-Beispiel 1.0"), "Zeile 20: Unbekannte Angabe „vergleich_impulsform1“."},
        {ersetzt("vergleich_T2 = 1\n", ""), "Die Zeile „vergleich_T2 = …“ fehlt."},
        {ersetzt("vergleich_T2 = 1\n", "vergleich_T2 = 11\n"),
         "Zeile 30: vergleich_T2 = „11“ liegt ausserhalb des zulässigen Wertebereiches"},
        {ersetzt("vergleich_dT1 = 0\n", "vergleich_dT1 = 0\nvergleich_dT1 = 1\n"),
         "Zeile 26: „vergleich_dT1“ steht schon in Zeile 25."},
        {ersetzt("vergleich_U1abs = 1\n", "vergleich_U1abs = 0\n")
             .replace(mit.find("vergleich_U2abs = 1\n"), 20, "vergleich_U2abs = 0\n"),
         "Zeilen 23 und 29: Beide Scheitelwerte sind 0"},
    };
    for (const auto& f : faelle) {
        Steuerung t;
        const Antwort a = t.beispiel_oeffnen("x.spektron", f.datei);
        ASSERT_EQ(a.boxen.size(), 1u) << f.fehler;
        EXPECT_NE(a.boxen[0].text.find(f.fehler), std::string::npos) << a.boxen[0].text;
        EXPECT_FALSE(t.vergleich());
        EXPECT_EQ(t.einstellungen(), Einstellungen{});
    }
}
