/*
 * Draws the plot field into a QImage by passing each call to a Geraeteflaeche, whose raster writes
 * into the image's own pixels or into a copy that beende puts back. beginne prepares the surface,
 * the recording, the font metrics and the pixel target in that order, and bild_ being set is what
 * marks a running pass. Calls made during a pass are noted first if a recording is set, then
 * drawn. Labels come back from the surface to Fensterschrift, which copies kept cells into the
 * same pixels. wiederholen gives recorded calls straight to the surface.
 */
#include "plattform/qtzeichenflaeche.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plattform/anwendung.h"
#include "plattform/qttext.h"

namespace plot {

namespace {

// QRgb carries the opacity in its top byte, so 0x0000FF becomes 0xFF0000FF, an opaque blue.
QColor farbe(Farbe f) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | f)); }

bool wortformat(QImage::Format format)
{
    // Opaque colours have the same 32-bit word in all three.
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

// The letters in the window font. A label's cells, filled with the brush colour and lettered
// by QPainter at the pass's resolution, are drawn once on an image of their own and kept.
class QtZeichenflaeche::Fensterschrift final : public Schrift {
public:
    Fensterschrift(QtZeichenflaeche& flaeche, const QFont& schrift)
        : flaeche_(flaeche), schrift_(schrift), masse_(schrift)
    {
    }

    // For the pass: the metrics on the pass's image; kept cells stay good while they agree.
    void passbeginnen(const QImage& bild)
    {
        const QFontMetrics masse(schrift_, &bild);
        // Kept widths and cells were made with the old metrics and resolution, so a change in any
        // of these values discards both lists.
        if (masse.height() != masse_.height() || masse.ascent() != masse_.ascent() ||
            bild.logicalDpiX() != dpix_ || bild.logicalDpiY() != dpiy_) {
            masse_ = masse;
            dpix_ = bild.logicalDpiX();
            dpiy_ = bild.logicalDpiY();
            breiten_.clear();
            zellen_.clear();
        }
    }

    // Looks the text up among the widths already measured and measures only a new one, with the
    // metrics of the latest pass.
    int textbreite(std::u16string_view text) const override
    {
        for (const auto& [t, b] : breiten_) {
            if (t == text) {
                return b;
            }
        }
        const int breite = masse_.horizontalAdvance(plattform::qtext(text));
        if (breiten_.size() >= behalten) {
            breiten_.clear();
        }
        breiten_.emplace_back(std::u16string(text), breite);
        return breite;
    }
    int zeilenhoehe() const override { return masse_.height(); }

    // The cells in the raster's pixels, which are the image's (or its copy's).
    void zeichne(int x, int y, int breite, int hoehe, std::u16string_view text) override
    {
        QtZeichenflaeche& f = flaeche_;
        // Without a pass there are no pixels to write to, and a cell without width or height would
        // be a null image.
        if (!f.bild_ || breite <= 0 || hoehe <= 0) {
            return;
        }
        Rasterflaeche& raster = f.flaeche_->raster();
        const QImage& zelle = zellenbild(text, breite, hoehe, f.flaeche_->verhaeltnis(), raster.pinselfarbe());
        // Only the part of the cells inside the raster is copied. With x = -3 and breite = 10 the
        // visible columns are 0 to 6, read from cell columns 3 to 9. If nothing is visible the
        // rectangle is empty and the loop does not run.
        const QRect sichtbar = QRect(x, y, breite, hoehe) & QRect(0, 0, raster.breite(), raster.hoehe());
        for (int zy = sichtbar.top(); zy <= sichtbar.bottom(); ++zy) {
            const auto* quelle = reinterpret_cast<const std::uint32_t*>(zelle.constScanLine(zy - y));
            std::uint32_t* ziel = raster.bildpunkte() + static_cast<std::ptrdiff_t>(zy) * f.zeilenabstand_;
            std::copy(quelle + (sichtbar.left() - x), quelle + (sichtbar.right() + 1 - x), ziel + sichtbar.left());
        }
    }

private:
    // Limit of each list. A full list is emptied as a whole, so the seventeenth new entry becomes
    // the first of a fresh list.
    static constexpr std::size_t behalten = 16;

    // The cells of `text`, breite x hoehe device pixels at ratio s: the brush colour, the
    // letters in black, held to the cells.
    const QImage& zellenbild(std::u16string_view text, int breite, int hoehe, double s, Farbe pinsel)
    {
        // A cell is reused only if everything that shaped it agrees; the same label on another
        // brush colour is drawn anew.
        for (const Zelle& z : zellen_) {
            if (z.verhaeltnis == s && z.pinsel == pinsel && z.bild.width() == breite && z.bild.height() == hoehe &&
                z.text == text) {
                return z.bild;
            }
        }
        if (zellen_.size() >= behalten) {
            zellen_.clear();
        }
        QImage bild(breite, hoehe, bildformat);
        // With the ratio set, QPainter takes logical coordinates and scales the letters itself. At
        // ratio 1.5 an ascent of 12 puts the baseline at device row 18, so masse_ needs no scaling
        // here.
        bild.setDevicePixelRatio(s);
        bild.fill(farbe(pinsel));
        {
            // The block ends the painter before the image is moved into the list; a painter must
            // not outlive the image it draws on.
            QPainter maler(&bild);
            maler.setRenderHint(QPainter::Antialiasing, false);
            maler.setRenderHint(QPainter::TextAntialiasing, false);
            maler.setFont(schrift_);
            maler.setPen(farbe(schwarz));
            maler.drawText(QPoint(0, masse_.ascent()), plattform::qtext(text));
        }
        // Adding or clearing may move or destroy the kept images, so a returned reference holds
        // only until the next call.
        zellen_.push_back({std::u16string(text), s, pinsel, std::move(bild)});
        return zellen_.back().bild;
    }

    // An image with the values it was drawn from. Font and resolution are missing here because
    // passbeginnen empties the list when they change.
    struct Zelle {
        std::u16string text;
        double verhaeltnis;
        Farbe pinsel;
        QImage bild;
    };

    QtZeichenflaeche& flaeche_;
    QFont schrift_;
    QFontMetrics masse_;
    // Zero until the first pass, which then finds a difference and takes its metrics from the real
    // image.
    int dpix_ = 0;
    int dpiy_ = 0;
    // Mutable because textbreite is const but stores what it measures.
    mutable std::vector<std::pair<std::u16string, int>> breiten_;
    std::vector<Zelle> zellen_;
};

// Starts with an empty surface, so flaeche_ is never null and pen or brush can be set before the
// first pass.
QtZeichenflaeche::QtZeichenflaeche() : flaeche_(std::make_unique<Geraeteflaeche>(0, 0, 1.0))
{
    // The labels are drawn in plain pixels, like every other stroke of the field.
    schriftart_ = plattform::beschriftungsschrift();
    // The font object keeps a reference to this surface, through which it reaches the raster, the
    // image and the line stride.
    schrift_ = std::make_unique<Fensterschrift>(*this, schriftart_);
}

// Defined here because the unique_ptr needs the complete Fensterschrift to delete it, and the
// header only declares that class.
QtZeichenflaeche::~QtZeichenflaeche() = default;

// Keeps the surface while size and ratio stay the same and otherwise builds a new one. The ratio
// is compared as gehalten returns it, since the surface was built with that value. The drawing
// position is not carried over to a new surface.
void QtZeichenflaeche::flaechebereiten(QSize groesse, double verhaeltnis)
{
    const double s = Geraeteflaeche::gehalten(verhaeltnis);
    if (flaeche_->breite() == groesse.width() && flaeche_->hoehe() == groesse.height() &&
        flaeche_->verhaeltnis() == s) {
        return;
    }
    auto neu = std::make_unique<Geraeteflaeche>(groesse.width(), groesse.height(), s);
    neu->setzestiftfarbe(flaeche_->stiftfarbe());
    neu->setzestiftbreite(flaeche_->stiftbreite());
    flaeche_ = std::move(neu);
}

void QtZeichenflaeche::beginne(QImage& bild)
{
    const double s = Geraeteflaeche::gehalten(bild.devicePixelRatio());
    // The largest logical field whose device pixels the image holds.
    auto logisch = [s](int geraet) {
        // The division is only a first guess: 1000 device pixels at ratio 1.5 give 666. The loops
        // then move it until geraetemass of l fits and that of l + 1 does not, so the result
        // follows the surface's own rounding.
        int l = static_cast<int>(std::floor(geraet / s));
        while (l > 0 && Geraeteflaeche::geraetemass(l, s) > geraet) {
            --l;
        }
        while (Geraeteflaeche::geraetemass(l + 1, s) <= geraet) {
            ++l;
        }
        return l;
    };
    beginne(bild, QRect(0, 0, logisch(bild.width()), logisch(bild.height())));
}

void QtZeichenflaeche::beginne(QImage& bild, const QRect& feld)
{
    // A pass still running is finished first, because its copy must go back to its own image
    // before kopie_ and geraetfeld_ are overwritten. That earlier image must therefore still exist
    // here.
    beende();
    const double s = Geraeteflaeche::gehalten(bild.devicePixelRatio());
    // A rectangle with zero or negative size loses its position too and counts as a field of 0 by
    // 0.
    feld_ = feld.isEmpty() ? QRect() : feld;
    flaechebereiten(feld_.size(), s);
    flaeche_->passbeginnen();
    flaeche_->setzeschrift(schrift_.get());
    // With a null image no pass begins: bild_ stays null, aktiv() is false, and later calls only
    // keep track of state.
    if (bild.isNull()) {
        return;
    }
    bild_ = &bild;
    // Taken after the surface has been prepared for the pass, so the noted brush and position are
    // those the first call will meet. vollstaendig goes back to false, so a pass that breaks off
    // does not count as complete.
    if (aufnahme_) {
        Aufnahme& a = *aufnahme_;
        a.aufrufe.clear();
        a.texte.clear();
        a.feld = feld_.size();
        a.verhaeltnis = s;
        a.stiftfarbe = flaeche_->stiftfarbe();
        a.stiftbreite = flaeche_->stiftbreite();
        a.pinselfarbe = flaeche_->pinselfarbe();
        a.positionx = flaeche_->positionx();
        a.positiony = flaeche_->positiony();
        a.vollstaendig = false;
    }
    schrift_->passbeginnen(bild);
    // The size comes from the raster itself, so the rectangle matches exactly the pixels it will
    // write.
    geraetfeld_ = QRect(Geraeteflaeche::geraetemass(feld_.x(), s), Geraeteflaeche::geraetemass(feld_.y(), s),
                        flaeche_->raster().breite(), flaeche_->raster().hoehe());
    Rasterflaeche& raster = flaeche_->raster();
    if (wortformat(bild.format()) && bild.rect().contains(geraetfeld_) && !geraetfeld_.isEmpty()) {
        // Lines are skipped in bytes, columns in words. In a 32-bit image 300 pixels wide a line
        // has 1200 bytes; a field at device position (10, 5) starts 6000 bytes and then 10 words
        // in, with a stride of 300 words. bits() also detaches an image that shares its data, so
        // other copies of it keep their pixels.
        const qsizetype zeile = bild.bytesPerLine();
        auto* anfang = reinterpret_cast<std::uint32_t*>(bild.bits() + geraetfeld_.y() * zeile) + geraetfeld_.x();
        zeilenabstand_ = static_cast<std::ptrdiff_t>(zeile / 4);
        raster.zeichneauf(anfang, zeilenabstand_);
        return;
    }
    // Another format, or a field reaching beyond the image: a copy of the field's pixels (white
    // where the image has none), drawn on and put back.
    kopie_ = QImage(geraetfeld_.size().expandedTo(QSize(1, 1)), bildformat);
    // An empty field still gets a copy of 1 by 1, since a null image could not be painted on.
    kopie_.fill(Qt::white);
    {
        QPainter maler(&kopie_);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        QImage teil = bild.copy(geraetfeld_);
        // The part keeps the ratio of the image it was cut from; with 1 it is drawn pixel for
        // pixel instead of being scaled down.
        teil.setDevicePixelRatio(1);
        maler.drawImage(QPoint(0, 0), teil);
    }
    zeilenabstand_ = static_cast<std::ptrdiff_t>(kopie_.bytesPerLine() / 4);
    raster.zeichneauf(reinterpret_cast<std::uint32_t*>(kopie_.bits()), zeilenabstand_);
}

void QtZeichenflaeche::beende()
{
    // A pass drawn straight into the image has no copy, so there is nothing to put back.
    if (bild_ && !kopie_.isNull()) {
        QImage& bild = *bild_;
        // Only the overlap with the image is written. For a field starting at device row -4, image
        // row 0 takes row 4 of the copy.
        const QRect ziel = geraetfeld_ & bild.rect();
        for (int y = ziel.top(); y <= ziel.bottom(); ++y) {
            const auto* zeile = reinterpret_cast<const QRgb*>(kopie_.constScanLine(y - geraetfeld_.y()));
            for (int x = ziel.left(); x <= ziel.right(); ++x) {
                bild.setPixel(x, y, zeile[x - geraetfeld_.x()]);
            }
        }
    }
    kopie_ = QImage();
    // The raster lets go of the pixels, because the image may be gone after the pass. None of
    // these resets needs a running pass, so a second call does no harm and beginne can call this
    // every time.
    flaeche_->raster().zeichneauf(nullptr, 0);
    bild_ = nullptr;
}

bool QtZeichenflaeche::aktiv() const { return bild_ != nullptr; }

// Only the pointer is kept, so the recording must stay alive until another call replaces it.
void QtZeichenflaeche::aufzeichnen(Aufnahme* aufnahme) { aufnahme_ = aufnahme; }

// Whole coordinates are stored as doubles, which hold every int exactly, so the cast back in
// wiederholen returns the same number. Text has a length as well and is noted in textaus.
void QtZeichenflaeche::notiere(Aufnahme::Art art, std::uint32_t wert, double a, double b, double c, double d)
{
    if (bild_ && aufnahme_ && !wiederholt_) {
        aufnahme_->aufrufe.push_back({art, wert, 0, a, b, c, d});
    }
}

void QtZeichenflaeche::wiederholen(const Aufnahme& aufnahme)
{
    // The recording to be drawn must not be the one set in aufzeichnen when the pass begins,
    // because beginne empties that one.
    if (!bild_) {
        return;
    }
    Geraeteflaeche& f = *flaeche_;
    // The state of the running pass is put aside here and set again after the last call, so
    // drawing can go on as if nothing had come between.
    const Farbe stift = f.stiftfarbe();
    const int breite = f.stiftbreite();
    const Farbe pinsel = f.pinselfarbe();
    const int x = f.positionx();
    const int y = f.positiony();
    wiederholt_ = true;
    f.setzestiftfarbe(aufnahme.stiftfarbe);
    f.setzestiftbreite(aufnahme.stiftbreite);
    f.setzepinselfarbe(aufnahme.pinselfarbe);
    f.bewegenach(aufnahme.positionx, aufnahme.positiony);
    const auto i = [](double v) { return static_cast<int>(v); };
    using Art = Aufnahme::Art;
    for (const Aufnahme::Aufruf& r : aufnahme.aufrufe) {
        switch (r.art) {
        case Art::fuellen:
            f.rechteckfuellen(i(r.a), i(r.b), i(r.c), i(r.d));
            break;
        case Art::bewegen:
            f.bewegenach(i(r.a), i(r.b));
            break;
        case Art::linie:
            f.liniebis(i(r.a), i(r.b));
            break;
        case Art::strecke:
            f.streckezeichnen(r.a, r.b, r.c, r.d);
            break;
        case Art::text:
            // Cuts the label out of the common string by its start and length.
            f.textaus(i(r.a), i(r.b), std::u16string_view(aufnahme.texte).substr(r.wert, r.laenge));
            break;
        case Art::ellipse:
            f.ellipse(i(r.a), i(r.b), i(r.c), i(r.d));
            break;
        case Art::stift:
            f.setzestiftfarbe(r.wert);
            break;
        case Art::breite:
            // The width was stored as an unsigned bit pattern; going back through the signed type
            // of the same size restores a negative value as well.
            f.setzestiftbreite(static_cast<int>(static_cast<std::int32_t>(r.wert)));
            break;
        case Art::pinsel:
            f.setzepinselfarbe(r.wert);
            break;
        }
    }
    f.setzestiftfarbe(stift);
    f.setzestiftbreite(breite);
    f.setzepinselfarbe(pinsel);
    f.bewegenach(x, y);
    wiederholt_ = false;
}

int QtZeichenflaeche::breite() const { return feld_.width(); }
int QtZeichenflaeche::hoehe() const { return feld_.height(); }

// Outside a pass nothing is drawn; the pen and brush are noted all the same.
void QtZeichenflaeche::rechteckfuellen(int links, int oben, int rechts, int unten)
{
    notiere(Aufnahme::Art::fuellen, 0, links, oben, rechts, unten);
    if (bild_) {
        flaeche_->rechteckfuellen(links, oben, rechts, unten);
    }
}

void QtZeichenflaeche::bewegenach(int x, int y)
{
    // Noted only during a pass, but the position moves in any case.
    notiere(Aufnahme::Art::bewegen, 0, x, y, 0, 0);
    flaeche_->bewegenach(x, y);
}

void QtZeichenflaeche::liniebis(int x, int y)
{
    notiere(Aufnahme::Art::linie, 0, x, y, 0, 0);
    if (bild_) {
        flaeche_->liniebis(x, y);
    } else {
        // Without a pass the position still goes to the end of the line, so a following line
        // starts from the right point.
        flaeche_->bewegenach(x, y);
    }
}

void QtZeichenflaeche::streckezeichnen(double x1, double y1, double x2, double y2)
{
    notiere(Aufnahme::Art::strecke, 0, x1, y1, x2, y2);
    if (bild_) {
        flaeche_->streckezeichnen(x1, y1, x2, y2);
    } else {
        // The position is in whole pixels, so the end point goes through ganz first.
        flaeche_->bewegenach(ganz(x2), ganz(y2));
    }
}

void QtZeichenflaeche::textaus(int x, int y, std::u16string_view text)
{
    if (bild_ && aufnahme_ && !wiederholt_) {
        // Stores an offset rather than a view, because the string may move as it grows. After
        // "ab", the label "cd" gets start 2 and length 2. The start must be read before the text
        // is appended.
        aufnahme_->aufrufe.push_back({Aufnahme::Art::text, static_cast<std::uint32_t>(aufnahme_->texte.size()),
                                      static_cast<std::uint32_t>(text.size()), static_cast<double>(x),
                                      static_cast<double>(y), 0, 0});
        aufnahme_->texte.append(text);
    }
    if (bild_) {
        flaeche_->textaus(x, y, text);
    }
}

void QtZeichenflaeche::ellipse(int x1, int y1, int x2, int y2)
{
    notiere(Aufnahme::Art::ellipse, 0, x1, y1, x2, y2);
    if (bild_) {
        flaeche_->ellipse(x1, y1, x2, y2);
    }
}

Farbe QtZeichenflaeche::stiftfarbe() const { return flaeche_->stiftfarbe(); }
void QtZeichenflaeche::setzestiftfarbe(Farbe f)
{
    // The colour goes into wert as it is. Set outside a pass it is not recorded as a call, but the
    // next pass begins with it.
    notiere(Aufnahme::Art::stift, f, 0, 0, 0, 0);
    flaeche_->setzestiftfarbe(f);
}
int QtZeichenflaeche::stiftbreite() const { return flaeche_->stiftbreite(); }
void QtZeichenflaeche::setzestiftbreite(int b)
{
    notiere(Aufnahme::Art::breite, static_cast<std::uint32_t>(b), 0, 0, 0, 0);
    flaeche_->setzestiftbreite(b);
}
Farbe QtZeichenflaeche::pinselfarbe() const { return flaeche_->pinselfarbe(); }
void QtZeichenflaeche::setzepinselfarbe(Farbe f)
{
    // A brush set between two passes does not last, as beginne makes it white again.
    notiere(Aufnahme::Art::pinsel, f, 0, 0, 0, 0);
    flaeche_->setzepinselfarbe(f);
}

} // namespace plot
