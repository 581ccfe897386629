/*
 * Gives the extern `zustand` its single definition, starting from the header's defaults.
 */
#include "zustand.h"

Zustand zustand;
