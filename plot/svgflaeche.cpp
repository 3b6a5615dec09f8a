/*
 * Builds an SVG picture as text instead of colouring pixels. Fills, labels and ellipses are
 * appended to elemente_ at once, while segments gather in pfad_ as one open path, so a chain of
 * lines becomes a single element with proper joins. Later elements cover earlier ones, so the open
 * path is closed before another element is appended and before the pen changes. svg() wraps what
 * has gathered in a header, a clip to the field and a white ground, and leaves the surface ready
 * for more drawing.
 */
#include "plot/svgflaeche.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace plot {

namespace {

// A coordinate rounded to 1/256 pixel, the raster's finest step, written exactly in decimal
// ("12", "-0.5", "3.00390625"): no C library formatting, whose decimal symbol follows the
// process's locale.
std::string zahl(double wert)
{
    // Tested before the cast below, which is undefined for NaN and infinity.
    if (!std::isfinite(wert)) {
        return "0";
    }
    // Held to +-2^30, so that the product with 256 stays within 2^38 and fits the integer exactly.
    const double gehalten = std::clamp(wert, -1073741824.0, 1073741824.0);
    const auto fein = static_cast<std::int64_t>(std::nearbyint(gehalten * 256.0));
    std::string text;
    // The sign comes from the rounded value, so -0.001 gives "0" and not "-0".
    if (fein < 0) {
        text += '-';
    }
    const std::uint64_t betrag = static_cast<std::uint64_t>(fein < 0 ? -fein : fein);
    text += std::to_string(betrag / 256);
    // 390625 is 10^8 / 256, so the fraction is exact: 3.00390625 is 769/256, whole part 3,
    // remainder 1, digits "00390625".
    std::uint64_t bruch = (betrag % 256) * 390625; // eight decimal places of 1/256
    if (bruch != 0) {
        std::string stellen(8, '0');
        for (int i = 7; i >= 0; --i) {
            stellen[static_cast<std::size_t>(i)] = static_cast<char>('0' + bruch % 10);
            bruch /= 10;
        }
        // A fraction other than 0 has a digit other than '0', so the search finds one: 0.5 gives
        // "50000000", cut to "5".
        stellen.erase(stellen.find_last_not_of('0') + 1);
        text += '.';
        text += stellen;
    }
    return text;
}

std::string zahl(int wert) { return std::to_string(wert); }

// Takes the low 24 bits, highest digit first, and ignores any bits above them: 0x00FF80 gives
// "#00ff80".
std::string farbe(Farbe f)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string text = "#";
    for (int schiebe = 20; schiebe >= 0; schiebe -= 4) {
        text += hex[(f >> schiebe) & 0xF];
    }
    return text;
}

// UTF-16 to UTF-8, with the characters that XML reserves escaped; a lone surrogate becomes
// U+FFFD.
std::string xmltext(std::u16string_view text)
{
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // second half is then skipped.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        switch (c) {
        case U'&':
            aus += "&amp;";
            // Goes on with the next character of the loop, past the UTF-8 encoding below.
            continue;
        case U'<':
            aus += "&lt;";
            continue;
        case U'>':
            aus += "&gt;";
            continue;
        default:
            break;
        }
        if (c < 0x80) {
            aus += static_cast<char>(c);
        } else if (c < 0x800) {
            aus += static_cast<char>(0xC0 | (c >> 6));
            aus += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            aus += static_cast<char>(0xE0 | (c >> 12));
            aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            aus += static_cast<char>(0xF0 | (c >> 18));
            aus += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return aus;
}

// The baseline of a label below the top of its cells: the ascent of Liberation Sans at 11 px.
constexpr int grundlinie = 10;

} // namespace

// Negative sizes count as 0, which also keeps the bounds of the later clamps in order. The Schrift
// is only pointed to and must outlive the surface's use of it.
Svgflaeche::Svgflaeche(int breite, int hoehe, const Schrift* schrift)
    : breite_(std::max(breite, 0)), hoehe_(std::max(hoehe, 0)), schrift_(schrift)
{
}

// Writes the path with the pen as it is now, so it must run before a pen member is changed. A path
// without a line is dropped, and calling it again with nothing open adds nothing.
void Svgflaeche::pfadabschliessen()
{
    if (pfadhatlinie_) {
        const bool duenn = stiftbreite_ <= 1;
        elemente_ += "<path d=\"" + pfad_ + "\" fill=\"none\" stroke=\"" + farbe(stiftfarbe_) +
                     "\" stroke-width=\"" + zahl(std::max(stiftbreite_, 1)) + "\" stroke-linecap=\"" +
                     (duenn ? "butt" : "round") + "\" stroke-linejoin=\"round\"/>\n";
    }
    pfad_.clear();
    pfadhatlinie_ = false;
}

// Appends one point: with a pen 1 wide, a move to (3, 4) becomes "M3.5 4.5". The offset depends on
// the width, so all points of a path need the same one; setzestiftbreite() ensures this by closing
// the path on a change.
void Svgflaeche::pfadpunkt(bool bewegen, double x, double y)
{
    // A line of width 1 runs through the pixels' centres.
    const double versatz = stiftbreite_ <= 1 ? 0.5 : 0.0;
    if (!pfad_.empty()) {
        pfad_ += ' ';
    }
    pfad_ += bewegen ? 'M' : 'L';
    pfad_ += zahl(x + versatz) + ' ' + zahl(y + versatz);
    pfadhatlinie_ = pfadhatlinie_ || !bewegen;
}

