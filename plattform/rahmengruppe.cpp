#include "plattform/rahmengruppe.h"

#include "plattform/geraetepunkte.h"

#include <QBrush>
#include <QEvent>
#include <QMetaObject>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QTransform>

namespace plattform {

namespace {

bool wortformat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

Rahmengruppe::Rahmengruppe(const QString& titel, QWidget* eltern) : QGroupBox(titel, eltern) { deckendpruefen(); }

std::optional<QColor> Rahmengruppe::hintergrund() const
{
    const QWidget* eltern = parentWidget();
    if (!eltern || autoFillBackground() || !eltern->autoFillBackground() ||
        eltern->testAttribute(Qt::WA_OpaquePaintEvent) || eltern->testAttribute(Qt::WA_NoSystemBackground) ||
        eltern->testAttribute(Qt::WA_StyledBackground)) {
        return std::nullopt;
    }
    const QBrush& pinsel = eltern->palette().brush(eltern->backgroundRole());
    if (pinsel.style() != Qt::SolidPattern || !pinsel.isOpaque()) {
        return std::nullopt;
    }
    return pinsel.color();
}

void Rahmengruppe::deckendpruefen()
{
    // At a fractional ratio the box's edges fall inside device pixels that the parent paints too.
    setAttribute(Qt::WA_OpaquePaintEvent, hintergrund().has_value() && ganz(devicePixelRatio()));
}

bool Rahmengruppe::event(QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::ParentChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::ScreenChangeInternal:
        deckendpruefen();
        break;
    default:
        break;
    }
    return QGroupBox::event(ereignis);
}

bool Rahmengruppe::gleich(const Merkmale& a, const Merkmale& b)
{
    const QStyleOptionGroupBox& x = a.art;
    const QStyleOptionGroupBox& y = b.art;
    return x.rect == y.rect && x.state == y.state && x.direction == y.direction && x.palette == y.palette &&
           x.palette.currentColorGroup() == y.palette.currentColorGroup() && x.fontMetrics == y.fontMetrics &&
           x.text == y.text && x.textAlignment == y.textAlignment && x.textColor == y.textColor &&
           x.subControls == y.subControls && x.activeSubControls == y.activeSubControls &&
           x.features == y.features && x.lineWidth == y.lineWidth && x.midLineWidth == y.midLineWidth &&
           a.schrift == b.schrift && a.stil == b.stil && a.grund == b.grund && a.verhaeltnis == b.verhaeltnis &&
           a.format == b.format;
}

Rahmengruppe::Merkmale Rahmengruppe::merkmale(qreal verhaeltnis, QImage::Format format, QColor grund) const
{
    Merkmale m;
    initStyleOption(&m.art);
    m.schrift = font();
    m.stil = style();
    m.grund = grund;
    m.verhaeltnis = verhaeltnis;
    m.format = format;
    return m;
}

void Rahmengruppe::bildzeichnen(qreal verhaeltnis, QImage::Format format)
{
    neuesbild_ = false;
    const std::optional<QColor> grund = hintergrund();
    if (!grund || !isVisible()) {
        return;
    }
    // Qt's own paint of the box, into a picture of the target's ratio and pixel format.
    QImage neu(static_cast<int>(width() * verhaeltnis), static_cast<int>(height() * verhaeltnis), format);
    neu.setDevicePixelRatio(verhaeltnis);
    neu.fill(*grund);
    zeichnetbild_ = true;
    render(&neu, QPoint(), QRegion(), {});
    zeichnetbild_ = false;
    bild_ = std::move(neu);
    merkmale_ = merkmale(verhaeltnis, format, *grund);
}

void Rahmengruppe::paintEvent(QPaintEvent* ereignis)
{
    const std::optional<QColor> grund = hintergrund();
    const bool deckend = testAttribute(Qt::WA_OpaquePaintEvent);
    if (zeichnetbild_ || !grund || !deckend) {
        if (deckend && !grund && !zeichnetbild_) {
            // The parent stopped filling its background without telling: it is painted again
            // beneath the box from the next paint on.
            deckendpruefen();
            update();
        }
        QGroupBox::paintEvent(ereignis);
        return;
    }

    QPainter maler(this);
    const QTransform t = maler.deviceTransform();
    const qreal s = t.m11();
    QImage::Format format = QImage::Format_Invalid;
    if (const QPaintEngine* engine = maler.paintEngine();
        engine && engine->paintDevice() && engine->paintDevice()->devType() == QInternal::Image) {
        format = static_cast<const QImage*>(engine->paintDevice())->format();
    }
    const bool passend = t.type() <= QTransform::TxScale && s > 0 && t.m22() == s && ganz(s) && ganz(t.dx()) &&
                         ganz(t.dy()) && wortformat(format);
    if (passend && !bild_.isNull() && gleich(merkmale(s, format, *grund), merkmale_)) {
        // Only the part asked for: one device pixel of the picture to one of the target.
        const QRect teil = ereignis->rect() & rect();
        maler.drawImage(teil, bild_, QRectF(teil.x() * s, teil.y() * s, teil.width() * s, teil.height() * s));
        return;
    }
    // As Qt paints it, on the parent's colour; the picture for the next paints is drawn once
    // this paint is done (a widget cannot render itself while it paints).
    maler.fillRect(rect(), *grund);
    maler.end();
    QGroupBox::paintEvent(ereignis);
    if (passend && !neuesbild_) {
        neuesbild_ = true;
        QMetaObject::invokeMethod(
            this, [this, s, format] { bildzeichnen(s, format); }, Qt::QueuedConnection);
    }
}

} // namespace plattform
