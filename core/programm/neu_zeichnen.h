#pragma once
#include "canvas.h"
#include "oberflaeche.h"

// The redraw cycle: recomputes and redraws the whole picture from the current state. The only way
// anything is drawn; every control handler ends with it.
void neu_zeichnen(Canvas& c, ControlTexts& controls);
