// The generator of a series: pulses a course works with (widths 0.5 .. 4, shifts in halves, peak values
// 0.5 .. 2), each value read from its decimal text as an edit reads it, and every choice drawn from the
// series' own integer chance, so that a start value gives the same tasks everywhere.
#include "aufgabe.h"

#include <array>
#include <string>

#include "pruefung.h"
#include "spektrum.h"
#include "spektrum_diagramm.h"
#include "zahl_lesen.h"
#include "zufall.h"

namespace {
// The value an edit stores for this text.
Extended zahl(const std::string& text) { return parse_number(text).value; }

// The decimal text of k halves: -3 -> "-1.5".
std::string halbe(int k) {
    const int b = k < 0 ? -k : k;
    std::string s = k < 0 ? "-" : "";
    s += std::to_string(b / 2);
    if (b % 2) s += ".5";
    return s;
}

const std::array<const char*, 4> BREITEN = {"0.5", "1", "2", "4"};
const std::array<const char*, 3> SCHEITEL = {"0.5", "1", "2"};
constexpr Impulsform FORMEN[] = {Impulsform::rechteck, Impulsform::dreieck, Impulsform::cos2};

// A pulse with shape, polarity, peak value and width drawn; unchanged and at t = 0.
Impuls grundimpuls(Zufall& z) {
    Impuls p;
    p.impulsform = FORMEN[z.bis(3)];
    p.polung = z.wurf() ? Polung::negativ : Polung::positiv;
    p.Uabs = zahl(SCHEITEL[static_cast<std::size_t>(z.bis(3))]);
    p.T = zahl(BREITEN[static_cast<std::size_t>(z.bis(4))]);
    p.dT = zahl("0");
    return p;
}

// A shift of 0.5 .. `halbe_max` / 2 either way, never 0.
Extended verschiebung(Zufall& z, int halbe_max) {
    int k = 1 + z.bis(halbe_max);
    if (z.wurf()) k = -k;
    return zahl(halbe(k));
}

// Level 2: shifted, differentiated, or both (a rectangle is not differentiated: it would become two
// impulses, which no diagram shows).
Impuls impuls_stufe2(Zufall& z, bool verschoben_noetig = false) {
    Impuls p = grundimpuls(z);
    const int variante = verschoben_noetig ? (z.wurf() ? 0 : 2) : z.bis(3);  // 0 shifted, 1 differentiated, 2 both
    if (variante != 0) {
        if (p.impulsform == Impulsform::rechteck) p.impulsform = z.wurf() ? Impulsform::dreieck : Impulsform::cos2;
        p.einfluss = Einfluss::abgeleitet;
    }
    if (variante != 1) p.dT = verschiebung(z, 4);
    return p;
}

// One pulse of level 1 or 2 as the examined u1; pulse 2, not shown, is a copy, so that the w axis is
// pulse 1's (its wo is the larger of both pulses').
Einstellungen ein_impuls(const Impuls& p) {
    Einstellungen e;
    e.impulse = {p, p};
    e.zeitfunktion = Zeitfunktion::u1;
    return e;
}

// Level 3: two pulses whose sum neither vanishes nor repeats one pulse twice.
Einstellungen zwei_impulse(Zufall& z) {
    for (;;) {
        Einstellungen e;
        for (Impuls& p : e.impulse) {
            p = grundimpuls(z);
            p.dT = z.bis(4) == 0 ? zahl("0") : verschiebung(z, 6);
            if (p.impulsform != Impulsform::rechteck && z.bis(4) == 0) p.einfluss = Einfluss::abgeleitet;
        }
        e.zeitfunktion = Zeitfunktion::uges;
        Impuls gespiegelt = e.impulse[1];
        gespiegelt.polung = gespiegelt.polung == Polung::positiv ? Polung::negativ : Polung::positiv;
        if (e.impulse[0] != e.impulse[1] && e.impulse[0] != gespiegelt) return e;
    }
}

Einstellungen impulse_der_stufe(Zufall& z, int stufe) {
    if (stufe == 1) return ein_impuls(grundimpuls(z));
    if (stufe == 2) return ein_impuls(impuls_stufe2(z));
    return zwei_impulse(z);
}

// The samples of e as the redraw takes them.
Spektrum abgetastet(const Einstellungen& e) {
    Spektrum s;
    spektrum_abtasten(e, s, nullstelle(e));
    return s;
}

Aufgabe finden(Zufall& z, int stufe) {
    Aufgabe a;
    a.art = Aufgabenart::finden;
    a.stufe = stufe;
    a.start = Einstellungen{};
    a.start.zeitfunktion = stufe == 3 ? Zeitfunktion::uges : Zeitfunktion::u1;
    // A target the start already shows would be no task.
    do a.ziel = impulse_der_stufe(z, stufe);
    while (spektren_gleich(a.ziel, a.start));
    return a;
}

// The samples a question may name: off the multiples of wo (where zeros sit) and inside 0 .. 3 wo.
constexpr int STELLEN[] = {25, 50, 75, 125, 150, 175, 225, 250};

Aufgabe ablesen(Zufall& z, int stufe) {
    Aufgabe a;
    a.art = Aufgabenart::ablesen;
    a.stufe = stufe;
    static constexpr Frage STUFE1[] = {Frage::nullstelle, Frage::wert_bei_null, Frage::db_wert};
    static constexpr Frage STUFE2[] = {Frage::nullstelle, Frage::winkel, Frage::db_wert, Frage::verschiebung,
                                       Frage::wert_bei_null};
    static constexpr Frage STUFE3[] = {Frage::wert_bei_null, Frage::winkel, Frage::db_wert};
    a.frage = stufe == 1 ? STUFE1[z.bis(3)] : stufe == 2 ? STUFE2[z.bis(5)] : STUFE3[z.bis(3)];
    for (;;) {
        if (stufe == 2 && a.frage == Frage::wert_bei_null) {
            Impuls p = grundimpuls(z);  // shifted only: a differentiated pulse is 0 at w = 0
            p.dT = verschiebung(z, 4);
            a.ziel = ein_impuls(p);
        } else if (stufe == 2 && a.frage == Frage::verschiebung) {
            a.ziel = ein_impuls(impuls_stufe2(z, true));
        } else {
            a.ziel = impulse_der_stufe(z, stufe);
        }
        Einstellungen& e = a.ziel;
        e.wmin_faktor = 0;
        e.wmax_faktor = 3;
        e.darstellung = a.frage == Frage::db_wert ? Darstellung::betrag_db : Darstellung::betrag_linear;
        if (a.frage == Frage::verschiebung) {
            // Few enough turns of the angle to count: it falls by dT · wo over each wo.
            const Impuls& p = e.impulse[0];
            const int halbe_dt = static_cast<int>(ext::betrag(p.dT) * 2), halbe_t = static_cast<int>(p.T * 2);
            int wmax = 6 * halbe_t / halbe_dt;
            if (p.impulsform != Impulsform::rechteck) wmax /= 2;
            e.wmax_faktor = wmax < 1 ? 1 : wmax > 3 ? 3 : wmax;
        }
        const Spektrum s = abgetastet(e);
        switch (a.frage) {
        case Frage::nullstelle:
            a.exakt = nullstelle(e);
            a.toleranz = a.exakt / 20;
            return a;
        case Frage::wert_bei_null:
            a.exakt = s.betrag[0];
            a.toleranz = s.betrag_max / 20;
            if (a.exakt >= s.betrag_max / 10) return a;
            break;
        case Frage::winkel:
            a.stelle = STELLEN[z.bis(8)];
            a.exakt = s.winkel[a.stelle];
            a.toleranz = 10;
            // Clear of the jump at ±180° and of a zero, where the angle is hard to see, and not 0.
            if (ext::betrag(a.exakt) <= 160 && ext::betrag(a.exakt) >= 15 && s.betrag[a.stelle] >= s.betrag_max / 10)
                return a;
            break;
        case Frage::db_wert:
            a.stelle = STELLEN[z.bis(8)];
            a.exakt = s.betrag_db[a.stelle];
            a.toleranz = 2;
            if (a.exakt >= -40) return a;
            break;
        case Frage::verschiebung:
            a.exakt = e.impulse[0].dT;
            a.toleranz = zahl("0.2");
            return a;
        }
    }
}

Aufgabe vorhersagen(Zufall& z, int stufe) {
    Aufgabe a;
    a.art = Aufgabenart::vorhersagen;
    a.stufe = stufe;
    a.ziel = impulse_der_stufe(z, stufe);
    a.impuls = stufe == 3 ? static_cast<std::size_t>(z.bis(2)) : 0;
    const Impuls& p = a.ziel.impulse[a.impuls];
    std::vector<Aenderung> moeglich;
    if (p.T <= 4) moeglich.push_back(Aenderung::breite_verdoppeln);
    if (p.T >= 1) moeglich.push_back(Aenderung::breite_halbieren);
    moeglich.push_back(Aenderung::polung_umkehren);
    if (stufe >= 2) {
        moeglich.push_back(Aenderung::verschieben);
        if (p.impulsform != Impulsform::rechteck && !p.abgeleitet()) moeglich.push_back(Aenderung::ableiten);
    }
    a.aenderung = moeglich[static_cast<std::size_t>(z.bis(static_cast<int>(moeglich.size())))];

    a.nachher = a.ziel;
    Impuls& q = a.nachher.impulse[a.impuls];
    std::array<Aussage, 4> aussagen{};
    switch (a.aenderung) {
    case Aenderung::breite_verdoppeln:
        q.T = q.T * 2;
        aussagen = {Aussage::schmaler_hoeher, Aussage::breiter_niedriger, Aussage::nur_hoeher, Aussage::nur_winkel};
        break;
    case Aenderung::breite_halbieren:
        q.T = q.T / 2;
        aussagen = {Aussage::breiter_niedriger, Aussage::schmaler_hoeher, Aussage::null_bleibt, Aussage::unveraendert};
        break;
    case Aenderung::verschieben:
        q.dT = q.dT + 1;
        aussagen = {Aussage::winkel_faellt, Aussage::winkel_steigt, Aussage::betrag_halbiert, Aussage::breiter_niedriger};
        break;
    case Aenderung::ableiten:
        q.einfluss = Einfluss::abgeleitet;
        aussagen = {Aussage::mal_jw, Aussage::durch_jw, Aussage::konjugiert, Aussage::nur_hoeher};
        break;
    case Aenderung::polung_umkehren:
        q.polung = q.polung == Polung::positiv ? Polung::negativ : Polung::positiv;
        aussagen = {Aussage::vorzeichen, Aussage::unveraendert, Aussage::konjugiert, Aussage::betrag_halbiert};
        break;
    }
    // The right one (first) to a place of its own, the others shuffled around it.
    std::array<int, 4> reihe = {0, 1, 2, 3};
    for (int i = 3; i > 0; --i) std::swap(reihe[static_cast<std::size_t>(i)], reihe[static_cast<std::size_t>(z.bis(i + 1))]);
    for (int i = 0; i < 4; ++i) {
        a.aussagen.push_back(aussagen[static_cast<std::size_t>(reihe[static_cast<std::size_t>(i)])]);
        if (reihe[static_cast<std::size_t>(i)] == 0) a.richtig = i;
    }
    return a;
}

// The student's display and colours on settings of the task.
Einstellungen wie_gewaehlt(Einstellungen e, const Einstellungen& gewaehlt, bool darstellung) {
    if (darstellung) e.darstellung = gewaehlt.darstellung;
    e.weiss_hintergrund = gewaehlt.weiss_hintergrund;
    e.farbig = gewaehlt.farbig;
    return e;
}
}  // namespace

