#pragma once
#include <vector>

#include "antwort.h"
#include "einstellungen.h"

// The controls the settings show or hide: the colour button only on a white window. Every other
// control is always shown. The start-up, the colour buttons and the tab order follow this one list.
std::vector<Sichtbarkeit> sichtbarkeiten(const Einstellungen& e);
