#include "plot/strecken.h"

namespace plot {

namespace {

// Which edges of the band a point lies beyond, one bit each.
enum : unsigned { links = 1, rechts = 2, oben = 4, unten = 8 };

} // namespace

Streckenzug::Streckenzug(Zeichenflaeche& flaeche)
    : flaeche_(flaeche), rechterrand_(flaeche.breite() + bandrand), untererrand_(flaeche.hoehe() + bandrand)
{
}

bool Streckenzug::imganzenband(int x, int y) const
{
    return x >= -bandrand && x <= rechterrand_ && y >= -bandrand && y <= untererrand_;
}

void Streckenzug::beginne(const Punkt& p)
{
    letzter_ = p;
    positionstimmt_ = false;
    const auto x = gleitkomma::kleineganzzahl(p.x);
    const auto y = gleitkomma::kleineganzzahl(p.y);
    letzterklein_ = x && y;
    letzterx_ = x.value_or(0);
    letztery_ = y.value_or(0);
    // A start inside the band is set at once, as the chain's own move to; one beyond it waits
    // for the first segment that reaches the band.
    if (letzterklein_) {
        if (imganzenband(letzterx_, letztery_)) {
            flaeche_.bewegenach(letzterx_, letztery_);
            positionstimmt_ = true;
        }
    } else if (imband(p, p, flaeche_.breite(), flaeche_.hoehe())) {
        flaeche_.bewegenach(static_cast<int>(p.x), static_cast<int>(p.y));
        positionstimmt_ = true;
    }
}

void Streckenzug::weiter(const Punkt& p)
{
    const auto x = gleitkomma::kleineganzzahl(p.x);
    const auto y = gleitkomma::kleineganzzahl(p.y);
    if (letzterklein_ && x && y) {
        // Both ends are small whole numbers: the band is decided in ints, with the answers
        // imband() gives for such points, and without its cutting when none is needed.
        const auto kanten = [this](int px, int py) {
            return (px < -bandrand ? links : 0u) | (px > rechterrand_ ? rechts : 0u) |
                   (py < -bandrand ? oben : 0u) | (py > untererrand_ ? unten : 0u);
        };
        const unsigned a = kanten(letzterx_, letztery_);
        const unsigned b = kanten(*x, *y);
        if ((a & b) != 0) {
            // Wholly beyond one edge.
            letzter_ = p;
            letzterx_ = *x;
            letztery_ = *y;
            positionstimmt_ = false;
            return;
        }
        if ((a | b) == 0) {
            if (!positionstimmt_) {
                flaeche_.bewegenach(letzterx_, letztery_);
            }
            flaeche_.liniebis(*x, *y);
            letzter_ = p;
            letzterx_ = *x;
            letztery_ = *y;
            positionstimmt_ = true;
            return;
        }
    }

    const auto strecke = imband(letzter_, p, flaeche_.breite(), flaeche_.hoehe());
    letzter_ = p;
    letzterklein_ = x && y;
    letzterx_ = x.value_or(0);
    letztery_ = y.value_or(0);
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
