#pragma once
// The plot field at a device's resolution: to the pass a surface of the field's logical size
// (600 x 400 and the same coordinates at every ratio), drawn by the software raster on pixels of
// the device's size, so that a screen with two or three device pixels per logical pixel shows
// lines, curves and the marker as finely as it can, and every platform the same pixels.
//
// At ratio s the picture has round(W s) x round(H s) device pixels (halves up); a logical
// coordinate v becomes round(s v) where a whole device pixel is needed (fills, cells, the
// marker's box) and s v where the raster can take 1/256 pixel (lines). Lines keep the place they
// have at ratio 1:
// - A line of width 1 covers, at ratio 1, the pixels right of and below its exact points, so it
//   runs through the pixels' centres; here it becomes a stroke s device pixels wide through
//   the centres of the device blocks, ends (s x + s/2, s y + s/2).
// - A wider line is centred on its ends at ratio 1; here it is w s wide with ends (s x, s y).
// - The marker's box and its pen width scale by s (the pen at least one device pixel).
// - A label's cells are the device pixels of its logical cells; the Schrift letters them at the
//   device's resolution. Its widths stay in logical pixels.
// So a whole ratio r draws the ratio-1 picture r times finer, and reducing the picture by r
// gives it back but for pixels along the edges of lines. A fractional ratio is drawn the same
// way, straight at the device's size, so no filter ever mixes colours: every pixel is one of
// the plot's own colours, as at ratio 1. At ratio 1 every call goes to the raster unchanged.

#include <cstdint>
#include <string_view>

#include "plot/rasterflaeche.h"
#include "plot/zeichenflaeche.h"

namespace plot {

class Geraeteflaeche final : public Zeichenflaeche {
public:
    // The ratios drawn; a ratio outside them (or not a number) is held to them (1 for NaN).
    static constexpr double kleinstesverhaeltnis = 0.25;
    static constexpr double groesstesverhaeltnis = 8.0;
    static double gehalten(double verhaeltnis);
    // The device pixels of `logisch` logical pixels at the (held) ratio: round(logisch s).
    static int geraetemass(int logisch, double verhaeltnis);

    // A field of breite x hoehe logical pixels at the given ratio, all white at first. The pen
    // starts black and 1 wide, the brush white.
    Geraeteflaeche(int breite, int hoehe, double verhaeltnis);

    double verhaeltnis() const { return s_; }
    // The current position, in logical pixels.
    int positionx() const { return positionx_; }
    int positiony() const { return positiony_; }
    // The raster of the device's size: its pixels, and drawing into the caller's memory.
    Rasterflaeche& raster() { return raster_; }
    const Rasterflaeche& raster() const { return raster_; }

    // Widths in logical pixels; the letters are drawn at device pixels. Not owned.
    void setzeschrift(Schrift* schrift);
    void passbeginnen() { raster_.passbeginnen(); }

    int breite() const override { return breite_; }
    int hoehe() const override { return hoehe_; }
    void rechteckfuellen(int links, int oben, int rechts, int unten) override;
    void bewegenach(int x, int y) override;
    void liniebis(int x, int y) override;
    void streckezeichnen(double x1, double y1, double x2, double y2) override;
    void textaus(int x, int y, std::u16string_view text) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    Farbe stiftfarbe() const override { return raster_.stiftfarbe(); }
    void setzestiftfarbe(Farbe farbe) override { raster_.setzestiftfarbe(farbe); }
    int stiftbreite() const override { return stiftbreite_; }
    void setzestiftbreite(int breite) override;
    Farbe pinselfarbe() const override { return raster_.pinselfarbe(); }
    void setzepinselfarbe(Farbe farbe) override { raster_.setzepinselfarbe(farbe); }

private:
    int geraet(int v) const; // round(s v), held within +-2^30
    // A segment in logical coordinates, drawn by the raster as the rules above say.
    void strecke(double x1, double y1, double x2, double y2);

    int breite_;
    int hoehe_;
    double s_;
    bool eins_; // ratio 1: the raster itself, unchanged
    Rasterflaeche raster_;
    Schrift* schrift_ = nullptr;
    int stiftbreite_ = 1;
    int positionx_ = 0;
    int positiony_ = 0;
};

} // namespace plot
