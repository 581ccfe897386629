// Start-up: display warnings, window position, default values, the first picture; "Infos" and "Beenden".
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "beispiel.h"
#include "einstellungen_ausgabe.h"
#include "test_form1_hilfen.h"

namespace {
// Compared as a whole with the box's text, so double blanks and the blank before a line break
// count too.
const std::string WARNUNG_GROESSE =
    "Für einen optimalen Betrieb des Programms  SPEKTRON\n"
    "muss die Anzeige minimal   1024 pixel * 768 pixel \n"
    "\n"
    "darstellen.";
const std::string WARNUNG_DPI =
    "Für einen optimalen Betrieb des Programms  SPEKTRON\n"
    "ist die folgende Eistellung für die Anzeige erforderlich:\n"
    "\n"
    "  +  Systemschrift   k l e i n   ( 96 dpi )\n"
    "\n"
    "Einstellung unter   Systemsteuerung / Anzeige / Einstellungen / Weitere Optionen";

// One screen and what start-up must make of it: the warnings in the order they appear, none if the
// list is empty, and the position of the window's top left corner.
struct StartFall {
    const char* name;
    int breite, hoehe;  // in the toolkit's units
    double dpi, dpr;    // logical dpi and pixel ratio
    // At most one warning is expected in each row: a screen that is too small and also not at 96
    // dpi, such as 800x600 at 120, gets the dpi text alone.
    std::vector<std::string> boxen;
    int links, oben;
};

// The window is centred: left is (breite - 1024) / 2 and top is (hoehe - 28 - 740) / 2, so
// 1280x1024 gives 256 / 2 = 128 for both. Integer division cuts towards zero: a width of 1023
// gives -1 / 2 = 0, and 1021 gives -3 / 2 = -1. Small screens therefore have negative positions,
// which are expected as they are and not moved to 0.
const StartFall START_FAELLE[] = {
    {"96dpi_1280x1024", 1280, 1024, 96, 1, {}, 128, 128},
    {"96dpi_1024x768_gerade_genug", 1024, 768, 96, 1, {}, 0, 0},
    {"96dpi_800x600", 800, 600, 96, 1, {WARNUNG_GROESSE}, -112, -84},
    {"96dpi_1024x767_zu_niedrig", 1024, 767, 96, 1, {WARNUNG_GROESSE}, 0, 0},  // (767-28-740)/2 = -1/2 -> 0
    {"96dpi_1023x768_zu_schmal", 1023, 768, 96, 1, {WARNUNG_GROESSE}, 0, 0},
    {"96dpi_breite_1021", 1021, 768, 96, 1, {WARNUNG_GROESSE}, -1, 0},
    {"120dpi_kleiner_Schirm", 800, 600, 120, 1, {WARNUNG_DPI}, -112, -84},
    {"120dpi_grosser_Schirm", 1280, 1024, 120, 1, {WARNUNG_DPI}, 128, 128},
    {"72dpi", 1600, 1200, 72, 1, {WARNUNG_DPI}, 288, 216},
    // Scaled screens, as Qt reports them: 96 logical dpi and a smaller screen in its own units. The
    // resolution the user set is 96 x the ratio; the window is placed in Qt's units.
    {"125_Prozent_1024x768", 819, 614, 96, 1.25, {WARNUNG_DPI}, -102, -77},
    {"125_Prozent_1280x1024", 1024, 819, 96, 1.25, {WARNUNG_DPI}, 0, 25},
    {"200_Prozent_2560x1440", 1280, 720, 96, 2, {WARNUNG_DPI}, 128, -24},
    {"150_Prozent_1920x1080", 1280, 720, 96, 1.5, {WARNUNG_DPI}, 128, -24},
};

// GoogleTest finds this overload through the namespace of StartFall, so it must stay beside the
// type; a failure then shows the row's name instead of the raw bytes of the struct.
void PrintTo(const StartFall& f, std::ostream* os) { *os << f.name; }

class StartTest : public Form1Test, public testing::WithParamInterface<StartFall> {};
}  // namespace

