#include "plattform/anwendung.h"

#include "plattform/klassikstil.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyle>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace plattform {

QFont fensterschrift()
{
    // Liberation Sans has the widths of the classic Windows sans-serif faces, so the designed
    // positions keep their texts unclipped; the set-up installs it on every machine.
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(11);
    schrift.setWeight(QFont::Normal);
    schrift.setStyle(QFont::StyleNormal);
    // Each character at its own advance, without kerning or ligatures, as the Windows edition's
    // controls set their texts: the digits of a number keep their equal widths. Qt still shapes
    // the scripts that cannot do without it. The window's texts need no shaper then, which
    // spares its memory (its code, and each face's tables copied for it).
    schrift.setStyleStrategy(QFont::PreferNoShaping);
    return schrift;
}

QFont beschriftungsschrift()
{
    QFont schrift = fensterschrift();
    schrift.setStyleStrategy(QFont::StyleStrategy(schrift.styleStrategy() | QFont::NoAntialias));
    return schrift;
}

bool anzeigepruefen()
{
    const auto gesetzt = [](const char* name) {
        const char* wert = std::getenv(name);
        return wert && *wert;
    };
    if (gesetzt("QT_QPA_PLATFORM") || gesetzt("DISPLAY") || gesetzt("WAYLAND_DISPLAY")) {
        return true;
    }
    std::fputs("Ableitung: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt); "
               "ohne Bildschirm zum Beispiel so starten: xvfb-run -a ./Ableitung\n",
               stderr);
    return false;
}

namespace {

// Qt's own German translation, whatever the locale: the texts Qt supplies (the context menus of
// edit fields, memos and the scroll bar, key names) are German like the rest of the program.
// The file is named outright rather than chosen by the locale for that reason.
void qtuebersetzungladen(QApplication& app)
{
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* uebersetzung = new QTranslator(&app);
    if (!uebersetzung->load(QStringLiteral("qtbase_de"), ordner) ||
        !QApplication::installTranslator(uebersetzung)) {
        delete uebersetzung;
        std::fprintf(stderr,
                     "Ableitung: Qt-Übersetzung qtbase_de.qm fehlt in %s; Qt-eigene Texte bleiben englisch\n",
                     qPrintable(ordner));
    }
}

} // namespace

void anwendungeinrichten(QApplication& app)
{
    qtuebersetzungladen(app);
    // The classic style draws group boxes with their caption on the frame, as the layout was
    // designed for.
    app.setStyle(new Klassikstil);
    // The slope field is disabled but must stay readable: a darker grey than the style's.
    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(109, 109, 109));
    app.setPalette(palette);
    app.setFont(fensterschrift());
    app.setWindowIcon(QIcon(QStringLiteral(":/ableitung/ableitung.xpm")));
}

} // namespace plattform
