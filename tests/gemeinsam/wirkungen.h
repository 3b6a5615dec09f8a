#pragma once
// Writing and reading the window model's effects in tests: `w` for the tables of expected
// effects, and readable failure output.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "gemeinsam/testhilfen.h"
#include "modell/elemente.h"
#include "modell/fenstermodell.h"

namespace testhilfen {

inline modell::Wirkung w(modell::Wirkungsart art, modell::Element ziel = modell::Element::keines, int zahl = 0,
                         std::u16string text = {}, std::u16string titel = {})
{
    return modell::Wirkung{art, ziel, zahl, std::move(text), std::move(titel)};
}

// One line per effect: its kind, control, number, the start of its text and its title.
inline std::string beschreibung(const modell::Wirkungen& ws)
{
    std::string s;
    for (const modell::Wirkung& x : ws) {
        s += "\n  art " + std::to_string(static_cast<int>(x.art)) + " " + utf8(modell::name(x.ziel)) + " " +
             std::to_string(x.zahl) + " \"" + utf8(x.text.substr(0, 60)) + "\" \"" + utf8(x.titel) + "\"";
    }
    return s;
}

} // namespace testhilfen

// Readable failure output: the kind, the control, the number and the text of an effect.
namespace modell {
inline void PrintTo(const Wirkung& wirkung, std::ostream* os)
{
    *os << "{art " << static_cast<int>(wirkung.art) << ", " << testhilfen::utf8(name(wirkung.ziel)) << ", "
        << wirkung.zahl << ", \"" << testhilfen::utf8(wirkung.text) << "\"}";
}
} // namespace modell

#define EXPECT_WIRKUNGEN(ist, soll) EXPECT_EQ(ist, soll) << testhilfen::beschreibung(ist)
