#pragma once
#include "extended.h"
#include "einstellungen.h"
#include "zeitdiagramm.h"

// Value of the time function f (u1, u2 or u ges = u1 + u2) at the instant t, for the pulses of e on
// the time range of d (its sample step shapes the spikes of a differentiated rectangle).
Extended zeitwert(const Einstellungen& e, const Zeitdiagramm& d, Zeitfunktion f, Extended t);
