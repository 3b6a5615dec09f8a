// The plot field of the Windows edition, read back from the window's picture: the pixels that
// carry meaning, the same pixels as the shared raster draws outside the labels' cells, and em
// travelling with the scroll bar.

#include <array>
#include <cstdint>
#include <vector>

#include "plot/rasterflaeche.h"
#include "plot/zeichenpass.h"
#include "tables/wertetabellen.h"
#include "win32test.h"

namespace win32test {
namespace {

constexpr int breite = 600;
constexpr int hoehe = 400;

// What the plot field shows on screen: its window's pixels as 0xRRGGBB.
std::vector<std::uint32_t> bildschirmbild(HWND feld)
{
    HDC fenster = GetDC(feld);
    HDC dc = CreateCompatibleDC(fenster);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = breite;
    info.bmiHeader.biHeight = -hoehe;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bild = CreateDIBSection(fenster, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ alt = SelectObject(dc, bild);
    BitBlt(dc, 0, 0, breite, hoehe, fenster, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* punkte = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> ergebnis(punkte, punkte + breite * hoehe);
    for (auto& p : ergebnis) {
        p &= 0xFFFFFFu;
    }
    SelectObject(dc, alt);
    DeleteObject(bild);
    DeleteDC(dc);
    ReleaseDC(feld, fenster);
    return ergebnis;
}

// The cells of the labels as the pass asks for them, measured in the window's font.
class Zellenschrift final : public plot::Schrift {
public:
    Zellenschrift()
        : dc_(CreateCompatibleDC(nullptr)),
          schrift_(CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                               L"MS Sans Serif"))
    {
        alt_ = SelectObject(dc_, schrift_);
        TEXTMETRICW masse{};
        GetTextMetricsW(dc_, &masse);
        zeile_ = masse.tmHeight;
    }
    ~Zellenschrift() override
    {
        SelectObject(dc_, alt_);
        DeleteObject(schrift_);
        DeleteDC(dc_);
    }
    int textbreite(std::u16string_view text) const override
    {
        const std::wstring t(text.begin(), text.end());
        SIZE g{};
        GetTextExtentPoint32W(dc_, t.c_str(), static_cast<int>(t.size()), &g);
        return g.cx;
    }
    int zeilenhoehe() const override { return zeile_; }
    void zeichne(int x, int y, int zellenbreite, int zellenhoehe, std::u16string_view) override
    {
        zellen.push_back(RECT{x, y, x + zellenbreite, y + zellenhoehe});
    }
    std::vector<RECT> zellen;

private:
    HDC dc_;
    HFONT schrift_;
    HGDIOBJ alt_ = nullptr;
    int zeile_ = 13;
};

using Zeichenfeld = Fenstertest;

TEST_F(Zeichenfeld, DieBedeutendenPunkteNachNeuerWertetabelle)
{
    klicken(h(Element::bnfunkt)); // f(x) = x^2 + x + 1
    const std::vector<std::uint32_t> bild = bildschirmbild(h(Element::pbzfeld));
    const auto punkt = [&](int x, int y) { return bild[static_cast<std::size_t>(y * breite + x)]; };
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
    const auto blau = [](const std::vector<std::uint32_t>& b, int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (b[static_cast<std::size_t>(y * breite + x)] == 0x0000FF) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_FALSE(blau(bild, 0, 5, 0, hoehe - 1));
    HWND leiste = h(Element::sbpos);
    klicken(leiste);
    for (int i = 0; i < 300; ++i) {
        taste(VK_RIGHT);
    }
    ASSERT_EQ(GetScrollPos(leiste, SB_CTL), 300);
    const std::vector<std::uint32_t> danach = bildschirmbild(h(Element::pbzfeld));
    EXPECT_TRUE(blau(danach, 296, 304, 95, 103));
    const std::u16string steigung = std::u16string(u"1") + static_cast<char16_t>(trenner()) + u"01";
    EXPECT_EQ(text(Element::em), steigung);
    RECT em{};
    GetWindowRect(h(Element::em), &em);
    RECT feld{};
    GetWindowRect(h(Element::pbzfeld), &feld);
    EXPECT_EQ(em.left - feld.left, 300); // em's left edge at column p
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
    const std::vector<std::uint32_t> gezeigt = bildschirmbild(h(Element::pbzfeld));

    // The same pass on the shared raster alone, the labels' cells noted.
    plot::Rasterflaeche raster(breite, hoehe);
    Zellenschrift zellen;
    raster.setzeschrift(&zellen);
    raster.passbeginnen();
    const std::u16string schrittweite = text(Element::efdx);
    const plot::Passeingaben eingaben{
        fwerte, ablwerte, schrittweite, u"1", true, 123, static_cast<char16_t>(trenner()), {}, nullptr};
    const plot::Passergebnis ergebnis = plot::zeichenpass(raster, eingaben);
    ASSERT_FALSE(ergebnis.fehler);
    EXPECT_EQ(zellen.zellen.size(), 4u);
    int verglichen = 0;
    int abweichend = 0;
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const POINT p{x, y};
            bool inzelle = false;
            for (const RECT& r : zellen.zellen) {
                inzelle = inzelle || PtInRect(&r, p);
            }
            if (inzelle) {
                continue;
            }
            ++verglichen;
            const std::uint32_t soll = raster.bildpunkte()[y * breite + x] & 0xFFFFFFu;
            if (gezeigt[static_cast<std::size_t>(y * breite + x)] != soll && ++abweichend <= 5) {
                ADD_FAILURE() << "Punkt " << x << "," << y << ": " << std::hex
                              << gezeigt[static_cast<std::size_t>(y * breite + x)] << " statt " << soll;
            }
        }
    }
    EXPECT_EQ(abweichend, 0);
    EXPECT_GT(verglichen, breite * hoehe - 4 * 13 * 80);
    EXPECT_EQ(text(Element::em), *ergebnis.emtext);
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
        EXPECT_EQ(em.left - gruppe.left, f.position);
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
        return std::vector<std::uint32_t>(p, p + breite * hoehe);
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
