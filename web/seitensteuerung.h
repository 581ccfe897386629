#pragma once
#include "steuerung.h"

// The one Steuerung of the page (bindungen.cpp), for the bindings kept in files of their own.
Steuerung& seitensteuerung();
