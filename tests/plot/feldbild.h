#pragma once
// The inputs of one paint pass and the off-screen image of the plot field it paints into.

#include <QImage>

#include <string>

#include "gemeinsam/testtabellen.h"
#include "plattform/qtzeichenflaeche.h"
#include "plot/zeichenpass.h"

namespace testhilfen {

// The inputs of a pass, with the window's defaults: sampling step "0,01", t-step "1",
// position 0, no difference quotients, the decimal comma, no extra displays.
struct Pass {
    Tabellen tabellen;
    std::u16string schrittweite = u"0,01";
    std::u16string tschritt = u"1";
    bool ableitung = false;
    int position = 0;
    char16_t trenner = u',';
    plot::Zusatzanzeigen zusatz{};
    const tabellen::Polynom* polynom = nullptr;

    plot::Passeingaben eingaben() const
    {
        return {tabellen.f, tabellen.abl, schrittweite, tschritt, ableitung, position, trenner, zusatz, polynom};
    }
};

// The 600 x 400 field with its surface, which keeps its pen from one pass to the next.
struct Feldbild {
    QImage bild{600, 400, plot::QtZeichenflaeche::bildformat};
    plot::QtZeichenflaeche flaeche;

    plot::Passergebnis male(const Pass& pass)
    {
        plot::Zeichensitzung sitzung(flaeche, bild);
        return plot::zeichenpass(flaeche, pass.eingaben());
    }
    // The colour of a pixel as 0xRRGGBB.
    plot::Farbe farbe(int x, int y) const { return bild.pixel(x, y) & 0xFFFFFFu; }
    bool schwarz(int x, int y) const { return farbe(x, y) == plot::schwarz; }
};

} // namespace testhilfen
