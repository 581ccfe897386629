// "Prüfen": two spectra compared sample by sample as the diagrams draw them, what differs first, and
// the verdicts of the three kinds of task.
#include "pruefung.h"

#include <string>

#include "aufgabentexte.h"
#include "spektrum.h"
#include "spektrum_diagramm.h"
#include "texte.h"
#include "zahl_lesen.h"
#include "zahlformat.h"

namespace {
// A part of the display range: about half a pixel of a diagram's height.
constexpr Extended ANTEIL = ext::mal_zweihoch(0x83126e978d4fdf3b, -72);  // 0.002 in the format

struct Paar {
    Spektrum a, b;
    int n_anfang, n_ende;  // the drawn samples
};

// a and b sampled on the frequency grid of g (its w range and its wo).
void auf_raster(const Einstellungen& a, const Einstellungen& b, const Einstellungen& g, Paar& p) {
    const Extended wo = nullstelle(g);
    Einstellungen ra = a, rb = b;
    ra.wmin_faktor = rb.wmin_faktor = g.wmin_faktor;
    ra.wmax_faktor = rb.wmax_faktor = g.wmax_faktor;
    spektrum_abtasten(ra, p.a, wo);
    spektrum_abtasten(rb, p.b, wo);
    p.n_anfang = 100 * g.wmin_faktor;
    p.n_ende = 100 * g.wmax_faktor;
}

Extended spanne(Extended lo1, Extended hi1, Extended lo2, Extended hi2) {
    return (hi1 > hi2 ? hi1 : hi2) - (lo1 < lo2 ? lo1 : lo2);
}

// The tolerance of both parts: a share of the larger of the ranges that cover both spectra.
Extended toleranz(const Paar& p) {
    const Extended re = spanne(p.a.real_min, p.a.real_max, p.b.real_min, p.b.real_max);
    const Extended im = spanne(p.a.imag_min, p.a.imag_max, p.b.imag_min, p.b.imag_max);
    return ANTEIL * (re > im ? re : im);
}

bool nah(Extended x, Extended y, Extended tol) { return ext::betrag(x - y) <= tol; }

bool gleich_auf(const Paar& p, int vorzeichen) {
    const Extended tol = toleranz(p);
    for (int n = p.n_anfang; n <= p.n_ende; ++n) {
        if (!nah(p.a.realteil[n], vorzeichen * p.b.realteil[n], tol)) return false;
        if (!nah(p.a.imagteil[n], vorzeichen * p.b.imagteil[n], tol)) return false;
    }
    return true;
}

bool betraege_gleich(const Paar& p) {
    const Extended tol = ANTEIL * spanne(p.a.betrag_min, p.a.betrag_max, p.b.betrag_min, p.b.betrag_max);
    for (int n = p.n_anfang; n <= p.n_ende; ++n)
        if (!nah(p.a.betrag[n], p.b.betrag[n], tol)) return false;
    return true;
}

// The first sample right of w = 0 where the magnitude has a dip to near 0 (-1: none drawn).
int erste_nullstelle(const Spektrum& s, int n_ende) {
    const Extended schwelle = s.betrag_max / 20;
    for (int n = 1; n < n_ende; ++n)
        if (s.betrag[n] <= s.betrag[n - 1] && s.betrag[n] <= s.betrag[n + 1] && s.betrag[n] < schwelle) return n;
    return -1;
}

Text unterschied_text(Unterschied u) {
    switch (u) {
    case Unterschied::nullstellen: return Text::uebung_unterschied_nullstellen;
    case Unterschied::wert_bei_null: return Text::uebung_unterschied_wert_bei_null;
    case Unterschied::null_bei_null: return Text::uebung_unterschied_null_bei_null;
    case Unterschied::vorzeichen: return Text::uebung_unterschied_vorzeichen;
    case Unterschied::winkel_steigung: return Text::uebung_unterschied_winkel;
    case Unterschied::form:
    case Unterschied::keiner: break;
    }
    return Text::uebung_unterschied_form;
}

// The theorem that connects what differs ("" when none does: two shapes of one width and area).
std::string satz_zu(Unterschied u, int stufe, Sprache s) {
    switch (u) {
    case Unterschied::nullstellen: return std::string(text(Text::uebung_satz_aehnlichkeit, s));
    case Unterschied::null_bei_null: return std::string(text(Text::uebung_satz_ableitung, s));
    case Unterschied::winkel_steigung: return std::string(text(Text::uebung_satz_verschiebung, s));
    case Unterschied::wert_bei_null:
    case Unterschied::vorzeichen: return std::string(text(Text::uebung_satz_addition, s));
    case Unterschied::form: return stufe == 3 ? std::string(text(Text::uebung_satz_addition, s)) : std::string();
    case Unterschied::keiner: break;
    }
    return {};
}

// An answer's number as an edit reads it: blanks around it off, a comma counts as a point.
std::optional<Extended> gelesen(std::string_view eingabe) {
    std::string s(eingabe);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    for (char& c : s)
        if (c == ',') c = '.';
    const ParseResult r = parse_number(s);
    if (r.status != ParseStatus::number) return std::nullopt;
    return r.value;
}
}  // namespace

