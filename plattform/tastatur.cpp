#include "plattform/tastatur.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "plattform/handler.h"

namespace plattform {

Tastatur::Tastatur(QWidget* fenster) : QObject(fenster), fenster_(fenster) { qApp->installEventFilter(this); }

Tastatur::~Tastatur()
{
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

void Tastatur::beiverlassen(QWidget* steuerelement, std::function<void(QWidget*, Qt::FocusReason)> handler)
{
    verlassen_[steuerelement] = std::move(handler);
}

bool Tastatur::gehoertzumfenster(QObject* objekt) const
{
    auto* widget = qobject_cast<QWidget*>(objekt);
    return widget && fenster_ && widget->window() == fenster_;
}

void Tastatur::klickverwerfen()
{
    klickverwerfen_ = true;
    // Only the click under way: one that Qt has already delivered leaves nothing to drop.
    QTimer::singleShot(0, this, [this] { klickverwerfen_ = false; });
}

void Tastatur::fokussetzen(QWidget* ziel, Qt::FocusReason grund)
{
    const bool vorher = selbstbewegt_;
    selbstbewegt_ = true;
    if (ziel) {
        ziel->setFocus(grund);
    } else if (QWidget* fokus = QApplication::focusWidget(); fokus && gehoertzumfenster(fokus)) {
        fokus->clearFocus();
    }
    selbstbewegt_ = vorher;
}

void Tastatur::fokusverlust(QWidget* verlierer, QEvent* ereignis)
{
    const auto it = verlassen_.find(verlierer);
    if (it == verlassen_.end() || selbstbewegt_) {
        return;
    }
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
    if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason || grund == Qt::MenuBarFocusReason) {
        return; // switching windows or opening a menu is no move between controls
    }
    QWidget* neu = QApplication::focusWidget();
    if (!neu || neu == verlierer || !gehoertzumfenster(neu)) {
        return;
    }
    const auto handler = it->second;
    ausfuehren([&] { handler(neu, grund); });
}

bool Tastatur::eventFilter(QObject* empfaenger, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::KeyPress:
        if (taste_ && gehoertzumfenster(empfaenger)) {
            bool genommen = false;
            ausfuehren(
                [&] { genommen = taste_(static_cast<QWidget*>(empfaenger), *static_cast<QKeyEvent*>(ereignis)); });
            return genommen;
        }
        break;
    case QEvent::FocusOut:
        if (gehoertzumfenster(empfaenger)) {
            fokusverlust(static_cast<QWidget*>(empfaenger), ereignis);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (klickverwerfen_ && qobject_cast<QWidget*>(empfaenger)) {
            klickverwerfen_ = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(empfaenger, ereignis);
}

} // namespace plattform
