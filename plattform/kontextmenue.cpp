/*
 * Watches the events of the whole application for requests for a context menu and turns each one
 * for a control of the given window into calls of the two callbacks. The filter first sorts out
 * other events and other windows, then asks hatmenue_, and swallows the event if the control has a
 * menu. What is shown is up to oeffnen_; menuezeigen is the separate helper that runs a list of
 * entries as a modal QMenu and gives back the command picked.
 */
#include "plattform/kontextmenue.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include "plattform/handler.h"
#include "plattform/qttext.h"

namespace plattform {

Kontextmenue::Kontextmenue(QWidget* fenster, std::function<bool(QWidget*)> hatmenue,
                           std::function<void(QWidget*, QPoint)> oeffnen)
    : QObject(fenster), fenster_(fenster), hatmenue_(std::move(hatmenue)), oeffnen_(std::move(oeffnen))
{
    // On the application, because a filter on the window would see the window's own events but not
    // those sent to its child controls.
    qApp->installEventFilter(this);
}

Kontextmenue::~Kontextmenue()
{
    // qApp is null once the application object is gone, and then there is nothing to unregister
    // from.
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

bool istkontextmenuetaste(const QKeyEvent& taste)
{
    // The keypad flag says where a key sits, not what is held down. Ctrl+Shift+F10 still fails, as
    // both flags remain in mods.
    const Qt::KeyboardModifiers mods = taste.modifiers() & ~Qt::KeypadModifier;
    if (taste.key() == Qt::Key_Menu) {
        return mods == Qt::NoModifier;
    }
    return taste.key() == Qt::Key_F10 && mods == Qt::ShiftModifier;
}

bool Kontextmenue::eventFilter(QObject* empfaenger, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::ContextMenu && art != QEvent::KeyPress) {
        return QObject::eventFilter(empfaenger, ereignis);
    }
    auto* steuerelement = qobject_cast<QWidget*>(empfaenger);
    // fenster_ turns null when the window is destroyed. Dialogs and open menus are windows of
    // their own, so their events pass through untouched.
    if (!steuerelement || !fenster_ || steuerelement->window() != fenster_) {
        return QObject::eventFilter(empfaenger, ereignis);
    }
    bool genommen = false;
    ausfuehren([&] {
        if (art == QEvent::ContextMenu) {
            auto* menueereignis = static_cast<QContextMenuEvent*>(ereignis);
            if (!hatmenue_(steuerelement)) {
                return;
            }
            // The key opens the menu through its key press.
            if (menueereignis->reason() != QContextMenuEvent::Keyboard) {
                oeffnen_(steuerelement, menueereignis->globalPos());
            }
            genommen = true;
        } else if (istkontextmenuetaste(*static_cast<QKeyEvent*>(ereignis)) && steuerelement->hasFocus() &&
                   hatmenue_(steuerelement)) {
            // Qt offers a key press the control ignores to its parents, and each offer comes
            // through this filter; the focus test keeps a parent from opening its menu for a
            // child's key.
            genommen = true;
            oeffnen_(steuerelement, steuerelement->mapToGlobal(steuerelement->rect().center()));
        }
    });
    if (genommen) {
        // Accepting as well as returning true keeps Qt from passing the event on to the parent
        // widget.
        ereignis->accept();
        return true;
    }
    return QObject::eventFilter(empfaenger, ereignis);
}

std::optional<modell::Menuebefehl> menuezeigen(QWidget* eltern, const std::vector<modell::Menuezeile>& zeilen,
                                               QPoint ort)
{
    QPointer<QMenu> menue = new QMenu(eltern);
    for (const modell::Menuezeile& zeile : zeilen) {
        if (zeile.befehl == modell::Menuebefehl::trenner) {
            menue->addSeparator();
            continue;
        }
        QAction* eintrag = menue->addAction(qtext(zeile.text));
        // The command travels in the action itself, so two entries with the same text still give
        // different results.
        eintrag->setData(static_cast<int>(zeile.befehl));
        if (zeile.schalter) {
            eintrag->setCheckable(true);
            eintrag->setChecked(zeile.an);
        }
    }
    QAction* gewaehlt = menue->exec(ort);
    std::optional<modell::Menuebefehl> befehl;
    if (gewaehlt) {
        // The action belongs to the menu, so its command is read before the menu is deleted.
        befehl = static_cast<modell::Menuebefehl>(gewaehlt->data().toInt());
    }
    delete menue; // the menu may have gone with its parent while it was open
    return befehl;
}

} // namespace plattform
