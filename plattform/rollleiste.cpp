#include "plattform/rollleiste.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cstring>
#include <optional>

#include "modell/rollleiste.h"

namespace plattform {

Rollleiste::Rollleiste(QWidget* eltern) : QScrollBar(Qt::Horizontal, eltern)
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

QRect Rollleiste::daumen() const
{
    QStyleOptionSlider art;
    initStyleOption(&art);
    return style()->subControlRect(QStyle::CC_ScrollBar, &art, QStyle::SC_ScrollBarSlider, this);
}

bool Rollleiste::daumenallein() const
{
    // The classic style draws the track the same for every value and the thumb within its
    // rect. Others need not: Fusion shades the track by the thumb's place, a style sheet may
    // draw anything, a bar that fades in and out is drawn anew as a whole.
    return std::strcmp(style()->metaObject()->className(), "QWindowsStyle") == 0 &&
           !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this);
}

void Rollleiste::sliderChange(SliderChange aenderung)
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

void Rollleiste::paintEvent(QPaintEvent* ereignis)
{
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
        for (const QStyle::SubControl teil :
             {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddPage,
              QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarFirst, QStyle::SC_ScrollBarLast,
              QStyle::SC_ScrollBarSlider}) {
            if (style()->subControlRect(QStyle::CC_ScrollBar, &art, teil, this).intersects(bereich)) {
                art.subControls |= teil;
            }
        }
        style()->drawComplexControl(QStyle::CC_ScrollBar, &art, &maler, this);
    }
    daumen_ = daumen();
    wert_ = value();
}

} // namespace plattform
