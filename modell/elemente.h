#pragma once
// The window's controls as the rules name them, and the fixed texts and numbers that belong to
// the rules rather than to one edition's layout.

#include <array>
#include <string>
#include <string_view>

namespace modell {

// The controls that the rules read, move the focus to, show, hide or write. The numbers are
// part of the page's interface to the core.
enum class Element : int {
    keines = 0,
    rgfunktauswahl0, // the three entries of the kind choice
    rgfunktauswahl1,
    rgfunktauswahl2,
    eka,
    ekb,
    ekc,
    ekd,
    eke,
    Labd,
    Labe,
    efdx,
    etdx,
    cbabl,
    sbpos,
    Button1,
    bnfunkt,
    em,
    pbzfeld,
    Anleitung1,
    Info1,
    gbhilfe,
    bhilfeende,
    Memo1,
    gbinfo,
    Memo3,
    Button5,
    sgwerte, // the value table (shown by its switch in the context menu)
    anzahl
};

// The controls' names in the window, "keines" for Element::keines.
std::u16string_view name(Element e);

// The entry of the kind choice for function kind `art` (0..2).
Element auswahleintrag(int art);

// The coefficient field of coefficient k (0 = a .. 4 = e).
Element koeffizientenfeld(int k);

// Where a control lies in its parent, in logical pixels.
struct Rechteck {
    int x, y, breite, hoehe;
    bool enthaelt(const Rechteck& r) const
    {
        return r.x >= x && r.y >= y && r.x + r.breite <= x + breite && r.y + r.hoehe <= y + hoehe;
    }
};

// The plot field and the two panels that lie over it, in the window's client area: the rule
// that hiding a panel uncovers the plot depends on them.
inline constexpr Rechteck zeichenfeldlage{20, 20, 600, 400};
inline constexpr Rechteck hilfelage{72, 16, 521, 361};
inline constexpr Rechteck infolage{96, 32, 441, 345};

// The message of the t-step check.
inline constexpr std::u16string_view tschrittmeldung = u"Angabe für Schrittweite muss ganzzahlig sein!";
// The caption of the information message.
inline constexpr std::u16string_view informationstitel = u"Information";

// The help and the information text, their lines joined by "\n"; leading and trailing blanks
// belong to the lines.
std::u16string hilfetext();
std::u16string infotext();

// The fixed sampling step 0.01, written with the regional decimal symbol so that it converts.
std::u16string schrittweite(char16_t dezimaltrenner);

} // namespace modell
