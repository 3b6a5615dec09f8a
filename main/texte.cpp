#include "main/texte.h"

namespace texte {

QStringList hilfetext()
{
    // Leading and trailing blanks belong to the text.
    return {
        QStringLiteral("Das Programm ist fast selbsterklärend."),
        QString(),
        QStringLiteral("1.   Die Auswahlbox ermöglicht zusammen mit der Koeffizientenbox die Angabe"),
        QStringLiteral("      von verschiedenen Funktionen."),
        QStringLiteral("      Dabei ist darauf zu achten, dass das Zeichenfeld nur den Bereich von"),
        QStringLiteral("      - 3 < x < 3 und -2 < y < 2 zeigt !"),
        QString(),
        QStringLiteral("2.   Die Schrittweite, die der Erstellung der Wertetabelle der Funktion selbst "),
        QStringLiteral("      zugrunde liegt, ist unveränderlich bei 0,01 festgelegt."),
        QString(),
        QStringLiteral("3.   Die Schrittweite, die zur Erstellung der Geraden ( Tangente ) "),
        QStringLiteral("      durch 2 Punkte des Funktionsgraphen benutzt wird,"),
        QStringLiteral("      ist veränderlich und wird in pixel angegeben"),
        QStringLiteral("      d. h. die Angabe 1 bedeutet den kleinstmöglichen Abstand zweier Punkte ! "),
        QString(),
        QStringLiteral("4.   Ob die Ableitungsfunktion gleich miteingezeichnet wird, ist durch die "),
        QStringLiteral("      Auswahlbox frei wählbar."),
        QString(),
        QStringLiteral("5.   Mit dem Schieber auf der Scrollleiste läßt sich der jeweils ausgewählte "),
        QStringLiteral("      Punkt zur Geradenerstellung quer über den Bildschirm führen."),
    };
}

QStringList infotext()
{
    return {
        QStringLiteral("Dieses Programm"),
        QStringLiteral("zur Darstellung der Ableitung"),
        QStringLiteral("wurde von"),
        QString(),
        QStringLiteral("der Projektgruppe Ableitung"),
        QStringLiteral("Beispielschule"),
        QStringLiteral("Beispielweg 1"),
        QStringLiteral("12345 Musterstadt"),
        QString(),
        QStringLiteral("erstellt."),
        QStringLiteral("Version 1.0 vom 16.12.2026"),
        QStringLiteral("E-Mail: ableitung@example.org"),
        QString(),
        QStringLiteral("Die Schülerinnen, Schüler und Lehrkräfte einer Schule dürfen"),
        QStringLiteral("das Programm frei verwenden."),
        QStringLiteral("Alle weiteren Rechte, insbesondere die der gewerblichen"),
        QStringLiteral("Nutzung, bleiben vorbehalten."),
        QStringLiteral("© 2026 Projektgruppe Ableitung"),
        QString(),
        QStringLiteral(" "),
    };
}

QString schrittweite(char16_t dezimaltrenner)
{
    return QStringLiteral("0") + QChar(dezimaltrenner) + QStringLiteral("01");
}

} // namespace texte
