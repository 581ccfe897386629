// Exact decimal conversions of the extended format: reading rounds once to the nearest extended number
// (a tie to the even significand), writing gives the exact digits rounded once. Recorded bits and texts
// in every build; natively also against the C library's strtold and snprintf on random numbers.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "erweitert_ausgabe.h"
#include "dezimal.h"

namespace {

struct Lesefall {
    const char* ziffern;
    long exponent;
    std::uint64_t m;
    std::uint32_t se;
};

// 2^64 + 1 lies halfway between 2^64 and 2^64 + 2 (ties to 2^64, the even one), 2^64 + 3 between
// 2^64 + 2 and 2^64 + 4 (ties to 2^64 + 4); a digit far behind decides a near tie; 0.1 and 1e-10 are
// the common inexact ones; the smallest normal, a subnormal and the edges of the range.
const Lesefall LESEN[] = {
    {"18446744073709551617", 0, 0x8000000000000000, 0x403f},
    {"18446744073709551619", 0, 0x8000000000000002, 0x403f},
    {"184467440737095516170000000000000000000000000000001", -31, 0x8000000000000001, 0x403f},
    {"1", -1, 0xcccccccccccccccd, 0x3ffb},
    {"1", -10, 0xdbe6fecebdedd5bf, 0x3fdd},
    {"12", 0, 0xc000000000000000, 0x4002},
    {"3362103143112093506262677817321753", -4965, 0x8000000000000000, 0x0001},  // 3.362…e-4932
    {"1", -4940, 0x0000000663278e62, 0x0000},
    {"1", -4952, 0, 0},
    {"1", 4933, 0x8000000000000000, 0x7fff},
    {"", 0, 0, 0},
    {"0000", 5, 0, 0},
};

TEST(Dezimal, ReadsTheRecordedBits) {
    for (const Lesefall& f : LESEN) {
        const ext::Bits b = ext::bits(dezimal::lesen(f.ziffern, f.exponent, false));
        EXPECT_EQ(b.m, f.m) << f.ziffern << "e" << f.exponent;
        EXPECT_EQ(b.se, f.se) << f.ziffern << "e" << f.exponent;
        EXPECT_EQ(ext::bits(dezimal::lesen(f.ziffern, f.exponent, true)).se, f.se | 0x8000);
    }
}

struct Schreibfall {
    std::uint64_t m;
    std::uint32_t se;
    const char *e3, *f5, *g21;
};

// 0.00025 and 1.0005 cannot be held: the nearest extended numbers lie just below and just above, which
// decides the rounding of 1.0005 to four digits; the largest number and the smallest subnormal one.
const Schreibfall SCHREIBEN[] = {
    {0x8000000000000000, 0x3fff, "1.000e+00", "1.00000", "1"},
    {0x83126e978d4fdf3b, 0x3ff3, "2.500e-04", "0.00025", "0.00024999999999999999999"},
    {0x8010624dd2f1a9fc, 0x3fff, "1.001e+00", "1.00050", "1.00050000000000000001"},
    {0xcccccccccccccccd, 0x3ffb, "1.000e-01", "0.10000", "0.100000000000000000001"},
    {0xffffffffffffffff, 0x7ffe, "1.190e+4932", "", "1.18973149535723176502e+4932"},
    {0x0000000000000001, 0x0000, "3.645e-4951", "0.00000", "3.64519953188247460253e-4951"},
    {0x8000000000000000, 0xbfff, "-1.000e+00", "-1.00000", "-1"},
    {0, 0x8000, "-0.000e+00", "-0.00000", "-0"},
    {0x8000000000000000, 0x7fff, "inf", "inf", "inf"},
};

TEST(Dezimal, WritesTheExactDigits) {
    for (const Schreibfall& f : SCHREIBEN) {
        const Extended x = ext::aus_bits(f.m, f.se);
        EXPECT_EQ(dezimal::text_e(x, 3), f.e3) << f.g21;
        if (*f.f5) {
            EXPECT_EQ(dezimal::text_f(x, 5), f.f5) << f.g21;
        }
        EXPECT_EQ(dezimal::text_g(x, 21), f.g21);
    }
    EXPECT_EQ(dezimal::text_g(ext::aus_bits(0xcccccccccccccccd, 0x3ffb), 3), "0.1");
    EXPECT_EQ(dezimal::text_g(Extended(123456), 3), "1.23e+05");
    EXPECT_EQ(dezimal::text_g(Extended(0.0001), 2), "0.0001");
    EXPECT_EQ(dezimal::text_f(Extended(2.5), 0), "2");
    EXPECT_EQ(dezimal::text_e(Extended(9.9996), 3), "1.000e+01");
}

#if defined(__x86_64__) || defined(__i386__)
long double als_ld(Extended x) {
    const ext::Bits b = ext::bits(x);
    long double v = 0;
    std::memcpy(&v, &b.m, 8);
    const std::uint16_t se = static_cast<std::uint16_t>(b.se);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &se, 2);
    return v;
}

// Random decimal texts of up to 25 digits, exponents mostly near 0, every 500th anywhere in the range.
TEST(Dezimal, AgreesWithTheCLibraryOnRandomNumbers) {
    const unsigned saat = 1216;
    std::printf("seed %u\n", saat);
    std::mt19937_64 z(saat);
    for (int i = 0; i < 6000; ++i) {
        std::string d;
        for (int k = 0, n = 1 + static_cast<int>(z() % 25); k < n; ++k) d += static_cast<char>('0' + z() % 10);
        const long e = i % 500 == 0 ? static_cast<long>(z() % 9800) - 4950 : static_cast<long>(z() % 80) - 40;
        const std::string text = d + "e" + std::to_string(e);
        const long double soll = std::strtold(text.c_str(), nullptr);
        const Extended x = dezimal::lesen(d, e, false);
        ASSERT_EQ(std::memcmp(&soll, &static_cast<const long double&>(als_ld(x)), 10), 0) << text;
        for (int p : {0, 3, 5, 20}) {
            char puffer[6000];
            std::snprintf(puffer, sizeof puffer, "%.*Le", p, soll);
            ASSERT_EQ(dezimal::text_e(x, p), puffer) << text;
            std::snprintf(puffer, sizeof puffer, "%.*Lg", p, soll);
            ASSERT_EQ(dezimal::text_g(x, p), puffer) << text;
            if (e < 30 && e > -60) {
                std::snprintf(puffer, sizeof puffer, "%.*Lf", p, soll);
                ASSERT_EQ(dezimal::text_f(x, p), puffer) << text;
            }
        }
    }
}
#endif

}  // namespace
