// Every task the generator makes is solvable by its own solution, its wrong answers fail, and the values
// are ones a student sets with the controls.
#include <gtest/gtest.h>

#include <string>

#include "aufgabe.h"
#include "aufgabentexte.h"
#include "eingabe.h"
#include "pruefung.h"
#include "zahlformat.h"
#include "zahl_lesen.h"

namespace {
#ifdef __EMSCRIPTEN__
constexpr std::uint32_t STARTWERTE = 15;  // the software number format is slower: fewer under node
#else
constexpr std::uint32_t STARTWERTE = 40;
#endif

// Whether x is what an edit stores for one of the texts.
bool einer_von(Extended x, std::initializer_list<const char*> texte) {
    for (const char* t : texte)
        if (parse_number(t).value == x) return true;
    return false;
}

bool halbe_schritte(Extended dT) {
    for (int k = -100; k <= 100; ++k)
        if (dT == Extended(k) / 2) return true;
    return false;
}

void werte_pruefen(const Einstellungen& e, const std::string& wo) {
    for (std::size_t k = 0; k < 2; ++k) {
        if (!e.zaehlt(k)) continue;
        const Impuls& p = e.impulse[k];
        EXPECT_TRUE(einer_von(p.Uabs, {"0.5", "1", "2", "4"})) << wo;
        EXPECT_TRUE(einer_von(p.T, {"0.5", "1", "2", "4", "8"})) << wo;
        EXPECT_TRUE(halbe_schritte(p.dT)) << wo;
        if (p.impulsform == Impulsform::rechteck) EXPECT_FALSE(p.abgeleitet()) << wo;
        // Typing the short text the task's words use gives the very same value in the edit.
        const struct {
            Impulsgroesse g;
            Extended x;
        } werte[] = {{Impulsgroesse::scheitelwert, p.Uabs}, {Impulsgroesse::breite, p.T}, {Impulsgroesse::verschiebung, p.dT}};
        for (const auto& w : werte) {
            const Eingabewert ew = eingabe_lesen(eingabefeld(k, w.g), kurz(w.x, ','), Schreibweise(Sprache::de, ','));
            EXPECT_EQ(ew.fehler, Eingabewert::Fehler::keiner) << wo;
            EXPECT_EQ(ew.wert, w.x) << wo << " " << kurz(w.x);
        }
    }
}

// The typed text of a value: the program's own number text, with the separator in use.
std::string getippt(Extended x, char trenner) { return format_exp4(x, trenner); }
}  // namespace

TEST(Aufgaben, JedeAufgabeIstMitIhrerLoesungLoesbarUndIhreStartwerteNicht) {
    const Schreibweise sw(Sprache::de, ',');
    for (int stufe = 1; stufe <= 3; ++stufe) {
        for (std::uint32_t s = 0; s < STARTWERTE; ++s) {
            const std::vector<Aufgabe> reihe = aufgabenreihe(stufe, s * 7919u);
            ASSERT_EQ(reihe.size(), 5u);
            for (std::size_t i = 0; i < reihe.size(); ++i) {
                const Aufgabe& a = reihe[i];
                const std::string wo = "Stufe " + std::to_string(stufe) + ", Startwert " + std::to_string(s * 7919u) +
                                       ", Aufgabe " + std::to_string(i + 1);
                EXPECT_EQ(a.stufe, stufe);
                werte_pruefen(a.ziel, wo);
                EXPECT_EQ(a.ziel.zeitfunktion, stufe == 3 ? Zeitfunktion::uges : Zeitfunktion::u1) << wo;
                switch (a.art) {
                case Aufgabenart::finden:
                    EXPECT_EQ(finden_pruefen(a, a.ziel, sw).bewertung, Bewertung::richtig) << wo;
                    // the picture "Lösung zeigen" sets passes as well, in any display mode
                    EXPECT_EQ(finden_pruefen(a, loesungsbild(a, Einstellungen{.darstellung = Darstellung::real_imag}).einstellungen, sw).bewertung,
                              Bewertung::richtig) << wo;
                    EXPECT_EQ(finden_pruefen(a, aufgabenbild(a, Einstellungen{}).einstellungen, sw).bewertung, Bewertung::falsch) << wo;
                    break;
                case Aufgabenart::ablesen:
                    EXPECT_EQ(ablesen_pruefen(a, getippt(a.exakt, ','), sw).bewertung, Bewertung::richtig) << wo;
                    EXPECT_EQ(ablesen_pruefen(a, getippt(a.exakt + a.toleranz * 2, ','), sw).bewertung, Bewertung::falsch) << wo;
                    break;
                case Aufgabenart::vorhersagen:
                    ASSERT_GE(a.aussagen.size(), 3u);
                    for (int w = 0; w < static_cast<int>(a.aussagen.size()); ++w)
                        EXPECT_EQ(vorhersagen_pruefen(a, w, sw).bewertung, w == a.richtig ? Bewertung::richtig : Bewertung::falsch) << wo;
                    werte_pruefen(a.nachher, wo);
                    EXPECT_NE(a.nachher, a.ziel) << wo;
                    break;
                }
            }
        }
    }
}

