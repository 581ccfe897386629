#include "dezimal.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace dezimal {
namespace {

constexpr int BIAS = 16383;

// A nonnegative big integer, 32-bit limbs, least significant first, no leading zero limbs.
class Gross {
public:
    Gross() = default;
    explicit Gross(std::uint64_t v) {
        while (v) {
            l_.push_back(static_cast<std::uint32_t>(v));
            v >>= 32;
        }
    }
    bool null() const { return l_.empty(); }

    void mal(std::uint32_t f) {
        std::uint64_t c = 0;
        for (std::uint32_t& x : l_) {
            c += static_cast<std::uint64_t>(x) * f;
            x = static_cast<std::uint32_t>(c);
            c >>= 32;
        }
        if (c) l_.push_back(static_cast<std::uint32_t>(c));
        if (f == 0) l_.clear();
    }
    void plus(std::uint32_t a) {
        std::uint64_t c = a;
        for (std::size_t i = 0; c && i < l_.size(); ++i) {
            c += l_[i];
            l_[i] = static_cast<std::uint32_t>(c);
            c >>= 32;
        }
        if (c) l_.push_back(static_cast<std::uint32_t>(c));
    }
    void links(long s) {  // · 2^s
        if (null() || s <= 0) return;
        const std::size_t w = static_cast<std::size_t>(s / 32);
        const int b = static_cast<int>(s % 32);
        if (b) {
            std::uint32_t c = 0;
            for (std::uint32_t& x : l_) {
                const std::uint32_t n = x >> (32 - b);
                x = (x << b) | c;
                c = n;
            }
            if (c) l_.push_back(c);
        }
        l_.insert(l_.begin(), w, 0u);
    }
    void mal_fuenfhoch(long n) {  // · 5^n
        for (; n >= 13; n -= 13) mal(1220703125u);  // 5^13
        std::uint32_t f = 1;
        for (; n > 0; --n) f *= 5;
        mal(f);
    }
    void mal_zehnhoch(long n) {
        mal_fuenfhoch(n);
        links(n);
    }
    // Divides by d and returns the remainder.
    std::uint32_t teilen(std::uint32_t d) {
        std::uint64_t r = 0;
        for (std::size_t i = l_.size(); i-- > 0;) {
            const std::uint64_t c = (r << 32) | l_[i];
            l_[i] = static_cast<std::uint32_t>(c / d);
            r = c % d;
        }
        while (!l_.empty() && l_.back() == 0) l_.pop_back();
        return static_cast<std::uint32_t>(r);
    }
    std::string dezimal() const {
        Gross g = *this;
        std::string s;
        while (!g.null()) {
            std::uint32_t r = g.teilen(1000000000u);
            for (int i = 0; i < 9; ++i) {
                s.push_back(static_cast<char>('0' + r % 10));
                r /= 10;
            }
        }
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        std::reverse(s.begin(), s.end());
        return s.empty() ? "0" : s;
    }
    friend int vergleich(const Gross& a, const Gross& b) {
        if (a.l_.size() != b.l_.size()) return a.l_.size() < b.l_.size() ? -1 : 1;
        for (std::size_t i = a.l_.size(); i-- > 0;)
            if (a.l_[i] != b.l_[i]) return a.l_[i] < b.l_[i] ? -1 : 1;
        return 0;
    }

private:
    std::vector<std::uint32_t> l_;
};

// The exact decimal expansion of a finite nonzero |x|: digits without trailing zeros and the decimal
// exponent of the first digit.
struct Ziffern {
    std::string z;
    long e10 = 0;
};

Ziffern exakt(Extended x) {
    const ext::Bits b = ext::bits(x);
    const int e = static_cast<int>(b.se & 0x7fff);
    std::uint64_t m = b.m;
    long e2 = (e == 0 ? 1 : e) - BIAS - 63;
    const int nullen = __builtin_ctzll(m);
    m >>= nullen;
    e2 += nullen;
    Gross g(m);
    Ziffern r;
    if (e2 >= 0) {
        g.links(e2);
        r.z = g.dezimal();
        r.e10 = static_cast<long>(r.z.size()) - 1;
    } else {
        g.mal_fuenfhoch(-e2);  // m · 2^e2 = m · 5^-e2 · 10^e2
        r.z = g.dezimal();
        r.e10 = static_cast<long>(r.z.size()) - 1 + e2;
    }
    while (r.z.size() > 1 && r.z.back() == '0') r.z.pop_back();
    return r;
}

// The expansion rounded at the position 10^grenze (an exact half to the even digit): the kept digits,
// possibly none, with the exponent of the first. Rounding up may add a digit in front (9.99 -> 10.0).
Ziffern runden_bis(const Ziffern& a, long grenze) {
    const long anzahl = a.e10 - grenze + 1;  // digits kept
    if (anzahl >= static_cast<long>(a.z.size())) return a;
    Ziffern r;
    r.e10 = a.e10;
    bool auf;
    if (anzahl < 0) {
        auf = false;
    } else {
        r.z = a.z.substr(0, static_cast<std::size_t>(anzahl));
        const char naechste = a.z[static_cast<std::size_t>(anzahl)];
        const bool mehr = a.z.find_first_not_of('0', static_cast<std::size_t>(anzahl) + 1) != std::string::npos;
        const bool ungerade = !r.z.empty() && ((r.z.back() - '0') & 1);
        auf = naechste > '5' || (naechste == '5' && (mehr || ungerade));
    }
    if (auf) {
        std::size_t i = r.z.size();
        while (i > 0 && r.z[i - 1] == '9') r.z[--i] = '0';
        if (i == 0) {
            r.z.insert(r.z.begin(), '1');
            ++r.e10;
        } else {
            ++r.z[i - 1];
        }
    }
    return r;
}

bool besonders(Extended x, std::string& s) {
    if (ext::ist_nan(x)) return s = "nan", true;
    if (ext::ist_unendlich(x)) return s = ext::negativ(x) ? "-inf" : "inf", true;
    return false;
}

std::string exponent_text(long e) {
    std::string s = e < 0 ? "-" : "+";
    std::string d = std::to_string(e < 0 ? -e : e);
    if (d.size() < 2) d.insert(d.begin(), '0');
    return s + d;
}

// d.ddd e±xx from digits (padded with zeros) and the exponent.
std::string form_e(std::string z, long e10, int nach, bool neg) {
    z.resize(static_cast<std::size_t>(nach) + 1, '0');
    std::string s = neg ? "-" : "";
    s += z[0];
    if (nach > 0) s += "." + z.substr(1);
    return s + "e" + exponent_text(e10);
}

std::string form_f(const std::string& z, long e10, int nach, bool neg) {
    std::string s = neg ? "-" : "";
    // digit at position p (10^p) is z[e10 - p] when in range
    auto ziffer = [&](long p) {
        const long i = e10 - p;
        return i >= 0 && i < static_cast<long>(z.size()) ? z[static_cast<std::size_t>(i)] : '0';
    };
    for (long p = std::max(e10, 0L); p >= 0; --p) s += ziffer(p);
    if (nach > 0) {
        s += '.';
        for (long p = -1; p >= -nach; --p) s += ziffer(p);
    }
    return s;
}
}  // namespace

