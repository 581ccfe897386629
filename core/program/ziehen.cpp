/*
 * Finds the part of a pulse that a point grips and computes the settings a drag leads to.
 * griff_finden tests the shown pulses through pruefen; ziehen_anfangen freezes the starting
 * settings, axes and peak in a Ziehen. gezogen derives each state from that frozen start and the
 * current point, not from the step before, so rounding does not add up over a drag and returning
 * to the start undoes the movement.
 */
#include "ziehen.h"

#include <algorithm>
#include <cstdlib>

#include "zeitwert.h"

namespace {
using G = Zeitgeometrie;

bool gezeigt(const Einstellungen& e, std::size_t k) { return e.impulse[k].Uabs != 0 && e.zaehlt(k); }

// The pulse's peak: its sample of largest magnitude (the first of equal ones).
struct Spitze {
    Extended wert = 0;
};

Spitze spitze_von(const Zeitdiagramm& d, std::size_t k) {
    Spitze s;
    const std::vector<Extended>& zeile = d.zeile(nur_impuls(k));
    for (std::size_t j = 0; j < zeile.size(); ++j)
        if (ext::betrag(zeile[j]) > ext::betrag(s.wert)) s.wert = zeile[j];
    return s;
}

struct Kandidat {
    Griff griff;
    int abstand;  // from the pulse's centre column
};

// Tries top, edge and body in this order, so where their zones overlap the top wins over the edge
// and the edge over the body. The art stays keiner when none is hit.
Kandidat pruefen(const Einstellungen& e, const Zeitdiagramm& d, std::size_t k, int x, int y) {
    Kandidat c{{Griffart::keiner, k, 0}, 0};
    const Impuls& p = e.impulse[k];
    const Zeitgeometrie g = d.geometrie();
    const int xa = g.x(p.dT - p.T / 2), xb = g.x(p.dT + p.T / 2);
    c.abstand = std::abs(x - g.x(p.dT));
    if (!G::greift(x, xa, xb)) return c;
    const Spitze s = spitze_von(d, k);
    const int y0 = d.y_null, ys = g.y(s.wert);
    // The curve's height in the pointer's column: the top grips only where the curve itself runs
    // near its peak, so a flat top can be taken along its length, a narrow one only around its
    // tip.
    const int y_kurve = g.y(zeitwert(e, d, nur_impuls(k), g.zeit(x)));
    if (G::greift(y, ys) && G::greift(y_kurve, ys) && x >= xa && x <= xb) {
        c.griff.art = Griffart::spitze;
    } else if (G::greift(y, std::min(y0, ys), std::max(y0, ys)) && (G::greift(x, xa) || G::greift(x, xb))) {
        c.griff.art = Griffart::kante;
        // The nearer edge wins, the left one on a tie: with xa = 100 and xb = 104, x = 102 gives
        // -1.
        c.griff.seite = std::abs(x - xa) <= std::abs(x - xb) ? -1 : +1;
    } else if (x >= xa && x <= xb && y >= std::min(y0, y_kurve) && y <= std::max(y0, y_kurve)) {
        c.griff.art = Griffart::koerper;
    }
    return c;
}
}  // namespace

Griff griff_finden(const Einstellungen& e, const Zeitdiagramm& d, int x, int y) {
    if (!G::in_reichweite(x, y)) return {};
    if (d.u_werte[0].empty()) return {};  // not drawn yet
    Kandidat beste{};
    bool gefunden = false;
    for (std::size_t k = 0; k < e.impulse.size(); ++k) {
        if (!gezeigt(e, k)) continue;
        const Kandidat c = pruefen(e, d, k, x, y);
        if (c.griff.art == Griffart::keiner) continue;
        // The order of the Griffart enumerators is the priority between pulses; within one kind
        // the nearer centre wins, and on a tie the pulse with the lower index.
        if (!gefunden || c.griff.art < beste.griff.art ||
            (c.griff.art == beste.griff.art && c.abstand < beste.abstand)) {
            beste = c;
            gefunden = true;
        }
    }
    return gefunden ? beste.griff : Griff{};
}

Eingabefeld gezogenes_feld(const Griff& g) {
    switch (g.art) {
    case Griffart::spitze: return eingabefeld(g.impuls, Impulsgroesse::scheitelwert);
    case Griffart::kante: return eingabefeld(g.impuls, Impulsgroesse::breite);
    default: return eingabefeld(g.impuls, Impulsgroesse::verschiebung);
    }
}

Extended eingabe_runden(Eingabefeld f, Extended roh) {
    const Wertebereich b = wertebereich(f);
    // std::clamp would hand a NaN through, as its comparisons are all false.
    if (ext::ist_nan(roh)) roh = b.min;
    const Extended x = std::clamp(roh, b.min, b.max);
    const Eingabewert w = eingabe_lesen(f, eingabe_anzeige(f, x));
    // A text rounded past a limit is refused by the edit: the limit itself then stands.
    if (w.fehler != Eingabewert::Fehler::keiner) return x < (b.min + b.max) / 2 ? b.min : b.max;
    return w.wert;
}

Ziehen ziehen_anfangen(const Einstellungen& e, const Zeitdiagramm& d, Griff g, int x, int y) {
    Ziehen z;
    z.griff = g;
    z.anfang = e;
    // The axes at the press fix the scale for the whole drag, even if a redraw in between changes
    // the diagram's own.
    z.achsen = {d.t_min, d.t_max, d.u_min, d.u_max};
    if (g.art != Griffart::keiner) z.spitze = spitze_von(d, g.impuls).wert;
    z.x0 = x;
    z.y0 = y;
    return z;
}

Einstellungen gezogen(const Ziehen& z, int x, int y) {
    Einstellungen e = z.anfang;
    if (z.griff.art == Griffart::keiner) return e;
    const Zeitgeometrie g = z.achsen.geometrie();
    const Extended pro_x = g.zeit_je_pixel(), pro_y = g.wert_je_pixel();
    const Eingabefeld f = gezogenes_feld(z.griff);
    switch (z.griff.art) {
    case Griffart::koerper: {
        Extended& dT = e.impulse[z.griff.impuls].dT;
        dT = eingabe_runden(f, dT + (x - z.x0) * pro_x);
        break;
    }
    case Griffart::kante: {
        Extended& T = e.impulse[z.griff.impuls].T;
        // The pulse is centred on dT, so T changes by twice the edge's movement. The left edge
        // (seite = -1) pulled 5 pixels to the left gives 2 * -1 * -5 = 10 pixels more width.
        T = eingabe_runden(f, T + 2 * z.griff.seite * (x - z.x0) * pro_x);
        break;
    }
    case Griffart::spitze: {
        Extended& U = e.impulse[z.griff.impuls].Uabs;
        // Without a peak there is nothing to scale by, and the divisions below would be by zero.
        if (z.spitze == 0) break;
        // The peak follows the pointer; its value scales with U, the sign (polarity) stays. U stays
        // above 0 and at least FANG pixels high at the press's scale, so the pulse can be gripped again.
        const Extended spitze = z.spitze + (z.y0 - y) * pro_y;
        const Extended kleinstes = U * G::FANG * pro_y / ext::betrag(z.spitze);
        // With U = 4 and a peak of 2, a pointer raised by a value of 1 gives 4 * 3 / 2 = 6.
        Extended neu = U * spitze / z.spitze;
        // Written as a negation so that a NaN is replaced as well.
        if (!(neu >= kleinstes)) neu = kleinstes;
        U = eingabe_runden(f, neu);
        if (U <= 0) U = eingabe_runden(f, kleinstes);
        break;
    }
    case Griffart::keiner: break;
    }
    return e;
}
