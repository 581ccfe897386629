// What the faces ask the core instead of deciding: the stops of the tab order, the page's screen,
// the page's links, and where the readout's label goes once a face has measured it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "link_adresse.h"
#include "seitenbildschirm.h"
#include "steuerung.h"
#include "tab_folge.h"
#include "textplatz.h"
#include "texte.h"

void PrintTo(const Tabstopp& t, std::ostream* os) {
    *os << t.control;
    if (t.item >= 0) *os << '_' << t.item;
}

namespace {
// ---------------------------------------------------------------- the tab order

// The stops of the default settings: the table's order, each radio group at the item it shows.
const std::vector<Tabstopp> STANDARD = {
    {"RG_polung1", 0}, {"E_U1abs"}, {"E_Breite1"}, {"E_Shift1"}, {"RG_form1", 0}, {"RG_einfluss1", 0},  // pulse 1
    {"RG_polung2", 1}, {"E_U2abs"}, {"E_Breite2"}, {"E_Shift2"}, {"RG_form2", 0}, {"RG_einfluss2", 0},  // pulse 2
    {"Bende"}, {"B_hinter"}, {"RG_spektrum", 0}, {"B_info"}, {"B_mono"}, {"RG_zeitfunktion", 0},
    {"CB_wmin"}, {"CB_wmax"}, {BILD_STOPP}};

std::vector<Tabstopp> ohne(std::vector<Tabstopp> s, const std::string& name) {
    std::erase_if(s, [&](const Tabstopp& t) { return t.control == name; });
    return s;
}
std::vector<Tabstopp> mit(std::vector<Tabstopp> s, const std::string& name, int item) {
    for (Tabstopp& t : s)
        if (t.control == name) t.item = item;
    return s;
}

struct Handlung {
    const char* control;
    int item;  // -1: a button
};
struct TabFall {
    const char* name;
    Sprache sprache;
    std::vector<Handlung> handlungen;
    std::vector<Tabstopp> soll;
};
void PrintTo(const TabFall& f, std::ostream* os) { *os << f.name; }

const TabFall TAB_FAELLE[] = {
    {"Standard", Sprache::de, {}, STANDARD},
    {"Englisch", Sprache::en, {}, STANDARD},
    // A black window hides the colour button: no stop; white again, it is one again.
    {"SchwarzesFenster", Sprache::de, {{"B_hinter", -1}}, ohne(STANDARD, "B_mono")},
    {"WiederWeiss", Sprache::de, {{"B_hinter", -1}, {"B_hinter", -1}}, STANDARD},
    {"SchwarzesFensterEnglisch", Sprache::en, {{"B_hinter", -1}}, ohne(STANDARD, "B_mono")},
    // Without colour the background flag plays no part: the button stays to switch colour back on.
    {"OhneFarbeAufSchwarz", Sprache::de, {{"B_mono", -1}, {"B_hinter", -1}}, STANDARD},
    // Each radio group's stop is the button of the item it shows, also one the core set itself
    // (the rectangle takes back the differentiation of its pulse).
    {"GewaehlteKnoepfe", Sprache::de,
     {{"RG_form1", 2}, {"RG_einfluss1", 1}, {"RG_polung2", 0}, {"RG_spektrum", 2}, {"RG_zeitfunktion", 2}},
     mit(mit(mit(mit(mit(STANDARD, "RG_form1", 2), "RG_einfluss1", 1), "RG_polung2", 0), "RG_spektrum", 2),
         "RG_zeitfunktion", 2)},
    {"RechteckNimmtDieAbleitungZurueck", Sprache::de, {{"RG_form2", 1}, {"RG_einfluss2", 1}, {"RG_form2", 0}},
     STANDARD},
};

class TabFolge : public testing::TestWithParam<TabFall> {};

TEST_P(TabFolge, StoppsDerGezeigtenEinstellungen) {
    const TabFall& f = GetParam();
    Steuerung s(f.sprache);
    int x, y;
    Antwort letzte = s.start({1280, 1024, 96, 1280, 1024}, x, y);
    for (const Handlung& h : f.handlungen) letzte = h.item < 0 ? s.knopf(h.control) : s.auswahl(h.control, h.item);
    const std::vector<Tabstopp> stopps = tab_folge(s.einstellungen());
    EXPECT_EQ(stopps, f.soll);
    // The stops agree with what the answers showed: the colour button is a stop exactly while shown.
    for (const Sichtbarkeit& v : letzte.sichtbar) {
        const bool stopp =
            std::any_of(stopps.begin(), stopps.end(), [&](const Tabstopp& t) { return t.control == v.control; });
        EXPECT_EQ(stopp, v.sichtbar) << v.control;
    }
}

INSTANTIATE_TEST_SUITE_P(Regeln, TabFolge, testing::ValuesIn(TAB_FAELLE),
                         [](const testing::TestParamInfo<TabFall>& i) { return std::string(i.param.name); });

// Tab and Shift+Tab from a stop, from the ends and from outside the stops.
TEST(TabFolge, NaechsterStopp) {
    const Einstellungen e;
    const std::vector<Tabstopp> stopps = tab_folge(e);
    ASSERT_GE(stopps.size(), 3u);
    const Tabstopp &erster = stopps.front(), &zweiter = stopps[1], &letzter = stopps.back();
    const struct {
        std::string jetzt;
        bool vorwaerts;
        Tabstopp soll;
    } faelle[] = {
        {erster.control, true, zweiter},   {zweiter.control, false, erster},
        {letzter.control, true, erster},   {erster.control, false, letzter},  // round the end
        {"", true, erster},                {"", false, letzter},              // from outside
        {"Label14", true, erster},         {"B_gibt_es_nicht", false, letzter},
    };
    EXPECT_EQ(letzter, Tabstopp{BILD_STOPP});  // the picture, after the controls
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.jetzt + (f.vorwaerts ? " Tab" : " Shift+Tab"));
        EXPECT_EQ(naechster_tabstopp(e, f.jetzt, f.vorwaerts), f.soll);
        // The page's line: past either end no stop, everywhere else the same.
        const bool draussen = (f.jetzt == letzter.control && f.vorwaerts) || (f.jetzt == erster.control && !f.vorwaerts);
        EXPECT_EQ(naechster_tabstopp(e, f.jetzt, f.vorwaerts, false), draussen ? Tabstopp{} : f.soll);
    }
}

