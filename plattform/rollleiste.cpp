#include "plattform/rollleiste.h"

#include "plattform/geraetepunkte.h"
#include "plattform/klassikstil.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>

#include <optional>

#include "modell/rollleiste.h"

namespace plattform {

Leiste::Leiste(Qt::Orientation richtung, QWidget* eltern) : QScrollBar(richtung, eltern) {}

Rollleiste::Rollleiste(QWidget* eltern) : Leiste(Qt::Horizontal, eltern)
{
    setFocusPolicy(Qt::StrongFocus);
    setRange(modell::kleinsteposition, modell::groessteposition);
    setSingleStep(modell::kleinschritt);
    setPageStep(modell::grossschritt);
}

void Rollleiste::keyPressEvent(QKeyEvent* ereignis)
{
    std::optional<modell::Rolltaste> taste;
    switch (ereignis->key()) {
    case Qt::Key_Right:
        taste = modell::Rolltaste::rechts;
        break;
    case Qt::Key_Down:
        taste = modell::Rolltaste::runter;
        break;
    case Qt::Key_Left:
        taste = modell::Rolltaste::links;
        break;
    case Qt::Key_Up:
        taste = modell::Rolltaste::hoch;
        break;
    case Qt::Key_PageDown:
        taste = modell::Rolltaste::bildrunter;
        break;
    case Qt::Key_PageUp:
        taste = modell::Rolltaste::bildhoch;
        break;
    case Qt::Key_Home:
        taste = modell::Rolltaste::pos1;
        break;
    case Qt::Key_End:
        taste = modell::Rolltaste::ende;
        break;
    default:
        break;
    }
    if (!taste) {
        QScrollBar::keyPressEvent(ereignis);
        return;
    }
    setValue(modell::neueposition(modell::rollaktion(*taste), value()));
    ereignis->accept();
}

QRect Leiste::daumen() const
{
    QStyleOptionSlider art;
    initStyleOption(&art);
    return style()->subControlRect(QStyle::CC_ScrollBar, &art, QStyle::SC_ScrollBarSlider, this);
}

bool Leiste::daumenallein() const
{
    // The classic style draws the track the same for every value and the thumb within its
    // rect. Others need not: Fusion shades the track by the thumb's place, a style sheet may
    // draw anything, a bar that fades in and out is drawn anew as a whole.
    // At a ratio that is not whole the thumb's edges fall inside device pixels that the parts
    // beside it share; there this paint showed a device column at the thumb's edge otherwise
    // than Qt's own paint of the bar.
    return klassisch(style()) && !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this) &&
           ganz(devicePixelRatio());
}

void Leiste::sliderChange(SliderChange aenderung)
{
    const QRect neu = daumen();
    // A style may draw an arrow greyed at an end of the range.
    const auto amende = [this](int w) { return w == minimum() || w == maximum(); };
    if (aenderung != SliderValueChange || amende(value()) || amende(wert_) || isSliderDown() || !daumenallein()) {
        QScrollBar::sliderChange(aenderung); // the whole bar
    } else if (neu != daumen_) {
        update(QRegion(daumen_) + neu);
    }
    daumen_ = neu;
    wert_ = value();
}

