#pragma once
// The plot field as a child window of its own. Every pass is drawn by the shared device raster
// (plot::Geraeteflaeche) at the window's ratio straight into the pixels of an off-screen bitmap;
// only the four labels' letters come from Windows (GDI text into their cells). The window shows
// the picture of the last complete pass: a pass that fails leaves the one before on screen. A
// click on it does not take the focus.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "modell/elemente.h"
#include "plot/geraeteflaeche.h"
#include "win32/dib.h"
#include "win32/dichte.h"

namespace win32 {

class Zeichenfeld {
public:
    // The pass: draws on the surface (prepared for a pass) and says whether it completed.
    using Pass = std::function<bool(plot::Zeichenflaeche&)>;

    // A field of `groesse` logical pixels (its place is the parent's to set), drawn at the scale.
    Zeichenfeld(HINSTANCE instanz, HWND eltern, const modell::Rechteck& groesse, const Masstab& masstab,
                Pass pass);
    ~Zeichenfeld();
    Zeichenfeld(const Zeichenfeld&) = delete;
    Zeichenfeld& operator=(const Zeichenfeld&) = delete;

    // The next pass draws at this scale.
    void setzemasstab(const Masstab& masstab);

    HWND fenster() const { return fenster_; }
    // The picture shown, in device pixels: breite() x hoehe() words 0x00RRGGBB, row by row.
    int breite() const;
    int hoehe() const;
    const std::uint32_t* bild() const;

private:
    class Gdischrift;
    static LRESULT CALLBACK fensterfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l);
    void malen();

    HWND fenster_ = nullptr;
    int breite_; // logical
    int hoehe_;
    Pass pass_;
    // Two bitmaps: the one shown and the one the next pass draws on, of the surface's size.
    std::unique_ptr<Dibbild> puffer_[2];
    int gezeigt_ = 0;
    std::unique_ptr<Gdischrift> schrift_;
    std::unique_ptr<plot::Geraeteflaeche> flaeche_;
};

} // namespace win32
