#pragma once

// Value of u1 (auswahl 1), u2 (2) or u ges = u1 + u2 (3) at the instant t, from the current state
// (shapes, forms, signed amplitudes U1/U2, widths, shifts, and t_min/t_max for the sample step of the
// differentiated rectangle). Any other auswahl gives 0.
long double zeitwert(unsigned auswahl, long double t);