std::vector<Aufgabe> aufgabenreihe(int stufe, std::uint32_t startwert, int anzahl) {
    if (stufe < STUFE_MIN) stufe = STUFE_MIN;
    if (stufe > STUFE_MAX) stufe = STUFE_MAX;
    if (anzahl < ANZAHL_MIN) anzahl = ANZAHL_MIN;
    if (anzahl > ANZAHL_MAX) anzahl = ANZAHL_MAX;
    // The level goes into the chance too, so that one start value gives each level its own tasks.
    Zufall z((static_cast<std::uint64_t>(stufe) << 32) | startwert);
    // The kinds take turns, from a place of the series' own.
    const int versatz = z.bis(3);
    std::vector<Aufgabe> reihe;
    for (int i = 0; i < anzahl; ++i) {
        switch ((versatz + i) % 3) {
        case 0: reihe.push_back(finden(z, stufe)); break;
        case 1: reihe.push_back(ablesen(z, stufe)); break;
        default: reihe.push_back(vorhersagen(z, stufe)); break;
        }
    }
    return reihe;
}

Bildvorgabe aufgabenbild(const Aufgabe& a, const Einstellungen& gewaehlt) {
    switch (a.art) {
    case Aufgabenart::finden: return {wie_gewaehlt(a.start, gewaehlt, true), a.ziel, true};
    case Aufgabenart::ablesen: return {wie_gewaehlt(a.ziel, gewaehlt, false), std::nullopt, false};
    case Aufgabenart::vorhersagen: break;
    }
    return {wie_gewaehlt(a.ziel, gewaehlt, false), std::nullopt, false};
}

Bildvorgabe loesungsbild(const Aufgabe& a, const Einstellungen& gewaehlt) {
    switch (a.art) {
    case Aufgabenart::finden: return {wie_gewaehlt(a.ziel, gewaehlt, true), a.ziel, true};
    case Aufgabenart::ablesen: return {wie_gewaehlt(a.ziel, gewaehlt, false), std::nullopt, false};
    case Aufgabenart::vorhersagen: break;
    }
    return {wie_gewaehlt(a.nachher, gewaehlt, false), a.ziel, false};
}
