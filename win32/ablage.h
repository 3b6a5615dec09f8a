#pragma once
// The clipboard: the plot's picture as a device-independent bitmap (CF_DIB, 24 bits, the
// picture's own pixels at the window's density), the value table as text (CF_UNICODETEXT,
// its lines ended by CR LF as Windows' text is). Each replaces what the clipboard held.

#include <windows.h>

#include <cstdint>
#include <string_view>

namespace win32 {

// `punkte`: breite x hoehe words 0x00RRGGBB, top row first. False when the clipboard refused.
bool bildablegen(HWND besitzer, int breite, int hoehe, const std::uint32_t* punkte);

// `text` with LF line ends.
bool textablegen(HWND besitzer, std::u16string_view text);

} // namespace win32
