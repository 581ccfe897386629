#pragma once

// A value mapped to a pixel coordinate: the nearest integer, an exact half to the even neighbour.
// Values beyond any screen are held at +-1e6 and NaN gives 0, so that no coordinate overflows.
int pixel_runden(long double v);
