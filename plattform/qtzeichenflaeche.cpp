#include "plattform/qtzeichenflaeche.h"

#include <QColor>
#include <QFontMetrics>
#include <QLineF>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>

#include "plattform/anwendung.h"

namespace plot {

namespace {

QColor farbe(Farbe f) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | f)); }

bool ganzzahlig(double x, double y) { return x == std::nearbyint(x) && y == std::nearbyint(y); }

// The raster's stand-in colours above ratio 1: untouched, covered by the pen, by the brush.
constexpr QRgb leer = 0xFF000000u;
constexpr QRgb stiftmarke = 0xFF000001u;
constexpr QRgb pinselmarke = 0xFF000002u;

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

QtZeichenflaeche::QtZeichenflaeche() : schrift_(plattform::fensterschrift())
{
    // The labels are drawn in plain pixels, like every other stroke of the field.
    schrift_.setStyleStrategy(QFont::NoAntialias);
}

QtZeichenflaeche::~QtZeichenflaeche()
{
    if (maler_.isActive()) {
        maler_.end();
    }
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
    bild_ = &bild;
    feld_ = feld;
    const QRect geraetefeld(feld_.topLeft() * verhaeltnis_, feld_.size() * verhaeltnis_);
    maler_.begin(&bild);
    maler_.setRenderHint(QPainter::Antialiasing, false);
    maler_.setRenderHint(QPainter::TextAntialiasing, false);
    if (geraetefeld != bild.rect()) {
        // In logical pixels; the painter scales both by the image's ratio.
        maler_.translate(feld_.topLeft());
        maler_.setClipRect(QRect(QPoint(0, 0), feld_.size()));
    }
    maler_.setFont(schrift_);
    pinselfarbe_ = weiss;
    maler_.setBrush(farbe(pinselfarbe_));
    if (verhaeltnis_ > 1 && maler_.isActive() && !feld_.isEmpty()) {
        if (wortformat(bild.format()) && bild.rect().contains(geraetefeld)) {
            bildbits_ = bild.bits();
            bildzeile_ = bild.bytesPerLine();
        }
        if (raster_.size() != feld_.size()) {
            raster_ = QImage(feld_.size(), bildformat);
        }
        raster_.fill(leer);
        rastermaler_.begin(&raster_);
        rastermaler_.setRenderHint(QPainter::Antialiasing, false);
        rastermaler_.setBrush(QColor::fromRgb(pinselmarke));
    }
    stiftanwenden();
    position_ = QPoint(0, 0);
}

void QtZeichenflaeche::beende()
{
    if (rastermaler_.isActive()) {
        rastermaler_.end();
    }
    if (maler_.isActive()) {
        maler_.end();
    }
    bild_ = nullptr;
    bildbits_ = nullptr;
    verhaeltnis_ = 1;
}

bool QtZeichenflaeche::aktiv() const { return maler_.isActive(); }

int QtZeichenflaeche::breite() const { return feld_.width(); }
int QtZeichenflaeche::hoehe() const { return feld_.height(); }

QPainter& QtZeichenflaeche::strichmaler() { return verhaeltnis_ > 1 ? rastermaler_ : maler_; }

QRgb QtZeichenflaeche::pixel(QPoint p) const
{
    return verhaeltnis_ > 1 ? raster_.pixel(p) : bild_->pixel(p + feld_.topLeft());
}

QRgb QtZeichenflaeche::stiftwert() const { return verhaeltnis_ > 1 ? stiftmarke : farbe(stiftfarbe_).rgba(); }

void QtZeichenflaeche::stiftanwenden()
{
    QPainter& maler = strichmaler();
    if (!maler.isActive()) {
        return;
    }
    const QColor wert = QColor::fromRgba(stiftwert());
    if (stiftbreite_ <= 1) {
        // Qt's thin-line stroker: exactly one pixel per step along the major axis, the end
        // with the larger coordinate left out (see strich).
        QPen stift(wert, 1);
        stift.setCosmetic(true);
        stift.setCapStyle(Qt::FlatCap);
        maler.setPen(stift);
    } else {
        QPen stift(wert, stiftbreite_);
        stift.setCapStyle(Qt::RoundCap);
        stift.setJoinStyle(Qt::RoundJoin);
        maler.setPen(stift);
    }
}

