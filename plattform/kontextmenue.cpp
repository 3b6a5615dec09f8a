#include "plattform/kontextmenue.h"

#include <algorithm>

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include "plattform/handler.h"
#include "plattform/qttext.h"

namespace plattform {

Kontextmenue::Kontextmenue(QObject* eltern) : QObject(eltern) {}

void Kontextmenue::beioeffnen(QWidget* steuerelement, std::function<void(QPoint)> handler)
{
    handler_.emplace_back(steuerelement, std::move(handler));
    steuerelement->installEventFilter(this);
}

bool istkontextmenuetaste(const QKeyEvent& taste)
{
    const Qt::KeyboardModifiers mods = taste.modifiers() & ~Qt::KeypadModifier;
    if (taste.key() == Qt::Key_Menu) {
        return mods == Qt::NoModifier;
    }
    return taste.key() == Qt::Key_F10 && mods == Qt::ShiftModifier;
}

bool Kontextmenue::eventFilter(QObject* empfaenger, QEvent* ereignis)
{
    const auto it = std::find_if(handler_.begin(), handler_.end(),
                                 [empfaenger](const auto& eintrag) { return eintrag.first == empfaenger; });
    if (it == handler_.end()) {
        return QObject::eventFilter(empfaenger, ereignis);
    }
    QWidget* steuerelement = it->first;
    std::function<void(QPoint)> handler = it->second;
    switch (ereignis->type()) {
    case QEvent::ContextMenu: {
        auto* menueereignis = static_cast<QContextMenuEvent*>(ereignis);
        if (menueereignis->reason() != QContextMenuEvent::Keyboard) {
            const QPoint ort = menueereignis->globalPos();
            ausfuehren([&] { handler(ort); });
        }
        // The key opens the menu through its key press.
        menueereignis->accept();
        return true;
    }
    case QEvent::KeyPress:
        if (steuerelement->hasFocus() && istkontextmenuetaste(*static_cast<QKeyEvent*>(ereignis))) {
            const QPoint ort = steuerelement->mapToGlobal(steuerelement->rect().center());
            ausfuehren([&] { handler(ort); });
            ereignis->accept();
            return true;
        }
        break;
    default:
        break;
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
        eintrag->setData(static_cast<int>(zeile.befehl));
        if (zeile.schalter) {
            eintrag->setCheckable(true);
            eintrag->setChecked(zeile.an);
        }
    }
    QAction* gewaehlt = menue->exec(ort);
    std::optional<modell::Menuebefehl> befehl;
    if (gewaehlt) {
        befehl = static_cast<modell::Menuebefehl>(gewaehlt->data().toInt());
    }
    delete menue; // the menu may have gone with its parent while it was open
    return befehl;
}

} // namespace plattform
