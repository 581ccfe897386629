// The command line: what main is told to do, what goes to standard output and to standard error,
// for the program's own options, Qt's options that must pass, and wrong calls.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "texte.h"
#include "kommandozeile.h"

namespace {

// What one call left behind: the order it returned and the whole text of each stream, kept apart
// so that a case can also show that nothing came out on the wrong one.
struct Ergebnis {
    Startauftrag auftrag;
    std::string aus, fehler;
};

// Runs kommandozeile_lesen on a made-up argv and captures both streams in strings. The arguments
// come by value because the program name is put in front of them and because argv needs writable
// text that stays in place during the call. The environment counts as German unless a case says
// otherwise, which is why most cases expect German lines.
Ergebnis lesen(std::vector<std::string> argumente, Sprache umgebung = Sprache::de) {
    // Slot 0 of argv is the program name, so the cases list just what follows it. The error lines
    // expected below begin with plain "spektron:", without this directory.
    argumente.insert(argumente.begin(), "/usr/bin/spektron");
    std::vector<char*> argv;
    // The pointers are taken after the insert above, since an insert may move the strings and
    // leave earlier pointers dangling. For the same reason argumente must not change again before
    // the call has returned.
    for (std::string& a : argumente) argv.push_back(a.data());
    // argv ends with a null pointer that argc does not count: for {"-v"} argc is 2 while argv has
    // three entries.
    argv.push_back(nullptr);
    std::ostringstream aus, fehler;
    Ergebnis e;
    e.auftrag = kommandozeile_lesen(static_cast<int>(argumente.size()), argv.data(), aus, fehler, umgebung);
    e.aus = aus.str();
    e.fehler = fehler.str();
    return e;
}

// The help is compared character for character, so blanks, line breaks and the last newline count
// too. The descriptions begin two blanks after the longest option: 2 + 15 + 1 + 14 + 2 = 34
// columns, set by "--aufgabenblatt <Aufgaben.pdf>"; a longer option would shift every description.
// This string must stay above FAELLE, which copies it while the file's globals are initialized
// from top to bottom.
const std::string HILFE =
    "Aufruf: spektron [Optionen] [beispiel.spektron]\n"
    "SPEKTRON, Lehrprogramm Signale und Systeme: eine Zeitfunktion aus zwei Impulsen\n"
    "und ihre Spektraldichtefunktion U(j w) als Diagramme und als Formeln.\n"
    "Ohne Optionen öffnet sich das Programmfenster.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help                      Zeigt diese Hilfe und endet.\n"
    "  -v, --version                   Zeigt die Versionsnummer und endet.\n"
    "  --export <Bild>                 Schreibt das Bild des Beispiels (ohne\n"
    "                                  Beispiel: der Grundeinstellung) in die Datei\n"
    "                                  <Bild> (.png, .svg oder .pdf), ohne ein\n"
    "                                  Fenster zu öffnen, und endet.\n"
    "  --sprache <Sprache>             Sprache des Programms: de oder en (ohne die\n"
    "                                  Option: LANGUAGE, LANG).\n"
    "  --uebung <Stufe[:Startwert]>    Beginnt eine Übung der Stufe 1, 2 oder 3;\n"
    "                                  derselbe Startwert gibt dieselben Aufgaben.\n"
    "  --aufgabenblatt <Aufgaben.pdf>  Schreibt ohne Fenster ein Aufgabenblatt in\n"
    "                                  die Datei <Aufgaben.pdf> und die Lösungen in\n"
    "                                  die Datei, die als Argument folgt, und endet.\n"
    "  --stufe <Zahl>                  Stufe des Aufgabenblatts: 1, 2 oder 3 (ohne\n"
    "                                  die Option: 1).\n"
    "  --anzahl <Zahl>                 Zahl der Aufgaben des Aufgabenblatts (ohne\n"
    "                                  die Option: 5).\n"
    "  --startwert <Zahl>              Startwert der Aufgaben (ohne die Option: ein\n"
    "                                  zufälliger, den das Blatt nennt).\n"
    "  --beispiele <Ordner>            Legt die Lösung jeder Aufgabe als\n"
    "                                  Beispieldatei in den Ordner <Ordner>.\n"
    "\n"
    "Argumente:\n"
    "  beispiel                        Ein SPEKTRON-Beispiel, das beim Start\n"
    "                                  geöffnet wird.\n"
    "\n"
    "Die Optionen von Qt gelten ebenso, etwa -platform <Name>, -style <Stil>,\n"
    "-display <Anzeige> (X11). Mehr in der Handbuchseite: man spektron\n";

// Builds the complete German error line around a reason, newline included, so that a second line
// or a missing hint fails the comparison. "Unbekannte Optionen: x, y." becomes "spektron:
// Unbekannte Optionen: x, y. (spektron --help zeigt die Optionen)" and a newline.
std::string falsch(const std::string& grund) {
    return "spektron: " + grund + " (spektron --help zeigt die Optionen)\n";
}

// One row of the table: the arguments without the program name, and the four results that the test
// compares.
struct Fall {
    // Becomes the last part of the googletest name, so it must be unique in the table and made of
    // ASCII letters, digits and underscores.
    const char* name;
    std::vector<std::string> argumente;
    bool fenster;
    // Together with fenster this tells three outcomes apart: window and 0 to go on, no window and
    // 0 for a call answered or served without one, no window and 2 for a wrong call.
    int status;
    std::string aus, fehler;
};

// The rows also fix which rule wins. An unknown option is an error even beside --help, while
// --help beats an earlier --version. One free argument is accepted as the example and the second
// is the one complained about, with --version too. Limits are tried at their edges: 20 tasks pass,
// 0 and 21 do not; seed 0 passes, 1000000 does not. A level without a colon has no seed, but "1:"
// is an error, because an empty seed was given.
const Fall FAELLE[] = {
    {"ohne_Argumente", {}, true, 0, "", ""},
    {"help", {"--help"}, false, 0, HILFE, ""},
    {"h", {"-h"}, false, 0, HILFE, ""},
    {"help_mit_einem_Strich", {"-help"}, false, 0, HILFE, ""},
    {"help_vor_version", {"--version", "--help"}, false, 0, HILFE, ""},
    {"version", {"--version"}, false, 0, "spektron " SPEKTRON_VERSION "\n", ""},
    {"v", {"-v"}, false, 0, "spektron " SPEKTRON_VERSION "\n", ""},
    // Qt's options: QApplication reads them later, so they open the window, unremarked here.
    {"qt_platform", {"-platform", "offscreen"}, true, 0, "", ""},
    {"qt_platform_zwei_Striche", {"--platform", "xcb"}, true, 0, "", ""},
    {"qt_style_mit_Gleichheitszeichen", {"-style=fusion"}, true, 0, "", ""},
    {"qt_style_display_geometrie",
     {"-style", "Fusion", "-display", ":1", "-qwindowgeometry", "1024x740+0+0", "-reverse"}, true, 0, "", ""},
    {"qt_plugin_titel_sitzung", {"-plugin", "evdevmouse", "-title", "T", "-session", "s_1", "-sync"}, true, 0,
     "", ""},
    {"qt_option_vor_version", {"-platform", "offscreen", "--version"}, false, 0,
     "spektron " SPEKTRON_VERSION "\n", ""},
    // Wrong calls: one line on standard error, nothing on standard output, exit status 2.
    {"unbekannte_Option", {"--gibtsnicht"}, false, 2, "", falsch("Unbekannte Option „gibtsnicht“.")},
    {"unbekannte_Optionen", {"-x", "-y"}, false, 2, "", falsch("Unbekannte Optionen: x, y.")},
    {"sprache_en", {"--sprache", "en"}, true, 0, "", ""},
    {"sprache_unbekannt", {"--sprache", "fr"}, false, 2, "", falsch("--sprache kennt de und en, nicht „fr“.")},
    {"sprache_ohne_wert", {"--sprache"}, false, 2, "", falsch("Fehlender Wert nach „--sprache“.")},
    {"unbekannt_neben_help", {"--help", "--gibtsnicht"}, false, 2, "", falsch("Unbekannte Option „gibtsnicht“.")},
    {"fehlender_Wert", {"-platform"}, false, 2, "", falsch("Fehlender Wert nach „-platform“.")},
    {"Wert_an_version", {"--version=3"}, false, 2, "", falsch("Unerwarteter Wert nach „--version“.")},
    {"zwei_Argumente", {"a.spektron", "b.spektron"}, false, 2, "", falsch("Unerwartetes Argument „b.spektron“.")},
    {"drei_Argumente_neben_version", {"--version", "x", "y"}, false, 2, "", falsch("Unerwartetes Argument „y“.")},
    {"export_ohne_Bild", {"--export"}, false, 2, "", falsch("Fehlender Wert nach „--export“.")},
    {"export_leer", {"--export="}, false, 2, "",
     falsch("--export braucht den Namen der Bilddatei (.png, .svg oder .pdf).")},
    // An example file: the window opens with it; the version answers first.
    {"Beispiel", {"beispiel.spektron"}, true, 0, "", ""},
    {"Beispiel_neben_version", {"--version", "x"}, false, 0, "spektron " SPEKTRON_VERSION "\n", ""},
    // --export: no window, nothing said here (the picture is written by main).
    {"export", {"--export", "bild.pdf"}, false, 0, "", ""},
    {"export_mit_Beispiel", {"-export=bild.svg", "b.spektron", "-platform", "xcb"}, false, 0, "", ""},
    // A practice series: the window opens with it; the worksheet opens none.
    {"uebung", {"--uebung", "2:1234"}, true, 0, "", ""},
    {"uebung_ohne_Startwert", {"--uebung=3"}, true, 0, "", ""},
    {"uebung_Stufe_4", {"--uebung", "4"}, false, 2, "", falsch("Die Stufe ist 1, 2 oder 3, nicht „4“.")},
    {"uebung_Startwert_zu_gross", {"--uebung", "1:1000000"}, false, 2, "",
     falsch("Der Startwert ist eine ganze Zahl von 0 bis 999999, nicht „1000000“.")},
    {"uebung_Vorzeichen", {"--uebung", "1:-3"}, false, 2, "",
     falsch("Der Startwert ist eine ganze Zahl von 0 bis 999999, nicht „-3“.")},
    {"uebung_leerer_Startwert", {"--uebung", "1:"}, false, 2, "",
     falsch("Der Startwert ist eine ganze Zahl von 0 bis 999999, nicht „“.")},
    {"blatt", {"--aufgabenblatt", "a.pdf", "l.pdf", "--stufe", "3", "--anzahl", "20", "--startwert", "0"}, false, 0,
     "", ""},
    {"blatt_ohne_Loesungen", {"--aufgabenblatt", "a.pdf"}, false, 2, "",
     falsch("--aufgabenblatt braucht zwei PDF-Dateien: die Aufgaben und danach die Lösungen.")},
    {"blatt_drei_Dateien", {"--aufgabenblatt", "a.pdf", "l.pdf", "x.spektron"}, false, 2, "",
     falsch("Unerwartetes Argument „x.spektron“.")},
    {"blatt_kein_pdf", {"--aufgabenblatt", "a.pdf", "l.svg"}, false, 2, "",
     falsch("Das Aufgabenblatt wird als PDF geschrieben: „l.svg“ endet nicht auf .pdf.")},
    {"blatt_Anzahl_0", {"--aufgabenblatt", "a.pdf", "l.pdf", "--anzahl", "0"}, false, 2, "",
     falsch("Die Anzahl der Aufgaben ist eine ganze Zahl von 1 bis 20, nicht „0“.")},
    {"blatt_Anzahl_21", {"--aufgabenblatt", "a.pdf", "l.pdf", "--anzahl=21"}, false, 2, "",
     falsch("Die Anzahl der Aufgaben ist eine ganze Zahl von 1 bis 20, nicht „21“.")},
    {"blatt_Stufe_0", {"--aufgabenblatt", "a.pdf", "l.pdf", "--stufe", "0"}, false, 2, "",
     falsch("Die Stufe ist 1, 2 oder 3, nicht „0“.")},
    {"blatt_Startwert_Text", {"--aufgabenblatt", "a.pdf", "l.pdf", "--startwert", "1e3"}, false, 2, "",
     falsch("Der Startwert ist eine ganze Zahl von 0 bis 999999, nicht „1e3“.")},
    {"stufe_ohne_blatt", {"--stufe", "2"}, false, 2, "", falsch("--stufe gilt nur zusammen mit --aufgabenblatt.")},
    {"beispiele_ohne_blatt", {"--uebung", "1", "--beispiele", "o"}, false, 2, "",
     falsch("--beispiele gilt nur zusammen mit --aufgabenblatt.")},
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Fall.
// Without it a failing case would be printed as raw bytes instead of by its name.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// Holds no state; it just ties the test below to rows of type Fall.
class KommandozeileTest : public testing::TestWithParam<Fall> {};

// Each row is one call of lesen with the German environment. The checks are EXPECT, not ASSERT, so
// a wrong row shows all its differences at once, such as a wrong status together with the message
// that came with it.
TEST_P(KommandozeileTest, AuftragUndAusgaben) {
    const Fall& f = GetParam();
    const Ergebnis e = lesen(f.argumente);
    EXPECT_EQ(e.auftrag.fenster_oeffnen, f.fenster);
    EXPECT_EQ(e.auftrag.exit_status, f.status);
    EXPECT_EQ(e.aus, f.aus);
    EXPECT_EQ(e.fehler, f.fehler);
}

// The lambda names each case after its row, so one can be run by a filter such as
// Faelle/KommandozeileTest.AuftragUndAusgaben/help_vor_version. Without it the cases would carry
// their index, which shifts when a row is inserted.
INSTANTIATE_TEST_SUITE_P(Faelle, KommandozeileTest, testing::ValuesIn(FAELLE),
                         [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// What main needs of the example and the export: the names as given.
TEST(Kommandozeile, BeispielUndExport) {
    // A name with a blank is a single argv entry and must come through in one piece.
    Ergebnis e = lesen({"dreieck abgeleitet.spektron"});
    EXPECT_EQ(e.auftrag.beispiel, "dreieck abgeleitet.spektron");
    EXPECT_FALSE(e.auftrag.exportieren);
    // The path keeps its directory and its non-ASCII letter unchanged, and the free argument after
    // the option's value is still taken as the example.
    e = lesen({"--export", "bilder/ä.pdf", "x.spektron"});
    EXPECT_TRUE(e.auftrag.exportieren);
    EXPECT_EQ(e.auftrag.export_ziel, "bilder/ä.pdf");
    EXPECT_EQ(e.auftrag.beispiel, "x.spektron");
    // The same the other way round: the example stands before the option and the value is joined
    // by an equals sign. Neither the order nor the spelling may mix up the two names.
    e = lesen({"x.spektron", "--export=a.png"});
    EXPECT_TRUE(e.auftrag.exportieren);
    EXPECT_EQ(e.auftrag.export_ziel, "a.png");
    EXPECT_EQ(e.auftrag.beispiel, "x.spektron");
    e = lesen({"--help", "--export", "a.png"});
    EXPECT_FALSE(e.auftrag.exportieren) << "help answers first";
}

// What main needs of a series and a worksheet.
TEST(Kommandozeile, UebungUndAufgabenblatt) {
    // 999999 is the largest seed accepted; the table above has 1000000 refused. A series and an
    // example may be given in the same call.
    Ergebnis e = lesen({"--uebung", "2:999999", "x.spektron"});
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma inside them would split the macro's arguments.
    EXPECT_EQ(e.auftrag.uebung, (Uebungswahl{2, 999999u}));
    EXPECT_EQ(e.auftrag.beispiel, "x.spektron");
    // A missing seed is nullopt and not 0, because 0 is itself a seed that can be asked for.
    EXPECT_EQ(lesen({"--uebung", "3"}).auftrag.uebung, (Uebungswahl{3, std::nullopt}));
    // Without --uebung the choice as a whole is empty, which differs from a level without a seed.
    EXPECT_FALSE(lesen({}).auftrag.uebung);

    // The options are scattered on purpose. --stufe comes before the --aufgabenblatt it depends
    // on, so that dependence can be checked only once all arguments are known. The answer key
    // "lö.PDF" is separated from the first file by --anzahl and its value, so it is found as the
    // free argument, not as the next entry of argv. Its ending in capitals counts as .pdf.
    e = lesen({"--stufe", "2", "--aufgabenblatt", "blatt/ä.pdf", "--anzahl", "7", "lö.PDF", "--beispiele", "b ord",
               "--startwert", "99", "--sprache", "en"});
    EXPECT_TRUE(e.auftrag.aufgabenblatt);
    EXPECT_FALSE(e.auftrag.fenster_oeffnen);
    EXPECT_EQ(e.auftrag.blatt_aufgaben, "blatt/ä.pdf");
    EXPECT_EQ(e.auftrag.blatt_loesungen, "lö.PDF");
    EXPECT_EQ(e.auftrag.blatt, (Uebungswahl{2, 99u}));
    EXPECT_EQ(e.auftrag.anzahl, 7);
    EXPECT_EQ(e.auftrag.beispiele, "b ord");
    // For a worksheet the free argument is used up as the answer key and must not show up as an
    // example to open as well.
    EXPECT_EQ(e.auftrag.beispiel, "");
    // What holds when the options are left out: level 1, five tasks, no seed and no folder. The
    // help text names the same defaults, so a change here needs one in HILFE and HELP too.
    e = lesen({"--aufgabenblatt", "a.pdf", "l.pdf"});
    EXPECT_EQ(e.auftrag.blatt, (Uebungswahl{1, std::nullopt}));
    EXPECT_EQ(e.auftrag.anzahl, 5);
    EXPECT_EQ(e.auftrag.beispiele, "");
    // This worksheet lacks its second file, which alone gives status 2 in the table. With --help
    // the call still succeeds, so the help is answered before the worksheet's arguments are
    // checked, though after unknown options are.
    e = lesen({"--help", "--aufgabenblatt", "a.pdf"});
    EXPECT_FALSE(e.auftrag.aufgabenblatt) << "help answers first";
    EXPECT_EQ(e.auftrag.exit_status, 0);
}

// The language asked for; none: the environment decides (main).
TEST(Kommandozeile, Sprache) {
    // The order holds the language code as text, the same for both spellings of the option.
    EXPECT_EQ(lesen({"--sprache", "en", "x.spektron"}).auftrag.sprache, "en");
    EXPECT_EQ(lesen({"--sprache=de"}).auftrag.sprache, "de");
    // Empty means that no language was asked for. lesen passes German as the environment here and
    // it does not appear in the order, so a wish can be told from a default.
    EXPECT_EQ(lesen({"x.spektron"}).auftrag.sprache, "");
}

// The English counterpart of HILFE. The option names stay as they are; the placeholders and
// descriptions are translated. With the shorter "<tasks.pdf>" the descriptions begin at column 2 +
// 15 + 1 + 11 + 2 = 31, so the line breaks differ from the German ones.
const std::string HELP =
    "Usage: spektron [options] [example.spektron]\n"
    "SPEKTRON, teaching program Signals and Systems: a time function made of two pulses\n"
    "and its spectral density U(j w) as diagrams and as formulas.\n"
    "Without options the program window opens.\n"
    "\n"
    "Options:\n"
    "  -h, --help                   Shows this help and exits.\n"
    "  -v, --version                Shows the version number and exits.\n"
    "  --export <picture>           Writes the picture of the example (without one:\n"
    "                               of the default settings) to the file <picture>\n"
    "                               (.png, .svg or .pdf) without opening a window,\n"
    "                               and exits.\n"
    "  --sprache <language>         The program's language: de or en (without the\n"
    "                               option: LANGUAGE, LANG).\n"
    "  --uebung <level[:seed]>      Starts a practice series of level 1, 2 or 3; the\n"
    "                               same seed gives the same tasks.\n"
    "  --aufgabenblatt <tasks.pdf>  Writes, without a window, a worksheet to the\n"
    "                               file <tasks.pdf> and its answer key to the file\n"
    "                               given as the next argument, and exits.\n"
    "  --stufe <number>             Level of the worksheet: 1, 2 or 3 (without the\n"
    "                               option: 1).\n"
    "  --anzahl <number>            Number of tasks on the worksheet (without the\n"
    "                               option: 5).\n"
    "  --startwert <number>         Seed of the tasks (without the option: a random\n"
    "                               one, named on the sheet).\n"
    "  --beispiele <folder>         Puts each task's solution as an example file\n"
    "                               into the folder <folder>.\n"
    "\n"
    "Arguments:\n"
    "  example                      A SPEKTRON example to open at start.\n"
    "\n"
    "Qt's own options apply as well, such as -platform <name>, -style <style>,\n"
    "-display <display> (X11). More in the manual page: man spektron\n";

// The English counterpart of falsch: the same prefix and newline, with the hint at the end
// translated.
std::string wrong(const std::string& grund) { return "spektron: " + grund + " (spektron --help shows the options)\n"; }

// Unlike Fall, a row sets the environment's language and has no field for the window, because all
// rows here end in a help text or an error.
struct SprachFall {
    // Shown just in failure messages, not used as a test name, so blanks and punctuation are
    // allowed.
    const char* name;
    Sprache umgebung;
    std::vector<std::string> argumente;
    std::string aus, fehler;
};

// The help and the error lines speak the language of --sprache, else the environment's; --help needs
// no window for it.
TEST(Kommandozeile, HilfeUndFehlerInDerSpracheDesAufrufs) {
    // The rows cross the environment with --sprache: the option wins in both directions and
    // wherever it stands, even after --help or between two unknown options. "fr" names no usable
    // language, so that error falls back to the environment's. The quotation marks are part of the
    // translation: U+201C opens a quotation in English but closes one in German, where U+201E
    // opens it.
    const SprachFall faelle[] = {
        {"English environment", Sprache::en, {"--help"}, HELP, ""},
        {"--sprache en", Sprache::de, {"--sprache", "en", "--help"}, HELP, ""},
        {"--sprache=en after --help", Sprache::de, {"-h", "--sprache=en"}, HELP, ""},
        {"--sprache de in English", Sprache::en, {"--help", "--sprache", "de"}, HILFE, ""},
        {"German environment", Sprache::de, {"--help"}, HILFE, ""},
        {"unknown option", Sprache::en, {"--gibtsnicht"}, "", wrong("Unknown option \u201Cgibtsnicht\u201D.")},
        {"unknown options with --sprache en", Sprache::de, {"-x", "--sprache", "en", "-y"}, "",
         wrong("Unknown options: x, y.")},
        {"missing value", Sprache::en, {"-platform"}, "", wrong("Missing value after \u201C-platform\u201D.")},
        {"value of version", Sprache::en, {"--version=3"}, "", wrong("Unexpected value after \u201C--version\u201D.")},
        {"two examples", Sprache::en, {"a.spektron", "b.spektron"}, "",
         wrong("Unexpected argument \u201Cb.spektron\u201D.")},
        {"unknown language", Sprache::en, {"--sprache", "fr"}, "", wrong("--sprache takes de or en, not \u201Cfr\u201D.")},
        {"unknown language, German", Sprache::de, {"--sprache", "fr"}, "",
         falsch("--sprache kennt de und en, nicht \u201Efr\u201C.")},
        {"export without name", Sprache::en, {"--export="}, "",
         wrong("--export needs the name of the picture file (.png, .svg or .pdf).")},
        {"German --export in English", Sprache::en, {"--sprache=de", "--export="}, "",
         falsch("--export braucht den Namen der Bilddatei (.png, .svg oder .pdf).")},
    };
    for (const SprachFall& f : faelle) {
        // Adds the row's name to failures inside this pass of the loop; without it they would all
        // point at the same lines below.
        SCOPED_TRACE(f.name);
        const Ergebnis e = lesen(f.argumente, f.umgebung);
        EXPECT_EQ(e.aus, f.aus);
        EXPECT_EQ(e.fehler, f.fehler);
        EXPECT_FALSE(e.auftrag.fenster_oeffnen);
    }
}

// QApplication gets the same argv afterwards: its Qt options must still be there.
TEST(Kommandozeile, LaesstArgvUnveraendert) {
    // argv is built by hand here because lesen keeps its own to itself, and this test has to look
    // at it after the call.
    std::vector<std::string> texte = {"./build/spektron", "-platform", "offscreen", "-style", "fusion"};
    std::vector<char*> argv;
    for (std::string& t : texte) argv.push_back(t.data());
    argv.push_back(nullptr);
    // A copy of the pointers, null at the end included, so that entries removed or moved within
    // argv are noticed.
    const std::vector<char*> vorher = argv;
    std::ostringstream aus, fehler;
    kommandozeile_lesen(static_cast<int>(texte.size()), argv.data(), aus, fehler);
    // This compares addresses, not text. The two checks that follow look at the characters, which
    // could be overwritten while the pointers stay the same.
    EXPECT_EQ(argv, vorher);
    EXPECT_EQ(texte[0], "./build/spektron");
    EXPECT_EQ(texte[2], "offscreen");
}

// The window title says "Version MM.mm" (in every language); it must name the package's version
// (5.1.0 is "05.01").
TEST(Kommandozeile, FenstertitelNenntDiePaketversion) {
    for (const Sprache sprache : {Sprache::de, Sprache::en}) {
        std::smatch titel, paket;
        // The title needs a named string: std::smatch keeps iterators into the text it searched,
        // which would dangle if that text were a temporary.
        const std::string t(text(Text::fenster_titel, sprache));
        const std::string v = programmversion();
        // A failed match has to end the test here, because its groups would be empty and std::stoi
        // throws on an empty string. The title is searched, as the version is just a part of it,
        // while the package version below must match as a whole.
        ASSERT_TRUE(std::regex_search(t, titel, std::regex("Version (\\d\\d)\\.(\\d\\d) ")));
        ASSERT_TRUE(std::regex_match(v, paket, std::regex("(\\d+)\\.(\\d+)\\.\\d+")));
        // Comparing numbers removes the leading zero: "05" and "5" both give 5. The third part of
        // the package version is not in the title and is not compared.
        EXPECT_EQ(std::stoi(titel[1]), std::stoi(paket[1]));
        EXPECT_EQ(std::stoi(titel[2]), std::stoi(paket[2]));
    }
}

}  // namespace