bool QtZeichenflaeche::imfeld(QPoint p) const
{
    return p.x() >= 0 && p.y() >= 0 && p.x() < feld_.width() && p.y() < feld_.height();
}

void QtZeichenflaeche::pixelsetzen(QPoint p, QRgb wert)
{
    strichmaler().fillRect(QRect(p, QSize(1, 1)), QColor::fromRgba(wert));
}

void QtZeichenflaeche::strich(QPointF von, bool vonganz, QPointF bis, bool bisganz)
{
    QPainter& maler = strichmaler();
    if (!maler.isActive()) {
        return;
    }
    strichzeichnen(maler, von, vonganz, bis, bisganz);
    if (verhaeltnis_ > 1) {
        uebertragen(QRectF(von, bis).normalized());
    }
}

void QtZeichenflaeche::strichzeichnen(QPainter& maler, QPointF von, bool vonganz, QPointF bis, bool bisganz)
{
    if (stiftbreite_ > 1) {
        maler.drawLine(QLineF(von, bis));
        return;
    }
    if (von == bis) {
        return; // start pixel and end pixel are one: nothing to cover (Qt would draw a point)
    }
    // Qt draws a thin line from its end with the smaller coordinate along the major axis,
    // covering that end's pixel and not the other's. For a line that runs the other way the
    // start pixel must be added and the end pixel given back its colour. Near 45 degrees with
    // cut (fractional) ends Qt may pick the other axis, so both corrections are made; each is
    // harmless where Qt already did the right thing.
    const double dx = bis.x() - von.x();
    const double dy = bis.y() - von.y();
    const bool steil = std::abs(dx) < std::abs(dy);
    const bool rueckwaerts = steil ? dy < 0 : dx < 0;
    const bool unsicher = !(vonganz && bisganz) && std::abs(std::abs(dx) - std::abs(dy)) < 1.0;
    if (!rueckwaerts && !unsicher) {
        maler.drawLine(QLineF(von, bis));
        return;
    }
    const QPoint anfang = von.toPoint();
    const QPoint ende = bis.toPoint();
    std::optional<QRgb> endevorher;
    if (bisganz && imfeld(ende)) {
        endevorher = pixel(ende);
    }
    maler.drawLine(QLineF(von, bis));
    if (endevorher) {
        pixelsetzen(ende, *endevorher);
    }
    if (vonganz && imfeld(anfang)) {
        pixelsetzen(anfang, stiftwert());
    }
}

void QtZeichenflaeche::uebertragen(QRectF bereich)
{
    // The box of the step, widened by the pen's half width and a margin for Qt's rounding,
    // held to the raster before it becomes whole numbers.
    const double rand = stiftbreite_ / 2.0 + 2.0;
    const int links =
        static_cast<int>(std::clamp(std::floor(bereich.left() - rand), 0.0, double(raster_.width())));
    const int rechts =
        static_cast<int>(std::clamp(std::ceil(bereich.right() + rand), 0.0, double(raster_.width())));
    const int oben = static_cast<int>(std::clamp(std::floor(bereich.top() - rand), 0.0, double(raster_.height())));
    const int unten =
        static_cast<int>(std::clamp(std::ceil(bereich.bottom() + rand), 0.0, double(raster_.height())));
    const QRgb stift = farbe(stiftfarbe_).rgba();
    const QRgb pinsel = farbe(pinselfarbe_).rgba();
    for (int y = oben; y < unten; ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(raster_.scanLine(y));
        int x = links;
        while (x < rechts) {
            const QRgb marke = zeile[x];
            if (marke == leer) {
                ++x;
                continue;
            }
            const int anfang = x;
            while (x < rechts && zeile[x] == marke) {
                zeile[x++] = leer;
            }
            bloecke(anfang, y, x - anfang, marke == pinselmarke ? pinsel : stift);
        }
    }
}