std::string text_e(Extended x, int nach) {
    std::string s;
    if (besonders(x, s)) return s;
    const bool neg = ext::negativ(x);
    if (x == 0) return form_e("0", 0, nach, neg);
    const Ziffern a = exakt(x);
    const Ziffern r = runden_bis(a, a.e10 - nach);
    // rounding up may have added a digit in front: the exponent moved, the digits are "1000..."
    return form_e(r.z, r.e10, nach, neg);
}

std::string text_f(Extended x, int nach) {
    std::string s;
    if (besonders(x, s)) return s;
    const bool neg = ext::negativ(x);
    if (x == 0) return form_f("0", 0, nach, neg);
    const Ziffern r = runden_bis(exakt(x), -nach);
    if (r.z.empty()) return form_f("0", 0, nach, neg);
    return form_f(r.z, r.e10, nach, neg);
}

std::string text_g(Extended x, int stellen) {
    std::string s;
    if (besonders(x, s)) return s;
    const int p = stellen == 0 ? 1 : stellen;
    const bool neg = ext::negativ(x);
    long x10 = 0;
    Ziffern r{"0", 0};
    if (x != 0) {
        const Ziffern a = exakt(x);
        r = runden_bis(a, a.e10 - (p - 1));
        x10 = r.e10;
    }
    if (p > x10 && x10 >= -4) {
        s = form_f(r.z, r.e10, static_cast<int>(p - 1 - x10), neg);
    } else {
        s = form_e(r.z, r.e10, p - 1, neg);
    }
    // Trailing zeros of the fraction go, and the point with them.
    const std::size_t e = s.find('e');
    std::string mant = s.substr(0, e), rest = e == std::string::npos ? "" : s.substr(e);
    if (mant.find('.') != std::string::npos) {
        while (mant.back() == '0') mant.pop_back();
        if (mant.back() == '.') mant.pop_back();
    }
    return mant + rest;
}