bool spektren_gleich(const Einstellungen& a, const Einstellungen& b) {
    Paar p;
    auf_raster(a, b, a, p);
    if (!gleich_auf(p, 1)) return false;
    auf_raster(a, b, b, p);
    return gleich_auf(p, 1);
}

Unterschied unterschied(const Einstellungen& schueler, const Einstellungen& ziel) {
    if (spektren_gleich(schueler, ziel)) return Unterschied::keiner;
    Paar p;
    auf_raster(schueler, ziel, schueler, p);  // as the student sees them
    if (!betraege_gleich(p)) {
        const int ns = erste_nullstelle(p.a, p.n_ende), nz = erste_nullstelle(p.b, p.n_ende);
        const int abstand = ns > nz ? ns - nz : nz - ns;
        if ((ns < 0) != (nz < 0) || abstand > 2) return Unterschied::nullstellen;
        const Extended tol = toleranz(p);
        const bool s0 = ext::betrag(p.a.realteil[0]) <= tol, z0 = ext::betrag(p.b.realteil[0]) <= tol;
        if (s0 != z0) return Unterschied::null_bei_null;
        if (!nah(ext::betrag(p.a.realteil[0]), ext::betrag(p.b.realteil[0]), tol)) return Unterschied::wert_bei_null;
        return Unterschied::form;
    }
    if (gleich_auf(p, -1)) return Unterschied::vorzeichen;
    return Unterschied::winkel_steigung;
}

Urteil finden_pruefen(const Aufgabe& a, const Einstellungen& schueler, const Schreibweise& sw) {
    const Unterschied u = unterschied(schueler, a.ziel);
    if (u == Unterschied::keiner) return {Bewertung::richtig, std::string(text(Text::uebung_richtig_finden, sw.sprache))};
    std::string t = text_mit(Text::uebung_noch_nicht, sw.sprache,
                             {text(unterschied_text(u), sw.sprache), satz_zu(u, a.stufe, sw.sprache)});
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return {Bewertung::falsch, t};
}

Urteil ablesen_pruefen(const Aufgabe& a, std::string_view eingabe, const Schreibweise& sw) {
    const std::optional<Extended> x = gelesen(eingabe);
    if (!x) {
        return {Bewertung::unlesbar, text_mit(Text::uebung_unlesbar, sw.sprache,
                                              {in_anfuehrung(eingabe, sw.sprache), sw.trenner == ',' ? "1,5" : "1.5"})};
    }
    Extended d = *x - a.exakt;
    bool richtig = !ext::ist_nan(d) && !ext::ist_unendlich(d);
    if (richtig && a.frage == Frage::winkel) {
        // Around the circle: -170° and 190° are the same angle.
        if (ext::betrag(d) > 100000) richtig = false;
        else {
            while (d > 180) d = d - 360;
            while (d < -180) d = d + 360;
        }
    }
    richtig = richtig && ext::betrag(d) <= a.toleranz;
    if (richtig) return {Bewertung::richtig, text_mit(Text::uebung_richtig_ablesen, sw.sprache, {loesungstext(a, sw)})};
    return {Bewertung::falsch, text_mit(Text::uebung_falsch_ablesen, sw.sprache,
                                        {std::string(eingabe), format_exp4(a.toleranz, sw.trenner)})};
}

Urteil vorhersagen_pruefen(const Aufgabe& a, int wahl, const Schreibweise& sw) {
    const std::vector<std::string> wahlen = wahltexte(a, sw);
    const std::string satz = satztext(a, sw.sprache);
    if (wahl == a.richtig) return {Bewertung::richtig, text_mit(Text::uebung_richtig_vorhersagen, sw.sprache, {satz})};
    return {Bewertung::falsch, text_mit(Text::uebung_falsch_vorhersagen, sw.sprache,
                                        {wahlen[static_cast<std::size_t>(a.richtig)], satz})};
}
