#include "spektrum_diagramm.h"
