#include "spektrum.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "arkustangens.h"
#include "gleiche_bits.h"
#include "impulsdichte.h"
#include "zehnerlogarithmus.h"
#include "spektrum_konstanten.h"

using namespace spektral;

namespace {
void bereich_pruefen(int n) {
    if (!Abtastwerte::gueltig(n))
        throw std::out_of_range("sample index " + std::to_string(n) + " outside -500 .. 1100");
}

void erweitern(Extended& lo, Extended& hi, Extended v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}
}  // namespace

Extended& Abtastwerte::operator[](int n) {
    bereich_pruefen(n);
    return werte_[n - N_MIN];
}

Extended Abtastwerte::operator[](int n) const {
    bereich_pruefen(n);
    return werte_[n - N_MIN];
}

namespace {
// The values kept in r for sample index i at w under key k, or else those of `rechnen`, then kept.
template <typename Schluessel, int N, typename Rechnen>
std::array<Extended, N> holen(Vorratsreihe<Schluessel, N>& r, const Schluessel& k, std::size_t i, Extended w,
                              Rechnen&& rechnen) {
    if (!r.gefuellt || !gleiche_bits(r.schluessel, k)) {
        constexpr std::size_t ANZAHL = Abtastwerte::N_MAX - Abtastwerte::N_MIN + 1;
        r.gefuellt = true;
        r.schluessel = k;
        r.da.assign(ANZAHL, 0);
        r.w.resize(ANZAHL);
        r.werte.resize(ANZAHL);
    }
    if (r.da[i] && gleiche_bits(r.w[i], w)) return r.werte[i];
    r.da[i] = 1;
    r.w[i] = w;
    return r.werte[i] = rechnen();
}

// The density of pulse p at w for sample index n, of the factors kept in r where they fit.
Dichte dichte(Dichtevorrat::Reihe& r, const Impuls& p, int n, Extended w) {
    if (!Abtastwerte::gueltig(n)) return impulsdichte(p, w);
    const std::size_t i = static_cast<std::size_t>(n - Abtastwerte::N_MIN);
    Impuls unverschoben = p;
    unverschoben.dT = 0;
    const auto a = holen(r.amplituden, unverschoben, i, w, [&] { return std::array<Extended, 1>{amplitude(p, w)}; });
    const auto sc = holen(r.phasen, p.dT, i, w, [&] {
        const Phase ph = phase(p.dT, w);
        return std::array<Extended, 2>{ph.s, ph.c};
    });
    return dichte_aus(p, a[0], Phase{sc[0], sc[1]});
}

Spektralwert aus_dichten(Dichte d1, Dichte d2, Spalten spalten) {
    Spektralwert v;
    v.re = d1.re + d2.re;
    v.im = d1.im + d2.im;
    Extended a = ext::wurzel(v.re * v.re + v.im * v.im);
    if (a < BETRAG_BODEN) a = BETRAG_BODEN;
    v.betrag = a;
    if (spalten.db) v.db = 20 * zehnerlogarithmus(a);
    if (!spalten.winkel) return v;
    // A zero density has the angle 0, whatever the signs of the zero parts it was made of. Any other
    // density keeps the signs of its parts, zeros included: an imaginary part of -0 beside a negative
    // real part is the angle -180.
    v.grad = v.re == 0 && v.im == 0 ? Extended(0) : arkustangens2(v.im, v.re) * GRAD_PRO_RAD;
    return v;
}
}  // namespace

Spalten spalten_fuer(Darstellung d) {
    switch (d) {
    case Darstellung::betrag_linear: return {false, true};
    case Darstellung::betrag_db: return {true, true};
    case Darstellung::real_imag: return {false, false};
    }
    return {};
}

Spektralwert spektralwert(const Einstellungen& z, Extended w, Spalten spalten) {
    Dichte d1, d2;  // a pulse that does not count adds 0
    if (z.zaehlt(0)) d1 = impulsdichte(z.impulse[0], w);
    if (z.zaehlt(1)) d2 = impulsdichte(z.impulse[1], w);
    return aus_dichten(d1, d2, spalten);
}

namespace {
// The same as spektralwert, of the densities kept in `vorrat` where they fit.
Spektralwert spektralwert(const Einstellungen& z, int n, Extended w, Dichtevorrat& vorrat, Spalten spalten) {
    Dichte d1, d2;
    if (z.zaehlt(0)) d1 = dichte(vorrat.reihe[0], z.impulse[0], n, w);
    if (z.zaehlt(1)) d2 = dichte(vorrat.reihe[1], z.impulse[1], n, w);
    return aus_dichten(d1, d2, spalten);
}

// The sample v at n into s: its extremes widened, its values stored.
void eintragen(Spektrum& s, int n, const Spektralwert& v, Spalten spalten) {
    erweitern(s.real_min, s.real_max, v.re);
    erweitern(s.imag_min, s.imag_max, v.im);
    erweitern(s.betrag_min, s.betrag_max, v.betrag);
    if (spalten.db) erweitern(s.db_min, s.db_max, v.db);
    if (spalten.winkel) erweitern(s.winkel_min, s.winkel_max, v.grad);

    // The extremes already count this sample; an index outside the arrays stores none of it.
    bereich_pruefen(n);
    s.realteil[n] = v.re;
    s.imagteil[n] = v.im;
    s.betrag[n] = v.betrag;
    s.betrag_db[n] = v.db;
    s.winkel[n] = v.grad;
}
}  // namespace

void spektrum_berechnen(const Einstellungen& z, Spektrum& s, int n, Extended w, Spalten spalten) {
    eintragen(s, n, spektralwert(z, w, spalten), spalten);
}

void spektrum_berechnen(const Einstellungen& z, Spektrum& s, int n, Extended w, Dichtevorrat& vorrat, Spalten spalten) {
    eintragen(s, n, spektralwert(z, n, w, vorrat, spalten), spalten);
}
