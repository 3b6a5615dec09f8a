#pragma once
// The drawing surface of the plot field: the few operations that the paint pass needs, in
// field coordinates (origin top left, x to the right, y down; visible columns 0..W-1 and rows
// 0..H-1, everything outside is clipped). The paint pass draws only through this interface,
// so it can be served by the software raster (Rasterflaeche), through which every platform
// draws the same pixels, or by a recorder in tests.
//
// State that lives as long as the surface: pen colour and width, brush colour, the current
// position. The pen carries over from one pass to the next.

#include <cmath>
#include <cstdint>
#include <string_view>

namespace plot {

// An RGB colour as 0xRRGGBB.
using Farbe = std::uint32_t;

inline constexpr Farbe schwarz = 0x000000; // clBlack
inline constexpr Farbe weiss = 0xFFFFFF;   // clWhite
inline constexpr Farbe gruen = 0x008000;   // clGreen
inline constexpr Farbe blau = 0x0000FF;    // clBlue
inline constexpr Farbe rot = 0xFF0000;     // clRed: f' and the tangent
inline constexpr Farbe fuchsia = 0xFF00FF; // clFuchsia: the slope triangle

class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    virtual int breite() const = 0; // W
    virtual int hoehe() const = 0;  // H

    // Fills left <= x < right, top <= y < bottom with the brush colour; no outline.
    virtual void rechteckfuellen(int links, int oben, int rechts, int unten) = 0;
    // Sets the current position.
    virtual void bewegenach(int x, int y) = 0;
    // One segment of its own from the current position to (x, y), which then becomes the
    // current position. Width 1: one pixel wide, start pixel drawn, end pixel not. Wider: a
    // solid stroke centred on the segment with semicircular ends.
    virtual void liniebis(int x, int y) = 0;
    // One segment of its own from (x1, y1) to (x2, y2), drawn like liniebis from (x1, y1), for
    // a segment whose ends were cut at the band around the field and need not be whole pixels.
    // The current position becomes (x2, y2), rounded. An implementation that draws only whole
    // pixels may keep this default; coordinates are expected within the band.
    virtual void streckezeichnen(double x1, double y1, double x2, double y2)
    {
        bewegenach(ganz(x1), ganz(y1));
        liniebis(ganz(x2), ganz(y2));
    }
    // Text on one line, top-left corner of its first character cell at (x, y), cells filled
    // with the brush colour. The current position moves to the end of the text.
    virtual void textaus(int x, int y, std::u16string_view text) = 0;
    // The ellipse inscribed in the box (x1, y1)..(x2, y2), right and bottom edges left out:
    // outline with the pen, inside with the brush colour.
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;

    virtual Farbe stiftfarbe() const = 0;
    virtual void setzestiftfarbe(Farbe farbe) = 0;
    virtual int stiftbreite() const = 0;
    virtual void setzestiftbreite(int breite) = 0;
    virtual Farbe pinselfarbe() const = 0;
    virtual void setzepinselfarbe(Farbe farbe) = 0;

protected:
    // Nearest whole pixel, held within +-2^30 so that no value can wrap.
    static int ganz(double wert)
    {
        constexpr double grenze = 1073741824.0;
        if (std::isnan(wert)) {
            return 0;
        }
        const double begrenzt = wert < -grenze ? -grenze : (wert > grenze ? grenze : wert);
        return static_cast<int>(std::nearbyint(begrenzt));
    }
};

} // namespace plot
