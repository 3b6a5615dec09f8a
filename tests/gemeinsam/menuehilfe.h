#pragma once
// Drives a context menu that runs modally: `oeffnen` opens it (a right click, a key) and
// returns only once it has closed; meanwhile a timer finds the menu when it shows, notes its
// entries and hands it to `waehlen`, which picks an entry (by mouse or keys) or closes it.
// Header only, for the window tests and the comparison run alike.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace testhilfen {

struct Menuebild {
    bool gezeigt = false;
    QStringList texte;    // every entry, "" for a separator
    QStringList an;       // the checked entries
    QStringList pruefbar; // the checkable entries
};

inline Menuebild immenue(const std::function<void()>& oeffnen, const std::function<void(QMenu&)>& waehlen)
{
    Menuebild bild;
    QTimer sucher;
    sucher.setInterval(5);
    int versuche = 0;
    QObject::connect(&sucher, &QTimer::timeout, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue || !menue->isVisible()) {
            if (++versuche > 400) {
                sucher.stop(); // no menu within two seconds
            }
            return;
        }
        sucher.stop();
        bild.gezeigt = true;
        for (const QAction* aktion : menue->actions()) {
            bild.texte.push_back(aktion->isSeparator() ? QString() : aktion->text());
            if (aktion->isCheckable()) {
                bild.pruefbar.push_back(aktion->text());
                if (aktion->isChecked()) {
                    bild.an.push_back(aktion->text());
                }
            }
        }
        waehlen(*menue);
    });
    sucher.start();
    oeffnen();
    sucher.stop();
    return bild;
}

// The entry with this text, clicked with the mouse.
inline void klickeeintrag(QMenu& menue, const QString& text)
{
    for (QAction* aktion : menue.actions()) {
        if (aktion->text() == text) {
            QTest::mouseClick(&menue, Qt::LeftButton, Qt::NoModifier, menue.actionGeometry(aktion).center());
            return;
        }
    }
    menue.close();
}

// The entry with this text, reached with the arrow keys from the top and chosen with Enter.
inline void tasteeintrag(QMenu& menue, const QString& text)
{
    int schritte = 0;
    for (const QAction* aktion : menue.actions()) {
        if (aktion->isSeparator()) {
            continue;
        }
        ++schritte;
        if (aktion->text() == text) {
            for (int i = 0; i < schritte; ++i) {
                QTest::keyClick(&menue, Qt::Key_Down);
            }
            QTest::keyClick(&menue, Qt::Key_Return);
            return;
        }
    }
    QTest::keyClick(&menue, Qt::Key_Escape);
}

} // namespace testhilfen
