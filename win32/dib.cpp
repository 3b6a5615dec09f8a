#include "win32/dib.h"

#include <cstring>

namespace win32 {

Dibbild::Dibbild(int breite, int hoehe) : breite_(breite), hoehe_(hoehe)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = breite;
    info.bmiHeader.biHeight = -hoehe; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    punkte_ = static_cast<std::uint32_t*>(bits);
    dc_ = CreateCompatibleDC(nullptr);
    alt_ = SelectObject(dc_, bitmap_);
}

Dibbild::~Dibbild()
{
    SelectObject(dc_, alt_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
}

std::vector<std::uint32_t> Dibbild::kopie() const
{
    std::vector<std::uint32_t> ergebnis(punkte_, punkte_ + static_cast<std::ptrdiff_t>(breite_) * hoehe_);
    for (auto& p : ergebnis) {
        p &= 0xFFFFFFu;
    }
    return ergebnis;
}

std::vector<std::uint32_t> fensterbild(HWND fenster, int breite, int hoehe)
{
    Dibbild bild(breite, hoehe);
    HDC schirm = GetDC(fenster);
    BitBlt(bild.dc(), 0, 0, breite, hoehe, schirm, 0, 0, SRCCOPY);
    ReleaseDC(fenster, schirm);
    GdiFlush();
    return bild.kopie();
}

std::vector<std::uint8_t> dibdaten(int breite, int hoehe, const std::uint32_t* punkte)
{
    BITMAPINFOHEADER kopf{};
    kopf.biSize = sizeof(kopf);
    kopf.biWidth = breite;
    kopf.biHeight = hoehe; // bottom up, as most readers of CF_DIB and BMP files expect
    kopf.biPlanes = 1;
    kopf.biBitCount = 24;
    kopf.biCompression = BI_RGB;
    const std::size_t zeile = (static_cast<std::size_t>(breite) * 3 + 3) / 4 * 4;
    kopf.biSizeImage = static_cast<DWORD>(zeile * static_cast<std::size_t>(hoehe));
    std::vector<std::uint8_t> daten(sizeof(kopf) + kopf.biSizeImage, 0);
    std::memcpy(daten.data(), &kopf, sizeof(kopf));
    for (int y = 0; y < hoehe; ++y) {
        std::uint8_t* ziel = daten.data() + sizeof(kopf) + static_cast<std::size_t>(hoehe - 1 - y) * zeile;
        const std::uint32_t* quelle = punkte + static_cast<std::ptrdiff_t>(y) * breite;
        for (int x = 0; x < breite; ++x) {
            const std::uint32_t p = quelle[x];
            *ziel++ = static_cast<std::uint8_t>(p);       // blue
            *ziel++ = static_cast<std::uint8_t>(p >> 8);  // green
            *ziel++ = static_cast<std::uint8_t>(p >> 16); // red
        }
    }
    return daten;
}

} // namespace win32
