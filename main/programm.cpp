// Program start: application object, main window, event loop.

#include <QApplication>

#include <memory>

#include "main/Ufunkt.h"
#include "plattform/anwendung.h"

int main(int argc, char** argv)
{
    if (!plattform::anzeigepruefen()) {
        return 1;
    }
    QApplication app(argc, argv);
    plattform::anwendungeinrichten(app);
    const auto fenster = std::make_unique<Tffunkt>();
    fenster->showMaximized();
    return QApplication::exec();
}