TEST_P(StartTest, WarnungenUndPosition) {
    const StartFall& fall = GetParam();
    // The screen must be described before starten(), since warnings and position are settled while
    // the window starts.
    bildschirm.breite = fall.breite;
    bildschirm.hoehe = fall.hoehe;
    bildschirm.dpi = fall.dpi;
    bildschirm.dpr = fall.dpr;
    TForm1& f = starten();

    // Equal sizes are required before the loop indexes both lists; for a row without warnings this
    // is the whole check of the boxes.
    ASSERT_EQ(boxen.boxen.size(), fall.boxen.size());
    for (size_t i = 0; i < fall.boxen.size(); ++i) {
        EXPECT_EQ(boxen.boxen[i].art, BoxKind::information);
        EXPECT_EQ(boxen.boxen[i].text, fall.boxen[i]);
        EXPECT_FALSE(boxen.boxen[i].fenster_sichtbar) << "the warning comes before the window";
    }
    // The position the form worked out is checked for every row, including the negative ones for
    // which the real position is not compared below.
    EXPECT_EQ(f.start_position(), QPoint(fall.links, fall.oben));
    // The offscreen platform keeps a window's frame on the screen, so only a position on it is
    // where it was put.
    if (fall.links >= 0 && fall.oben >= 0) {
        EXPECT_EQ(f.pos(), QPoint(fall.links, fall.oben));
    }
    // The size with the frame is the 1024 x 740 that the centring counts with, and it stays the
    // same on every screen, however small.
    EXPECT_EQ(f.frameGeometry().size(), QSize(1024, 740));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.neuzeichnungen(), 1) << "exactly one first picture, no handler at start-up";
}

// The names of the rows become parts of the test names, so they may hold only letters, digits and
// underscores, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Bildschirme, StartTest, testing::ValuesIn(START_FAELLE),
                         [](const testing::TestParamInfo<StartFall>& i) { return std::string(i.param.name); });

// Both separators run in one test, so each round ends by destroying its window. Each round first
// lets another window load different values, then starts a new one and expects the defaults in its
// edits and in its settings.
TEST_F(Form1Test, StartwerteMitDemDezimaltrennerDesSystems) {
    struct Fall {
        char trenner;
        // Same order as edits[] below, since one index serves both; the leading blank stands where
        // a sign would be.
        const char* texte[6];  // E_U1abs, E_Breite1, E_Shift1, E_U2abs, E_Breite2, E_Shift2
    } faelle[] = {
        {'.', {" 1.000E+000", " 1.000E+000", " 0.000E+000", " 1.000E+000", " 1.000E+000", " 2.000E+000"}},
        {',', {" 1,000E+000", " 1,000E+000", " 0,000E+000", " 1,000E+000", " 1,000E+000", " 2,000E+000"}},
    };
    const char* edits[6] = {"E_U1abs", "E_Breite1", "E_Shift1", "E_U2abs", "E_Breite2", "E_Shift2"};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.trenner);
        // What an earlier window showed must not reach a new one.
        {
            // Each value differs from its default: T 7 instead of 1, dT -3 instead of 2, pulse 1
            // negative instead of positive, wmin_faktor 0 instead of -3. Anything carried over
            // would show up in the checks below.
            Einstellungen frueher;
            frueher.impulse[0].T = 7;
            frueher.impulse[1].dT = -3;
            frueher.impulse[0].polung = Polung::negativ;
            frueher.wmin_faktor = 0;
            QTemporaryDir ordner;
            const QString datei = ordner.filePath(QStringLiteral("frueher.spektron"));
            QFile f(datei);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromStdString(beispiel_schreiben(frueher)));
            f.close();
            ASSERT_TRUE(starten().beispiel_datei_oeffnen(datei));
            // Proves that the first window really took the values; without this the round could
            // pass with nothing to carry over.
            ASSERT_TRUE(einst() == frueher);
            // The earlier window is gone before the next one starts, so only state kept outside it
            // could reach the new one.
            form_.reset();
        }
        starten(boxen, Sprache::de, std::string(1, fall.trenner));
        for (int i = 0; i < 6; ++i) EXPECT_EQ(ctl<QLineEdit>(edits[i])->text().toStdString(), fall.texte[i]) << edits[i];

        const Einstellungen& z = einst();
        EXPECT_EQ(z.impulse[0].impulsform, Impulsform::rechteck);
        EXPECT_EQ(z.impulse[1].impulsform, Impulsform::rechteck);
        EXPECT_EQ(z.impulse[0].polung, Polung::positiv);
        EXPECT_EQ(z.impulse[1].polung, Polung::negativ);
        EXPECT_EQ(z.impulse[0].Uabs, 1.0L);
        EXPECT_EQ(z.impulse[1].Uabs, 1.0L);
        EXPECT_EQ(z.impulse[0].U(), 1.0L);
        // Uabs holds the size without the sign and U() applies the polarity: pulse 2 has Uabs 1
        // and is negative, which gives -1.
        EXPECT_EQ(z.impulse[1].U(), -1.0L);
        EXPECT_EQ(z.impulse[0].T, 1.0L);
        EXPECT_EQ(z.impulse[1].T, 1.0L);
        EXPECT_EQ(z.impulse[0].dT, 0.0L);
        EXPECT_EQ(z.impulse[1].dT, 2.0L);
        EXPECT_EQ(z.wmin_faktor, -3);
        EXPECT_EQ(z.wmax_faktor, 3);
        EXPECT_EQ(z.impulse[0].einfluss, Einfluss::unveraendert);
        EXPECT_EQ(z.impulse[1].einfluss, Einfluss::unveraendert);
        EXPECT_EQ(z.zeitfunktion, Zeitfunktion::u1);
        EXPECT_EQ(z.darstellung, Darstellung::betrag_linear);
        EXPECT_EQ(farbschema(z).fenster, farben::weiss);
        // Covers the fields not listed above as well; the single checks are there to show which
        // value is off.
        EXPECT_TRUE(z == Einstellungen{});
        EXPECT_EQ(redraws(), 1);
        form_.reset();
    }
}

