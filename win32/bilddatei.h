#pragma once
// The picture's files: the plot as a PNG file through Windows Imaging Component (the picture's
// own pixels, 24 bits, at the window's density), and a document (the SVG) written as it is.
// Each replaces a file of that name; false when the file could not be written whole.

#include <cstdint>
#include <string>
#include <string_view>

namespace win32 {

// `punkte`: breite x hoehe words 0x00RRGGBB, top row first.
bool pngschreiben(const std::u16string& pfad, int breite, int hoehe, const std::uint32_t* punkte);

bool dateischreiben(const std::u16string& pfad, std::string_view inhalt);

} // namespace win32
