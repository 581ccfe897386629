#pragma once
#include <string>

#include "extended.h"
#include "canvas.h"

// The U(j w) formula line of one pulse, with the numbers filled in. form: 0 unchanged, 1 differentiated.
// The text_ builders only build the line; the formel_ routines write it with one text output at (x, y).
std::string text_spektrum_rechteck(int polung, const std::string& titel, Extended U, Extended T, Extended dT, int form);
std::string text_spektrum_dreieck(int polung, const std::string& titel, Extended U, Extended T, Extended dT, int form);
std::string text_spektrum_cos2(int polung, const std::string& titel, Extended U, Extended T, Extended dT, int form);

void formel_spektrum_rechteck(Canvas& c, int x, int y, int polung, const std::string& titel, Extended U, Extended T, Extended dT, int form);
void formel_spektrum_dreieck(Canvas& c, int x, int y, int polung, const std::string& titel, Extended U, Extended T, Extended dT, int form);
void formel_spektrum_cos2(Canvas& c, int x, int y, int polung, const std::string& titel, Extended U, Extended T, Extended dT, int form);
