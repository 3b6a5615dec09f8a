#pragma once
// The Windows edition's window under test: created and shown for each test, every message box
// caught by the recorder at the one seam, and the input helpers that go through the message
// queue as the user's keys and clicks do.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modell/elemente.h"
#include "win32/fenster.h"
#include "win32/meldungen.h"

namespace win32test {

using modell::Element;

// The plot field's picture against the shared device raster's pass.
struct Rastervergleich {
    int verglichen = 0; // device pixels outside the labels' cells
    int abweichend = 0;
    std::u16string emtext; // the raster's pass's slope text
};

class Fenstertest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Dispatches what the queue holds, through the window's own handling.
    void abarbeiten();
    // A key pressed and released where the focus is (Shift held with `umschalt`).
    void taste(UINT taste, bool umschalt = false);
    // Text typed into the control with the focus, character by character.
    void tippen(std::u16string_view text);
    // A click with the left mouse button into the window `ziel`.
    void klicken(HWND ziel);
    void menue(Element eintrag);

    HWND h(Element e) const { return fenster->steuerelement(e); }
    std::u16string text(Element e) const;
    void setzetext(Element e, std::u16string_view text);
    bool sichtbar(Element e) const { return IsWindowVisible(h(e)) != 0; }
    // The element with the focus (Element::keines for the window itself).
    Element fokus() const { return fenster->element(GetFocus()); }
    // The decimal symbol of the regional settings, read here on its own.
    static wchar_t trenner();
    // Logical pixels of the layout in the window's device pixels.
    int s(int logisch) const { return fenster->masstab()(logisch); }
    RECT s(const modell::Rechteck& logisch) const;

    // What the plot field shows on screen: its window's pixels as 0xRRGGBB, row by row, at the
    // size of the field's picture.
    std::vector<std::uint32_t> feldbild() const;
    // The pass with the window's inputs (tables, texts, check state, position) on the shared
    // device raster at the window's ratio, against `bild` outside the labels' cells; the first
    // few different pixels are reported as failures.
    Rastervergleich mitdemraster(const std::vector<std::uint32_t>& bild) const;

    std::unique_ptr<win32::Hauptfenster> fenster;
    std::vector<win32::Meldung> meldungen;
};

std::string utf8(std::u16string_view text);

// The identifier of the menu entry with the text, 0 when there is none.
UINT eintragskennung(HMENU menue, std::u16string_view text);

} // namespace win32test