TEST(Aufgaben, DieArtenWechselnSichAbUndJedeStufeHatIhreEigenenAufgaben) {
    const std::vector<Aufgabe> r = aufgabenreihe(2, 4711, 6);
    for (std::size_t i = 0; i + 3 < r.size(); ++i) EXPECT_EQ(r[i].art, r[i + 3].art);
    EXPECT_NE(r[0].art, r[1].art);
    EXPECT_NE(r[1].art, r[2].art);
    EXPECT_NE(r[0].art, r[2].art);
    // the same start value, another level: other pulses
    const std::vector<Aufgabe> r1 = aufgabenreihe(1, 4711, 6);
    bool anders = false;
    for (std::size_t i = 0; i < r.size(); ++i) anders = anders || r[i].ziel != r1[i].ziel;
    EXPECT_TRUE(anders);
    // out of range is clamped, not refused
    EXPECT_EQ(aufgabenreihe(9, 1, 99).size(), static_cast<std::size_t>(ANZAHL_MAX));
    EXPECT_EQ(aufgabenreihe(0, 1, 0).size(), 1u);
}

// A few tasks word for word, in both languages (level 2, start value 4711): a question about the
// angle, its hints and answer; a prediction with its statements; the answer to the time shift.
TEST(Aufgaben, TexteEinerReiheWoertlich) {
    const std::vector<Aufgabe> r = aufgabenreihe(2, 4711);
    const Schreibweise de(Sprache::de, ','), en(Sprache::en, '.');
    ASSERT_EQ(r[1].art, Aufgabenart::ablesen);
    EXPECT_EQ(aufgabentext(r[1], de), "Lies im Winkeldiagramm ab: welchen Winkel in Grad hat U ( j w ) bei w = 1,75 \u00B7 wo?");
    EXPECT_EQ(aufgabentext(r[1], en), "Read it from the angle diagram: what is the angle of U ( j w ) in degrees at w = 1.75 \u00B7 wo?");
    EXPECT_EQ(tipps(r[1], de), (std::vector<std::string>{
                                   "Die w-Achse ist in Vielfachen von wo geteilt; der Winkel l\u00E4uft von -180\u00B0 bis 180\u00B0.",
                                   "Der Wert liegt zwischen 70,0 und 110,0."}));
    EXPECT_EQ(loesungstext(r[1], de), "Bei w = 1,75 \u00B7 wo = 2,199E+001 ist der Winkel 90,0\u00B0.");
    EXPECT_EQ(loesungstext(r[1], en), "At w = 1.75 \u00B7 wo = 2.199E+001 the angle is 90.0\u00B0.");

    ASSERT_EQ(r[2].art, Aufgabenart::vorhersagen);
    EXPECT_EQ(aufgabentext(r[2], de),
              "Die Polarit\u00E4t von Impuls 1 wird umgekehrt. Welche Aussage \u00FCber U1 ( j w ) trifft dann zu?");
    EXPECT_EQ(wahltexte(r[2], en), (std::vector<std::string>{
                                       "The magnitude halves, the angle stays.", "It stays as it is.",
                                       "It changes its sign: the magnitude stays, the angle turns by 180\u00B0.",
                                       "The magnitude stays, the angle changes its sign."}));
    EXPECT_EQ(r[2].richtig, 2);

    ASSERT_EQ(r[4].art, Aufgabenart::ablesen);
    EXPECT_EQ(aufgabentext(r[4], de), "Der Impuls ist zeitlich verschoben. Lies aus der Steigung des Winkels ab: wie gro\u00DF ist dT?");
    EXPECT_EQ(loesungstext(r[4], en),
              "The angle falls by w \u00B7 dT: dT = -1. Time-shift theorem: u ( t - dT ) has the spectrum e^( -j w dT ) \u00B7 U ( j w ); "
              "the magnitude stays, the angle falls by w \u00B7 dT.");
    EXPECT_EQ(tipps(r[3], en).back(), "The one sought is pulse 1: 1 - cos\u00B2, differentiated, negative, peak value 1, T = 0.5, dT = 0.");
}
