// Example files: the exact text the writer produces, settings through a file and back (bit for bit),
// broken files with their box texts, each leaving the settings as they were.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "erweitert_ausgabe.h"
#include "einstellungen_ausgabe.h"
#include "einstellungen_vergleich.h"
#include "extended.h"
#include "beispiel.h"
#include "eingabe.h"
#include "einstellungen_oeffnen.h"
#include "farben.h"
#include "steuerung.h"
#include "zahlformat.h"

namespace {

// The box texts in KAPUTTE count on this order of nineteen lines: U1abs is the fifth, T1 the
// sixth, dT1 the seventh, U2abs the eleventh, dT2 the thirteenth and farbig the last. Moving a
// line here changes the "Zeile" expected there.
const std::string STANDARD_DATEI =
    "SPEKTRON-Beispiel 1.0\n"
    "impulsform1 = RECHTECK\n"
    "einfluss1 = unverändert\n"
    "polung1 = positiv\n"
    "U1abs = 1\n"
    "T1 = 1\n"
    "dT1 = 0\n"
    "impulsform2 = RECHTECK\n"
    "einfluss2 = unverändert\n"
    "polung2 = negativ\n"
    "U2abs = 1\n"
    "T2 = 1\n"
    "dT2 = 2\n"
    "zeitfunktion = u1\n"
    "darstellung = Betrag und Winkel\n"
    "wmin_faktor = -3\n"
    "wmax_faktor = 3\n"
    "weiss_hintergrund = ja\n"
    "farbig = ja\n";

// The default file with one piece of text replaced (the piece must occur).
std::string mit(const std::string& alt, const std::string& neu, std::string text = STANDARD_DATEI) {
    // Only the first match is replaced: "unverändert" changes einfluss1 and leaves einfluss2
    // alone. Calls nest through the third parameter, the inner one supplying the text that the
    // outer one changes.
    const auto p = text.find(alt);
    if (p == std::string::npos) {
        // A piece that does not occur is reported as a failure, since the unchanged default file
        // would otherwise be tested in place of the intended one.
        ADD_FAILURE() << "not in the file: " << alt;
    } else {
        text.replace(p, alt.size(), neu);
    }
    return text;
}

// GoogleTest builds a new fixture for each test, so s starts from the default settings every time
// and no test sees what another one opened.
class BeispielTest : public testing::Test {
protected:
    const Einstellungen& e() const { return s.einstellungen(); }