bool Leiste::bilderbereit(const QStyleOptionSlider& art)
{
    const qreal r = devicePixelRatio();
    if (!isEnabled() || art.palette.button().style() != Qt::SolidPattern) {
        return false;
    }
    const QRect daumenlage = style()->subControlRect(QStyle::CC_ScrollBar, &art, QStyle::SC_ScrollBarSlider, this);
    // Qt draws the parts with neither pressed nor hovered; the focus shows only on the thumb,
    // which Qt then draws itself.
    const QStyle::State zustand =
        art.state & ~(QStyle::State_Sunken | QStyle::State_MouseOver | QStyle::State_HasFocus);
    const Bildart neu{style(), art.rect, QRect(QPoint(), daumenlage.size()), art.palette, zustand, r};
    if (neu == bildart_ && !bahn_.isNull()) {
        return true;
    }
    bildart_ = neu;
    const auto bild = [r](QSize groesse) {
        QImage b(groesse * r, QImage::Format_RGB32); // opaque: painting it is a copy
        b.setDevicePixelRatio(r);
        b.fill(Qt::black);
        return b;
    };
    QStyleOptionSlider teil = art;
    teil.state = zustand;
    bahn_ = bild(size());
    {
        QPainter maler(&bahn_);
        teil.rect = style()->subControlRect(QStyle::CC_ScrollBar, &art, QStyle::SC_ScrollBarGroove, this);
        style()->drawControl(QStyle::CE_ScrollBarAddPage, &teil, &maler, this);
    }
    // The thumb as Qt draws it among the parts, moved to the picture's corner. (With the focus
    // Qt draws a dotted frame on it whose dots do not move with it: then Qt draws the thumb.)
    daumenbild_ = bild(daumenlage.size());
    {
        QPainter maler(&daumenbild_);
        maler.translate(-daumenlage.topLeft());
        QStyleOptionSlider nurdaumen = art;
        nurdaumen.state = zustand;
        nurdaumen.subControls = QStyle::SC_ScrollBarSlider;
        style()->drawComplexControl(QStyle::CC_ScrollBar, &nurdaumen, &maler, this);
    }
    return true;
}

void Leiste::paintEvent(QPaintEvent* ereignis)
{
    if (!ganz(devicePixelRatio())) {
        // Qt's bar tells Qt that it paints all of its rect, so Qt paints nothing beneath it; yet
        // at some ratios that are not whole (1.25) the classic style leaves one device column
        // at the thumb's edge unpainted, which then keeps what was shown there before. What
        // lies beneath the bar first, then.
        const QWidget* eltern = parentWidget();
        QPainter(this).fillRect(ereignis->rect(), eltern ? eltern->palette().brush(eltern->backgroundRole())
                                                         : palette().brush(QPalette::Window));
    }
    // Without the mouse on it nothing of the bar is pressed or hovered, and the parts outside
    // the clip need not be drawn: the arrows cost most and are clipped away on every step.
    if (underMouse() || QGuiApplication::mouseButtons() != Qt::NoButton || !daumenallein()) {
        QScrollBar::paintEvent(ereignis);
    } else {
        QPainter maler(this);
        QStyleOptionSlider art;
        initStyleOption(&art);
        art.activeSubControls = QStyle::SC_None;
        art.subControls = QStyle::SC_ScrollBarGroove; // the ground beneath all other parts
        const QRect bereich = ereignis->rect();
        const bool bilder = bilderbereit(art);
        const qreal r = devicePixelRatio();
        // Drawn after Qt's parts: the track's pages and the thumb from the pictures.
        QRect seiten[2];
        QRect daumenlage;
        int n = 0;
        for (const QStyle::SubControl teil :
             {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddPage,
              QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarFirst, QStyle::SC_ScrollBarLast,
              QStyle::SC_ScrollBarSlider}) {
            const QRect lage = style()->subControlRect(QStyle::CC_ScrollBar, &art, teil, this);
            if (!lage.intersects(bereich)) {
                continue;
            }
            if (bilder && (teil == QStyle::SC_ScrollBarAddPage || teil == QStyle::SC_ScrollBarSubPage)) {
                seiten[n++] = lage;
            } else if (bilder && teil == QStyle::SC_ScrollBarSlider && !(art.state & QStyle::State_HasFocus)) {
                daumenlage = lage;
            } else {
                art.subControls |= teil;
            }
        }
        if (!bilder || art.subControls != QStyle::SC_ScrollBarGroove) {
            style()->drawComplexControl(QStyle::CC_ScrollBar, &art, &maler, this);
        }
        for (int i = 0; i < n; ++i) {
            const QRect& s = seiten[i];
            maler.drawImage(s, bahn_, QRect(s.topLeft() * r, s.size() * r));
        }
        if (daumenlage.isValid()) {
            maler.drawImage(daumenlage.topLeft(), daumenbild_);
        }
    }
    daumen_ = daumen();
    wert_ = value();
}

} // namespace plattform
