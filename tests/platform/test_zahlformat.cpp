// Number texts at their boundaries: signs and zero, rounding carries, extreme exponents, both separators.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

#include "erweitert_ausgabe.h"
#include "extended.h"
#include "zahlformat.h"

namespace {
// Expected texts are written with a point; '.' stands for the separator in force.
std::string mit_trenner(std::string s, char trenner) {
    for (char& c : s)
        if (c == '.') c = trenner;
    return s;
}

struct Fall {
    Extended x;
    const char* exp4;     // format_exp4
    const char* fixed5;   // format_fixed5
    const char* fixed51;  // format_fixed5_1
};

const Fall FAELLE[] = {
    {1.0L, "1.000E+000", "1.00000", "  1.0"},
    {0.5L, "5.000E-001", "0.50000", "  0.5"},
    {-50.0L, "-5.000E+001", "-50.00000", "-50.0"},
    {50.0L, "5.000E+001", "50.00000", " 50.0"},
    {10.0L, "1.000E+001", "10.00000", " 10.0"},
    {0.0L, "0.000E+000", "0.00000", "  0.0"},
    {-0.0L, "0.000E+000", "0.00000", "  0.0"},  // no minus sign on a zero
    {1e-10L, "1.000E-010", "0.00000", "  0.0"},
    {123456.0L, "1.235E+005", "123456.00000", "123456.0"},  // longer than five: no cut
    {1.23456L, "1.235E+000", "1.23456", "  1.2"},
    // Rounding carries into the next decade and changes the exponent.
    {9.99995L, "1.000E+001", "9.99995", " 10.0"},
    {-9.99996L, "-1.000E+001", "-9.99996", "-10.0"},
    {0.099996L, "1.000E-001", "0.10000", "  0.1"},
    {999.96L, "1.000E+003", "999.96000", "1000.0"},
    {9.9999951L, "1.000E+001", "10.00000", " 10.0"},
    {99.96L, "9.996E+001", "99.96000", "100.0"},
    // Exact halves at the last digit shown go to the even digit.
    {1.0625L, "1.062E+000", "1.06250", "  1.1"},
    {12345.0L, "1.234E+004", "12345.00000", "12345.0"},
    {12355.0L, "1.236E+004", "12355.00000", "12355.0"},
    {0.078125L, "7.812E-002", "0.07812", "  0.1"},
    {-0.078125L, "-7.812E-002", "-0.07812", " -0.1"},
    {0.25L, "2.500E-001", "0.25000", "  0.2"},
    {0.75L, "7.500E-001", "0.75000", "  0.8"},
    // Exponents beyond three digits and far below.
    {1e-300L, "1.000E-300", "0.00000", "  0.0"},
    {-1e-300L, "-1.000E-300", nullptr, nullptr},
    {1e300L, "1.000E+300", nullptr, nullptr},
    {1e4000L, "1.000E+4000", nullptr, nullptr},
    {1e-4000L, "1.000E-4000", "0.00000", "  0.0"},
    {ext::GROESSTE, "1.190E+4932", nullptr, nullptr},
    {ext::KLEINSTE_NORMALE, "3.362E-4932", "0.00000", "  0.0"},
    {std::numeric_limits<Extended>::denorm_min(), "3.645E-4951", "0.00000", "  0.0"},
};

class Zahlformat : public testing::TestWithParam<char> {};

TEST_P(Zahlformat, TexteNachTabelle) {
    const char t = GetParam();
    for (const Fall& f : FAELLE) {
        SCOPED_TRACE(f.exp4);
        EXPECT_EQ(format_exp4(f.x, t), mit_trenner(f.exp4, t));
        if (f.fixed5) {
            EXPECT_EQ(format_fixed5(f.x, t), mit_trenner(f.fixed5, t));
        }
        if (f.fixed51) {
            EXPECT_EQ(format_fixed5_1(f.x, t), mit_trenner(f.fixed51, t));
        }
    }
}

// The largest values have thousands of integer digits in the fixed forms; they must come out whole.
TEST_P(Zahlformat, FesteFormDerGroesstenWerte) {
    const char t = GetParam();
    const std::string groesste = format_fixed5(ext::GROESSTE, t);
    ASSERT_EQ(groesste.size(), 4933u + 1u + 5u);
    EXPECT_EQ(groesste.substr(0, 12), "118973149535");
    EXPECT_EQ(groesste.substr(4933), std::string(1, t) + "00000");

    const std::string negativ = format_fixed5_1(-ext::GROESSTE, t);
    ASSERT_EQ(negativ.size(), 1u + 4933u + 2u);
    EXPECT_EQ(negativ.substr(0, 6), "-11897");
    EXPECT_EQ(negativ.substr(negativ.size() - 2), std::string(1, t) + "0");

    EXPECT_EQ(format_fixed5(1e300L, t).size(), 301u + 6u);
}

TEST_P(Zahlformat, GanzeZahlenOhneTrenner) {
    const struct {
        long long x;
        const char* text;
    } ganz[] = {{0, "0"}, {7, "7"}, {-5, "-5"}, {1000000, "1000000"}, {LLONG_MAX, "9223372036854775807"},
                {LLONG_MIN, "-9223372036854775808"}};
    for (const auto& g : ganz) {
        SCOPED_TRACE(g.text);
        EXPECT_EQ(format_int(g.x), g.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Trenner, Zahlformat, testing::Values('.', ','),
                         [](const testing::TestParamInfo<char>& info) {
                             return info.param == '.' ? std::string("Punkt") : std::string("Komma");
                         });
}  // namespace
