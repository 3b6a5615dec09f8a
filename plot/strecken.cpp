#include "plot/strecken.h"

namespace plot {

Streckenzug::Streckenzug(Zeichenflaeche& flaeche) : flaeche_(flaeche) {}

void Streckenzug::beginne(Punkt p)
{
    letzter_ = p;
    positionstimmt_ = false;
    // A start inside the band is set at once, as the chain's own move to; one beyond it waits
    // for the first segment that reaches the band.
    if (imband(p, p, flaeche_.breite(), flaeche_.hoehe())) {
        flaeche_.bewegenach(static_cast<int>(p.x), static_cast<int>(p.y));
        positionstimmt_ = true;
    }
}

void Streckenzug::weiter(Punkt p)
{
    const auto strecke = imband(letzter_, p, flaeche_.breite(), flaeche_.hoehe());
    letzter_ = p;
    if (!strecke) {
        positionstimmt_ = false;
        return;
    }
    if (!strecke->anfanggeschnitten && !strecke->endegeschnitten) {
        // Both ends are the chain's own whole-number points.
        if (!positionstimmt_) {
            flaeche_.bewegenach(static_cast<int>(strecke->x1), static_cast<int>(strecke->y1));
        }
        flaeche_.liniebis(static_cast<int>(strecke->x2), static_cast<int>(strecke->y2));
        positionstimmt_ = true;
        return;
    }
    flaeche_.streckezeichnen(strecke->x1, strecke->y1, strecke->x2, strecke->y2);
    positionstimmt_ = !strecke->endegeschnitten;
}

} // namespace plot
