// "Prüfen": the same spectrum however it is reached passes; a near miss fails and is named in the
// student's words with the theorem that connects it.
#include <gtest/gtest.h>

#include <string>

#include "aufgabe.h"
#include "pruefung.h"
#include "zahl_lesen.h"

namespace {
// Pins down when two settings count as the same spectrum, which difference is named first, and the
// exact verdict texts for a sought spectrum and for a value read off. Helpers build settings from
// number texts through parse_number. Two tests walk targets drawn from aufgabenreihe with fixed
// start values and alter a copy of each; the others use settings made by hand. No state passes
// from one test to another.
Extended z(const char* t) { return parse_number(t).value; }

Impuls impuls(Impulsform f, const char* U, const char* T, const char* dT, Polung p = Polung::positiv,
              Einfluss e = Einfluss::unveraendert) {
    Impuls i;
    i.impulsform = f;
    i.einfluss = e;
    i.polung = p;
    i.Uabs = z(U);
    i.T = z(T);
    i.dT = z(dT);
    return i;
}

// Only the first pulse is set. The second keeps its defaults, which must not matter while the time
// function is u1.
Einstellungen u1(const Impuls& p) {
    Einstellungen e;
    e.impulse[0] = p;
    e.zeitfunktion = Zeitfunktion::u1;
    return e;
}

Einstellungen uges(const Impuls& a, const Impuls& b) {
    Einstellungen e;
    e.impulse = {a, b};
    e.zeitfunktion = Zeitfunktion::uges;
    return e;
}

Polung gedreht(Polung p) { return p == Polung::positiv ? Polung::negativ : Polung::positiv; }

// Every pulse of the level-3 tasks of a few series, with its near misses.
std::vector<Einstellungen> ziele() {
    std::vector<Einstellungen> aus;
    // Three levels times the start values 100 to 103 give twelve series, the same on each run as
    // long as the generator is unchanged. Only tasks of kind finden are kept, since the tests
    // below use ziel as a spectrum to be matched.
    for (int stufe = 1; stufe <= 3; ++stufe)
        for (std::uint32_t s = 0; s < 4; ++s)
            for (const Aufgabe& a : aufgabenreihe(stufe, 100 + s, 6))
                if (a.art == Aufgabenart::finden) aus.push_back(a.ziel);
    return aus;
}
}  // namespace

TEST(Pruefung, KnappDanebenIstFalsch) {
    for (const Einstellungen& ziel : ziele()) {
        for (std::size_t k = 0; k < 2; ++k) {
            // A pulse that the time function leaves out cannot alter the spectrum, so changing it
            // would still compare equal and the expectations below would fail.
            if (!ziel.zaehlt(k)) continue;
            Einstellungen e = ziel;
            e.impulse[k].polung = gedreht(e.impulse[k].polung);
            EXPECT_FALSE(spektren_gleich(e, ziel)) << "polarity of pulse " << k + 1;
            for (const char* schritt : {"0.5", "-0.5"}) {
                // Starting again from the target keeps each near miss to a single changed value.
                // Otherwise the flipped polarity from above would still be there and would hide a
                // shift that goes unnoticed.
                e = ziel;
                e.impulse[k].dT = e.impulse[k].dT + z(schritt);
                EXPECT_FALSE(spektren_gleich(e, ziel)) << "shift by " << schritt << " of pulse " << k + 1;
            }
            e = ziel;
            e.impulse[k].T = e.impulse[k].T * 2;
            EXPECT_FALSE(spektren_gleich(e, ziel)) << "width doubled of pulse " << k + 1;
        }
        // Two pulses exchanging their shifts: another time function unless they are alike.
        if (ziel.zeitfunktion == Zeitfunktion::uges && ziel.impulse[0].dT != ziel.impulse[1].dT) {
            Einstellungen e = ziel;
            std::swap(e.impulse[0].dT, e.impulse[1].dT);
            // With both shifts set to zero, the comparison asks whether the pulses differ in
            // anything else. If they don't, swapping shifts 0 and 2 merely exchanges the two
            // summands, the sum stays the same, and nothing may be expected to differ.
            Impuls a = ziel.impulse[0], b = ziel.impulse[1];
            a.dT = b.dT = 0;
            if (a != b) EXPECT_FALSE(spektren_gleich(e, ziel)) << "shifts swapped";
        }
    }
}

