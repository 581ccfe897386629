// The same start value gives the same tasks on the desktop and in WebAssembly, bit for bit: a digest of
// every series' values (their bits) and texts, recorded natively and checked in both runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "aufgabe.h"
#include "aufgabentexte.h"
#include "beispiel.h"
#include "extended.h"

namespace {
struct Fnv {
    std::uint64_t h = 0xcbf29ce484222325ull;
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 0x100000001b3ull;
    }
    void text(const std::string& s) { bytes(s.data(), s.size() + 1); }
    void zahl(std::uint64_t x) { bytes(&x, sizeof x); }
    void wert(Extended x) {
        const ext::Bits b = ext::bits(x);
        zahl(b.m);
        zahl(b.se);
    }
    void einstellungen(const Einstellungen& e) {
        for (const Impuls& p : e.impulse) {
            zahl(static_cast<std::uint64_t>(p.impulsform) * 16 + static_cast<std::uint64_t>(p.einfluss) * 4 +
                 static_cast<std::uint64_t>(p.polung));
            wert(p.Uabs);
            wert(p.T);
            wert(p.dT);
        }
        text(beispiel_schreiben(e));
    }
};

std::uint64_t digest() {
    Fnv f;
    for (int stufe = 1; stufe <= 3; ++stufe) {
        for (std::uint32_t s = 0; s < 12; ++s) {
            for (const Aufgabe& a : aufgabenreihe(stufe, s * 104729u % 1000000u)) {
                f.zahl(static_cast<std::uint64_t>(a.art));
                f.einstellungen(a.ziel);
                f.einstellungen(a.start);
                f.einstellungen(a.nachher);
                f.zahl(static_cast<std::uint64_t>(a.frage) * 1000 + static_cast<std::uint64_t>(a.stelle));
                f.wert(a.exakt);
                f.wert(a.toleranz);
                for (const Aussage x : a.aussagen) f.zahl(static_cast<std::uint64_t>(x));
                f.zahl(static_cast<std::uint64_t>(a.richtig));
                for (const Schreibweise sw : {Schreibweise(Sprache::de, ','), Schreibweise(Sprache::en)}) {
                    f.text(aufgabentext(a, sw));
                    for (const std::string& t : tipps(a, sw)) f.text(t);
                    for (const std::string& t : wahltexte(a, sw)) f.text(t);
                    f.text(loesungstext(a, sw));
                }
            }
        }
    }
    return f.h;
}
}  // namespace

// Recorded natively (x87 extended); a change of the generator or of its texts changes it on purpose.
TEST(Gleichheit, DieReihenSindUeberallDieselben) {
    EXPECT_EQ(digest(), 0xd7049f51aec06159ull);
}
