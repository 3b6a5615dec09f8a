#pragma once
// The plot field as a child window of its own. Every pass is drawn by the shared raster
// (plot::Rasterflaeche) straight into the pixels of an off-screen bitmap; only the four labels'
// letters come from Windows (GDI text into their cells). The window shows the picture of the
// last complete pass: a pass that fails leaves the one before on screen. A click on it does not
// take the focus.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "modell/elemente.h"
#include "plot/rasterflaeche.h"

namespace win32 {

class Zeichenfeld {
public:
    // Device pixels per logical pixel of the field. The raster draws at ratio 1 for now; the
    // device-resolution raster takes the window's ratio (its DPI over 96) here.
    static constexpr int verhaeltnis = 1;

    // The pass: draws on the surface (prepared for a pass) and says whether it completed.
    using Pass = std::function<bool(plot::Rasterflaeche&)>;

    Zeichenfeld(HINSTANCE instanz, HWND eltern, const modell::Rechteck& lage, Pass pass);
    ~Zeichenfeld();
    Zeichenfeld(const Zeichenfeld&) = delete;
    Zeichenfeld& operator=(const Zeichenfeld&) = delete;

    HWND fenster() const { return fenster_; }
    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }
    // The picture shown: breite() x hoehe() words 0x00RRGGBB, row by row.
    const std::uint32_t* bild() const;

private:
    struct Puffer;
    class Gdischrift;
    static LRESULT CALLBACK fensterfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l);
    void malen();

    HWND fenster_ = nullptr;
    int breite_;
    int hoehe_;
    Pass pass_;
    // Two bitmaps: the one shown and the one the next pass draws on.
    std::unique_ptr<Puffer> puffer_[2];
    int gezeigt_ = 0;
    std::unique_ptr<Gdischrift> schrift_;
    std::unique_ptr<plot::Rasterflaeche> raster_;
};

} // namespace win32
