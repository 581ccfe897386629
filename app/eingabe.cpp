#include "eingabe.h"