TEST_F(Form1Test, InfosZeigtDieSiebzehnZeilen) {
    starten();
    const std::vector<std::string> erwartet = {
        "Operation           Signal im Zeitbereich                       Signal im Frequenzbereich",
        "",
        "===========================================================",
        "",
        "Addition               u ges ( t ) = u1 ( t ) + u2 ( t )       U ges ( j w ) = U1 ( j w ) + U2 ( j w )",
        "",
        "===========================================================",
        "Verschiebung",
        "     im                   u ges ( t ) = u1 ( t - to )                 U ges  ( j w ) = U1 ( j w ) · exp ( - j w · to )",
        "Zeitbereich",
        "===========================================================",
        "Ableitung                                    d u1 ( t )",
        "     im                   u ges ( t ) = --------------                U ges  ( j w ) = j w · U1 ( j w )",
        "Zeitbereich                                      d t ",
        "===========================================================",
        "",
        "",
    };
    const Einstellungen vorher = einst();
    QTest::mouseClick(ctl("B_info"), Qt::LeftButton);
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].art, BoxKind::information);
    const auto z = zeilen(boxen.boxen[0].text);
    // The text must split into exactly 17 lines, counting the two empty ones at the end, before z
    // and erwartet are read with the same index.
    ASSERT_EQ(z.size(), 17u);
    for (size_t i = 0; i < z.size(); ++i) EXPECT_EQ(z[i], erwartet[i]) << "line " << i + 1;
    EXPECT_EQ(redraws(), 1) << "the box changes nothing";
    EXPECT_EQ(einst().impulse[0].T, vorher.impulse[0].T);
    EXPECT_TRUE(einst() == vorher);
}

TEST_F(Form1Test, BeendenSchliesstDasFensterUndDieSchleifeEndetMitNull) {
    TForm1& f = starten();
    QPushButton* ende = ctl<QPushButton>("Bende");
    // The click must come once the loop is running, because a quit before exec() would be lost and
    // the loop would wait on. A timer of 0 ms fires in the first pass of the loop; with the button
    // as its context it is dropped if the button goes first.
    QTimer::singleShot(0, ende, [ende] { QTest::mouseClick(ende, Qt::LeftButton); });
    QTimer notbremse;  // only against a hang; the loop must end through the click
    notbremse.setSingleShot(true);
    // The code 99 differs from the expected 0, so a loop ended by this timer after ten seconds
    // fails the check below instead of hanging the run.
    QObject::connect(&notbremse, &QTimer::timeout, qApp, [] { qApp->exit(99); });
    notbremse.start(10000);
    EXPECT_EQ(qApp->exec(), 0);
    // The form is still read here, so closing may hide the window but must not delete it.
    EXPECT_FALSE(f.isVisible());
}
