#include "plattform/zeichenfeld.h"

#include <QPainter>
#include <QTransform>

#include "plattform/handler.h"
#include "plattform/qtzeichenflaeche.h"

namespace plattform {

Zeichenfeld::Zeichenfeld(QWidget* eltern) : QWidget(eltern), leinwand_(std::make_unique<plot::QtZeichenflaeche>())
{
    setFocusPolicy(Qt::NoFocus);
    // Every pixel comes from the pass; nothing needs to be erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Zeichenfeld::~Zeichenfeld() = default;

namespace {

// Device pixels per logical pixel on the painter's device: the screen's ratio for the window,
// the target's when the field is rendered elsewhere (grab, render).
qreal geraeteverhaeltnis(const QPainter& maler, qreal vorgabe)
{
    const QTransform t = maler.deviceTransform();
    if (t.type() <= QTransform::TxScale && t.m11() > 0 && t.m11() == t.m22()) {
        return t.m11();
    }
    return vorgabe;
}

} // namespace

void Zeichenfeld::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    const qreal geraet = geraeteverhaeltnis(maler, devicePixelRatio());
    if (malen_) {
        // The pass at the device's own resolution, fractional ratios included.
        const double s = plot::Geraeteflaeche::gehalten(geraet);
        const QSize pixel(plot::Geraeteflaeche::geraetemass(width(), s),
                          plot::Geraeteflaeche::geraetemass(height(), s));
        if (passbild_.size() != pixel || passbild_.devicePixelRatio() != s) {
            passbild_ = QImage(pixel, plot::QtZeichenflaeche::bildformat);
            passbild_.setDevicePixelRatio(s);
        }
        verworfen_ = false;
        leinwand_->beginne(passbild_, rect());
        if (!ausfuehren(malen_, true)) {
            verworfen_ = true;
        }
        leinwand_->beende();
        if (!verworfen_) {
            std::swap(passbild_, bild_);
        }
    }

    if (bild_.isNull()) {
        maler.fillRect(rect(), Qt::white);
    } else {
        // At the picture's own ratio the image lands 1:1 on the device pixels; otherwise (a
        // picture from before the window changed screens) Qt scales it, smoothly rather than
        // in uneven blocks.
        if (bild_.devicePixelRatio() != geraet) {
            maler.setRenderHint(QPainter::SmoothPixmapTransform);
        }
        maler.drawImage(QPoint(0, 0), bild_);
    }
}

} // namespace plattform
