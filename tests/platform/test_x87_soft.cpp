// The software x87 format against the x87 unit, bit for bit: the recorded table (x87_tabelle.inc,
// written by x87_tabelle_schreiben on the unit) in every build, and natively also the unit itself on
// the table's pairs and on many more random ones.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "extended.h"
#include "x87_tabelle_rechnen.h"

namespace {
using x87_faelle::Bits;
using x87_faelle::Ergebnis;
using x87_faelle::Paar;

const Ergebnis TABELLE[] = {
#include "x87_tabelle.inc"
};

std::string text(Bits b) {
    char s[40];
    std::snprintf(s, sizeof s, "%04x:%016" PRIx64, b.se, b.m);
    return s;
}

std::string text(const Ergebnis& e) {
    char s[80];
    std::snprintf(s, sizeof s, " cmp %d dbl %016" PRIx64 " int %lld", e.vergleich, e.als_double, e.als_ganz);
    return "+ " + text(e.summe) + " - " + text(e.differenz) + " * " + text(e.produkt) + " / " + text(e.quotient) +
           " sqrt " + text(e.wurzel) + s + " <-dbl " + text(e.aus_double) + " <-int " + text(e.aus_ganz);
}

// Compares the results for the pairs; reports the first few differences in full.
void vergleichen(const std::vector<Paar>& paare, const auto& erwartet_von, const char* wer) {
    int fehler = 0;
    for (std::size_t i = 0; i < paare.size(); ++i) {
        const Ergebnis erwartet = erwartet_von(i);
        const Ergebnis soft = x87_faelle::rechnen<x87::Soft>(paare[i]);
        if (soft == erwartet) continue;
        if (++fehler <= 8)
            ADD_FAILURE() << "pair " << i << ": a = " << text(paare[i].a) << ", b = " << text(paare[i].b) << "\n  "
                          << wer << ": " << text(erwartet) << "\n  soft: " << text(soft);
    }
    EXPECT_EQ(fehler, 0) << "pairs with a difference, of " << paare.size();
}

TEST(X87Soft, GivesTheRecordedBitsOfTheUnit) {
    const std::vector<Paar> paare = x87_faelle::paare();
    ASSERT_EQ(paare.size(), std::size(TABELLE)) << "x87_tabelle.inc was written for other cases";
    vergleichen(paare, [](std::size_t i) { return TABELLE[i]; }, "recorded");
}

#if defined(__x86_64__) || defined(__i386__)
// The recorded table is the unit's own (it has to be written again after a change of the cases).
TEST(X87Soft, RecordedTableIsTheUnitsOwn) {
    const std::vector<Paar> paare = x87_faelle::paare();
    ASSERT_EQ(paare.size(), std::size(TABELLE));
    for (std::size_t i = 0; i < paare.size(); ++i)
        ASSERT_EQ(x87_faelle::rechnen<long double>(paare[i]), TABELLE[i]) << "pair " << i;
}

TEST(X87Soft, RandomOperandsAgreeWithTheUnit) {
    const std::uint64_t saat = 20261216;
    std::printf("seed %" PRIu64 "\n", saat);
    x87_faelle::Zufall z(saat);
    std::vector<Paar> paare;
    for (int i = 0; i < 200000; ++i) {
        // Near one another, over a wide range, with few significant bits, and anywhere.
        const std::uint64_t ma = x87_faelle::OBEN | z(), mb = x87_faelle::OBEN | (z() >> (z.bis(2) ? 0 : z.bis(62)));
        const int ea = z.bis(200) - 100;
        const int eb = z.bis(4) == 0 ? ea - z.bis(3) : z.bis(400) - 200;
        const std::uint64_t kurz = ~0ULL << z.bis(64);
        paare.push_back({x87_faelle::zahl(ma & (z.bis(3) ? ~0ULL : kurz), ea, z.bis(2)), x87_faelle::zahl(mb, eb, z.bis(2))});
        paare.push_back({{z(), static_cast<std::uint16_t>(z())}, {z(), static_cast<std::uint16_t>(z())}});
    }
    // Only canonical numbers: the unit treats a significand without its integer bit (unnormals) as invalid.
    std::erase_if(paare, [](const Paar& p) {
        auto unnormal = [](Bits b) { return (b.se & 0x7fff) != 0 && !(b.m >> 63); };
        return unnormal(p.a) || unnormal(p.b);
    });
    vergleichen(paare, [&](std::size_t i) { return x87_faelle::rechnen<long double>(paare[i]); }, "x87 unit");
}

// The 128 / 64-bit quotient of the software division (two 64 / 32-bit steps) against the compiler's
// 128-bit division: the extremes of the range and random words of every size.
TEST(X87Soft, QuotientOfWordsIsExact) {
    x87_faelle::Zufall z(20261218);
    struct Fall {
        std::uint64_t u1, u0, v;
    };
    std::vector<Fall> faelle = {{0, 0, x87_faelle::OBEN},      {0, 1, x87_faelle::OBEN},    {x87_faelle::OBEN - 1, ~0ULL, x87_faelle::OBEN},
                                {~0ULL - 1, ~0ULL, ~0ULL},     {~0ULL - 1, 0, ~0ULL},       {x87_faelle::OBEN, 0, x87_faelle::OBEN | 1},
                                {0, ~0ULL, ~0ULL},             {1, 0, x87_faelle::OBEN | 1}};
    for (int i = 0; i < 300000; ++i) {
        const std::uint64_t v = x87_faelle::OBEN | (z() >> z.bis(64));
        const std::uint64_t u1 = z.bis(4) == 0 ? v - 1 - (z() >> z.bis(64)) % v : z() % v;
        faelle.push_back({u1, z.bis(3) == 0 ? (z.bis(2) ? 0 : x87_faelle::OBEN) : z(), v});
    }
    int fehler = 0;
    for (const Fall& f : faelle) {
        const unsigned __int128 u = (static_cast<unsigned __int128>(f.u1) << 64) | f.u0;
        std::uint64_t r = 0;
        const std::uint64_t q = x87::soft_detail::div128(f.u1, f.u0, f.v, r);
        if ((q != static_cast<std::uint64_t>(u / f.v) || r != static_cast<std::uint64_t>(u % f.v)) && ++fehler <= 8)
            ADD_FAILURE() << std::hex << f.u1 << ":" << f.u0 << " / " << f.v << ": " << q << " rest " << r;
    }
    EXPECT_EQ(fehler, 0);
}

// The software format's short cuts for two error-free steps give the unit's results: an integer by the
// two sums with 1.5 · 2^63, and Dekker's split product (hi, lo), on the hard cases and random operands.
TEST(X87Soft, ShortCutsGiveTheUnitsRoundingAndSplitProduct) {
    x87_faelle::Zufall z(20261217);
    auto als_soft = [](Bits b) { return x87::Soft::aus_bits(b.m, b.se); };
    auto als_unit = [](Bits b) {
        long double x = 0;
        std::memcpy(&x, &b.m, 8);
        std::memcpy(reinterpret_cast<char*>(&x) + 8, &b.se, 2);
        return x;
    };
    auto bits_von = [](long double x) {
        Bits b{};
        std::memcpy(&b.m, &x, 8);
        std::memcpy(&b.se, reinterpret_cast<const char*>(&x) + 8, 2);
        return b;
    };
    std::vector<Bits> zahlen = x87_faelle::besondere();
    for (int i = 0; i < 300000; ++i) {
        const int e = z.bis(4) == 0 ? z.bis(32767) - x87_faelle::BIAS : z.bis(140) - 70;
        const std::uint64_t kurz = ~0ULL << z.bis(64);  // ties: few significant bits
        zahlen.push_back(x87_faelle::zahl(x87_faelle::OBEN | (z() & (z.bis(3) ? ~0ULL : kurz)), e, z.bis(2)));
    }
    std::erase_if(zahlen, [](Bits b) { return (b.se & 0x7fff) != 0 && !(b.m >> 63); });
    int fehler = 0, kurz_gerundet = 0, kurz_multipliziert = 0;
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        const long double x = als_unit(zahlen[i]);
        constexpr long double runder = 0x3p62L;
        if (x87::Soft r; x87::Soft::ganz_gerundet(als_soft(zahlen[i]), r)) {
            ++kurz_gerundet;
            const Bits soll = bits_von((x + runder) - runder);
            if (Bits{r.m, static_cast<std::uint16_t>(r.se)} != soll && ++fehler <= 8)
                ADD_FAILURE() << "rounded " << text(zahlen[i]) << ": " << text(Bits{r.m, static_cast<std::uint16_t>(r.se)})
                              << ", the unit " << text(soll);
        }
        const Bits b = zahlen[(i * 7919 + 13) % zahlen.size()];
        x87::Soft hi, lo;
        if (!x87::Soft::produkt_genau(als_soft(zahlen[i]), als_soft(b), hi, lo)) continue;
        ++kurz_multipliziert;
        const ext::Paar soll = ext::produkt_exakt(x, als_unit(b));  // Dekker's split on the unit
        const Bits h{hi.m, static_cast<std::uint16_t>(hi.se)}, l{lo.m, static_cast<std::uint16_t>(lo.se)};
        if ((h != bits_von(soll.hi) || l != bits_von(soll.lo)) && ++fehler <= 8)
            ADD_FAILURE() << "product " << text(zahlen[i]) << " * " << text(b) << ": " << text(h) << " + " << text(l)
                          << ", the unit " << text(bits_von(soll.hi)) << " + " << text(bits_von(soll.lo));
    }
    EXPECT_EQ(fehler, 0);
    // Both short cuts are taken for most of the operands (otherwise this compares nothing).
    EXPECT_GT(kurz_gerundet, 200000);
    EXPECT_GT(kurz_multipliziert, 200000);
}
#endif

}  // namespace
