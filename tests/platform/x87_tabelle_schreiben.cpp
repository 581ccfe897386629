// Writes x87_tabelle.inc: the x87 unit's results for every pair of x87_faelle.h. Run natively on an
// x86 machine after a change of the cases; the WebAssembly build checks its software format against
// the file. Usage: x87_tabelle_schreiben > tests/platform/x87_tabelle.inc
#include <cinttypes>
#include <cstdio>

#include "x87_tabelle_rechnen.h"

namespace {
void zahl(x87_faelle::Bits b) { std::printf("{0x%" PRIx64 ",0x%x},", b.m, b.se); }
}  // namespace

int main() {
    std::printf("// Written by x87_tabelle_schreiben from the x87 unit's results; do not edit.\n");
    for (const x87_faelle::Paar& p : x87_faelle::paare()) {
        const x87_faelle::Ergebnis e = x87_faelle::rechnen<long double>(p);
        std::printf("{");
        zahl(e.summe), zahl(e.differenz), zahl(e.produkt), zahl(e.quotient), zahl(e.wurzel);
        std::printf("%d,0x%" PRIx64 ",%lld,", e.vergleich, e.als_double, e.als_ganz);
        zahl(e.aus_double), zahl(e.aus_ganz);
        std::printf("},\n");
    }
}
