#pragma once
#include "extended.h"
#include "einstellungen.h"
#include "zeitdiagramm.h"

// Value of u1 (auswahl 1), u2 (2) or u ges = u1 + u2 (3) at the instant t, for the settings e (shapes,
// forms, signed amplitudes, widths, shifts) on the time range of d (its sample step shapes the spikes
// of a differentiated rectangle). Any other auswahl gives 0.
Extended zeitwert(const Einstellungen& e, const Zeitdiagramm& d, unsigned auswahl, Extended t);
