#include "plattform/rollleiste.h"

#include <QKeyEvent>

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

} // namespace plattform
