#include "plattform/anwendung.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>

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

void anwendungeinrichten(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setFont(fensterschrift());
    app.setWindowIcon(QIcon(QStringLiteral(":/ableitung/ableitung.xpm")));
}

} // namespace plattform
