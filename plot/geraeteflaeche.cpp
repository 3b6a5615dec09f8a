/*
 * Scales drawing calls from logical to device pixels and passes them to raster_, which holds the
 * pixels. Fills, text cells and ellipse boxes are rounded to whole device pixels by geraet, while
 * lines keep their fractions in strecke. Position and pen width are kept here in logical units,
 * since strecke and ellipse lend the raster a scaled pen for one call and then put the logical
 * width back.
 */
#include "plot/geraeteflaeche.h"

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

constexpr double grenze = 1073741824.0; // 2^30: no device coordinate can wrap an int

// Clamping comes before the cast because converting a double beyond the int range is undefined.
int haltenganz(double wert) { return static_cast<int>(std::clamp(wert, -grenze, grenze)); }

} // namespace

double Geraeteflaeche::gehalten(double verhaeltnis)
{
    // std::clamp would return a NaN unchanged, since both its comparisons fail.
    if (std::isnan(verhaeltnis)) {
        return 1.0;
    }
    return std::clamp(verhaeltnis, kleinstesverhaeltnis, groesstesverhaeltnis);
}

int Geraeteflaeche::geraetemass(int logisch, double verhaeltnis)
{
    // floor rounds halves upwards on both sides of zero: at ratio 1.5, 5 gives 8 and -5 gives -7.
    return haltenganz(std::floor(static_cast<double>(logisch) * gehalten(verhaeltnis) + 0.5));
}

Geraeteflaeche::Geraeteflaeche(int breite, int hoehe, double verhaeltnis)
    : breite_(std::max(breite, 0)), hoehe_(std::max(hoehe, 0)), s_(gehalten(verhaeltnis)), eins_(s_ == 1.0),
      raster_(geraetemass(breite_, s_), geraetemass(hoehe_, s_))
{
}

int Geraeteflaeche::geraet(int v) const { return geraetemass(v, s_); }

void Geraeteflaeche::setzeschrift(Schrift* schrift)
{
    schrift_ = schrift;
    // At other ratios textaus calls the font itself with device cells, so the raster needs none.
    if (eins_) {
        raster_.setzeschrift(schrift);
    }
}

void Geraeteflaeche::setzestiftbreite(int breite)
{
    stiftbreite_ = breite;
    raster_.setzestiftbreite(breite);
}

void Geraeteflaeche::rechteckfuellen(int links, int oben, int rechts, int unten)
{
    if (eins_) {
        raster_.rechteckfuellen(links, oben, rechts, unten);
        return;
    }
    raster_.rechteckfuellen(geraet(links), geraet(oben), geraet(rechts), geraet(unten));
}

void Geraeteflaeche::bewegenach(int x, int y)
{
    positionx_ = x;
    positiony_ = y;
    if (eins_) {
        raster_.bewegenach(x, y);
    }
}

void Geraeteflaeche::liniebis(int x, int y)
{
    if (eins_) {
        raster_.liniebis(x, y);
    } else {
        // Needs the old position as its start, so the position is updated only afterwards.
        strecke(positionx_, positiony_, x, y);
    }
    positionx_ = x;
    positiony_ = y;
}

void Geraeteflaeche::streckezeichnen(double x1, double y1, double x2, double y2)
{
    // The position moves even when a non-finite coordinate keeps the segment from being drawn.
    positionx_ = ganz(x2);
    positiony_ = ganz(y2);
    if (eins_) {
        raster_.streckezeichnen(x1, y1, x2, y2);
        return;
    }
    if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)) {
        strecke(x1, y1, x2, y2);
    }
}

void Geraeteflaeche::strecke(double x1, double y1, double x2, double y2)
{
    // Width 1 (or less) runs through the blocks' centres, a wider line through its ends.
    const bool duenn = stiftbreite_ <= 1;
    // At ratio 2 a thin line from (3, 4) starts at (7, 9) and is 2 wide.
    const double versatz = duenn ? s_ / 2.0 : 0.0;
    const double breite = static_cast<double>(duenn ? 1 : std::min(stiftbreite_, 4096)) * s_;
    raster_.setzefeinebreite(static_cast<std::int64_t>(std::nearbyint(breite * 256.0)));
    raster_.streckezeichnen(s_ * x1 + versatz, s_ * y1 + versatz, s_ * x2 + versatz, s_ * y2 + versatz);
    // This also resets the raster's fine width.
    raster_.setzestiftbreite(stiftbreite_);
}

void Geraeteflaeche::textaus(int x, int y, std::u16string_view text)
{
    const int weite = schrift_ ? schrift_->textbreite(text) : 6 * static_cast<int>(text.size());
    const int rechts = haltenganz(static_cast<double>(x) + weite);
    if (eins_) {
        raster_.textaus(x, y, text);
        positionx_ = rechts;
        positiony_ = y;
        return;
    }
    const int zeilen = schrift_ ? schrift_->zeilenhoehe() : 13;
    const int unten = haltenganz(static_cast<double>(y) + zeilen);
    const int l = geraet(x);
    const int o = geraet(y);
    // Rounded from the logical edge, not from the width: x = 1 and width 3 at ratio 1.5 give 2 to
    // 6, so adjoining cells meet.
    const int r = geraet(rechts);
    const int u = geraet(unten);
    raster_.rechteckfuellen(l, o, r, u);
    if (schrift_) {
        schrift_->zeichne(l, o, r - l, u - o, text);
    }
    positionx_ = rechts;
    positiony_ = y;
}

void Geraeteflaeche::ellipse(int x1, int y1, int x2, int y2)
{
    if (eins_) {
        raster_.ellipse(x1, y1, x2, y2);
        return;
    }
    // The outline as wide as the pen, scaled, and at least one device pixel.
    const double stift = static_cast<double>(std::clamp(stiftbreite_, 1, 4096)) * s_;
    raster_.setzestiftbreite(std::max(1, haltenganz(std::floor(stift + 0.5))));
    raster_.ellipse(geraet(x1), geraet(y1), geraet(x2), geraet(y2));
    raster_.setzestiftbreite(stiftbreite_);
}

} // namespace plot
