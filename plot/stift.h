#pragma once
// Noting the pen and setting it back: a drawing step that changes the pen's colour or width
// notes both first and sets them back when it is done, on every way out of the step, so that
// no stop of a pass leaves later passes drawing green or wide.

#include "plot/zeichenflaeche.h"

namespace plot {

class Stiftwaechter {
public:
    explicit Stiftwaechter(Zeichenflaeche& flaeche)
        : flaeche_(flaeche), farbe_(flaeche.stiftfarbe()), breite_(flaeche.stiftbreite())
    {
    }
    // Colour first, then width, in the order the drawing code always sets them back.
    ~Stiftwaechter()
    {
        flaeche_.setzestiftfarbe(farbe_);
        flaeche_.setzestiftbreite(breite_);
    }
    Stiftwaechter(const Stiftwaechter&) = delete;
    Stiftwaechter& operator=(const Stiftwaechter&) = delete;

private:
    Zeichenflaeche& flaeche_;
    Farbe farbe_;
    int breite_;
};

} // namespace plot