TEST(Pruefung, DasselbeSpektrumAufAnderemWegIstRichtig) {
    for (const Einstellungen& ziel : ziele()) {
        Einstellungen e = ziel;
        // another display, another w range, other colours: the spectrum is the same
        e.darstellung = Darstellung::betrag_db;
        e.wmin_faktor = -5;
        e.wmax_faktor = 10;
        e.weiss_hintergrund = false;
        EXPECT_TRUE(spektren_gleich(e, ziel));
        if (ziel.zeitfunktion == Zeitfunktion::uges) {
            std::swap(e.impulse[0], e.impulse[1]);  // the sum does not care about the order
            EXPECT_TRUE(spektren_gleich(e, ziel));
        } else {
            // the same pulse as pulse 2, examined as u2, whatever pulse 1 is
            e.impulse[1] = ziel.impulse[0];
            // The target's pulse now stands in second place, and the first gets arbitrary values
            // to show that u2 ignores it. This branch takes each target that is not uges to be
            // read from pulse 1; a target using u2 would need the copy made the other way round.
            e.impulse[0] = impuls(Impulsform::dreieck, "3", "7", "-9");
            e.zeitfunktion = Zeitfunktion::u2;
            EXPECT_TRUE(spektren_gleich(e, ziel));
        }
    }
    // One pulse of peak value 2 is two of peak value 1 at the same place.
    const Einstellungen eins = u1(impuls(Impulsform::cos2, "2", "1", "0.5"));
    const Impuls halb = impuls(Impulsform::cos2, "1", "1", "0.5");
    // Works because a pulse is proportional to its peak value: at t = 0.5 each half gives (1/2) *
    // (1 + cos 0) = 1, together 2.
    EXPECT_TRUE(spektren_gleich(uges(halb, halb), eins));
    // A negative pulse is a positive one of the same size subtracted: +2 and -1 make +1.
    const Impuls plus2 = impuls(Impulsform::rechteck, "2", "2", "-1"), minus1 = impuls(Impulsform::rechteck, "1", "2", "-1", Polung::negativ);
    // The pulses cancel to a plain rectangle only because width and shift agree: width 2 at shift
    // -1 puts both on t from -2 to 0.
    EXPECT_TRUE(spektren_gleich(uges(plus2, minus1), u1(impuls(Impulsform::rechteck, "1", "2", "-1"))));
    // The same value typed otherwise ("0.50", "5e-1") is the same setting.
    EXPECT_TRUE(spektren_gleich(u1(impuls(Impulsform::dreieck, "0.50", "5e-1", "1.0")),
                                u1(impuls(Impulsform::dreieck, "0.5", "0.5", "1"))));
}

// One row of the table below: the student's settings, the target, and the first difference to be
// reported; name only labels a failure.
struct Fall {
    const char* name;
    Einstellungen schueler, ziel;
    Unterschied erwartet;
};

TEST(Pruefung, WasNochAbweichtUndDerSatzDazu) {
    const Impuls r = impuls(Impulsform::rechteck, "1", "1", "0");
    const Impuls d = impuls(Impulsform::dreieck, "1", "2", "0");
    const Impuls d_abgeleitet = impuls(Impulsform::dreieck, "1", "2", "0", Polung::positiv, Einfluss::abgeleitet);
    // The rows also fix which difference wins. Doubling the width of a rectangle moves its zeros
    // and also doubles its area, the value at w = 0, from 1 to 2, yet the zeros are to be named.
    // In the shape row both pulses have area 1 * 2 / 2 = 1 and their first zero at w = 4 pi / T,
    // so only the form is left to tell them apart.
    const Fall faelle[] = {
        {"width", u1(impuls(Impulsform::rechteck, "1", "2", "0")), u1(r), Unterschied::nullstellen},
        {"peak value", u1(impuls(Impulsform::rechteck, "2", "1", "0")), u1(r), Unterschied::wert_bei_null},
        {"not differentiated", u1(d), u1(d_abgeleitet), Unterschied::null_bei_null},
        {"polarity", u1(impuls(Impulsform::rechteck, "1", "1", "0", Polung::negativ)), u1(r), Unterschied::vorzeichen},
        {"shift", u1(impuls(Impulsform::rechteck, "1", "1", "0.5")), u1(r), Unterschied::winkel_steigung},
        {"shape", u1(impuls(Impulsform::cos2, "1", "2", "0")), u1(d), Unterschied::form},
        {"the same", u1(r), u1(r), Unterschied::keiner},
    };
    for (const Fall& f : faelle) EXPECT_EQ(unterschied(f.schueler, f.ziel), f.erwartet) << f.name;
}

