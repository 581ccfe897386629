#pragma once
// Extended numbers in the messages of the tests: all digits that tell two of them apart.
#include <ostream>

#include "dezimal.h"
#include "extended.h"

#ifdef SPEKTRON_EXTENDED_SOFT
namespace x87 {
inline std::ostream& operator<<(std::ostream& os, Soft x) { return os << dezimal::text_g(x, 21); }
inline void PrintTo(Soft x, std::ostream* os) { *os << x; }
}  // namespace x87
#endif