std::string Svgflaeche::svg() const
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                       zahl(breite_) + "\" height=\"" + zahl(hoehe_) + "\" viewBox=\"0 0 " + zahl(breite_) + ' ' +
                       zahl(hoehe_) + "\">\n<defs><clipPath id=\"feld\"><rect width=\"" + zahl(breite_) +
                       "\" height=\"" + zahl(hoehe_) + "\"/></clipPath></defs>\n" +
                       "<g clip-path=\"url(#feld)\">\n<rect width=\"" + zahl(breite_) + "\" height=\"" +
                       zahl(hoehe_) + "\" fill=\"#ffffff\"/>\n" + elemente_;
    if (pfadhatlinie_) {
        // The open path, as pfadabschliessen() would write it.
        Svgflaeche kopie(*this);
        // Emptied so that the copy yields the open path alone; the finished elements are already
        // in the text.
        kopie.elemente_.clear();
        kopie.pfadabschliessen();
        text += kopie.elemente_;
    }
    text += "</g>\n</svg>\n";
    return text;
}

void Svgflaeche::rechteckfuellen(int links, int oben, int rechts, int unten)
{
    // Comes before the tests for an empty rectangle, so even a fill that draws nothing ends the
    // path.
    pfadabschliessen();
    if (rechts <= links || unten <= oben) {
        return;
    }
    // Held to the field, so that no size needs more than an int.
    const int l = std::clamp(links, 0, breite_);
    const int r = std::clamp(rechts, 0, breite_);
    const int o = std::clamp(oben, 0, hoehe_);
    const int u = std::clamp(unten, 0, hoehe_);
    if (r <= l || u <= o) {
        return;
    }
    elemente_ += "<rect x=\"" + zahl(l) + "\" y=\"" + zahl(o) + "\" width=\"" + zahl(r - l) + "\" height=\"" +
                 zahl(u - o) + "\" fill=\"" + farbe(pinselfarbe_) + "\"/>\n";
}

// Leaves the path alone: the move shows up only if the next line starts somewhere other than the
// path's last point.
void Svgflaeche::bewegenach(int x, int y)
{
    positionx_ = x;
    positiony_ = y;
}

void Svgflaeche::liniebis(int x, int y)
{
    streckezeichnen(positionx_, positiony_, x, y);
    // Sets the whole-number target again, in place of what ganz() made of it on its way through
    // double.
    positionx_ = x;
    positiony_ = y;
}

void Svgflaeche::streckezeichnen(double x1, double y1, double x2, double y2)
{
    // A chain continues the path; any other start begins a new piece of it.
    const bool anschluss = pfadhatlinie_ && x1 == letzterx_ && y1 == letztery_;
    if (!anschluss) {
        pfadpunkt(true, x1, y1);
    }
    pfadpunkt(false, x2, y2);
    letzterx_ = x2;
    letztery_ = y2;
    positionx_ = ganz(x2);
    positiony_ = ganz(y2);
}

void Svgflaeche::textaus(int x, int y, std::u16string_view text)
{
    pfadabschliessen();
    const int weite = schrift_ ? schrift_->textbreite(text) : 6 * static_cast<int>(text.size());
    const int zeilen = schrift_ ? schrift_->zeilenhoehe() : 13;
    // The cells go in before the letters, which would otherwise be covered.
    rechteckfuellen(x, y, x + weite, y + zeilen);
    elemente_ += "<text x=\"" + zahl(x) + "\" y=\"" + zahl(y + grundlinie) +
                 "\" font-family=\"Liberation Sans\" font-size=\"11px\" fill=\"#000000\" xml:space=\"preserve\">" +
                 xmltext(text) + "</text>\n";
    positionx_ = x + weite;
    positiony_ = y;
}

void Svgflaeche::ellipse(int x1, int y1, int x2, int y2)
{
    pfadabschliessen();
    // Doubles, because the difference of two ints can exceed an int.
    const double links = std::min(x1, x2);
    const double rechts = std::max(x1, x2);
    const double oben = std::min(y1, y2);
    const double unten = std::max(y1, y2);
    if (rechts == links || unten == oben) {
        return;
    }
    const double rx = (rechts - links) / 2;
    const double ry = (unten - oben) / 2;
    const double mx = links + rx;
    const double my = oben + ry;
    elemente_ += "<ellipse cx=\"" + zahl(mx) + "\" cy=\"" + zahl(my) + "\" rx=\"" + zahl(rx) + "\" ry=\"" +
                 zahl(ry) + "\" fill=\"" + farbe(pinselfarbe_) + "\"/>\n";
    // The outline lies inside the box, the pen's width deep.
    const double w = std::min({static_cast<double>(std::max(stiftbreite_, 1)), rx, ry});
    elemente_ += "<ellipse cx=\"" + zahl(mx) + "\" cy=\"" + zahl(my) + "\" rx=\"" + zahl(rx - w / 2) + "\" ry=\"" +
                 zahl(ry - w / 2) + "\" fill=\"none\" stroke=\"" + farbe(stiftfarbe_) + "\" stroke-width=\"" +
                 zahl(w) + "\"/>\n";
}

void Svgflaeche::setzestiftfarbe(Farbe farbe)
{
    // Setting the same colour again keeps the chain in one path. On a change the path is closed
    // first, while stiftfarbe_ still holds the colour it was drawn in.
    if (farbe != stiftfarbe_) {
        pfadabschliessen();
    }
    stiftfarbe_ = farbe;
}

void Svgflaeche::setzestiftbreite(int breite)
{
    // Closed under the old width, which decides the points' offset and the line ends as well as
    // the stroke.
    if (breite != stiftbreite_) {
        pfadabschliessen();
    }
    stiftbreite_ = breite;
}

} // namespace plot
