#pragma once
// The program's context menus, as Qt shows them: the window model's entries in a QMenu, the
// switches as checkable actions. Which control has one, and what it holds, is the model's.
//
// When a menu is asked for (the platform's ways), for a control of the window:
// - a context menu event from the mouse (a right click; Qt sends it on the press, on Windows
//   on the release);
// - the context-menu key or Shift+F10 while the control has the focus; the menu then opens at
//   the middle of the control. Qt itself turns the key into a context menu event on some
//   platforms only (and never Shift+F10); for a control with the program's menu those events
//   are dropped, so that the key opens it once everywhere.
// A control without the program's menu keeps its own (Qt's menu of an edit field, say).

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

#include "modell/kontextmenue.h"

class QKeyEvent;
class QWidget;

namespace plattform {

class Kontextmenue : public QObject {
public:
    // `hatmenue`: whether the program has a menu for this control of `fenster`; `oeffnen` shows
    // it at the given place (global coordinates).
    Kontextmenue(QWidget* fenster, std::function<bool(QWidget*)> hatmenue,
                 std::function<void(QWidget*, QPoint)> oeffnen);
    ~Kontextmenue() override;

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    QPointer<QWidget> fenster_;
    std::function<bool(QWidget*)> hatmenue_;
    std::function<void(QWidget*, QPoint)> oeffnen_;
};

// The context-menu key, or F10 with Shift alone.
bool istkontextmenuetaste(const QKeyEvent& taste);

// Shows the entries as a menu at `ort` (global) and returns the entry chosen, or nothing when
// the menu was closed without a choice.
std::optional<modell::Menuebefehl> menuezeigen(QWidget* eltern, const std::vector<modell::Menuezeile>& zeilen,
                                               QPoint ort);

} // namespace plattform
