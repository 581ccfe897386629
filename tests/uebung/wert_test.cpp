// The values of --uebung, --stufe, --startwert, --anzahl and of the page's "#uebung=": one rule for
// both faces, with the catalog's messages.
#include <gtest/gtest.h>

#include "uebung_wert.h"

// Checks how the practice values are read from text and written back: a level from 1 to 3,
// optionally followed by a colon and a start value from 0 to 999999, and a task count from 1 to
// 20. A table pairs each text with the expected choice or with none, and accepted choices are
// written out again. The other tests fix the messages word for word and the folding of large
// numbers into the start value's range.
TEST(UebungWert, StufeUndStartwert) {
    struct Fall {
        const char* text;
        std::optional<Uebungswahl> erwartet;
    };
    // accepted: read back as written, leading zeros of the start value dropped
    const Fall faelle[] = {
        {"2", Uebungswahl{2, std::nullopt}},
        {"2:4711", Uebungswahl{2, 4711u}},
        {"1:0", Uebungswahl{1, 0u}},
        {"3:999999", Uebungswahl{3, 999999u}},
        {"3:007", Uebungswahl{3, 7u}},
        {"0", std::nullopt},       {"4", std::nullopt},         {"", std::nullopt},
        {"2:", std::nullopt},      {":5", std::nullopt},        {"2:1000000", std::nullopt},
        {"2:-1", std::nullopt},    {"+2", std::nullopt},        {" 2", std::nullopt},
        {"2:5:6", std::nullopt},   {"2:4711 ", std::nullopt},   {"2:99999999999999999999", std::nullopt},
        {"zwei", std::nullopt},
    };
    for (const Fall& f : faelle) {
        const Uebungswahl_gelesen g = uebung_wert_lesen(f.text);
        EXPECT_EQ(g.wahl, f.erwartet) << f.text;
        // A refused text must come with a message and an accepted one without, so a caller can go
        // by either.
        EXPECT_EQ(g.fehlertext.empty(), f.erwartet.has_value()) << f.text;
        if (f.erwartet) EXPECT_EQ(uebung_wert(*g.wahl), std::string(f.text) == "3:007" ? "3:7" : f.text);
    }
    EXPECT_EQ(uebung_wert({2, 4711u}), "2:4711");
    EXPECT_EQ(uebung_wert({3, std::nullopt}), "3");
}

TEST(UebungWert, MeldungenWoertlich) {
    // When one part is out of range, the message quotes that part only, here 4 and not 4:1. A text
    // of the wrong form, such as 2:5:6, is quoted whole.
    EXPECT_EQ(uebung_wert_lesen("4:1").fehlertext, "Die Stufe ist 1, 2 oder 3, nicht \u201E4\u201C.");
    EXPECT_EQ(uebung_wert_lesen("4:1", Sprache::en).fehlertext, "The level is 1, 2 or 3, not \u201C4\u201D.");
    EXPECT_EQ(uebung_wert_lesen("2:x").fehlertext, "Der Startwert ist eine ganze Zahl von 0 bis 999999, nicht \u201Ex\u201C.");
    EXPECT_EQ(uebung_wert_lesen("2:5:6").fehlertext,
              "Die \u00DCbung wird als STUFE[:STARTWERT] angegeben, etwa 2:4711, nicht \u201E2:5:6\u201C.");
    EXPECT_EQ(anzahl_lesen("21", Sprache::en).fehlertext, "The number of tasks is a whole number from 1 to 20, not \u201C21\u201D.");
    EXPECT_EQ(anzahl_lesen("20").wert, 20);
    EXPECT_EQ(anzahl_lesen("0").wert, std::nullopt);
    EXPECT_EQ(stufe_lesen("3").wert, 3);
    EXPECT_EQ(startwert_lesen("999999").wert, 999999);
    EXPECT_EQ(startwert_lesen("1000000").wert, std::nullopt);
}

TEST(UebungWert, StartwertAusBeliebigemLiegtImBereich) {
    EXPECT_EQ(startwert_aus(0), 0u);
    EXPECT_EQ(startwert_aus(999999), 999999u);
    // The first number past the range wraps round to 0 instead of stopping at 999999. For the
    // largest 64-bit value below, only the upper bound is checked.
    EXPECT_EQ(startwert_aus(1000000), 0u);
    EXPECT_LE(startwert_aus(~0ull), 999999u);
}
