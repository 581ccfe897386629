// The program's own sine, cosine, atan2 and common logarithm give the same bits in every build: the
// results recorded on the desktop (x87_funktionen.inc, written by x87_tabelle_schreiben).
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "x87_funktionen_faelle.h"

namespace {
using x87_faelle::Bits;
using x87_faelle::FunktionsErgebnis;

const FunktionsErgebnis TABELLE[] = {
#include "x87_funktionen.inc"
};

std::string text(Bits b) {
    char s[40];
    std::snprintf(s, sizeof s, "%04x:%016" PRIx64, b.se, b.m);
    return s;
}

TEST(EigeneFunktionen, GiveTheBitsRecordedOnTheDesktop) {
    const auto args = x87_faelle::funktions_argumente();
    ASSERT_EQ(args.size(), std::size(TABELLE)) << "x87_funktionen.inc was written for other arguments";
    int fehler = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const FunktionsErgebnis f = x87_faelle::funktionen(args[i]), e = TABELLE[i];
        const char* namen[] = {"sin", "cos", "atan2", "log10"};
        const Bits ist[] = {f.sin, f.cos, f.atan2, f.log10}, soll[] = {e.sin, e.cos, e.atan2, e.log10};
        for (int k = 0; k < 4; ++k)
            if (!(ist[k] == soll[k]) && ++fehler <= 10)
                ADD_FAILURE() << namen[k] << " of a = " << text(args[i].a) << ", b = " << text(args[i].b) << ": "
                              << text(ist[k]) << ", recorded " << text(soll[k]);
    }
    EXPECT_EQ(fehler, 0);
}

}  // namespace
