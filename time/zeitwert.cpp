#include "zeitwert.h"
