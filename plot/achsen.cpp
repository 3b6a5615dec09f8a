// The axes and their four labels.
#include "plot/abbildung.h"
#include "plot/zeichenpass.h"

namespace plot {

void achsenzeichnen(Zeichenflaeche& flaeche)
{
    // Centre column and centre row, from the field's size at the moment of drawing.
    const Geometrie g = geometrie(flaeche.breite(), flaeche.hoehe());
    const int hm = g.mittelspalte;
    const int vm = g.mittelzeile;

    flaeche.bewegenach(0, vm);
    flaeche.liniebis(2 * hm, vm);
    flaeche.bewegenach(hm, 0);
    flaeche.liniebis(hm, 2 * vm);

    // Every label keeps 5 or 10 pixels clear of the axes, so its filled cells never cover one.
    flaeche.textaus(2 * hm - 80, vm + 10, u"x-Achse: +3");
    flaeche.textaus(5, vm + 10, u" -3");
    flaeche.textaus(hm + 5, 5, u"y-Achse: +2");
    flaeche.textaus(hm + 5, 2 * vm - 15, u" -2");
}

} // namespace plot
