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

// The letters in the window font. A label's cells, filled with the brush colour and lettered
// by QPainter, are drawn once on an image of their own at the pass's ratio and kept.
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
        if (masse.height() != masse_.height() || masse.ascent() != masse_.ascent() ||
            bild.logicalDpiX() != dpix_ || bild.logicalDpiY() != dpiy_) {
            masse_ = masse;
            dpix_ = bild.logicalDpiX();
            dpiy_ = bild.logicalDpiY();
            breiten_.clear();
            zellen_.clear();
        }
    }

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

    void zeichne(int x, int y, std::u16string_view text) override
    {
        QtZeichenflaeche& f = flaeche_;
        if (!f.bild_) {
            return;
        }
        const int r = f.verhaeltnis_;
        const QImage& zelle = zellenbild(text, r, f.raster_->pinselfarbe());
        // The cells in field coordinates, held to the field, then in the image's pixels.
        const QRect zellen(x, y, textbreite(text), zeilenhoehe());
        const QRect sichtbar = zellen & QRect(0, 0, f.raster_->breite(), f.raster_->hoehe());
        if (sichtbar.isEmpty()) {
            return;
        }
        if (f.direkt_) {
            // At ratio 1 the raster's pixels are the image's.
            for (int zy = sichtbar.top(); zy <= sichtbar.bottom(); ++zy) {
                const auto* quelle = reinterpret_cast<const std::uint32_t*>(zelle.constScanLine(zy - y));
                std::uint32_t* ziel = f.raster_->bildpunkte() + static_cast<std::ptrdiff_t>(zy) * f.zeilenabstand_;
                std::copy(quelle + (sichtbar.left() - x), quelle + (sichtbar.right() + 1 - x),
                          ziel + sichtbar.left());
            }
            return;
        }
        QImage& bild = *f.bild_;
        const QRect geraet =
            QRect((f.feld_.topLeft() + sichtbar.topLeft()) * r, sichtbar.size() * r) & bild.rect();
        const QPoint ursprung = (f.feld_.topLeft() + QPoint(x, y)) * r;
        const bool woerter = wortformat(bild.format());
        for (int gy = geraet.top(); gy <= geraet.bottom(); ++gy) {
            const auto* quelle = reinterpret_cast<const QRgb*>(zelle.constScanLine(gy - ursprung.y()));
            if (woerter) {
                auto* ziel = reinterpret_cast<QRgb*>(bild.scanLine(gy));
                std::copy(quelle + (geraet.left() - ursprung.x()), quelle + (geraet.right() + 1 - ursprung.x()),
                          ziel + geraet.left());
            } else {
                for (int gx = geraet.left(); gx <= geraet.right(); ++gx) {
                    bild.setPixel(gx, gy, quelle[gx - ursprung.x()]);
                }
            }
        }
        // The image holds the cells now; what the raster draws over them later replaces them.
        Rasterflaeche& raster = *f.raster_;
        for (int zy = sichtbar.top(); zy <= sichtbar.bottom(); ++zy) {
            std::uint32_t* zeile = raster.bildpunkte() + static_cast<std::ptrdiff_t>(zy) * raster.breite();
            std::fill(zeile + sichtbar.left(), zeile + sichtbar.right() + 1, schriftmarke);
        }
    }

private:
    static constexpr std::size_t behalten = 16;

    // The cells of `text` at ratio r: the brush colour, the letters in black, held to the cells.
    const QImage& zellenbild(std::u16string_view text, int r, Farbe pinsel)
    {
        for (const Zelle& z : zellen_) {
            if (z.verhaeltnis == r && z.pinsel == pinsel && z.text == text) {
                return z.bild;
            }
        }
        if (zellen_.size() >= behalten) {
            zellen_.clear();
        }
        QImage bild(std::max(textbreite(text), 1) * r, std::max(zeilenhoehe(), 1) * r, bildformat);
        bild.setDevicePixelRatio(r);
        bild.fill(farbe(pinsel));
        {
            QPainter maler(&bild);
            maler.setRenderHint(QPainter::Antialiasing, false);
            maler.setRenderHint(QPainter::TextAntialiasing, false);
            maler.setFont(schrift_);
            maler.setPen(farbe(schwarz));
            maler.drawText(QPoint(0, masse_.ascent()), plattform::qtext(text));
        }
        zellen_.push_back({std::u16string(text), r, pinsel, std::move(bild)});
        return zellen_.back().bild;
    }

    struct Zelle {
        std::u16string text;
        int verhaeltnis;
        Farbe pinsel;
        QImage bild;
    };

    QtZeichenflaeche& flaeche_;
    QFont schrift_;
    QFontMetrics masse_;
    int dpix_ = 0;
    int dpiy_ = 0;
    mutable std::vector<std::pair<std::u16string, int>> breiten_;
    std::vector<Zelle> zellen_;
};

QtZeichenflaeche::QtZeichenflaeche() : raster_(std::make_unique<Rasterflaeche>(0, 0))
{
    // The labels are drawn in plain pixels, like every other stroke of the field.
    schriftart_ = plattform::fensterschrift();
    schriftart_.setStyleStrategy(QFont::NoAntialias);
    schrift_ = std::make_unique<Fensterschrift>(*this, schriftart_);
}

QtZeichenflaeche::~QtZeichenflaeche() = default;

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
    if (bild.isNull()) {
        return;
    }
    bild_ = &bild;
    schrift_->passbeginnen(bild);
    const QRect geraetefeld(feld_.topLeft() * verhaeltnis_, feld_.size() * verhaeltnis_);
    direkt_ =
        verhaeltnis_ == 1 && wortformat(bild.format()) && bild.rect().contains(geraetefeld) && !feld_.isEmpty();
    if (direkt_) {
        const qsizetype zeile = bild.bytesPerLine();
        auto* anfang = reinterpret_cast<std::uint32_t*>(bild.bits() + feld_.y() * zeile) + feld_.x();
        zeilenabstand_ = static_cast<std::ptrdiff_t>(zeile / 4);
        raster_->zeichneauf(anfang, zeilenabstand_);
    } else {
        raster_->zeichneauf(nullptr, 0);
        std::fill_n(raster_->bildpunkte(),
                    static_cast<std::size_t>(raster_->breite()) * static_cast<std::size_t>(raster_->hoehe()),
                    unberuehrt);
    }
}

void QtZeichenflaeche::beende()
{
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

bool QtZeichenflaeche::aktiv() const { return bild_ != nullptr; }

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
