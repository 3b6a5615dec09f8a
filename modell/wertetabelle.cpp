#include "modell/wertetabelle.h"

namespace modell {

std::u16string_view spaltentitel(Tabellenspalte s)
{
    switch (s) {
    case Tabellenspalte::x:
        return u"x";
    case Tabellenspalte::f:
        return u"f(x)";
    case Tabellenspalte::differenzenquotient:
        return u"Differenzenquotient";
    case Tabellenspalte::ableitung:
        return u"f\u2032(x)";
    }
    return u"";
}

// The same in every edition. x is narrow: at the step 0,01 its texts have at most five
// characters ("-2,99"). Together with the frame and a vertical scroll bar (19 pixels) the four
// fit the table's 351 pixels (modell/anordnung), so that no horizontal scroll bar is needed.
int spaltenbreite(Tabellenspalte s)
{
    switch (s) {
    case Tabellenspalte::x:
        return 36;
    case Tabellenspalte::f:
        return 96;
    case Tabellenspalte::differenzenquotient:
        return 100;
    case Tabellenspalte::ableitung:
        return 96;
    }
    return 0;
}

} // namespace modell
