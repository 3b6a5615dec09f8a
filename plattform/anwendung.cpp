#include "plattform/anwendung.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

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

void anwendungeinrichten(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setFont(fensterschrift());
}

} // namespace plattform