namespace {
// Compares D · 10^q with W · 2^k.
int vergleich_exakt(const Gross& d, long q, const Gross& w, long k) {
    Gross l = d, r = w;
    if (q >= 0) l.mal_zehnhoch(q);
    else r.mal_zehnhoch(-q);
    if (k >= 0) r.links(k);
    else l.links(-k);
    return vergleich(l, r);
}

// The neighbours of a nonnegative finite extended number in the order of its bits.
ext::Bits naechste(ext::Bits b) {
    if (++b.m == 0) return {1ULL << 63, b.se + 1};
    if (b.se == 0 && (b.m >> 63)) b.se = 1;  // the largest subnormal number grows into the smallest normal
    return b;
}
ext::Bits vorige(ext::Bits b) {
    if (b.se >= 1 && b.m == 1ULL << 63) return b.se == 1 ? ext::Bits{(1ULL << 63) - 1, 0} : ext::Bits{~0ULL, b.se - 1};
    --b.m;
    return b;
}
long ulp_exponent(ext::Bits b) { return static_cast<long>(b.se == 0 ? 1 : b.se) - BIAS - 63; }

// The midpoint between b and the next number above, as (2m + 1) · 2^(u - 1); the one below as the
// midpoint above the previous number.
void mitte_oben(ext::Bits b, Gross& w, long& k) {
    w = Gross(b.m);
    w.mal(2);
    w.plus(1);
    k = ulp_exponent(b) - 1;
}
}  // namespace

Extended lesen(std::string_view ziffern, long exponent10, bool negativ) {
    const std::uint32_t vz = negativ ? 0x8000u : 0u;
    std::size_t anfang = ziffern.find_first_not_of('0');
    if (anfang == std::string_view::npos) return ext::aus_bits(0, vz);
    std::string z(ziffern.substr(anfang));
    // Trailing zeros into the exponent.
    const std::size_t ende = z.find_last_not_of('0');
    exponent10 += static_cast<long>(z.size() - 1 - ende);
    z.resize(ende + 1);
    // Beyond 20000 digits only whether anything follows matters: no halfway point between two extended
    // numbers has that many significant digits.
    constexpr std::size_t MAX = 20000;
    if (z.size() > MAX) {
        exponent10 += static_cast<long>(z.size() - MAX - 1);
        z.resize(MAX);
        z.push_back('1');
    }
    const long groesse = static_cast<long>(z.size()) + exponent10;  // value in [10^(groesse-1), 10^groesse)
    if (groesse - 1 > 4933) return ext::aus_bits(1ULL << 63, vz | 0x7fff);
    if (groesse < -4952) return ext::aus_bits(0, vz);

    // A first value from the leading 19 digits, within a few units in the last place.
    const std::size_t vorne = std::min<std::size_t>(z.size(), 19);
    std::uint64_t kopf = 0;
    for (std::size_t i = 0; i < vorne; ++i) kopf = kopf * 10 + static_cast<std::uint64_t>(z[i] - '0');
    const long q = exponent10 + static_cast<long>(z.size() - vorne);
    auto zehnhoch = [](long n) {  // 10^n for n >= 0; 10^27 = 5^27 · 2^27 is exact
        Extended p = 1;
        for (int i = 0; i < 27; ++i) p *= 10;
        Extended r = 1;
        for (; n > 27; n -= 27) r *= p;
        for (; n > 0; --n) r *= 10;
        return r;
    };
    const long q1 = q / 2, q2 = q - q1;
    Extended v = kopf;
    if (q >= 0) v = (v * zehnhoch(q1)) * zehnhoch(q2);
    else v = (v / zehnhoch(-q1)) / zehnhoch(-q2);
    ext::Bits c = ext::bits(ext::betrag(v));
    if ((c.se & 0x7fff) == 0x7fff) c = {~0ULL, 0x7ffe};

    // Then exactly: up or down while the number lies beyond a midpoint.
    Gross d;
    for (char ch : z) {
        d.mal(10);
        d.plus(static_cast<std::uint32_t>(ch - '0'));
    }
    Gross w;
    long k = 0;
    for (;;) {
        mitte_oben(c, w, k);
        const int v_oben = vergleich_exakt(d, exponent10, w, k);
        if (v_oben > 0 || (v_oben == 0 && (c.m & 1))) {
            if (c.se == 0x7ffe && c.m == ~0ULL) return ext::aus_bits(1ULL << 63, vz | 0x7fff);
            c = naechste(c);
            continue;
        }
        if (c.m == 0) break;
        mitte_oben(vorige(c), w, k);
        const int v_unten = vergleich_exakt(d, exponent10, w, k);
        if (v_unten < 0 || (v_unten == 0 && (c.m & 1))) {
            c = vorige(c);
            continue;
        }
        break;
    }
    return ext::aus_bits(c.m, c.se | vz);
}

}  // namespace dezimal
