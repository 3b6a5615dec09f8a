// The plot field of the Windows edition, read back from the window's picture: the pixels that
// carry meaning, the same pixels as the shared device raster draws at the window's ratio outside
// the labels' cells, and em travelling with the scroll bar. They hold at any density the test's
// wine prefix has (werkzeuge/plattformen runs them at 96 and at 192).

#include <cstdint>
#include <vector>

#include "tables/wertetabellen.h"
#include "win32test.h"

namespace win32test {
namespace {

using Zeichenfeld = Fenstertest;

TEST_F(Zeichenfeld, DieBedeutendenPunkteNachNeuerWertetabelle)
{
    klicken(h(Element::bnfunkt)); // f(x) = x^2 + x + 1
    const int breite = s(600);
    const std::vector<std::uint32_t> bild = feldbild();
    // The device pixel at the top left of a logical one.
    const auto punkt = [&](int x, int y) { return bild[static_cast<std::size_t>(s(y) * breite + s(x))]; };
    struct Fall {
        const char* was;
        int x, y;
        std::uint32_t farbe;
    };
    const Fall faelle[] = {
        {"x-Achse", 50, 200, 0x000000},
        {"y-Achse", 300, 350, 0x000000},
        {"f(-1) = 1", 200, 100, 0x000000},
        {"f(-0,5) = 0,75", 250, 125, 0x000000},
        {"leer unter dem Graphen", 400, 300, 0xFFFFFF},
        {"leer links oben", 250, 50, 0xFFFFFF},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(punkt(f.x, f.y), f.farbe) << std::hex << punkt(f.x, f.y);
    }
    // The marker at p = 0: the slope of line t there is about -5, below the field; so no blue
    // in column 0 .. 5 at all, but after the scroll to p = 300 (slope 1,01) a blue dot around
    // column 300, row 99.
    const auto blau = [&](const std::vector<std::uint32_t>& b, int x0, int x1, int y0, int y1) {
        for (int y = s(y0); y < s(y1 + 1); ++y) {
            for (int x = s(x0); x < s(x1 + 1); ++x) {
                if (b[static_cast<std::size_t>(y * breite + x)] == 0x0000FF) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_FALSE(blau(bild, 0, 5, 0, 399));
    HWND leiste = h(Element::sbpos);
    klicken(leiste);
    for (int i = 0; i < 300; ++i) {
        taste(VK_RIGHT);
    }
    ASSERT_EQ(GetScrollPos(leiste, SB_CTL), 300);
    const std::vector<std::uint32_t> danach = feldbild();
    EXPECT_TRUE(blau(danach, 296, 304, 95, 103));
    const std::u16string steigung = std::u16string(u"1") + static_cast<char16_t>(trenner()) + u"01";
    EXPECT_EQ(text(Element::em), steigung);
    RECT em{};
    GetWindowRect(h(Element::em), &em);
    RECT feld{};
    GetWindowRect(h(Element::pbzfeld), &feld);
    EXPECT_EQ(em.left - feld.left, s(300)); // em's left edge at column p
}

TEST_F(Zeichenfeld, DieSelbenPunkteWieDasGemeinsameRaster)
{
    klicken(fenster->auswahl(2));
    setzetext(Element::eka, u"0,3");
    setzetext(Element::ekb, u"-0,2");
    setzetext(Element::ekc, u"-1");
    setzetext(Element::ekd, u"0,5");
    setzetext(Element::eke, u"-0,5");
    for (Element e : {Element::eka, Element::ekb, Element::ekd, Element::eke}) {
        std::u16string t = text(e);
        for (auto& c : t) {
            if (c == u',') {
                c = static_cast<char16_t>(trenner());
            }
        }
        setzetext(e, t);
    }
    SendMessageW(h(Element::cbabl), BM_CLICK, 0, 0);
    klicken(h(Element::bnfunkt));
    ASSERT_TRUE(meldungen.empty());
    HWND leiste = h(Element::sbpos);
    klicken(leiste);
    for (int i = 0; i < 123; ++i) {
        taste(VK_RIGHT);
    }
    ASSERT_EQ(fenster->zeichenfeld().breite(), s(600));
    ASSERT_EQ(fenster->zeichenfeld().hoehe(), s(400));
    const Rastervergleich v = mitdemraster(feldbild());
    EXPECT_EQ(v.abweichend, 0);
    EXPECT_GT(v.verglichen, s(600) * s(400) - 4 * s(13) * s(80));
    EXPECT_EQ(text(Element::em), v.emtext);
}

TEST_F(Zeichenfeld, DieRollleisteSchrittFuerSchritt)
{
    HWND leiste = h(Element::sbpos);
    klicken(leiste);
    ASSERT_EQ(fokus(), Element::sbpos);
    struct Fall {
        UINT taste;
        int position;
    };
    const Fall faelle[] = {{VK_RIGHT, 1}, {VK_DOWN, 2},    {VK_NEXT, 3}, {VK_LEFT, 2}, {VK_PRIOR, 1},
                           {VK_END, 600}, {VK_RIGHT, 600}, {VK_HOME, 0}, {VK_LEFT, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.taste);
        taste(f.taste);
        EXPECT_EQ(GetScrollPos(leiste, SB_CTL), f.position);
        RECT em{};
        GetWindowRect(h(Element::em), &em);
        RECT gruppe{};
        GetWindowRect(GetParent(h(Element::em)), &gruppe);
        EXPECT_EQ(em.left - gruppe.left, s(f.position));
    }
    // Enter in the scroll bar presses "neue Wertetabelle".
    taste(VK_RETURN);
    EXPECT_EQ(fwerte[600], 13.0);
    EXPECT_EQ(fokus(), Element::sbpos);
}

TEST_F(Zeichenfeld, EineTafelVorDerAnleitungZuSchliessenZeichnetNichts)
{
    klicken(h(Element::bnfunkt));
    menue(Element::Anleitung1);
    menue(Element::Info1); // in front, and wholly inside the help panel
    // "Ableitung zeichnen" shows with the next pass only.
    SendMessageW(h(Element::cbabl), BM_CLICK, 0, 0);
    abarbeiten();
    const auto bild = [this] {
        const std::uint32_t* p = fenster->zeichenfeld().bild();
        return std::vector<std::uint32_t>(p, p + s(600) * s(400));
    };
    const auto gruen = [](const std::vector<std::uint32_t>& b) {
        for (std::uint32_t p : b) {
            if ((p & 0xFFFFFFu) == 0x008000u) {
                return true;
            }
        }
        return false;
    };
    const std::vector<std::uint32_t> vorher = bild();
    ASSERT_FALSE(gruen(vorher));
    // Its "zurück": the help panel shows where it lay, nothing of the plot is uncovered.
    klicken(h(Element::Button5));
    EXPECT_FALSE(sichtbar(Element::gbinfo));
    EXPECT_TRUE(bild() == vorher); // the picture of the last pass stays
    // Closing the help panel uncovers the plot: the next pass draws the derivative.
    klicken(h(Element::bhilfeende));
    EXPECT_TRUE(gruen(bild()));
}

} // namespace
} // namespace win32test
