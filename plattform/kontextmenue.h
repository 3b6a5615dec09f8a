#pragma once
// The context menu of the plot field, as Qt shows it: the window model's entries in a QMenu,
// the switches as checkable actions.
//
// When it opens (the platform's ways of asking for a context menu, for the controls it watches):
// - a context menu event from the mouse on one of them (a right click; Qt sends it on the
//   press, on Windows on the release);
// - the context-menu key or Shift+F10 while one of them has the focus, the menu then at the
//   middle of the control. Qt itself turns the key into a context menu event on some
//   platforms only (and never Shift+F10); those events are dropped here, so the key opens the
//   menu once everywhere.
// Qt's own menu of the scroll bar never opens on a watched control: the model's menu carries
// the scroll bar's entries.

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>
#include <vector>

#include "modell/kontextmenue.h"

class QKeyEvent;
class QWidget;

namespace plattform {

class Kontextmenue : public QObject {
public:
    explicit Kontextmenue(QObject* eltern);

    // Watches `steuerelement`; `handler` runs when its menu is asked for, with the place for
    // the menu in global coordinates.
    void beioeffnen(QWidget* steuerelement, std::function<void(QPoint ort)> handler);

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    std::vector<std::pair<QWidget*, std::function<void(QPoint)>>> handler_;
};

// The context-menu key, or F10 with Shift alone.
bool istkontextmenuetaste(const QKeyEvent& taste);

// Shows the entries as a menu at `ort` (global) and returns the entry chosen, or nothing when
// the menu was closed without a choice.
std::optional<modell::Menuebefehl> menuezeigen(QWidget* eltern, const std::vector<modell::Menuezeile>& zeilen,
                                               QPoint ort);

} // namespace plattform
