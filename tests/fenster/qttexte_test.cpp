// The texts that Qt itself supplies are German whatever the locale: the context menus of the
// edit fields and the memos, with German key names in their shortcuts. The scroll bar shows
// the program's menu, whose own texts are German anyway.
// CTest runs this group a second time under English and C locales.

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "gemeinsam/fenstertest.h"

namespace {

using QtTexte = Fenstertest;

struct Eintrag {
    QString name;    // the text before the tab; empty for a separator
    QString kuerzel; // the shortcut shown after the tab, if any
};

// Opens the control's context menu as a right click would and reads its entries. Edit fields
// pop their menu up and return, the scroll bar runs its menu modally: a timer reads either.
std::vector<Eintrag> kontextmenue(QWidget* ziel)
{
    std::vector<Eintrag> eintraege;
    bool gelesen = false;
    QTimer leser;
    leser.setInterval(10);
    QObject::connect(&leser, &QTimer::timeout, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue || gelesen) {
            return;
        }
        for (const QAction* aktion : menue->actions()) {
            const QStringList teile = aktion->text().split(QLatin1Char('\t'));
            eintraege.push_back({teile.value(0), teile.value(1)});
        }
        gelesen = true;
        menue->close();
    });
    leser.start();
    const QPoint ort(5, 5);
    QContextMenuEvent klick(QContextMenuEvent::Mouse, ort, ziel->mapToGlobal(ort));
    QApplication::sendEvent(ziel, &klick);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gelesen; }, 2000)) << "kein Kontextmenü";
    return eintraege;
}

const QStringList bearbeiten = {"&Rückgängig", "Wieder&herstellen", "", "&Ausschneiden",  "&Kopieren",
                                "Einf&ügen",   "Löschen",           "", "Alles auswählen"};

TEST_F(QtTexte, KontextmenuesSindDeutsch)
{
    fenster->anleitung(nullptr);
    fenster->Info1Click(nullptr);
    struct Fall {
        const char* name;
        QWidget* ziel;
        QStringList eintraege;
    };
    const Fall faelle[] = {
        {"eka", fenster->eka, bearbeiten},
        {"etdx", fenster->etdx, bearbeiten},
        {"Memo1", fenster->Memo1->viewport(), bearbeiten},
        {"Memo3", fenster->Memo3->viewport(), bearbeiten},
        {"sbpos",
         fenster->sbpos,
         {"Bild kopieren", "Bild als PNG speichern \u2026", "Bild als SVG speichern \u2026",
          "Wertetabelle kopieren", "", "Tangente zeigen", "Ableitung f\u2032 zeigen", "Steigungsdreieck zeigen",
          "Wertetabelle zeigen", "", "Linker Rand", "Rechter Rand", "", "Eine Seite nach links",
          "Eine Seite nach rechts", "", "Nach links scrollen", "Nach rechts scrollen"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::vector<Eintrag> eintraege = kontextmenue(fall.ziel);
        QStringList namen;
        for (const Eintrag& e : eintraege) {
            namen.push_back(e.name);
            // Key names are Qt's texts too: "Strg", not "Ctrl".
            if (!e.kuerzel.isEmpty()) {
                EXPECT_TRUE(e.kuerzel.startsWith("Strg+")) << e.kuerzel.toStdString();
            }
        }
        EXPECT_EQ(namen, fall.eintraege);
    }
}

} // namespace
