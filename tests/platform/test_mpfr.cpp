// The correctly rounded functions against GNU MPFR itself (natively): every random argument of the
// recorded checksums, the hard arguments, and a fresh search for arguments next to a midpoint; and the
// records the WebAssembly build checks against are still MPFR's.
#include <gtest/gtest.h>

#include <string>

#include "mpfr_referenz.h"
#include "mpfr_aufzeichnung.h"

namespace {
using namespace gerundet_faelle;
using namespace mpfr_aufzeichnung;

TEST(GegenMpfr, EveryRandomArgumentAndTheRecordedChecksums) {
    for (const Pruefsummeneintrag& p : PRUEFSUMMEN) {
        Pruefsumme s;
        int fehler = 0;
        for (int i = p.stueck * STUECK; i < (p.stueck + 1) * STUECK; ++i) {
            const Fall c = zufallsfall(p.f, i);
            const Bits soll = mpfr_referenz::gerundet(p.f, c.a, c.b), ist = rechnen(p.f, c.a, c.b);
            s.dazu(soll);
            if (!(ist == soll) && ++fehler <= 5)
                ADD_FAILURE() << NAMEN[p.f] << "(" << text(c.a) << ", " << text(c.b) << ") = " << text(ist) << ", MPFR " << text(soll);
        }
        EXPECT_EQ(s.h, p.h) << "mpfr_pruefsummen.inc is not MPFR's for " << NAMEN[p.f] << ", chunk " << p.stueck;
    }
}

TEST(GegenMpfr, HardArgumentsAndTheirRecords) {
    for (const Ergebnis& e : SCHWER) {
        const Bits soll = mpfr_referenz::gerundet(e.f, e.a, e.b);
        EXPECT_EQ(text(e.r), text(soll)) << "mpfr_schwer.inc: " << NAMEN[e.f] << "(" << text(e.a) << ", " << text(e.b) << ")";
        EXPECT_EQ(text(rechnen(e.f, e.a, e.b)), text(soll)) << NAMEN[e.f] << "(" << text(e.a) << ", " << text(e.b) << ")";
    }
}

// Arguments of other seeds than the records', those whose values lie closest to a midpoint (a
// ten thousandth of an ulp and nearer): the rounding there depends on the last bits of the exact value.
TEST(GegenMpfr, ArgumentsNextToAMidpoint) {
    x87_faelle::Zufall z(20261219);
    int gefunden = 0;
    for (int i = 0; i < 400000; ++i) {
        const int f = i % ANZAHL_FUNKTIONEN;
        const Bits a{z() | (1ULL << 63), static_cast<std::uint16_t>(16383 + static_cast<int>(z() % 40) - 20)};
        const Bits b{z() | (1ULL << 63), static_cast<std::uint16_t>(16383 + static_cast<int>(z() % 40) - 20)};
        if (mpfr_referenz::abstand_zur_mitte(f, a, b) > 1e-4) continue;
        ++gefunden;
        EXPECT_EQ(text(rechnen(f, a, b)), text(mpfr_referenz::gerundet(f, a, b))) << NAMEN[f] << "(" << text(a) << ", " << text(b) << ")";
    }
    EXPECT_GT(gefunden, 40);  // about 80 expected
}

}  // namespace
