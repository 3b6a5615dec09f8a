#pragma once
// The window at the pixel density of its monitor. The process declares itself aware of each
// monitor's density, so Windows neither stretches nor blurs the window; the window then lays out
// its controls, fonts and plot at that density itself. The layout's logical pixels become round(v s)
// device pixels at ratio s = density / 96 (halves up), the same rounding as the plot's device
// raster (plot/geraeteflaeche.h), so that the plot field's window is exactly its picture's size.
//
// The functions of newer Windows versions are looked up when first needed, so the program still
// starts where they are missing: then system-aware, or at 96.

#include <windows.h>

#include "modell/elemente.h"

namespace win32 {

// The density of the layout's logical pixels.
inline constexpr UINT grunddichte = 96;

// Declares the process per-monitor aware (version 2, else version 1, else system-aware), once and
// before its first window; a manifest that has declared it already takes precedence.
void dichtebewusstsein();

// The density of the monitor the window lies on, or the system's where Windows cannot say.
UINT dichte(HWND fenster);

// Logical pixels at a density.
class Masstab {
public:
    explicit Masstab(UINT dichte = grunddichte);
    UINT dichte() const { return dichte_; }
    double verhaeltnis() const { return s_; }
    int operator()(int logisch) const;
    modell::Rechteck operator()(const modell::Rechteck& logisch) const;

private:
    UINT dichte_;
    double s_;
};

// The window's font, 11 logical pixels high (8 points at 96 dots per inch), at the given scale;
// smoothed or not (the plot's letters are not). At 96 it is "MS Sans Serif"; that raster font
// has only its designed sizes (asked for characters 22 pixels high, wine gives lines 20 high), so at any other
// density it is its outline twin "Microsoft Sans Serif", which every Windows since 2000 has.
HFONT fensterschrift(const Masstab& masstab, bool geglaettet);

} // namespace win32
