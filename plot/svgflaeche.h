#pragma once
// The plot field as a vector drawing (SVG): the same pass, through the same drawing interface,
// in the same field coordinates, widths and colours as the raster (plot/rasterflaeche.h), for
// saving the picture at any size. Everything is clipped to the field.
//
// How the raster's rules become vector elements:
// - Fill: a rectangle of the brush colour over the same pixels.
// - Line of width 1: the raster covers the pixels right of and below the line's exact points,
//   so it runs through the pixels' centres: here a stroke 1 wide from (x + 1/2, y + 1/2) to the
//   end's centre, butt ends.
// - Wider line: centred on its ends, w wide, round ends (the raster's semicircular ends).
//   A chain of line-to steps with the same pen becomes one path with round joins.
// - Ellipse: inscribed in the box with its right and bottom edges left out (the pixels
//   x1 <= x < x2, y1 <= y < y2), filled with the brush colour; the outline, the pen's width
//   inside the box's edge, is a stroke of that width half of it inside.
// - Text: the cells, the text's width and one line high, filled with the brush colour, then the
//   letters as <text> in Liberation Sans, 11 pixels, black, their baseline 10 pixels below the
//   cells' top (the font's ascent at that size). The widths come from a Schrift when one is
//   given (only its measures are used), otherwise 6 pixels a UTF-16 unit and 13 a line, as the
//   raster measures without one.

#include <string>
#include <string_view>

#include "plot/rasterflaeche.h"
#include "plot/zeichenflaeche.h"

namespace plot {

class Svgflaeche final : public Zeichenflaeche {
public:
    // A field of breite x hoehe pixels, white at first. The pen starts black and 1 wide, the
    // brush white. `schrift` (not owned) measures the labels; nullptr: the raster's default.
    explicit Svgflaeche(int breite = 600, int hoehe = 400, const Schrift* schrift = nullptr);

    // The whole drawing so far as an SVG document (UTF-8).
    std::string svg() const;

    int breite() const override { return breite_; }
    int hoehe() const override { return hoehe_; }
    void rechteckfuellen(int links, int oben, int rechts, int unten) override;
    void bewegenach(int x, int y) override;
    void liniebis(int x, int y) override;
    void streckezeichnen(double x1, double y1, double x2, double y2) override;
    void textaus(int x, int y, std::u16string_view text) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    Farbe stiftfarbe() const override { return stiftfarbe_; }
    void setzestiftfarbe(Farbe farbe) override;
    int stiftbreite() const override { return stiftbreite_; }
    void setzestiftbreite(int breite) override;
    Farbe pinselfarbe() const override { return pinselfarbe_; }
    void setzepinselfarbe(Farbe farbe) override { pinselfarbe_ = farbe; }

private:
    // The path of the line-to steps since the last change of pen or other element.
    void pfadabschliessen();
    void pfadpunkt(bool bewegen, double x, double y);

    int breite_;
    int hoehe_;
    const Schrift* schrift_;
    Farbe stiftfarbe_ = schwarz;
    int stiftbreite_ = 1;
    Farbe pinselfarbe_ = weiss;
    int positionx_ = 0;
    int positiony_ = 0;
    std::string elemente_;
    std::string pfad_;
    bool pfadhatlinie_ = false;
    // The end of the path's last segment, to tell a chain from a new piece.
    double letzterx_ = 0;
    double letztery_ = 0;
};

} // namespace plot
