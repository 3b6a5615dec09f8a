#pragma once
// Pictures as device-independent bitmaps: the one way this edition (and its tests and tools)
// reads pixels from GDI and hands them on.
//
// - `Dibbild`: a bitmap of 32-bit words 0x00RRGGBB, top row first, with a memory device
//   context of its own, so GDI can draw on it (or copy a window into it) and the words can be
//   read straight afterwards.
// - `fensterbild`: what a window shows, its client area's top left `breite` x `hoehe` pixels,
//   copied from the screen.
// - `dibdaten`: a picture as a packed DIB, the header and 24-bit rows bottom up, padded to four
//   bytes: the clipboard's CF_DIB, and a BMP file's content after its file header.

#include <windows.h>

#include <cstdint>
#include <vector>

namespace win32 {

class Dibbild {
public:
    Dibbild(int breite, int hoehe);
    ~Dibbild();
    Dibbild(const Dibbild&) = delete;
    Dibbild& operator=(const Dibbild&) = delete;

    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }
    HDC dc() const { return dc_; }
    // Call GdiFlush() after GDI has drawn and before reading.
    std::uint32_t* punkte() const { return punkte_; }
    // The words with the unused top byte cleared.
    std::vector<std::uint32_t> kopie() const;

private:
    int breite_;
    int hoehe_;
    HBITMAP bitmap_ = nullptr;
    std::uint32_t* punkte_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ alt_ = nullptr;
};

std::vector<std::uint32_t> fensterbild(HWND fenster, int breite, int hoehe);

// `punkte`: breite x hoehe words 0x00RRGGBB, top row first.
std::vector<std::uint8_t> dibdaten(int breite, int hoehe, const std::uint32_t* punkte);

} // namespace win32
