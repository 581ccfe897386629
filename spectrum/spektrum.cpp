#include "spektrum.h"
