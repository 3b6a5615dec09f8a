#include "plattform/qtzeichenflaeche.h"

#include <QColor>
#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "plattform/anwendung.h"

namespace plot {

namespace {

QColor farbe(Farbe f) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | f)); }

// The raster's own pixels hold stand-ins where the pass has not drawn (the image keeps its
// pixels there) and where letters lie (the image holds them at its own resolution). The
// raster itself only ever writes opaque words.
constexpr std::uint32_t unberuehrt = 0x00000000u;
constexpr std::uint32_t schriftmarke = 0x01000000u;
bool gemalt(std::uint32_t wert) { return (wert >> 24) == 0xFFu; }

int ganzesverhaeltnis(qreal verhaeltnis)
{
    return static_cast<int>(std::lround(std::clamp(verhaeltnis, qreal(1), qreal(64))));
}

bool wortformat(QImage::Format format)
{
    // Opaque colours have the same 32-bit word in all three.
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

// The letters in the window font, drawn with the painter on the pass's image.
class QtZeichenflaeche::Fensterschrift final : public Schrift {
public:
    Fensterschrift(QtZeichenflaeche& flaeche, const QFont& schrift) : flaeche_(flaeche), masse_(schrift) {}

    // For the pass: the metrics of the painter's device.
    void passbeginnen(const QFontMetrics& masse) { masse_ = masse; }

    int textbreite(std::u16string_view text) const override { return masse_.horizontalAdvance(zutext(text)); }
    int zeilenhoehe() const override { return masse_.height(); }

    void zeichne(int x, int y, std::u16string_view text) override
    {
        QPainter& maler = flaeche_.maler_;
        if (!maler.isActive()) {
            return;
        }
        const QString zeichen = zutext(text);
        const QPoint grundlinie(x, y + masse_.ascent());
        if (flaeche_.direkt_) {
            // The raster has filled the cells in the image itself.
            maler.drawText(grundlinie, zeichen);
            return;
        }
        const QRect zellen(x, y, masse_.horizontalAdvance(zeichen), masse_.height());
        maler.fillRect(zellen, farbe(flaeche_.raster_->pinselfarbe()));
        if (flaeche_.verhaeltnis_ > 1) {
            // The finer letters reach a little further than the coarse ones (a descender by half
            // a pixel); held to the cells, the text covers the same pixels at every ratio.
            maler.save();
            maler.setClipRect(zellen, Qt::IntersectClip);
            maler.drawText(grundlinie, zeichen);
            maler.restore();
        } else {
            maler.drawText(grundlinie, zeichen);
        }
        // The image holds the cells now; what the raster draws over them later replaces them.
        Rasterflaeche& raster = *flaeche_.raster_;
        const QRect sichtbar = zellen & QRect(0, 0, raster.breite(), raster.hoehe());
        for (int zy = sichtbar.top(); zy <= sichtbar.bottom(); ++zy) {
            std::uint32_t* zeile = raster.bildpunkte() + static_cast<std::ptrdiff_t>(zy) * raster.breite();
            std::fill(zeile + sichtbar.left(), zeile + sichtbar.right() + 1, schriftmarke);
        }
    }

private:
    static QString zutext(std::u16string_view text)
    {
        return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    }
    QtZeichenflaeche& flaeche_;
    QFontMetrics masse_;
};

QtZeichenflaeche::QtZeichenflaeche() : raster_(std::make_unique<Rasterflaeche>(0, 0))
{
    // The labels are drawn in plain pixels, like every other stroke of the field.
    QFont schrift = plattform::fensterschrift();
    schrift.setStyleStrategy(QFont::NoAntialias);
    schrift_ = std::make_unique<Fensterschrift>(*this, schrift);
    schriftart_ = schrift;
}

QtZeichenflaeche::~QtZeichenflaeche()
{
    if (maler_.isActive()) {
        maler_.end();
    }
}

void QtZeichenflaeche::rasterbereiten(QSize groesse)
{
    if (raster_->breite() == groesse.width() && raster_->hoehe() == groesse.height()) {
        return;
    }
    auto neu = std::make_unique<Rasterflaeche>(groesse.width(), groesse.height());
    neu->setzestiftfarbe(raster_->stiftfarbe());
    neu->setzestiftbreite(raster_->stiftbreite());
    raster_ = std::move(neu);
}

void QtZeichenflaeche::beginne(QImage& bild)
{
    const int r = ganzesverhaeltnis(bild.devicePixelRatio());
    beginne(bild, QRect(0, 0, bild.width() / r, bild.height() / r));
}

void QtZeichenflaeche::beginne(QImage& bild, const QRect& feld)
{
    beende();
    verhaeltnis_ = ganzesverhaeltnis(bild.devicePixelRatio());
    if (bild.devicePixelRatio() != verhaeltnis_) {
        bild.setDevicePixelRatio(verhaeltnis_);
    }
    feld_ = feld;
    rasterbereiten(feld_.isEmpty() ? QSize(0, 0) : feld_.size());
    raster_->passbeginnen();
    raster_->setzeschrift(schrift_.get());
    if (!maler_.begin(&bild)) {
        return;
    }
    bild_ = &bild;
    const QRect geraetefeld(feld_.topLeft() * verhaeltnis_, feld_.size() * verhaeltnis_);
    maler_.setRenderHint(QPainter::Antialiasing, false);
    maler_.setRenderHint(QPainter::TextAntialiasing, false);
    if (geraetefeld != bild.rect()) {
        // In logical pixels; the painter scales both by the image's ratio.
        maler_.translate(feld_.topLeft());
        maler_.setClipRect(QRect(QPoint(0, 0), feld_.size()));
    }
    maler_.setFont(schriftart_);
    maler_.setPen(farbe(schwarz));
    schrift_->passbeginnen(maler_.fontMetrics());

    direkt_ =
        verhaeltnis_ == 1 && wortformat(bild.format()) && bild.rect().contains(geraetefeld) && !feld_.isEmpty();
    if (direkt_) {
        const qsizetype zeile = bild.bytesPerLine();
        auto* anfang = reinterpret_cast<std::uint32_t*>(bild.bits() + feld_.y() * zeile) + feld_.x();
        raster_->zeichneauf(anfang, static_cast<std::ptrdiff_t>(zeile / 4));
    } else {
        raster_->zeichneauf(nullptr, 0);
        std::fill_n(raster_->bildpunkte(),
                    static_cast<std::size_t>(raster_->breite()) * static_cast<std::size_t>(raster_->hoehe()),
                    unberuehrt);
    }
}

void QtZeichenflaeche::beende()
{
    if (maler_.isActive()) {
        maler_.end();
    }
    if (bild_ && !direkt_) {
        uebertragen();
    }
    raster_->zeichneauf(nullptr, 0);
    bild_ = nullptr;
    direkt_ = false;
    verhaeltnis_ = 1;
}

void QtZeichenflaeche::uebertragen()
{
    QImage& bild = *bild_;
    const int r = verhaeltnis_;
    const bool woerter = wortformat(bild.format());
    const QRect ziel = bild.rect();
    const std::uint32_t* punkte = raster_->bildpunkte();
    for (int y = 0; y < raster_->hoehe(); ++y) {
        const std::uint32_t* zeile = punkte + static_cast<std::ptrdiff_t>(y) * raster_->breite();
        int x = 0;
        while (x < raster_->breite()) {
            const std::uint32_t wert = zeile[x];
            if (!gemalt(wert)) {
                ++x;
                continue;
            }
            const int anfang = x;
            while (x < raster_->breite() && zeile[x] == wert) {
                ++x;
            }
            // Runs of one colour, as blocks, held to the image.
            const QRect bloecke = QRect((feld_.x() + anfang) * r, (feld_.y() + y) * r, (x - anfang) * r, r) & ziel;
            for (int by = bloecke.top(); by <= bloecke.bottom(); ++by) {
                if (woerter) {
                    auto* z = reinterpret_cast<QRgb*>(bild.scanLine(by));
                    std::fill(z + bloecke.left(), z + bloecke.right() + 1, static_cast<QRgb>(wert));
                } else {
                    for (int bx = bloecke.left(); bx <= bloecke.right(); ++bx) {
                        bild.setPixel(bx, by, static_cast<QRgb>(wert));
                    }
                }
            }
        }
    }
}

bool QtZeichenflaeche::aktiv() const { return maler_.isActive(); }

int QtZeichenflaeche::breite() const { return feld_.width(); }
int QtZeichenflaeche::hoehe() const { return feld_.height(); }

// Outside a pass nothing is drawn; the pen and brush are noted all the same.
void QtZeichenflaeche::rechteckfuellen(int links, int oben, int rechts, int unten)
{
    if (bild_) {
        raster_->rechteckfuellen(links, oben, rechts, unten);
    }
}

void QtZeichenflaeche::bewegenach(int x, int y) { raster_->bewegenach(x, y); }

void QtZeichenflaeche::liniebis(int x, int y)
{
    if (bild_) {
        raster_->liniebis(x, y);
    } else {
        raster_->bewegenach(x, y);
    }
}

void QtZeichenflaeche::streckezeichnen(double x1, double y1, double x2, double y2)
{
    if (bild_) {
        raster_->streckezeichnen(x1, y1, x2, y2);
    } else {
        raster_->bewegenach(ganz(x2), ganz(y2));
    }
}

void QtZeichenflaeche::textaus(int x, int y, std::u16string_view text)
{
    if (bild_) {
        raster_->textaus(x, y, text);
    }
}

void QtZeichenflaeche::ellipse(int x1, int y1, int x2, int y2)
{
    if (bild_) {
        raster_->ellipse(x1, y1, x2, y2);
    }
}

Farbe QtZeichenflaeche::stiftfarbe() const { return raster_->stiftfarbe(); }
void QtZeichenflaeche::setzestiftfarbe(Farbe f) { raster_->setzestiftfarbe(f); }
int QtZeichenflaeche::stiftbreite() const { return raster_->stiftbreite(); }
void QtZeichenflaeche::setzestiftbreite(int b) { raster_->setzestiftbreite(b); }
Farbe QtZeichenflaeche::pinselfarbe() const { return raster_->pinselfarbe(); }
void QtZeichenflaeche::setzepinselfarbe(Farbe f) { raster_->setzepinselfarbe(f); }

} // namespace plot
