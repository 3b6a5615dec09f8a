#include "plot/qtzeichenflaeche.h"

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

void QtZeichenflaeche::beginne(QImage& bild) { beginne(bild, bild.rect()); }

void QtZeichenflaeche::beginne(QImage& bild, const QRect& feld)
{
    if (maler_.isActive()) {
        maler_.end();
    }
    bild_ = &bild;
    feld_ = feld;
    maler_.begin(&bild);
    maler_.setRenderHint(QPainter::Antialiasing, false);
    maler_.setRenderHint(QPainter::TextAntialiasing, false);
    if (feld_ != bild.rect()) {
        maler_.translate(feld_.topLeft());
        maler_.setClipRect(QRect(QPoint(0, 0), feld_.size()));
    }
    maler_.setFont(schrift_);
    pinselfarbe_ = weiss;
    maler_.setBrush(farbe(pinselfarbe_));
    stiftanwenden();
    position_ = QPoint(0, 0);
}

void QtZeichenflaeche::beende()
{
    if (maler_.isActive()) {
        maler_.end();
    }
    bild_ = nullptr;
}

bool QtZeichenflaeche::aktiv() const { return maler_.isActive(); }

int QtZeichenflaeche::breite() const { return feld_.width(); }
int QtZeichenflaeche::hoehe() const { return feld_.height(); }

void QtZeichenflaeche::stiftanwenden()
{
    if (!maler_.isActive()) {
        return;
    }
    if (stiftbreite_ <= 1) {
        // Qt's thin-line stroker: exactly one pixel per step along the major axis, the end
        // with the larger coordinate left out (see strich).
        QPen stift(farbe(stiftfarbe_), 1);
        stift.setCosmetic(true);
        stift.setCapStyle(Qt::FlatCap);
        maler_.setPen(stift);
    } else {
        QPen stift(farbe(stiftfarbe_), stiftbreite_);
        stift.setCapStyle(Qt::RoundCap);
        stift.setJoinStyle(Qt::RoundJoin);
        maler_.setPen(stift);
    }
}

bool QtZeichenflaeche::imfeld(QPoint p) const
{
    return p.x() >= 0 && p.y() >= 0 && p.x() < feld_.width() && p.y() < feld_.height();
}

void QtZeichenflaeche::pixelsetzen(QPoint p, QRgb wert)
{
    maler_.fillRect(QRect(p, QSize(1, 1)), QColor::fromRgba(wert));
}

void QtZeichenflaeche::strich(QPointF von, bool vonganz, QPointF bis, bool bisganz)
{
    if (!maler_.isActive()) {
        return;
    }
    if (stiftbreite_ > 1) {
        maler_.drawLine(QLineF(von, bis));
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
        maler_.drawLine(QLineF(von, bis));
        return;
    }
    const QPoint anfang = von.toPoint();
    const QPoint ende = bis.toPoint();
    std::optional<QRgb> endevorher;
    if (bisganz && imfeld(ende)) {
        endevorher = bild_->pixel(ende + feld_.topLeft());
    }
    maler_.drawLine(QLineF(von, bis));
    if (endevorher) {
        pixelsetzen(ende, *endevorher);
    }
    if (vonganz && imfeld(anfang)) {
        pixelsetzen(anfang, farbe(stiftfarbe_).rgba());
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
    maler_.fillRect(QRect(x, y, weite, masse.height()), farbe(pinselfarbe_));
    maler_.setPen(farbe(schwarz));
    maler_.drawText(QPoint(x, y + masse.ascent()), zeichen);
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
    maler_.drawEllipse(QRect(links, oben, weite - 1, hoehe - 1));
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