    Steuerung s;  // the settings a face shows
};

// Pins the writer's text byte for byte, once for freshly constructed settings and once for those a
// new Steuerung holds, so the two sets of defaults cannot drift apart.
TEST_F(BeispielTest, StandardeinstellungenGebenGenauDieseDatei) {
    EXPECT_EQ(beispiel_schreiben(Einstellungen{}), STANDARD_DATEI);
    EXPECT_EQ(beispiel_schreiben(e()), STANDARD_DATEI) << "what a new window shows";
}

// ---------------------------------------------------------------------------------------------
// Settings -> file -> settings

struct Fall {
    const char* name;
    // A plain function pointer suffices because the lambdas in the table capture nothing; each
    // changes default settings in place.
    void (*setzen)(Einstellungen&);
};

// Each case names only what differs from the defaults; whatever a lambda leaves alone goes through
// the file with its default value.
const Fall RUNDREISEN[] = {
    {"standard", [](Einstellungen&) {}},
    {"grenzen_genau",
     [](Einstellungen& z) {
         // The limits themselves belong to the allowed ranges: T from 1e-10 to 10, dT from -50 to
         // 50, Uabs from 0 to 100. One Uabs may be 0 as long as the other is not.
         z.impulse[0].T = 1e-10L, z.impulse[1].T = 10, z.impulse[0].dT = -50, z.impulse[1].dT = 50, z.impulse[0].Uabs = 100, z.impulse[1].Uabs = 0;
     }},
    {"knapp_innen",
     [](Einstellungen& z) {
         // The second argument gives the direction of the step: T1 moves up from 1e-10, T2 down
         // from 10. A writer that rounded such a value to its limit would still give an accepted
         // file, but not the same bits.
         z.impulse[0].T = ext::naechste(1e-10L, 1.0L), z.impulse[1].T = ext::naechste(10.0L, 0.0L);
         z.impulse[0].dT = ext::naechste(-50.0L, 0.0L), z.impulse[1].dT = ext::naechste(50.0L, 0.0L);
         z.impulse[0].Uabs = ext::naechste(100.0L, 0.0L), z.impulse[1].Uabs = ext::KLEINSTE_NORMALE;
     }},
    {"krumme_zahlen",
     [](Einstellungen& z) {
         // One third and 0.1 have no finite binary form, so these come back unchanged only if the
         // writer gives enough digits and the reader rounds to the nearest number.
         z.impulse[0].T = 1.0L / 3, z.impulse[1].T = 0.1L, z.impulse[0].dT = -1e-10L, z.impulse[1].dT = 3.14159265358979323846264L;
         z.impulse[0].Uabs = 1.23456L, z.impulse[1].Uabs = 1.235L;
     }},
    {"kleinste_schritte",
     [](Einstellungen& z) {
         z.impulse[0].dT = ext::KLEINSTE_NORMALE, z.impulse[1].dT = -ext::KLEINSTE_NORMALE;  // the smallest normal numbers
         // The two neighbours of 1, one above and one below; a text with too few digits would turn
         // both into plain 1.
         z.impulse[0].T = ext::naechste(1.0L, 2.0L), z.impulse[1].T = ext::naechste(1.0L, 0.0L);
     }},
    {"alle_wahlen_anders",
     [](Einstellungen& z) {
         // The factors -5 and 10 are the outermost ones a file may hold. farbig keeps its default
         // here and is switched off in the next case.
         z.impulse[0].impulsform = Impulsform::dreieck, z.impulse[1].impulsform = Impulsform::cos2, z.impulse[0].einfluss = Einfluss::abgeleitet, z.impulse[1].einfluss = Einfluss::abgeleitet;
         z.impulse[0].polung = Polung::negativ, z.impulse[1].polung = Polung::positiv, z.zeitfunktion = Zeitfunktion::uges, z.darstellung = Darstellung::real_imag;
         z.wmin_faktor = -5, z.wmax_faktor = 10, z.weiss_hintergrund = false, z.farbig = true;
     }},
    {"rechteck_abgeleitet_mono",
     [](Einstellungen& z) {
         // The factors 0 and 1 are the innermost allowed ones, the counterpart to -5 and 10 above.
         z.impulse[0].impulsform = Impulsform::rechteck, z.impulse[0].einfluss = Einfluss::abgeleitet, z.impulse[1].impulsform = Impulsform::cos2, z.zeitfunktion = Zeitfunktion::u2;
         z.darstellung = Darstellung::betrag_db, z.wmin_faktor = 0, z.wmax_faktor = 1, z.weiss_hintergrund = false, z.farbig = false;
     }},
};

class Rundreise : public BeispielTest, public testing::WithParamInterface<Fall> {};

// Writes the settings, opens the text in a second Steuerung, and compares both the settings and
// the text written from them again.
TEST_P(Rundreise, EinstellungenKommenBitgenauZurueck) {
    // The writer is given no separator, so one and the same text must be read alike by a program
    // set to a point and one set to a comma.
    for (const char trenner : {'.', ','}) {
        SCOPED_TRACE(std::string("separator ") + trenner);
        Einstellungen erwartet;
        GetParam().setzen(erwartet);
        const std::string text = beispiel_schreiben(erwartet);

        // A new object for each separator; otherwise the second pass would start with the expected
        // settings already in place and could prove nothing.
        Steuerung neu(Sprache::de, std::string(1, trenner));
        const Antwort a = neu.beispiel_oeffnen("x.spektron", text);
        // GoogleTest evaluates the streamed message only when the check fails, so front() is
        // reached only with a box in the list.
        EXPECT_TRUE(a.boxen.empty()) << a.boxen.front().text;
        // However many settings the file changes, the picture is drawn once.
        EXPECT_EQ(a.redraws, 1);
        EXPECT_TRUE(gleiche_einstellungen(neu.einstellungen(), erwartet)) << text;
        EXPECT_EQ(beispiel_schreiben(neu.einstellungen()), text);
    }
}

// The generated names become part of the test names, where GoogleTest accepts only letters, digits
// and underscores and wants each one unique; Fall::name has to keep to that.
INSTANTIATE_TEST_SUITE_P(Einstellungen, Rundreise, testing::ValuesIn(RUNDREISEN),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

#ifndef __EMSCRIPTEN__
// The German comma locale: the machine's own when it has one, else the one the test run builds into the
// build tree (tests/support/komma_locale.sh, a CTest fixture), found through LOCPATH for this call only.
bool komma_locale_setzen() {
    // setlocale returns null and leaves the locale as it was when the name is not installed, so
    // the second attempt starts from the same state.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return true;
    setenv("LOCPATH", SPEKTRON_TEST_LOCPATH, 1);
    // The outcome is stored first so that LOCPATH can be removed on success and failure alike; the
    // locale once set stays in force without it.
    const bool gesetzt = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    return gesetzt;
}
#endif

class NumerischeLocale {  // puts the C locale's number part back, whatever the test leaves
public:
    // With a null pointer setlocale only reports the current name. The string it returns may be
    // overwritten by the next call, hence the copy in vorher_.
    NumerischeLocale() : vorher_(std::setlocale(LC_NUMERIC, nullptr)) {}
    // As a destructor this also runs when an ASSERT leaves the test early, so later tests do not
    // inherit the comma.
    ~NumerischeLocale() { std::setlocale(LC_NUMERIC, vorher_.c_str()); }

private:
    std::string vorher_;
};

TEST_F(BeispielTest, ZahlenMitPunktAuchUnterKommaLocale) {
    // The program may run with a German C locale (Qt sets the user's locale at start). WebAssembly's C
    // library has the C locale's numbers only, so there the texts are checked under that.
    const NumerischeLocale zurueck;
#ifndef __EMSCRIPTEN__
    ASSERT_TRUE(komma_locale_setzen()) << "no de_DE.UTF-8 locale: run the test through ctest, whose fixture "
                                          "builds it in " SPEKTRON_TEST_LOCPATH " (needs Debian's locales)";
    // Proves that the comma is really in force; without this, the checks for a point below could
    // pass while testing nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
#endif
    EXPECT_EQ(zahl_exakt(2.5L), "2.5");
    EXPECT_EQ(zahl_exakt(-1e-10L), "-1e-10");
    EXPECT_EQ(zahl_exakt(0.1L), "0.1");
    // The last digit is 4 because the extended number nearest to one third lies about 9e-21 above
    // it.
    EXPECT_EQ(zahl_exakt(Extended(1) / 3), "0.33333333333333333334");

    // A file written under it reads back to the very same settings.
    Einstellungen erwartet;
    erwartet.impulse[0].T = 2.5L;
    erwartet.impulse[0].dT = -1.0L / 3;
    const std::string text = beispiel_schreiben(erwartet);
    // The line breaks on both sides pin the whole line: they keep dT1 from matching and show that
    // nothing follows the 2.5.
    EXPECT_NE(text.find("\nT1 = 2.5\n"), std::string::npos) << text;
    const Antwort a = s.beispiel_oeffnen("komma.spektron", text);
    ASSERT_TRUE(a.boxen.empty()) << a.boxen.front().text;
    EXPECT_TRUE(gleiche_einstellungen(e(), erwartet)) << text;
}

TEST_F(BeispielTest, EingabenWieImEdit) {
    // Values are taken as the edit takes them: comma, sign, exponent; stored and shown like an entry.
    const Antwort a = s.beispiel_oeffnen(
        "a.spektron", mit("U1abs = 1\nT1 = 1\ndT1 = 0\n", "U1abs = -0\nT1 =   2,5\ndT1 = -0\n",
                          mit("dT2 = 2\n", "dT2 = +1.235E+000\n")));
    ASSERT_TRUE(a.boxen.empty()) << a.boxen.front().text;
    // Compared by bits because -0.0 == 0.0 holds: an entry of "-0" has to be stored as positive
    // zero, which EXPECT_EQ could not tell apart.
    EXPECT_TRUE(bitgleich(e().impulse[0].Uabs, 0.0L));
    EXPECT_TRUE(bitgleich(e().impulse[0].dT, 0.0L));
    EXPECT_EQ(e().impulse[0].T, 2.5L);
    EXPECT_EQ(e().impulse[1].dT, 1.235L);
    // Returns the first text the answer holds for a control; "(none)" matches no expected text, so
    // a control left out of the answer fails the check.
    auto text = [&](const std::string& control) {
        for (const Textaenderung& t : a.texte)
            if (t.control == control) return t.text;
        return std::string("(none)");
    };
    EXPECT_EQ(text("E_U1abs"), " 0.000E+000");
    EXPECT_EQ(text("E_Breite1"), " 2.500E+000");
    // A zero shift is shown with a plus sign, whereas the positive values here have a blank in the
    // sign's place.
    EXPECT_EQ(text("E_Shift1"), "+0.000E+000");
    EXPECT_EQ(text("E_Shift2"), " 1.235E+000");
    // U2abs was the same before the file was opened, yet the answer still carries its text.
    EXPECT_EQ(text("E_U2abs"), " 1.000E+000");
    EXPECT_NE(beispiel_schreiben(e()).find("\nU1abs = 0\n"), std::string::npos);
}

TEST_F(BeispielTest, FreieFormDerDatei) {
    // Comments, blank lines, CR LF, a byte-order mark, any order and blanks around names and values.
    std::string text = "\xEF\xBB\xBFSPEKTRON-Beispiel 1.0\r\n# Dreieck, abgeleitet\r\n\r\n";
    // Cuts off the first line, which is 22 bytes long with its line break, because text already
    // begins with its own version of it after the byte-order mark.
    std::string rest = mit("impulsform1 = RECHTECK", "  impulsform1\t=  DREIECK  ").substr(22);
    // Inserting "\r" at p moves the line break to p + 1, so the search goes on at p + 2; a step of
    // one would find the same break again and never end.
    for (std::size_t p = 0; (p = rest.find('\n', p)) != std::string::npos; p += 2) rest.insert(p, "\r");
    // farbig moves from the last place to the first. Its old line has to go, as a name given twice
    // is refused, and the search text needs "\r\n" because rest has been converted by now.
    text += "farbig = nein\r\n" + mit("farbig = ja\r\n", "", rest);
    const Antwort a = s.beispiel_oeffnen("b.spektron", text);
    ASSERT_TRUE(a.boxen.empty()) << a.boxen.front().text;
    EXPECT_EQ(e().impulse[0].impulsform, Impulsform::dreieck);
    EXPECT_FALSE(e().farbig);
    EXPECT_EQ(farbschema(e()).u1, farben::schwarz);
}

// Under version 1.3 the unknown names raster and notiz are passed over. The table below holds the
// other two cases: an unknown name under 1.0 is an error, and version 2.0 is refused altogether.
TEST_F(BeispielTest, NeuereUnterversionUeberspringtUnbekannteAngaben) {
    const Antwort a = s.beispiel_oeffnen(
        "c.spektron", mit("SPEKTRON-Beispiel 1.0\n", "SPEKTRON-Beispiel 1.3\nraster = fein\n") + "notiz = x\n");
    EXPECT_TRUE(a.boxen.empty());
    EXPECT_EQ(a.redraws, 1);
}

TEST_F(BeispielTest, AntwortZeigtAllesAn) {
    const Antwort a = s.beispiel_oeffnen(
        "d.spektron", mit("zeitfunktion = u1\ndarstellung = Betrag und Winkel\nwmin_faktor = -3\nwmax_faktor = 3\n"
                          "weiss_hintergrund = ja",
                          "zeitfunktion = u ges\ndarstellung = Realteil und Imaginärteil\nwmin_faktor = 0\n"
                          "wmax_faktor = 10\nweiss_hintergrund = nein"));
    ASSERT_TRUE(a.boxen.empty());
    // -99 is no item of any group or list here, so a control missing from the answer cannot pass
    // for a chosen item.
    auto item = [&](const std::string& c) {
        for (const Auswahlaenderung& w : a.auswahlen)
            if (w.control == c) return w.item;
        return -99;
    };
    EXPECT_EQ(item("RG_zeitfunktion"), 2);
    EXPECT_EQ(item("RG_spektrum"), 2);
    EXPECT_EQ(item("CB_wmin"), 0);
    // The item is the position in the list, not the factor: the factors begin with 1, so 10 is
    // item 9.
    EXPECT_EQ(item("CB_wmax"), 9);
    // polung2 was not changed by this file; its choice is reported all the same.
    EXPECT_EQ(item("RG_polung2"), 1);
    EXPECT_EQ(farbschema(e()).fenster, farben::schwarz);
    // Starts as true so that an answer without any entry for B_mono fails too.
    bool mono_gezeigt = true;
    for (const Sichtbarkeit& v : a.sichtbar)
        if (v.control == "B_mono") mono_gezeigt = v.sichtbar;
    EXPECT_FALSE(mono_gezeigt) << "B_mono is hidden on black";
}

// ---------------------------------------------------------------------------------------------
// Broken files

struct Kaputt {
    const char* name;
    std::string inhalt;
    std::string box;  // after the first line "Das Beispiel „k.spektron“ lässt sich nicht öffnen."
};

// The contents are built by mit from STANDARD_DATEI before main runs, so this table has to stay
// below both: objects in one source file are initialised from top to bottom. In zu_gross the size
// is the default file plus BEISPIEL_MAX_BYTES plus 2, for the "#" and the line break. A number too
// large to hold, such as 1e6000, is reported as out of range, while 1e-4940, too small to hold, is
// reported as no permitted number.
const Kaputt KAPUTTE[] = {
    {"unbekannte_angabe", mit("T1 = 1", "Breite1 = 1"), "Zeile 6: Unbekannte Angabe „Breite1“."},
    {"breite_zu_gross", mit("T1 = 1", "T1 = 11"),
     "Zeile 6: T1 = „11“ liegt ausserhalb des zulässigen Wertebereiches 1.00E-010 <= Zahl <= 10.00000."},
    {"breite_knapp_unter", mit("T2 = 1", "T2 = " + zahl_exakt(ext::naechste(1e-10L, 0.0L))),
     "Zeile 12: T2 = „" + zahl_exakt(ext::naechste(1e-10L, 0.0L)) +
         "“ liegt ausserhalb des zulässigen Wertebereiches 1.00E-010 <= Zahl <= 10.00000."},
    {"shift_knapp_ueber", mit("dT2 = 2", "dT2 = 50.000000000000000004"),
     "Zeile 13: dT2 = „50.000000000000000004“ liegt ausserhalb des zulässigen Wertebereiches -50.00000 <= Zahl "
     "<= 50.00000."},
    {"shift_zu_klein", mit("dT1 = 0", "dT1 = -50.00000000000000001"),
     "Zeile 7: dT1 = „-50.00000000000000001“ liegt ausserhalb des zulässigen Wertebereiches -50.00000 <= Zahl "
     "<= 50.00000."},
    {"scheitel_negativ", mit("U2abs = 1", "U2abs = -1"),
     "Zeile 11: U2abs = „-1“ liegt ausserhalb des zulässigen Wertebereiches 0 <= Zahl <= +100."},
    {"unendlich", mit("U1abs = 1", "U1abs = 1e6000"),
     "Zeile 5: U1abs = „1e6000“ liegt ausserhalb des zulässigen Wertebereiches 0 <= Zahl <= +100."},
    {"beide_scheitel_null", mit("U2abs = 1", "U2abs = 0", mit("U1abs = 1", "U1abs = 0.0")),
     "Zeilen 5 und 11: Beide Scheitelwerte sind 0; sie dürfen nicht gleichzeitig 0 sein."},
    {"keine_zahl", mit("T1 = 1", "T1 = zwei"), "Zeile 6: T1 = „zwei“ enthält unzulässige Zeichen."},
    {"tausenderpunkt", mit("dT2 = 2", "dT2 = 1.000,5"), "Zeile 13: dT2 = „1.000,5“ enthält unzulässige Zeichen."},
    {"zu_klein_zum_halten", mit("U1abs = 1", "U1abs = 1e-4940"), "Zeile 5: U1abs = „1e-4940“ ist keine zulässige Zahl."},
    {"fehlende_zeile", mit("dT2 = 2\n", ""), "Die Zeile „dT2 = …“ fehlt."},
    {"doppelt", mit("farbig = ja\n", "farbig = ja\nT1 = 2\n"), "Zeile 20: „T1“ steht schon in Zeile 6."},
    {"neuere_version", mit("1.0", "2.0"),
     "Zeile 1: Das Beispiel hat die neuere Formatversion 2.0; dieses Programm liest die Versionen bis 1.x."},
    {"unbekannte_version", mit("1.0", "1"), "Zeile 1: Die Formatversion „1“ ist unbekannt."},
    {"fremde_datei", "<svg></svg>\n",
     "Zeile 1: „<svg></svg>“ ist nicht der Anfang eines SPEKTRON-Beispiels („SPEKTRON-Beispiel 1.0“)."},
    {"leer", "", "Die Datei ist leer."},
    {"latin1", mit("unverändert", "unver\xE4ndert"), "Zeile 3: Der Text ist kein gültiges UTF-8."},
    {"ueberlang_kodiert", mit("T1 = 1", "T1 = \xC0\xB1"), "Zeile 6: Der Text ist kein gültiges UTF-8."},
    {"surrogat", mit("farbig = ja", "farbig = \xED\xA0\x80"), "Zeile 19: Der Text ist kein gültiges UTF-8."},
    {"abgeschnittenes_zeichen", STANDARD_DATEI + "\xC3", "Zeile 20: Der Text ist kein gültiges UTF-8."},
    {"zu_gross", STANDARD_DATEI + "#" + std::string(BEISPIEL_MAX_BYTES, 'x') + "\n",
     "Die Datei ist mit " + std::to_string(STANDARD_DATEI.size() + BEISPIEL_MAX_BYTES + 2) +
         " Bytes zu groß; ein Beispiel hat höchstens 65536 Bytes."},
    {"ohne_gleichheitszeichen", mit("T1 = 1", "T1 1"), "Zeile 6: „T1 1“ hat nicht die Form „Name = Wert“."},
    {"falsche_wahl", mit("polung1 = positiv", "polung1 = +1"),
     "Zeile 4: polung1 = „+1“ ist nicht zulässig; erlaubt ist „positiv“, „negativ“."},
    {"form_klein", mit("impulsform2 = RECHTECK", "impulsform2 = Rechteck"),
     "Zeile 8: impulsform2 = „Rechteck“ ist nicht zulässig; erlaubt ist „RECHTECK“, „DREIECK“, „1 - cos²“."},
    {"wmin_positiv", mit("wmin_faktor = -3", "wmin_faktor = 1"),
     "Zeile 16: wmin_faktor = „1“ ist nicht zulässig; erlaubt ist eine ganze Zahl von -5 bis 0."},
    {"wmax_bruch", mit("wmax_faktor = 3", "wmax_faktor = 2.5"),
     "Zeile 17: wmax_faktor = „2.5“ ist nicht zulässig; erlaubt ist eine ganze Zahl von 1 bis 10."},
    {"steuerzeichen_gekuerzt", mit("T1 = 1", std::string("T1 = 1\x01") + std::string(60, '9')),
     "Zeile 6: T1 = „1?99999999999999999999999999999999999999…“ enthält unzulässige Zeichen."},
};

class KaputteDatei : public BeispielTest, public testing::WithParamInterface<Kaputt> {};

// Opens each broken file over settings that were changed beforehand and expects exactly one error
// box, no redraw, no update of a control and the earlier settings bit for bit.
TEST_P(KaputteDatei, BoxUndNichtsGeaendert) {
    // Settings other than the defaults, so that a half-applied file would show.
    Einstellungen vorher;
    vorher.impulse[0].impulsform = Impulsform::cos2;
    vorher.impulse[0].T = 0.25L;
    vorher.impulse[1].dT = -7;
    vorher.farbig = false;
    // A failed ASSERT in this helper ends only the helper, not the test; the comparison with
    // vorher at the end would then fail as well.
    einstellungen_oeffnen(s, vorher);

    const Antwort a = s.beispiel_oeffnen("k.spektron", GetParam().inhalt);
    // Has to be an ASSERT, because the next checks index the first box.
    ASSERT_EQ(a.boxen.size(), 1u);
    EXPECT_EQ(a.boxen[0].art, BoxKind::error);
    EXPECT_EQ(a.boxen[0].text, "Das Beispiel „k.spektron“ lässt sich nicht öffnen.\n" + GetParam().box);
    EXPECT_EQ(a.redraws, 0);
    EXPECT_TRUE(a.texte.empty() && a.auswahlen.empty() && a.farben.empty());
    EXPECT_TRUE(gleiche_einstellungen(e(), vorher));
}

INSTANTIATE_TEST_SUITE_P(Dateien, KaputteDatei, testing::ValuesIn(KAPUTTE),
                         [](const testing::TestParamInfo<Kaputt>& i) { return std::string(i.param.name); });

TEST_F(BeispielTest, GrenzenImFehlertextFolgenDemTrenner) {
    // Hides the fixture's s on purpose of this test: here the separator is a comma, so the limits
    // read -50,00000 and 50,00000.
    Steuerung s(Sprache::de, ",");
    const Antwort a = s.beispiel_oeffnen("k.spektron", mit("dT1 = 0", "dT1 = 51"));
    ASSERT_EQ(a.boxen.size(), 1u);
    EXPECT_NE(a.boxen[0].text.find("„51“ liegt ausserhalb des zulässigen Wertebereiches -50,00000 <= Zahl <= 50,00000."),
              std::string::npos)
        << a.boxen[0].text;
}

TEST_F(BeispielTest, JedeAbgeschnitteneDateiWirdAbgelehntOderIstVollstaendig) {
    // Every prefix of a valid file: refused with a box and no change, or (only the whole file, or the
    // file without its last line break) accepted.
    const std::string text = mit("T1 = 1", "T1 = 2.5");
    // A copy, because e() hands out only a reference to settings that the loop's last two files
    // replace.
    const Einstellungen vorher = e();
    for (std::size_t n = 0; n <= text.size(); ++n) {
        const Antwort a = s.beispiel_oeffnen("p.spektron", text.substr(0, n));
        // True for the last two lengths only, the text without its final line break and the whole
        // text. One byte less leaves "farbig = j", which is no allowed choice; still shorter texts
        // lack whole lines.
        const bool ganz = n + 1 >= text.size();
        ASSERT_EQ(a.boxen.empty(), ganz) << n;
        // The accepted lengths come last, so vorher holds for every refused one before them.
        if (!ganz) {
            ASSERT_TRUE(gleiche_einstellungen(e(), vorher)) << n;
        }
    }
}

// One Uabs of 0 may be saved; only when both are 0 does the check return a text, the one from
// beide_null_text, so that no file is written that could not be opened again.
TEST_F(BeispielTest, BeideScheitelwerteNullWirdNichtGespeichert) {
    Einstellungen z;
    EXPECT_EQ(beispiel_nicht_speicherbar(z), std::nullopt);
    z.impulse[0].Uabs = 0;
    EXPECT_EQ(beispiel_nicht_speicherbar(z), std::nullopt);
    z.impulse[1].Uabs = 0;
    EXPECT_EQ(beispiel_nicht_speicherbar(z), beide_null_text());
}

// The reason is passed in by the caller and appears word for word, including its full stop or the
// lack of one.
TEST_F(BeispielTest, FehlertexteDerOberflaechen) {
    EXPECT_EQ(beispiel_nicht_lesbar_text("/tmp/x.spektron", "Keine Berechtigung"),
              "Das Beispiel „/tmp/x.spektron“ lässt sich nicht öffnen.\nDie Datei lässt sich nicht lesen: Keine "
              "Berechtigung");
    EXPECT_EQ(nicht_gespeichert_text("/weg/bild.svg", "Der Ordner fehlt."),
              "Die Datei „/weg/bild.svg“ lässt sich nicht speichern.\nDer Ordner fehlt.\nEine schon vorhandene Datei "
              "dieses Namens bleibt unverändert.");
}
}  // namespace
