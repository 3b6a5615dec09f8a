#include "plattform/steuerelemente.h"

#include <QApplication>
#include <QWidget>

namespace plattform {

void verbergen(QWidget* steuerelement)
{
    QWidget* fokus = QApplication::focusWidget();
    if (fokus && (fokus == steuerelement || steuerelement->isAncestorOf(fokus))) {
        fokus->clearFocus();
    }
    steuerelement->hide();
}

void doppelpufferung(QWidget* fenster, bool an)
{
    // Qt's backing store already paints off screen unless a widget paints on screen directly.
    fenster->setAttribute(Qt::WA_PaintOnScreen, !an);
}

} // namespace plattform
