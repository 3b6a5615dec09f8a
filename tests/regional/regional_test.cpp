// The decimal symbol comes from the user's regional settings at start. CTest runs this program
// under several locales, each time naming the symbol that locale must give.

#include <QApplication>
#include <QLineEdit>

#include <cstdio>
#include <cstring>

#include "main/Ufunkt.h"
#include "plattform/anwendung.h"
#include "plattform/regionaleinstellungen.h"
#include "tables/wertetabellen.h"

int main(int argc, char** argv)
{
    if (argc != 2 || std::strlen(argv[1]) != 1) {
        std::fprintf(stderr, "Aufruf: regionaltest ERWARTETES_ZEICHEN\n");
        return 2;
    }
    QApplication app(argc, argv);
    plattform::anwendungeinrichten(app);
    const char16_t erwartet = static_cast<char16_t>(argv[1][0]);
    int fehler = 0;
    if (plattform::dezimaltrenner() != erwartet) {
        std::fprintf(stderr, "Trenner %c statt %c\n", static_cast<char>(plattform::dezimaltrenner()), argv[1][0]);
        ++fehler;
    }
    Tffunkt fenster;
    const QString soll = QStringLiteral("0") + QChar(erwartet) + QStringLiteral("01");
    if (fenster.efdx->text() != soll) {
        std::fprintf(stderr, "efdx zeigt %s\n", qPrintable(fenster.efdx->text()));
        ++fehler;
    }
    fenster.neuewtabelle(nullptr);
    if (fwerte[600] != 13.0 || !fenster.pbzfeld) {
        std::fprintf(stderr, "Tabelle nicht gefüllt\n");
        ++fehler;
    }
    std::printf("%d passed, %d failed\n", fehler == 0 ? 1 : 0, fehler == 0 ? 0 : 1);
    return fehler == 0 ? 0 : 1;
}
