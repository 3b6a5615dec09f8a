#include "plattform/tastatur.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "plattform/handler.h"
#include "plattform/meldungen.h"

namespace plattform {

Tastatur::Tastatur(QWidget* fenster) : QObject(fenster), fenster_(fenster) { qApp->installEventFilter(this); }

Tastatur::~Tastatur()
{
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

void Tastatur::beiverlassen(QWidget* steuerelement, std::function<void()> handler)
{
    verlassen_[steuerelement] = std::move(handler);
}

bool Tastatur::gehoertzumfenster(QObject* objekt) const
{
    auto* widget = qobject_cast<QWidget*>(objekt);
    return widget && fenster_ && widget->window() == fenster_;
}

void Tastatur::fokusweiter(bool vorwaerts)
{
    if (!reihenfolge_) {
        return;
    }
    std::vector<QWidget*> kette = reihenfolge_();
    std::erase_if(kette, [](QWidget* w) { return !w || !w->isVisible() || !w->isEnabled(); });
    if (kette.empty()) {
        return;
    }
    const auto jetzt = std::find(kette.begin(), kette.end(), QApplication::focusWidget());
    std::size_t ziel = 0;
    if (jetzt == kette.end()) {
        // No control has the focus: Tab starts again at the first one.
        ziel = vorwaerts ? 0 : kette.size() - 1;
    } else {
        const auto stelle = static_cast<std::size_t>(jetzt - kette.begin());
        ziel = vorwaerts ? (stelle + 1) % kette.size() : (stelle + kette.size() - 1) % kette.size();
    }
    kette[ziel]->setFocus(vorwaerts ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool Tastatur::tasteneingabe(QWidget* empfaenger, QEvent* ereignis)
{
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    const Qt::KeyboardModifiers mods = taste->modifiers() & ~Qt::KeypadModifier;

    if ((taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab) &&
        !(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        fokusweiter(taste->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        return true;
    }

    if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        if (qobject_cast<QPlainTextEdit*>(empfaenger)) {
            return false; // new line
        }
        if (auto* knopf = qobject_cast<QPushButton*>(empfaenger)) {
            knopf->click();
            return true;
        }
        if (standardknopf_ && standardknopf_->isVisible() && standardknopf_->isEnabled()) {
            standardknopf_->click();
            return true;
        }
    }
    return false;
}

void Tastatur::fokusverlust(QWidget* verlierer, QEvent* ereignis)
{
    const auto it = verlassen_.find(verlierer);
    if (it == verlassen_.end()) {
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

    const long vorher = modalzaehler();
    ausfuehren(it->second);
    if (modalzaehler() == vorher) {
        return;
    }
    // A message was shown: the move is dropped. The focus goes back, so that the new control
    // never hears of it, and the click that started the move does not act.
    verlierer->setFocus(Qt::OtherFocusReason);
    if (grund == Qt::MouseFocusReason) {
        klickverwerfen_ = true;
        QTimer::singleShot(0, this, [this] { klickverwerfen_ = false; });
    }
}

bool Tastatur::eventFilter(QObject* empfaenger, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::KeyPress:
        if (gehoertzumfenster(empfaenger)) {
            return tasteneingabe(static_cast<QWidget*>(empfaenger), ereignis);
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
