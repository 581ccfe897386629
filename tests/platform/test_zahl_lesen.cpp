// Conversion of entry texts: every accepted and refused form, both ends of the range, truncated input.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "erweitert_ausgabe.h"
#include "extended.h"
#include "zahl_lesen.h"

namespace {
using namespace std::string_literals;

const char* name_von(ParseStatus s) {
    switch (s) {
        case ParseStatus::number: return "number";
        case ParseStatus::arithmetic_error: return "arithmetic_error";
        case ParseStatus::not_a_number: return "not_a_number";
    }
    return "?";
}

constexpr Extended INF = std::numeric_limits<Extended>::infinity();

// Values are compared exactly: the conversion must round correctly to extended precision, which the
// compiler's own reading of the same literal does too.
struct Zahl {
    std::string text;
    Extended wert;
};

const Zahl ZAHLEN[] = {
    {"1", 1.0L},
    {"  1", 1.0L},  // any number of leading blanks
    {"                1", 1.0L},
    {"+1", 1.0L},
    {"-1", -1.0L},
    {"   -2.5", -2.5L},
    {"1.", 1.0L},
    {".5", 0.5L},
    {"-.5", -0.5L},
    {"1.5", 1.5L},
    {"000123", 123.0L},
    {"1e3", 1000.0L},
    {"1E3", 1000.0L},
    {"1e+3", 1000.0L},
    {"1e-3", 1e-3L},
    {"1.e2", 100.0L},
    {".5E-1", 0.05L},
    {"1e0005", 1e5L},
    {"0.1", 0.1L},  // extended precision, not the double nearest to 0.1
    {"1e-10", 1e-10L},
    {"0.0000000001", 1e-10L},
    {"1.23456", 1.23456L},
    {"123456789012345678901234567890", 123456789012345678901234567890.0L},
    // No digit before the exponent part: zero.
    {".", 0.0L},
    {"E5", 0.0L},
    {"e5", 0.0L},
    {"+E5", 0.0L},
    {".E-5", 0.0L},
    {"0", 0.0L},
    {"0e999999", 0.0L},
    {"0.000", 0.0L},
    // The largest and smallest normal magnitudes are numbers.
    {"1e4932", 1e4932L},
    {"1e-4931", 1e-4931L},
    // Beyond the range upwards: infinity, refused later by the range test.
    {"1e6000", INF},
    {"-1e6000", -INF},
    {"1.2e4932", INF},
    {"1e99999999999999999999", INF},
    {std::string(5000, '9'), INF},
};

TEST(ParseNumber, AngenommeneFormen) {
    for (const Zahl& z : ZAHLEN) {
        SCOPED_TRACE("text «" + z.text.substr(0, 40) + "»");
        const ParseResult r = parse_number(z.text);
        ASSERT_EQ(name_von(r.status), std::string("number"));
        EXPECT_EQ(r.value, z.wert);
    }
}

TEST(ParseNumber, VorzeichenDerNull) {
    const struct {
        const char* text;
        bool negativ;
    } nullen[] = {{"0", false}, {"+0", false}, {"-0", true}, {"-.", true}, {"-E5", true}, {"-0.0e7", true}};
    for (const auto& n : nullen) {
        SCOPED_TRACE(n.text);
        const ParseResult r = parse_number(n.text);
        ASSERT_EQ(r.status, ParseStatus::number);
        EXPECT_EQ(r.value, 0.0L);
        EXPECT_EQ(ext::negativ(r.value), n.negativ);
    }
}

struct Abgelehnt {
    std::string text;
    ParseStatus status;
};

const Abgelehnt ABGELEHNT[] = {
    {"", ParseStatus::not_a_number},
    {" ", ParseStatus::not_a_number},
    {"     ", ParseStatus::not_a_number},
    {"+", ParseStatus::not_a_number},
    {"-", ParseStatus::not_a_number},
    {"  -", ParseStatus::not_a_number},
    {"1 ", ParseStatus::not_a_number},  // nothing after the number, not even a blank
    {"2.5 ", ParseStatus::not_a_number},
    {"- 1", ParseStatus::not_a_number},
    {"1 e5", ParseStatus::not_a_number},
    {"+-1", ParseStatus::not_a_number},
    {"--1", ParseStatus::not_a_number},
    {"1e", ParseStatus::not_a_number},  // an exponent needs a digit
    {"1e+", ParseStatus::not_a_number},
    {"E", ParseStatus::not_a_number},
    {".e", ParseStatus::not_a_number},
    {"1e5.5", ParseStatus::not_a_number},
    {"1e5e5", ParseStatus::not_a_number},
    {"1.2.3", ParseStatus::not_a_number},
    {"1.000.5", ParseStatus::not_a_number},
    {"1,5", ParseStatus::not_a_number},  // the caller turns commas into points
    {"abc", ParseStatus::not_a_number},
    {"\t1", ParseStatus::not_a_number},  // only blanks may lead
    {"0x10", ParseStatus::not_a_number},
    {"inf", ParseStatus::not_a_number},
    {"nan", ParseStatus::not_a_number},
    {"1d5", ParseStatus::not_a_number},
    {"1\u00B2", ParseStatus::not_a_number},
    {"1\0"s, ParseStatus::not_a_number},  // an embedded NUL does not end the text
    {"1\0002"s, ParseStatus::not_a_number},
    {"\0"s, ParseStatus::not_a_number},
    // Below the normal range the number cannot be held faithfully.
    {"1e-6000", ParseStatus::arithmetic_error},
    {"-1e-6000", ParseStatus::arithmetic_error},
    {"1e-4940", ParseStatus::arithmetic_error},
    {"1e-99999999999999999999", ParseStatus::arithmetic_error},
    {"0." + std::string(5000, '0') + "1", ParseStatus::arithmetic_error},
};

TEST(ParseNumber, AbgelehnteFormen) {
    for (const Abgelehnt& a : ABGELEHNT) {
        SCOPED_TRACE("text «" + a.text.substr(0, 40) + "» (" + std::to_string(a.text.size()) + " bytes)");
        EXPECT_EQ(name_von(parse_number(a.text).status), std::string(name_von(a.status)));
    }
}

// The text ends wherever the view ends, even when the memory behind it holds more digits.
TEST(ParseNumber, LiestNurDieAnsicht) {
    const char puffer[] = "12345";
    const ParseResult r = parse_number(std::string_view(puffer, 2));
    ASSERT_EQ(r.status, ParseStatus::number);
    EXPECT_EQ(r.value, 12.0L);
    EXPECT_EQ(parse_number(std::string_view(puffer, 0)).status, ParseStatus::not_a_number);
    EXPECT_EQ(parse_number(std::string_view("1e5", 2)).status, ParseStatus::not_a_number);
}

// Truncated input, as a user types it character by character.
TEST(ParseNumber, JederAnfangEinerEingabe) {
    const std::string voll = "  -1.5e-3";
    const struct {
        std::size_t laenge;
        bool zahl;
        Extended wert;
    } erwartet[] = {{0, false, 0},  {1, false, 0},      {2, false, 0},       {3, false, 0},
                    {4, true, -1},  {5, true, -1},      {6, true, -1.5L},    {7, false, 0},
                    {8, false, 0},  {9, true, -1.5e-3L}};
    for (const auto& e : erwartet) {
        const std::string text = voll.substr(0, e.laenge);
        SCOPED_TRACE("«" + text + "»");
        const ParseResult r = parse_number(text);
        EXPECT_EQ(r.status, e.zahl ? ParseStatus::number : ParseStatus::not_a_number);
        if (e.zahl) {
            EXPECT_EQ(r.value, e.wert);
        }
    }
}

// Every prefix of a few valid inputs gives a defined outcome: one of the three states, and for a
// number a value that is not NaN and carries the sign the text began with.
TEST(ParseNumber, AnfaengeOhneAbsturz) {
    const std::string eingaben[] = {" 1.235E+000", "+5.000E+001", " -5.000E+001", "1e-10", ".5e-4931",
                                    "1e6000", "-1e-6000", "   0000.0000e-0000", "9" + std::string(300, '9') + "e4600"};
    for (const std::string& voll : eingaben) {
        for (std::size_t n = 0; n <= voll.size(); ++n) {
            const std::string text = voll.substr(0, n);
            SCOPED_TRACE("«" + text.substr(0, 40) + "»");
            const ParseResult r = parse_number(text);
            ASSERT_TRUE(r.status == ParseStatus::number || r.status == ParseStatus::arithmetic_error ||
                        r.status == ParseStatus::not_a_number);
            if (r.status == ParseStatus::number) {
                EXPECT_FALSE(ext::ist_nan(r.value));
                EXPECT_EQ(ext::negativ(r.value), text.find('-') != std::string::npos &&
                                                     text.find('-') < text.find_first_of("eE"));
            }
        }
    }
}
}  // namespace
