#pragma once
// The arithmetic conventions of the whole program, in one place.
//
// Every expression is evaluated in the 80-bit extended format (`long double` with GCC on
// x86-64: 64-bit significand, round to nearest, ties to even) and rounded to a 64-bit double
// only where a value is stored as one. Overflow at such a store is a failure; underflow is not.

#include <cmath>
#include <limits>
#include <optional>

namespace gleitkomma {

using erweitert = long double;

static_assert(std::numeric_limits<erweitert>::digits == 64,
              "this program needs the 80-bit extended format for long double");

// Rounds an extended value to a double; empty when the result is beyond the double range.
inline std::optional<double> zudouble(erweitert wert)
{
    const double d = static_cast<double>(wert);
    if (!std::isfinite(d)) {
        return std::nullopt;
    }
    return d;
}

} // namespace gleitkomma
