// The inline quadruple-precision addition and multiplication against a reference: GCC's __float128
// arithmetic (natively); in WebAssembly the runtime's own addition (its multiplication rounds some
// products wrongly, e.g. (2 - 2^-112)^2, so there it is no reference).
// Operands are drawn so that every path is taken: all exponent distances, cancellation of leading
// bits, carries, rounding ties, significands of all ones, results at the ends of the normal range.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

#include "quad_arithmetik.h"

#if defined(__EMSCRIPTEN__)
extern "C" long double __real___addtf3(long double a, long double b);
extern "C" long double __real___multf3(long double a, long double b);
#define QUAD_REFERENZ 1
#elif defined(__SIZEOF_FLOAT128__) && defined(__GNUC__) && !defined(__clang__)
#define QUAD_REFERENZ 1
#endif

namespace {
using quad::Zahl;

#ifdef QUAD_REFERENZ
#if defined(__EMSCRIPTEN__)
using Referenztyp = long double;
Referenztyp ref_add(Referenztyp a, Referenztyp b) { return __real___addtf3(a, b); }
Referenztyp ref_mul(Referenztyp a, Referenztyp b) { return __real___multf3(a, b); }
#else
using Referenztyp = __float128;
Referenztyp ref_add(Referenztyp a, Referenztyp b) { return a + b; }
Referenztyp ref_mul(Referenztyp a, Referenztyp b) { return a * b; }
#endif
static_assert(sizeof(Referenztyp) == sizeof(Zahl));

Referenztyp als_ref(Zahl z) {
    Referenztyp x;
    std::memcpy(&x, &z, sizeof x);
    return x;
}
Zahl als_zahl(Referenztyp x) {
    Zahl z;
    std::memcpy(&z, &x, sizeof z);
    return z;
}

class Zufall {
public:
    explicit Zufall(std::uint64_t saat) : g_(saat) {}
    std::uint64_t bits() { return g_(); }
    int bis(int n) { return static_cast<int>(g_() % static_cast<std::uint64_t>(n)); }
    // A normal number with exponent e (biased) and a significand of one of several patterns.
    Zahl zahl(int e) {
        std::uint64_t hi = bits() & 0xffffffffffffULL, lo = bits();
        switch (bis(6)) {
        case 0: hi = 0xffffffffffffULL, lo = ~0ULL; break;           // all ones
        case 1: hi = 0, lo = bis(2); break;                          // a power of two (or just above)
        case 2: lo &= ~0ULL << bis(64); break;                       // trailing zeros: exact sums, ties
        case 3: hi |= 0xfff000000000ULL; break;                      // long runs of ones on top
        default: break;
        }
        return {lo, (static_cast<std::uint64_t>(bis(2)) << 63) | (static_cast<std::uint64_t>(e) << 48) | hi};
    }

private:
    std::mt19937_64 g_;
};

struct Pruefung {
    int verglichen = 0, abgegeben = 0;
};

void pruefen(bool (*f)(Zahl, Zahl, Zahl&), Referenztyp (*ref)(Referenztyp, Referenztyp), Zahl a, Zahl b,
             Pruefung& p) {
    Zahl r{};
    const Zahl erwartet = als_zahl(ref(als_ref(a), als_ref(b)));
    if (!f(a, b, r)) {
        ++p.abgegeben;  // left to the runtime: only when the result is no normal number
        const int e = static_cast<int>((erwartet.hi >> 48) & 0x7fff);
        const bool null = ((erwartet.hi << 1) | erwartet.lo) == 0;
        ASSERT_TRUE(e == 0 || e == 0x7fff || null || e == 1 || e == 0x7ffe)
            << std::hex << a.hi << ' ' << a.lo << " , " << b.hi << ' ' << b.lo;
        return;
    }
    ++p.verglichen;
    ASSERT_TRUE(r.hi == erwartet.hi && r.lo == erwartet.lo)
        << std::hex << a.hi << ' ' << a.lo << " , " << b.hi << ' ' << b.lo << " -> " << r.hi << ' ' << r.lo
        << " expected " << erwartet.hi << ' ' << erwartet.lo;
}

TEST(QuadArithmetik, AdditionGivesTheReferenceBits) {
    Zufall z(1);
    Pruefung p;
    for (int i = 0; i < 400000; ++i) {
        const int ea = 1 + z.bis(0x7ffe);
        int eb = ea - z.bis(i % 3 ? 4 : 130) * (z.bis(2) ? 1 : -1);  // mostly close exponents
        if (eb < 1 || eb > 0x7ffe) eb = ea;
        Zahl a = z.zahl(ea), b = z.zahl(eb);
        if (i % 5 == 0) {  // nearly equal magnitudes: cancellation
            b = a;
            b.lo ^= z.bits() >> z.bis(64);
            if (z.bis(2)) b.hi ^= 1ULL << 63;
        }
        pruefen(quad::addieren, ref_add, a, b, p);
        if (testing::Test::HasFatalFailure()) return;
    }
    EXPECT_GT(p.verglichen, 390000);
}

TEST(QuadArithmetik, MultiplicationGivesTheReferenceBits) {
#if defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "emscripten's __multf3 is no reference (wrong last bit for some significands of all ones); "
                    "compared natively against GCC's __float128";
#endif
    Zufall z(2);
    Pruefung p;
    for (int i = 0; i < 400000; ++i) {
        // exponents around the bias, and now and then at the ends of the range
        const int ea = i % 50 ? 0x3fff + z.bis(400) - 200 : 1 + z.bis(0x7ffe);
        const int eb = i % 50 ? 0x3fff + z.bis(400) - 200 : 1 + z.bis(0x7ffe);
        pruefen(quad::multiplizieren, ref_mul, z.zahl(ea), z.zahl(eb), p);
        if (testing::Test::HasFatalFailure()) return;
    }
    EXPECT_GT(p.verglichen, 390000);
}
#endif

// Hand-picked cases, for every build: ties to even and the carry into the next binade.
TEST(QuadArithmetik, TiesAndCarries) {
    const Zahl eins{0, 0x3fffULL << 48};
    const Zahl halbe_einheit{0, 0x3f8eULL << 48};  // 2^-113: half an ulp of 1
    Zahl r{};
    ASSERT_TRUE(quad::addieren(eins, halbe_einheit, r));  // tie: stays at the even 1
    EXPECT_EQ(r.hi, eins.hi);
    EXPECT_EQ(r.lo, 0u);
    const Zahl eins_plus{1, 0x3fffULL << 48};  // 1 + 2^-112
    ASSERT_TRUE(quad::addieren(eins_plus, halbe_einheit, r));  // tie: up to the even 1 + 2^-111
    EXPECT_EQ(r.lo, 2u);
    const Zahl fast_zwei{~0ULL, (0x3fffULL << 48) | 0xffffffffffffULL};  // 2 - 2^-112
    ASSERT_TRUE(quad::addieren(fast_zwei, halbe_einheit, r));  // tie, odd: carries to 2
    EXPECT_EQ(r.hi, 0x4000ULL << 48);
    EXPECT_EQ(r.lo, 0u);
    ASSERT_TRUE(quad::multiplizieren(fast_zwei, fast_zwei, r));  // (2 - u)^2 = 4 - 4u + u^2: 4 - 4u
    EXPECT_EQ(r.hi, (0x4000ULL << 48) | 0xffffffffffffULL);
    EXPECT_EQ(r.lo, ~0ULL - 1);
    EXPECT_FALSE(quad::addieren(eins, Zahl{0, eins.hi | (1ULL << 63)}, r));  // exact zero: the runtime
}
}  // namespace
