#pragma once
// The labels that a paint pass draws besides the axes' (those of the context menu's switches),
// as the comparison runs of both editions report them: found by running the same pass on a
// recorder. Header only, for the Qt and the Windows comparison run alike.

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gemeinsam/aufzeichner.h"
#include "plot/zeichenpass.h"

namespace testhilfen {

struct Beschriftung {
    int x;
    int y;
    std::u16string text;
};

// The labels of the pass over `eingaben` whose corner, at the device pixel ratio s, lies in no
// fixed box (`fest` tells whether a device pixel does); nothing when the pass fails, whose
// picture a window does not show.
inline std::optional<std::vector<Beschriftung>> zusatzbeschriftungen(const plot::Passeingaben& eingaben, double s,
                                                                     const std::function<bool(int, int)>& fest)
{
    Aufzeichner aufzeichner;
    try {
        if (plot::zeichenpass(aufzeichner, eingaben).fehler) {
            return std::nullopt;
        }
    } catch (...) {
        return std::nullopt;
    }
    std::vector<Beschriftung> liste;
    for (const Aufruf& a : aufzeichner.von(Aufruf::Art::text)) {
        const int x = static_cast<int>(a.x1);
        const int y = static_cast<int>(a.y1);
        if (!fest(static_cast<int>(std::floor(x * s)), static_cast<int>(std::floor(y * s)))) {
            liste.push_back({x, y, a.text});
        }
    }
    return liste;
}

} // namespace testhilfen
