#pragma once
// The plot field's drawing surface as a plain raster of pixels, with no toolkit: every platform
// draws the plot's lines, fills and the marker through this code, so they show the same pixels.
// Only the letters of a label come from the platform's own text rendering (Schrift).
//
// Pixels are 0xFFRRGGBB words (or 0xFFBBGGRR, see setzefarbfolge), row by row. Every rule below is decided in
// integer arithmetic; only the two steps that take ends which are not whole pixels (cutting, rounding to 1/256)
// use doubles, each operation exactly rounded and in a fixed order. So the same coordinates give the same pixels
// on every platform and compiler.
//
// Coordinates: a whole-number point (x, y) names the pixel x, y; as a place in the plane it is
// the top-left corner of that pixel, whose centre is (x + 1/2, y + 1/2).
//
// - Fill: the pixels left <= x < right, top <= y < bottom.
// - Line of width 1 (or less): one pixel for every step along the longer axis (x when both are equal),
//   the start pixel covered and the end pixel not. The steps are the whole coordinates m along
//   that axis from the start (included) towards the end (excluded); at each the pixel across is
//   the one right of or below the line's exact point at m (the whole part of its coordinate, so
//   a point on the border of two pixels goes to the right or lower one). A segment thus covers
//   the same pixels whichever way it runs, but for its two ends.
// - Wider line: every pixel whose centre lies within half the pen width of the segment,
//   distance exactly equal included: a solid stroke with semicircular ends (a disc for a
//   segment of no length). Widths above 4096 are drawn 4096 wide. A width set in 1/256 pixel
//   (setzefeinebreite) is halved to whole 1/256 for the distance.
// - Ends that are not whole pixels are first rounded to 1/256 pixel (to nearest, halves to
//   even), but held strictly between the whole pixels they lie between (at least 1/256 from
//   either), so that each end keeps its pixel in both directions. A segment reaching beyond
//   +-2^20 pixels is first cut to that square, and its cut ends are such ends too; they lie so
//   far from any field that they bend the visible part by far less than a pixel. A segment with
//   an end that is not finite draws nothing.
// - Ellipse: the box's corners are ordered and held within +-2^30; the ellipse is inscribed in
//   the box with its right and bottom edges left out, that is in the pixels left <= x < right,
//   top <= y < bottom. A pixel is inside when its centre lies inside or on the ellipse. An
//   inside pixel is outline (pen colour) when one of the pixels up to the pen width away to the
//   left, right, above or below is not inside; the other inside pixels take the brush colour.
//   So the figure keeps its box whatever the pen width.
// - Text: the cells from (x, y), the text's width and one line high, are filled with the brush
//   colour, then the Schrift draws the letters; without a Schrift every UTF-16 unit is a cell
//   6 pixels wide and the line 13 pixels high. The current position moves to the end of the
//   text.
// Everything is clipped to the field (columns 0..W-1, rows 0..H-1).
//
// Where Qt's own rasterizer would draw otherwise, these rules decide: the edge pixels of wide
// strokes and their round ends, a pen wider than 1 on the ellipse (Qt strokes across the
// outline, partly outside the box), an ellipse box less than two pixels wide or high (drawn
// here), and a wide segment of no length (a disc here).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "plot/zeichenflaeche.h"

namespace plot {

// The letters of a label, drawn by the platform's own text rendering; the surface fills the cells.
class Schrift {
public:
    virtual ~Schrift() = default;
    virtual int textbreite(std::u16string_view text) const = 0; // width of the text's cells, pixels
    virtual int zeilenhoehe() const = 0;                        // height of one line (13)
    // Draws the letters in the cells at (x, y), breite x hoehe, in the pixels of the surface
    // that asks (device pixels on a Geraeteflaeche), after it has filled them with the brush
    // colour. Clipped to the field.
    virtual void zeichne(int x, int y, int breite, int hoehe, std::u16string_view text) = 0;
};

class Rasterflaeche final : public Zeichenflaeche {
public:
    // A field of breite x hoehe pixels (negative sizes count as 0), all white at first. The pen
    // starts black and 1 wide, the brush white.
    Rasterflaeche(int breite, int hoehe);
    // It may point into its own pixels, so it is neither copied nor moved.
    Rasterflaeche(const Rasterflaeche&) = delete;
    Rasterflaeche& operator=(const Rasterflaeche&) = delete;

