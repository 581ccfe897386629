#pragma once
#include <string>

#include "extended.h"
#include "canvas.h"
#include "sprache.h"

// The u(t) formula line of one pulse, with the numbers filled in. form: 0 unchanged, 1 differentiated.
// The text_ builders only build the line; the formel_ routines write it with one text output at (x, y).
// Its words ("für", "sonst 0") are the language's; the mathematics is the same in every language.
std::string text_zeit_rechteck(int polung, const std::string& titel, Extended U, Extended T, Extended dT, int form,
                              Sprache sprache = Sprache::de);
std::string text_zeit_dreieck(int polung, const std::string& titel, Extended U, Extended T, Extended dT, int form,
                              Sprache sprache = Sprache::de);
std::string text_zeit_cos2(int polung, const std::string& titel, Extended U, Extended T, Extended dT, int form,
                              Sprache sprache = Sprache::de);

void formel_zeit_rechteck(Canvas& c, int x, int y, int polung, const std::string& titel, Extended U, Extended T, Extended dT, int form,
                              Sprache sprache = Sprache::de);
void formel_zeit_dreieck(Canvas& c, int x, int y, int polung, const std::string& titel, Extended U, Extended T, Extended dT, int form,
                              Sprache sprache = Sprache::de);
void formel_zeit_cos2(Canvas& c, int x, int y, int polung, const std::string& titel, Extended U, Extended T, Extended dT, int form,
                              Sprache sprache = Sprache::de);