// ---------------------------------------------------------------- the page's screen

// The room the viewport leaves the window (CSS pixels, devicePixelRatio) turned into the scale the
// page shows it at: the largest that fits, its width whole device pixels, lesbar from 7/11 on, and
// the request to turn an upright device only where turning helps.
TEST(Seitenbildschirm, MassstabDerSeite) {
    const struct {
        double breite, hoehe, verhaeltnis;
        double massstab;
        bool lesbar, drehen;
    } faelle[] = {
        {1024, 740, 1, 1.0, true, false},                    // the window's own size: unscaled
        {1024, 2000, 1, 1.0, true, false},
        {1264, 536, 1, 741.0 / 1024, true, false},            // 1280 x 600 less the page's margins
        {1904, 1016, 1.5, 2108.0 / 1536, true, false},        // 1920 x 1080 at 150 %: 1.3730 of 1536 device px
        {2544, 1376, 1, 1904.0 / 1024, true, false},          // 2560 x 1440
        {3072, 2220, 1, 3.0, true, false},
        {512, 370, 1, 0.5, false, false},                     // wide: turning makes it smaller
        {390, 780, 3, 1170.0 / 3072, false, true},            // a phone upright: turned, 780 x 390 is larger
        {768, 1000, 2, 0.75, true, false},                    // a tablet upright: readable as it is
        {652, 900, 1, 652.0 / 1024, true, false},             // text 7.004 px high
        {651, 900, 1, 651.0 / 1024, false, true},             // text 6.993 px high
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.breite << "x" << f.hoehe << " at " << f.verhaeltnis);
        const Seitenmass m = seitenmass(f.breite, f.hoehe, f.verhaeltnis);
        EXPECT_DOUBLE_EQ(m.massstab, f.massstab);
        EXPECT_EQ(m.lesbar, f.lesbar);
        EXPECT_EQ(m.drehen, f.drehen);
        EXPECT_LE(m.massstab * 740, f.hoehe);  // it fits
        EXPECT_LE(m.massstab * 1024, f.breite);
    }
}

// The screen the start-up checks and its box: none where the fitted window is readable in either
// orientation, the size box (the room at 96 dpi) where it is not.
TEST(Seitenbildschirm, StartboxNurWennZuKleinZumLesen) {
    const std::string groesse(text(Text::warnung_bildschirm, Sprache::de));
    struct Fall {
        int breite, hoehe;
        double verhaeltnis;
        int geraet_breite, geraet_hoehe;
        std::vector<std::string> boxen;
    } faelle[] = {
        {1280, 1024, 1.0, 1280, 1024, {}},
        {800, 600, 1.0, 1024, 768, {}},          // the window at 0.78: fits and reads
        {1264, 536, 1.0, 1264, 768, {}},         // a laptop's 1280 x 600
        {819, 614, 1.25, 1024, 768, {}},
        {390, 844, 3.0, 390, 844, {groesse}},    // a phone: too small even turned
        {844, 390, 3.0, 844, 390, {groesse}},
        {600, 960, 2.0, 1024, 960, {}},          // a small tablet: turned it reads
        {500, 400, 1.0, 500, 400, {groesse}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.breite << "x" << f.hoehe << " at " << f.verhaeltnis);
        const Bildschirmangaben b = seitenbildschirm(f.breite, f.hoehe, f.verhaeltnis);
        EXPECT_EQ(b.breite, f.geraet_breite);
        EXPECT_EQ(b.hoehe, f.geraet_hoehe);
        EXPECT_EQ(b.dpi, 96);
        EXPECT_EQ(b.logische_breite, f.breite);
        EXPECT_EQ(b.logische_hoehe, f.hoehe);
        Steuerung s;
        int x, y;
        std::vector<std::string> boxen;
        for (const Meldung& m : s.start(b, x, y).boxen) {
            EXPECT_EQ(m.art, BoxKind::information);
            boxen.push_back(m.text);
        }
        EXPECT_EQ(boxen, f.boxen);
    }
}

