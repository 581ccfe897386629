#pragma once
#include "abtastgitter.h"
#include "zeitgeometrie.h"

// The pixels of a curve's samples, exactly as the geometry maps each of them, with as few mappings as
// the order of the samples allows.

// x[j] = g.x(t_j) for every sample of the grid; g must be on the grid's range (its t_min and the span
// the step was divided from). On an ordered grid the columns never decrease (see Abtastgitter), so
// each column's run of samples is found from its ends.
void spalten_bestimmen(const Zeitgeometrie& g, const Abtastgitter& gitter, int* x);

// y[j] = g.y(u[j]) for j = 0 .. letzter. Where the geometry's rows are ordered (zeilen_geordnet), u is
// cut into stretches along which it never decreases or never increases, and each row's run of samples
// is found from its ends; else a sample with the bits of the one before has its row.
void zeilen_bestimmen(const Zeitgeometrie& g, const Extended* u, int letzter, int* y);
