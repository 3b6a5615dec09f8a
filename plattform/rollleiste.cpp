#include "plattform/rollleiste.h"

#include <QKeyEvent>

namespace plattform {

Rollleiste::Rollleiste(QWidget* eltern) : QScrollBar(Qt::Horizontal, eltern) { setFocusPolicy(Qt::StrongFocus); }

void Rollleiste::keyPressEvent(QKeyEvent* ereignis)
{
    SliderAction aktion = SliderNoAction;
    switch (ereignis->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        aktion = SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        aktion = SliderSingleStepSub;
        break;
    case Qt::Key_PageDown:
        aktion = SliderPageStepAdd;
        break;
    case Qt::Key_PageUp:
        aktion = SliderPageStepSub;
        break;
    case Qt::Key_Home:
        aktion = SliderToMinimum;
        break;
    case Qt::Key_End:
        aktion = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(ereignis);
        return;
    }
    triggerAction(aktion);
    ereignis->accept();
}

} // namespace plattform
