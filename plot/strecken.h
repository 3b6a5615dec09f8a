#pragma once
// A chain of segments (move to, then line to, line to, ...) drawn through the band around the
// field: every segment is cut in the extended format before any coordinate becomes an int, so
// values far beyond the field neither wrap nor bend the visible part of a line.
//
// For segments inside the band the surface sees exactly the move-to and line-to calls of the
// chain; a move-to is repeated only where a part of the chain was left out or cut. The points
// are rounded pixel positions (whole numbers), however far outside the field.

#include "plot/abbildung.h"
#include "plot/zeichenflaeche.h"

namespace plot {

class Streckenzug {
public:
    explicit Streckenzug(Zeichenflaeche& flaeche);

    // Starts the chain at p (move to).
    void beginne(const Punkt& p);
    // The segment from the last point to p (line to).
    void weiter(const Punkt& p);

private:
    // The band's edges in whole pixels, and whether (x, y) lies within them.
    bool imganzenband(int x, int y) const;

    Zeichenflaeche& flaeche_;
    const int rechterrand_;
    const int untererrand_;
    Punkt letzter_{0, 0};
    // The last point as ints, when both its coordinates are small whole numbers.
    bool letzterklein_ = false;
    int letzterx_ = 0;
    int letztery_ = 0;
    // Whether the surface's current position is the last point, so a line to can follow at once.
    bool positionstimmt_ = false;
};

} // namespace plot
