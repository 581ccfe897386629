/*
 * Compares two settings and returns a gtest assertion result that lists the differing fields,
 * gathered in one string; an empty string means equal. The numbers of a pulse go through the
 * ten-byte memcmp, the other listed fields through ==, and a final comparison of the whole objects
 * covers what the list leaves out.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "einstellungen.h"

// Whole settings compared field by field, numbers bit for bit (a -0 is not a +0 here); names every
// field that differs.
inline bool bitgleich(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

inline testing::AssertionResult gleiche_einstellungen(const Einstellungen& a, const Einstellungen& b) {
    std::string abweichend;
    for (std::size_t k = 0; k < a.impulse.size(); ++k) {
        const Impuls &p = a.impulse[k], &q = b.impulse[k];
        // Pulses count from 1 in the message, so index 0 gives names such as U1abs and T1.
        const std::string nr = std::to_string(k + 1);
        if (p.impulsform != q.impulsform) abweichend += " impulsform" + nr;
        if (p.einfluss != q.einfluss) abweichend += " einfluss" + nr;
        if (p.polung != q.polung) abweichend += " polung" + nr;
        if (!bitgleich(p.Uabs, q.Uabs)) abweichend += " U" + nr + "abs";
        if (!bitgleich(p.T, q.T)) abweichend += " T" + nr;
        if (!bitgleich(p.dT, q.dT)) abweichend += " dT" + nr;
        if (!bitgleich(p.U(), q.U())) abweichend += " U" + nr + "()";
    }
// The macro turns the field's name into the message text, so the two cannot drift apart.
#define SPEKTRON_FELD(f) \
    if (!(a.f == b.f)) abweichend += " " #f;
    SPEKTRON_FELD(zeitfunktion) SPEKTRON_FELD(darstellung) SPEKTRON_FELD(wmin_faktor) SPEKTRON_FELD(wmax_faktor)
    SPEKTRON_FELD(weiss_hintergrund) SPEKTRON_FELD(farbig)
#undef SPEKTRON_FELD
    if (abweichend.empty() && !(a == b)) abweichend = " (a field this comparison does not name)";
    if (abweichend.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "settings differ in" << abweichend;
}
