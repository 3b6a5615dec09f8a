#pragma once
// The program's UTF-16 texts and Windows' wide strings hold the same code units (wchar_t is 16
// bits here), so nothing is re-encoded.

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

inline std::wstring breit(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

inline std::u16string u16(std::wstring_view text) { return std::u16string(text.begin(), text.end()); }

// The text of a window (an edit field's, a button's caption).
std::u16string fenstertext(HWND fenster);

// A multi-line edit field ends its lines with CR LF; the rules' texts with LF.
std::wstring mitcrlf(std::u16string_view text);
std::u16string ohnecr(std::u16string_view text);

} // namespace win32
