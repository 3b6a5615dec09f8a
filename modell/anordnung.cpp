#include "modell/anordnung.h"
#include "modell/wertetabelle.h"

#include <algorithm>
#include <cstdlib>

namespace modell {

namespace {

using A = Art;
using E = Element;

constexpr Steuerelement tabelle[] = {
    {u"rgfunktauswahl",
     A::radiogruppe,
     u"",
     {728, 16, 185, 113},
     u"Auswahl",
     E::keines,
     true,
     true,
     false,
     u"Auswahl der Funktionsart"},
    {u"GroupBox1", A::gruppe, u"", {728, 152, 185, 161}, u"Koeffizienten"},
    {u"Label1", A::beschriftung, u"GroupBox1", {8, 24, 12, 13}, u"a="},
    {u"Label2", A::beschriftung, u"GroupBox1", {8, 52, 12, 13}, u"b="},
    {u"Label3", A::beschriftung, u"GroupBox1", {8, 80, 12, 13}, u"c="},
    {u"Labd", A::beschriftung, u"GroupBox1", {8, 108, 12, 13}, u"d=", E::Labd},
    {u"Labe", A::beschriftung, u"GroupBox1", {8, 136, 12, 13}, u"e=", E::Labe},
    {u"eka", A::eingabe, u"GroupBox1", {40, 24, 49, 21}, u"1", E::eka, true, true, false, u"Koeffizient a"},
    {u"ekb", A::eingabe, u"GroupBox1", {40, 52, 49, 21}, u"1", E::ekb, true, true, false, u"Koeffizient b"},
    {u"ekc", A::eingabe, u"GroupBox1", {40, 80, 49, 21}, u"1", E::ekc, true, true, false, u"Koeffizient c"},
    {u"ekd", A::eingabe, u"GroupBox1", {40, 108, 49, 21}, u"1", E::ekd, true, true, false, u"Koeffizient d"},
    {u"eke", A::eingabe, u"GroupBox1", {40, 136, 49, 21}, u"1", E::eke, true, true, false, u"Koeffizient e"},
    {u"pbzfeld", A::zeichenfeld, u"", zeichenfeldlage, u"", E::pbzfeld, true, true, false,
     u"Zeichenfeld mit Funktion, Ableitung und Gerade t"},
    {u"gbparam", A::gruppe, u"", {728, 328, 185, 193}, u"Parameter"},
    {u"Label4", A::beschriftung, u"gbparam", {32, 24, 76, 13}, u"Schrittweite für f"},
    {u"efdx",
     A::eingabe,
     u"gbparam",
     {32, 48, 121, 21},
     u"",
     E::efdx,
     false,
     true,
     false,
     u"Schrittweite für f, fest 0,01"},
    {u"Label5", A::beschriftung, u"gbparam", {32, 88, 76, 13}, u"Schrittweite für t"},
    {u"etdx",
     A::eingabe,
     u"gbparam",
     {32, 112, 121, 21},
     u"1",
     E::etdx,
     true,
     true,
     false,
     u"Schrittweite für t in Pixeln, ganzzahlig"},
    {u"sbpos",
     A::rollleiste,
     u"",
     {24, 568, 657, 16},
     u"",
     E::sbpos,
     true,
     true,
     false,
     u"Position des ersten Punkts der Gerade t"},
    {u"Button1",
     A::knopf,
     u"",
     {728, 568, 185, 25},
     u"Ende",
     E::Button1,
     true,
     true,
     false,
     u"Ende: Programm beenden"},
    {u"bnfunkt",
     A::knopf,
     u"",
     {728, 536, 185, 25},
     u"neue Wertetabelle",
     E::bnfunkt,
     true,
     true,
     true,
     u"neue Wertetabelle berechnen und zeichnen"},
    {u"gbm",
     A::gruppe,
     u"",
     {24, 600, 657, 41},
     u"aktuelle Steigung der Gerade t:",
     E::keines,
     true,
     true,
     false,
     u"aktuelle Steigung der Gerade t"},
    {u"em",
     A::eingabe,
     u"gbm",
     {272, 12, 121, 21},
     u"em",
     E::em,
     false,
     true,
     false,
     u"aktuelle Steigung der Gerade t"},
    {u"cbabl", A::ankreuz, u"gbparam", {31, 156, 121, 17}, u"Ableitung zeichnen", E::cbabl},
    {u"gbhilfe", A::gruppe, u"", hilfelage, u"Anleitung", E::gbhilfe, true, false},
    {u"bhilfeende",
     A::knopf,
     u"gbhilfe",
     {32, 320, 457, 25},
     u"zurück",
     E::bhilfeende,
     true,
     true,
     false,
     u"zurück: Anleitung schließen"},
    {u"Memo1", A::memo, u"gbhilfe", {32, 24, 457, 281}, u"", E::Memo1, true, true, false, u"Text der Anleitung"},
    {u"gbinfo", A::gruppe, u"", infolage, u"Info", E::gbinfo, true, false},
    {u"Memo3",
     A::memo,
     u"gbinfo",
     {32, 24, 385, 273},
     u"",
     E::Memo3,
     true,
     true,
     false,
     u"Text der Information zum Programm"},
    {u"Button5",
     A::knopf,
     u"gbinfo",
     {32, 304, 385, 25},
     u"zurück",
     E::Button5,
     true,
     true,
     true,
     u"zurück: Info schließen"},
    // Beside the controls' column, from its top to the buttons' bottom, and within a screen
    // 1280 pixels wide; hidden until its switch is turned on.
    {u"sgwerte", A::tabelle, u"", {921, 16, 351, 577}, u"", E::sgwerte, true, false, false, tabellenname},
};

} // namespace

std::span<const Steuerelement> steuerelemente() { return tabelle; }

const Steuerelement& steuerelement(std::u16string_view name)
{
    const auto* s = std::find_if(std::begin(tabelle), std::end(tabelle),
                                 [name](const Steuerelement& e) { return e.name == name; });
    if (s == std::end(tabelle)) {
        std::abort(); // a name the program does not have: a fault in the program itself
    }
    return *s;
}

Rechteck auswahlzeile(const Rechteck& gruppe, int zeilenhoehe, int eintrag, int eintraege)
{
    const int oben = zeilenhoehe + 1;
    const int hoehe = eintraege > 0 ? (gruppe.hoehe - oben - 5) / eintraege : 0;
    return {8, oben + eintrag * hoehe, gruppe.breite - 16, hoehe};
}

} // namespace modell
