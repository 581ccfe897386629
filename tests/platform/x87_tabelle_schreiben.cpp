// Writes x87_tabelle.inc, the x87 unit's results for every pair of x87_faelle.h, or with "funktionen"
// x87_funktionen.inc, the results of the program's own sine, cosine, atan2 and common logarithm on the
// desktop. Run natively on an x86 machine after a change of the cases; the WebAssembly build checks its
// software format against the files.
// Usage: x87_tabelle_schreiben > tests/platform/x87_tabelle.inc
//        x87_tabelle_schreiben funktionen > tests/platform/x87_funktionen.inc
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "x87_funktionen_faelle.h"
#include "x87_tabelle_rechnen.h"

namespace {
void zahl(x87_faelle::Bits b) { std::printf("{0x%" PRIx64 ",0x%x},", b.m, b.se); }
}  // namespace

int main(int argc, char** argv) {
    std::printf("// Written by x87_tabelle_schreiben from the x87 unit's results; do not edit.\n");
    if (argc > 1 && std::strcmp(argv[1], "funktionen") == 0) {
        for (const x87_faelle::Paar& p : x87_faelle::funktions_argumente()) {
            const x87_faelle::FunktionsErgebnis f = x87_faelle::funktionen(p);
            std::printf("{");
            zahl(f.sin), zahl(f.cos), zahl(f.atan2), zahl(f.log10);
            std::printf("},\n");
        }
        return 0;
    }
    for (const x87_faelle::Paar& p : x87_faelle::paare()) {
        const x87_faelle::Ergebnis e = x87_faelle::rechnen<long double>(p);
        std::printf("{");
        zahl(e.summe), zahl(e.differenz), zahl(e.produkt), zahl(e.quotient), zahl(e.wurzel);
        std::printf("%d,0x%" PRIx64 ",%lld,", e.vergleich, e.als_double, e.als_ganz);
        zahl(e.aus_double), zahl(e.aus_ganz);
        std::printf("},\n");
    }
}