TEST(Pruefung, UrteileWoertlich) {
    Aufgabe a;
    a.art = Aufgabenart::finden;
    a.stufe = 2;
    a.ziel = u1(impuls(Impulsform::rechteck, "1", "1", "0.5"));
    // Differs from the target in the shift alone, 0 instead of 0.5, so the verdict must grant the
    // magnitude and name the time-shift theorem.
    const Einstellungen verschoben = u1(impuls(Impulsform::rechteck, "1", "1", "0"));
    EXPECT_EQ(finden_pruefen(a, verschoben, Schreibweise(Sprache::de)).text,
              "Noch nicht: Der Betrag stimmt, aber der Winkel f\u00E4llt anders steil ab. Verschiebungssatz: u ( t - dT ) hat das "
              "Spektrum e^( -j w dT ) \u00B7 U ( j w ); der Betrag bleibt, der Winkel f\u00E4llt um w \u00B7 dT.");
    EXPECT_EQ(finden_pruefen(a, verschoben, Schreibweise(Sprache::en)).text,
              "Not yet: The magnitude is right, but the angle falls at another slope. Time-shift theorem: u ( t - dT ) has "
              "the spectrum e^( -j w dT ) \u00B7 U ( j w ); the magnitude stays, the angle falls by w \u00B7 dT.");
    EXPECT_EQ(finden_pruefen(a, a.ziel, Schreibweise(Sprache::de)).text, "Richtig! Dein Spektrum \u00FCberdeckt das gesuchte.");
    // Two shapes of one width and area: no theorem at a level of one pulse.
    a.ziel = u1(impuls(Impulsform::dreieck, "1", "2", "0"));
    EXPECT_EQ(finden_pruefen(a, u1(impuls(Impulsform::cos2, "1", "2", "0")), Schreibweise(Sprache::de)).text,
              "Noch nicht: Der Betrag hat noch eine andere Form.");
}

TEST(Pruefung, AbgelesenWirdWieEineEingabeUndDerWinkelRundUmDenKreis) {
    Aufgabe a;
    a.art = Aufgabenart::ablesen;
    a.frage = Frage::winkel;
    a.stelle = 50;
    a.ziel = u1(impuls(Impulsform::rechteck, "1", "1", "0.5"));
    // Value and tolerance are set by hand rather than worked out from the target, so the limits in
    // the table are easy to follow: 165 to 185, repeating every 360 degrees.
    a.exakt = 175;
    a.toleranz = 10;
    const Schreibweise de(Sprache::de, ',');
    struct Antwortfall {
        const char* eingabe;
        Bewertung erwartet;
    };
    // -178 is the same angle as 182, 7 away and right; -170 is 190, 15 away and wrong; 535 is 175
    // after one full turn. Point and comma both serve as decimal mark, and blanks around the
    // number are ignored. 1e4000 is too large for a double but still a number, so it is wrong, not
    // unreadable.
    const Antwortfall faelle[] = {
        {"175", Bewertung::richtig},   {"-178", Bewertung::richtig}, {"184,5", Bewertung::richtig},
        {"1.7e2", Bewertung::richtig}, {" 170 ", Bewertung::richtig}, {"160", Bewertung::falsch},
        {"-170", Bewertung::falsch},   {"535", Bewertung::richtig},   {"1e4000", Bewertung::falsch},
        {"abc", Bewertung::unlesbar},  {"", Bewertung::unlesbar},     {"1,5,", Bewertung::unlesbar},
    };
    for (const Antwortfall& f : faelle) EXPECT_EQ(ablesen_pruefen(a, f.eingabe, de).bewertung, f.erwartet) << f.eingabe;
    EXPECT_EQ(ablesen_pruefen(a, "abc", de).text, "\u201Eabc\u201C ist keine Zahl. Schreibe die Antwort als Zahl, etwa 1,5.");
    EXPECT_EQ(ablesen_pruefen(a, "abc", Schreibweise(Sprache::en)).text,
              "\u201Cabc\u201D is not a number. Write the answer as a number, such as 1.5.");
    // The tolerance of 10 appears in exponent form with the decimal comma passed to the
    // Schreibweise, while the student's number is repeated as 160.
    EXPECT_EQ(ablesen_pruefen(a, "160", de).text,
              "Noch nicht: 160 liegt zu weit vom Wert im Bild entfernt (erlaubt sind \u00B1 1,000E+001).");
}
