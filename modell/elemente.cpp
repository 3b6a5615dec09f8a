#include "modell/elemente.h"

namespace modell {

std::u16string_view name(Element e)
{
    static constexpr std::array<std::u16string_view, static_cast<std::size_t>(Element::anzahl)> namen = {
        u"keines",
        u"rgfunktauswahl0",
        u"rgfunktauswahl1",
        u"rgfunktauswahl2",
        u"eka",
        u"ekb",
        u"ekc",
        u"ekd",
        u"eke",
        u"Labd",
        u"Labe",
        u"efdx",
        u"etdx",
        u"cbabl",
        u"sbpos",
        u"Button1",
        u"bnfunkt",
        u"em",
        u"pbzfeld",
        u"Anleitung1",
        u"Info1",
        u"gbhilfe",
        u"bhilfeende",
        u"Memo1",
        u"gbinfo",
        u"Memo3",
        u"Button5",
        u"sgwerte"};
    const auto i = static_cast<std::size_t>(e);
    return i < namen.size() ? namen[i] : u"keines";
}

Element auswahleintrag(int art) { return static_cast<Element>(static_cast<int>(Element::rgfunktauswahl0) + art); }

Element koeffizientenfeld(int k) { return static_cast<Element>(static_cast<int>(Element::eka) + k); }

std::u16string hilfetext()
{
    return u"Das Programm ist fast selbsterklärend.\n"
           u"\n"
           u"1.   Die Auswahlbox ermöglicht zusammen mit der Koeffizientenbox die Angabe\n"
           u"      von verschiedenen Funktionen.\n"
           u"      Dabei ist darauf zu achten, dass das Zeichenfeld nur den Bereich von\n"
           u"      - 3 < x < 3 und -2 < y < 2 zeigt !\n"
           u"\n"
           u"2.   Die Schrittweite, die der Erstellung der Wertetabelle der Funktion selbst \n"
           u"      zugrunde liegt, ist unveränderlich bei 0,01 festgelegt.\n"
           u"\n"
           u"3.   Die Schrittweite, die zur Erstellung der Geraden ( Tangente ) \n"
           u"      durch 2 Punkte des Funktionsgraphen benutzt wird,\n"
           u"      ist veränderlich und wird in pixel angegeben\n"
           u"      d. h. die Angabe 1 bedeutet den kleinstmöglichen Abstand zweier Punkte ! \n"
           u"\n"
           u"4.   Ob die Ableitungsfunktion gleich miteingezeichnet wird, ist durch die \n"
           u"      Auswahlbox frei wählbar.\n"
           u"\n"
           u"5.   Mit dem Schieber auf der Scrollleiste läßt sich der jeweils ausgewählte \n"
           u"      Punkt zur Geradenerstellung quer über den Bildschirm führen.";
}

std::u16string infotext()
{
    return u"Dieses Programm\n"
           u"zur Darstellung der Ableitung\n"
           u"wurde von\n"
           u"\n"
           u"der Projektgruppe Ableitung\n"
           u"Beispielschule\n"
           u"Beispielweg 1\n"
           u"12345 Musterstadt\n"
           u"\n"
           u"erstellt.\n"
           u"Version 1.0 vom 16.12.2026\n"
           u"E-Mail: ableitung@example.org\n"
           u"\n"
           u"Die Schülerinnen, Schüler und Lehrkräfte einer Schule dürfen\n"
           u"das Programm frei verwenden.\n"
           u"Alle weiteren Rechte, insbesondere die der gewerblichen\n"
           u"Nutzung, bleiben vorbehalten.\n"
           u"© 2026 Projektgruppe Ableitung\n"
           u"\n"
           u" ";
}

std::u16string schrittweite(char16_t dezimaltrenner) { return std::u16string(u"0") + dezimaltrenner + u"01"; }

} // namespace modell