    void setzeschrift(Schrift* schrift); // not owned; nullptr: cells filled, no letters

    // How a colour lies in a pixel's word: 0xFFRRGGBB (rgb, as Qt's 32-bit images hold it), or
    // 0xFFBBGGRR (bgr: on a little-endian machine the bytes R, G, B, A, as a browser's canvas
    // takes them). Pixels drawn before a change keep their order (white is the same in both).
    enum class Farbfolge { rgb, bgr };
    void setzefarbfolge(Farbfolge folge);
    void passbeginnen(); // as the platform does before every paint: brush white

    // The pixels, breite * hoehe words, row after row.
    const std::uint32_t* bildpunkte() const;
    std::uint32_t* bildpunkte();

    // Draws into pixels the caller owns from now on: row y begins at punkte + y * zeilenabstand
    // (in words, at least breite); nullptr goes back to the surface's own pixels. The memory
    // must stay alive while the surface draws into it, and others write it only between passes
    // or through bildpunkte() (which the surface takes as a change). bildpunkte() then
    // returns `punkte`.
    void zeichneauf(std::uint32_t* punkte, std::ptrdiff_t zeilenabstand);

    int breite() const override;
    int hoehe() const override;
    void rechteckfuellen(int links, int oben, int rechts, int unten) override;
    void bewegenach(int x, int y) override;
    void liniebis(int x, int y) override;
    void streckezeichnen(double x1, double y1, double x2, double y2) override;
    void textaus(int x, int y, std::u16string_view text) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    Farbe stiftfarbe() const override;
    void setzestiftfarbe(Farbe farbe) override;
    int stiftbreite() const override;
    void setzestiftbreite(int breite) override;
    Farbe pinselfarbe() const override;
    void setzepinselfarbe(Farbe farbe) override;
    // A line's width in 1/256 pixel, for lines scaled to a device (Geraeteflaeche): up to 256 a
    // line of width 1, above it a stroke of exactly that width. setzestiftbreite(w) sets 256 w;
    // the ellipse keeps using the whole width.
    void setzefeinebreite(std::int64_t breite256);

    // A point in 1/256 pixel.
    struct Festpunkt {
        std::int64_t x;
        std::int64_t y;
    };

private:
    // The surface's own pixels are made (white) when first needed, so that a surface that only
    // ever draws into the caller's memory holds no raster of its own.
    void eigenebereiten() const;
    std::uint32_t* zeile(int y) { return punkte_ + y * zeilenabstand_; }
    void spanne(int y, std::int64_t links, std::int64_t rechts, std::uint32_t wert);
    void strecke(Festpunkt a, Festpunkt b);
    void duenn(Festpunkt a, Festpunkt b);
    void breit(Festpunkt a, Festpunkt b);

    int breite_;
    int hoehe_;
    mutable std::vector<std::uint32_t> eigene_;
    mutable std::uint32_t* punkte_ = nullptr;
    mutable std::ptrdiff_t zeilenabstand_ = 0;
    Schrift* schrift_ = nullptr;
    bool blaurot_ = false;
    Farbe stiftfarbe_ = schwarz;
    int stiftbreite_ = 1;
    std::int64_t feinebreite_ = 256;
    Farbe pinselfarbe_ = weiss;
    int positionx_ = 0;
    int positiony_ = 0;
    // The round end of the wide segment drawn last, while nothing has been drawn since: a
    // segment of the same pen going on from there finds its own starting end already drawn.
    bool kappegueltig_ = false;
    Festpunkt kappe_{0, 0};
    std::int64_t kapperadius_ = 0;
    std::uint32_t kappewert_ = 0;
};

} // namespace plot
