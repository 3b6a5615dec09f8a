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

} // namespace plattform
