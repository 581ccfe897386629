#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "erweitert_ausgabe.h"
#include "extended.h"

// One comparison for extended numbers: relative tolerance, an absolute floor near zero, and NaN never
// equal to anything. Use as EXPECT_TRUE(nahe(a, b)) or EXPECT_PRED_FORMAT2 via EXPECT_NAHE.
inline testing::AssertionResult nahe(Extended actual, Extended expected, Extended rel = 1e-15L,
                                     Extended abs_floor = 1e-18L) {
    if (ext::ist_nan(actual) || ext::ist_nan(expected))
        return testing::AssertionFailure() << "NaN: actual " << static_cast<double>(actual) << ", expected "
                                           << static_cast<double>(expected);
    const Extended diff = ext::betrag(actual - expected);
    const Extended tol = std::max<Extended>(abs_floor, rel * ext::betrag(expected));
    if (diff <= tol) return testing::AssertionSuccess();
    std::ostringstream os;
    os.precision(21);
    os << "actual " << actual << ", expected " << expected << ", difference " << diff << " > " << tol;
    return testing::AssertionFailure() << os.str();
}