void QtZeichenflaeche::bloecke(int x, int y, int anzahl, QRgb wert)
{
    if (!bildbits_) {
        maler_.fillRect(QRect(x, y, anzahl, 1), QColor::fromRgba(wert));
        return;
    }
    const int r = verhaeltnis_;
    const qsizetype spalte = static_cast<qsizetype>(feld_.x() + x) * r;
    const qsizetype zeile = static_cast<qsizetype>(feld_.y() + y) * r;
    for (int i = 0; i < r; ++i) {
        QRgb* anfang = reinterpret_cast<QRgb*>(bildbits_ + (zeile + i) * bildzeile_) + spalte;
        std::fill_n(anfang, static_cast<qsizetype>(anzahl) * r, wert);
    }
}

void QtZeichenflaeche::rechteckfuellen(int links, int oben, int rechts, int unten)
{
    if (!maler_.isActive()) {
        return;
    }
    // Held to the field first, so that no width or height can overflow.
    const int l = std::max(links, 0);
    const int o = std::max(oben, 0);
    const int r = std::min(rechts, feld_.width());
    const int u = std::min(unten, feld_.height());
    if (r <= l || u <= o) {
        return;
    }
    maler_.fillRect(QRect(l, o, r - l, u - o), farbe(pinselfarbe_));
}

void QtZeichenflaeche::bewegenach(int x, int y) { position_ = QPoint(x, y); }

void QtZeichenflaeche::liniebis(int x, int y)
{
    const QPoint ziel(x, y);
    strich(position_, true, ziel, true);
    position_ = ziel;
}

void QtZeichenflaeche::streckezeichnen(double x1, double y1, double x2, double y2)
{
    strich(QPointF(x1, y1), ganzzahlig(x1, y1), QPointF(x2, y2), ganzzahlig(x2, y2));
    position_ = QPoint(ganz(x2), ganz(y2));
}

void QtZeichenflaeche::textaus(int x, int y, std::u16string_view text)
{
    if (!maler_.isActive()) {
        return;
    }
    const QString zeichen = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics masse = maler_.fontMetrics();
    const int weite = masse.horizontalAdvance(zeichen);
    // Opaque cells in the brush colour, then the letters in the window-text colour.
    const QRect zellen(x, y, weite, masse.height());
    maler_.fillRect(zellen, farbe(pinselfarbe_));
    maler_.setPen(farbe(schwarz));
    if (verhaeltnis_ > 1) {
        // The finer letters reach a little further than the coarse ones (a descender by half
        // a pixel); held to the cells, the text covers the same pixels at every ratio.
        maler_.save();
        maler_.setClipRect(zellen, Qt::IntersectClip);
        maler_.drawText(QPoint(x, y + masse.ascent()), zeichen);
        maler_.restore();
    } else {
        maler_.drawText(QPoint(x, y + masse.ascent()), zeichen);
    }
    stiftanwenden();
    position_ = QPoint(x + weite, y);
}

void QtZeichenflaeche::ellipse(int x1, int y1, int x2, int y2)
{
    if (!maler_.isActive()) {
        return;
    }
    const int links = std::min(x1, x2);
    const int oben = std::min(y1, y2);
    const int weite = std::max(x1, x2) - links;
    const int hoehe = std::max(y1, y2) - oben;
    if (weite < 2 || hoehe < 2) {
        return;
    }
    // Qt's outline covers the box's right and bottom edges; the box here leaves them out.
    const QRect kasten(links, oben, weite - 1, hoehe - 1);
    QPainter& maler = strichmaler();
    if (!maler.isActive()) {
        return;
    }
    maler.drawEllipse(kasten);
    if (verhaeltnis_ > 1) {
        uebertragen(QRectF(kasten));
    }
}

Farbe QtZeichenflaeche::stiftfarbe() const { return stiftfarbe_; }

void QtZeichenflaeche::setzestiftfarbe(Farbe f)
{
    stiftfarbe_ = f;
    stiftanwenden();
}

int QtZeichenflaeche::stiftbreite() const { return stiftbreite_; }

void QtZeichenflaeche::setzestiftbreite(int b)
{
    stiftbreite_ = b;
    stiftanwenden();
}

Farbe QtZeichenflaeche::pinselfarbe() const { return pinselfarbe_; }

void QtZeichenflaeche::setzepinselfarbe(Farbe f)
{
    pinselfarbe_ = f;
    if (maler_.isActive()) {
        maler_.setBrush(farbe(f));
    }
}

} // namespace plot
