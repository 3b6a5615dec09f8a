#pragma once
// The decimal symbol of the user's regional settings, read when asked (at start and after
// Windows announces a change of them).

namespace win32 {

// A symbol of more than one UTF-16 unit cannot stand in a number text here: then the point.
char16_t dezimaltrennerlesen();

} // namespace win32
