#pragma once
// The messages of the arithmetic failures that can stop a paint pass, as the error box shows
// them before it adds its full stop.

#include <string_view>

namespace plot::rechenfehler {

// 0 / 0: a t-step of 0, or one for which the second sample comes out as the first.
inline constexpr std::u16string_view ungueltig = u"Ungültige Gleitkommaoperation";
// A non-zero rise over a zero distance (only with a sampling step other than 0,01).
inline constexpr std::u16string_view durchnull = u"Gleitkommadivision durch Null";
// A sampling step beyond the double range.
inline constexpr std::u16string_view ueberlauf = u"Gleitkommaüberlauf";

} // namespace plot::rechenfehler