// ---------------------------------------------------------------- the page's links

TEST(LinkAdresse, SeitenadresseUndProzentKodierung) {
    struct Fall {
        const char *seite, *beispiel, *link;
    } faelle[] = {
        {"http://127.0.0.1:8080/", "a b", "http://127.0.0.1:8080/#a%20b"},
        // The page's address up to its first "#": an example shown before is replaced, the language kept.
        {"https://x.example/spektron/?sprache=en#alt#noch", "x", "https://x.example/spektron/?sprache=en#x"},
        {"file:///tmp/spektron.html", "", "file:///tmp/spektron.html#"},
        // Letters, digits and - _ . ! ~ * ' ( ) stay; everything else is %XX of its UTF-8 bytes.
        {"s", "AZaz09-_.!~*'()", "s#AZaz09-_.!~*'()"},
        {"s", ";,/?:@&=+$#%", "s#%3B%2C%2F%3F%3A%40%26%3D%2B%24%23%25"},
        {"s", "\n\t\"<>[]\\^`{|}", "s#%0A%09%22%3C%3E%5B%5D%5C%5E%60%7B%7C%7D"},
        {"s", "1 - cos\u00B2\nunver\u00E4ndert \u201C", "s#1%20-%20cos%C2%B2%0Aunver%C3%A4ndert%20%E2%80%9C"},
        {"s", "SPEKTRON-Beispiel 1.0\nU1abs = 2.5\n", "s#SPEKTRON-Beispiel%201.0%0AU1abs%20%3D%202.5%0A"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beispiel);
        EXPECT_EQ(link_adresse(f.seite, f.beispiel), f.link);
    }
    // Every byte: the unreserved ones as they are, all others as % and two capital hex digits, which
    // read back give the text again.
    std::string alle;
    for (int c = 1; c < 256; ++c) alle += static_cast<char>(c);
    const std::string link = link_adresse("", alle);
    ASSERT_EQ(link.size(), 1 + 71 + 3 * (255 - 71));
    const std::string hex = "0123456789ABCDEF";
    std::string gelesen;
    for (std::size_t i = 1; i < link.size(); ++i) {
        if (link[i] != '%') {
            gelesen += link[i];
            continue;
        }
        const auto hoch = hex.find(link[i + 1]), tief = hex.find(link[i + 2]);
        ASSERT_NE(hoch, std::string::npos) << i;
        ASSERT_NE(tief, std::string::npos) << i;
        gelesen += static_cast<char>(hoch * 16 + tief);
        i += 2;
    }
    EXPECT_EQ(gelesen, alle);
}

// ---------------------------------------------------------------- where measured texts go

// The readout's label beside the pointer: on its right, or near the window's right side on its left,
// and never below the client area (whose height the face knows: a window frame makes it smaller).
TEST(Textplatz, EtikettDesZeigers) {
    struct Fall {
        int x, y;
        bool links;
        int breite, hoehe, hoehe_client;
        Ecke soll;
    } faelle[] = {
        {510, 110, false, 120, 30, 716, {510, 110}},
        {800, 110, true, 120, 30, 716, {680, 110}},
        {510, 686, false, 120, 30, 716, {510, 686}},  // ends exactly at the bottom
        {510, 687, false, 120, 30, 716, {510, 686}},
        {510, 700, false, 120, 44, 716, {510, 672}},
        {510, 700, false, 120, 44, 713, {510, 669}},  // a frame made the client 713 high
        {900, 705, true, 131, 30, 716, {769, 686}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y << (f.links ? " left" : ""));
        Zeigeranzeige z;
        z.sichtbar = true;
        z.x = f.x;
        z.y = f.y;
        z.links = f.links;
        EXPECT_EQ(zeiger_label_ecke(z, f.breite, f.hoehe, f.hoehe_client), f.soll);
    }
}

}  // namespace
