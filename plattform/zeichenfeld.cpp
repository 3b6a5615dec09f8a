#include "plattform/zeichenfeld.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <cmath>
#include <utility>

#include "plattform/handler.h"
#include "plot/geraeteflaeche.h"
#include "plot/zeichenflaeche.h"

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

bool wortformat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// The field's pixels on the painter's own image (the window's backing store, or the target of
// a render), as an image that shares them: null unless the field lies there 1:1 in whole device
// pixels, in 32-bit words, and the painter may paint all of it (nothing above it, all exposed).
QImage geraetebild(QPainter& maler, double s, QSize pixel)
{
    QPaintEngine* engine = maler.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || maler.hasClipping()) {
        return {};
    }
    QPaintDevice* geraet = engine->paintDevice();
    if (!geraet || geraet->devType() != QInternal::Image) {
        return {};
    }
    const QImage& ziel = *static_cast<QImage*>(geraet);
    const QTransform t = maler.deviceTransform();
    if (!wortformat(ziel.format()) || t.type() > QTransform::TxScale || t.m11() != s || t.m22() != s ||
        t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()) || std::abs(t.dx()) > 1e6 ||
        std::abs(t.dy()) > 1e6) {
        return {};
    }
    const QRect feld(static_cast<int>(t.dx()), static_cast<int>(t.dy()), pixel.width(), pixel.height());
    const QRegion erlaubt = engine->systemClip();
    if (feld.isEmpty() || !ziel.rect().contains(feld) ||
        (!erlaubt.isEmpty() && !(QRegion(feld) - erlaubt).isEmpty())) {
        return {};
    }
    // The same memory the painter draws into (its engine took it, detached, when it began), so
    // no detach of our own, which could copy the pixels away from under it.
    const qsizetype zeile = ziel.bytesPerLine();
    auto* anfang = const_cast<uchar*>(ziel.constBits()) + feld.y() * zeile + feld.x() * 4;
    QImage teil(anfang, feld.width(), feld.height(), zeile, ziel.format());
    teil.setDevicePixelRatio(s);
    return teil;
}

} // namespace

void Zeichenfeld::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    const double s = plot::Geraeteflaeche::gehalten(geraeteverhaeltnis(maler, devicePixelRatio()));
    const QSize pixel(plot::Geraeteflaeche::geraetemass(width(), s),
                      plot::Geraeteflaeche::geraetemass(height(), s));
    QImage bild = geraetebild(maler, s, pixel);
    const bool eigenes = bild.isNull();
    if (eigenes) {
        bild = QImage(pixel, plot::QtZeichenflaeche::bildformat);
        bild.setDevicePixelRatio(s);
    }

    plot::QtZeichenflaeche& leinwand = *leinwand_;
    bool vollstaendig = false;
    if (malen_) {
        verworfen_ = false;
        leinwand.aufzeichnen(&laufend_);
        leinwand.beginne(bild, rect());
        vollstaendig = ausfuehren(malen_, true) && !verworfen_;
        leinwand.aufzeichnen(nullptr);
    } else {
        leinwand.beginne(bild, rect());
    }
    if (vollstaendig) {
        laufend_.vollstaendig = true;
        std::swap(laufend_, letzte_);
        bildveraltet_ = true;
    } else if (letzte_.vollstaendig) {
        // Over whatever the pass had begun, the last complete picture, at this device's ratio.
        leinwand.wiederholen(letzte_);
    } else {
        const plot::Farbe pinsel = leinwand.pinselfarbe();
        leinwand.setzepinselfarbe(plot::weiss);
        leinwand.rechteckfuellen(0, 0, width(), height());
        leinwand.setzepinselfarbe(pinsel);
    }
    leinwand.beende();
    if (eigenes) {
        maler.drawImage(QPoint(0, 0), bild);
    }
}

const QImage& Zeichenfeld::bild() const
{
    if (bildveraltet_) {
        bildveraltet_ = false;
        bild_ = QImage();
        if (letzte_.vollstaendig) {
            // On a canvas of its own, so that looking leaves the field's pen and cells untouched.
            const double s = letzte_.verhaeltnis;
            QImage neu(plot::Geraeteflaeche::geraetemass(letzte_.feld.width(), s),
                       plot::Geraeteflaeche::geraetemass(letzte_.feld.height(), s),
                       plot::QtZeichenflaeche::bildformat);
            neu.setDevicePixelRatio(s);
            plot::QtZeichenflaeche flaeche;
            {
                plot::Zeichensitzung sitzung(flaeche, neu, QRect(QPoint(0, 0), letzte_.feld));
                flaeche.wiederholen(letzte_);
            }
            bild_ = std::move(neu);
        }
    }
    return bild_;
}

} // namespace plattform
