// The window at its monitor's density. werkzeuge/plattformen runs the window's tests in a wine
// prefix at 96 dots per inch and in one at 192, and names the prefix's density in
// ABLEITUNG_DICHTE; at either the controls, their font and the plot's picture take the scale,
// and a change of density that Windows announces takes the window to the new scale and back.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "modell/anordnung.h"
#include "win32/dib.h"
#include "win32test.h"

namespace win32test {
namespace {

UINT systemdichte()
{
    const char* d = std::getenv("ABLEITUNG_DICHTE");
    return d ? static_cast<UINT>(std::atoi(d)) : 96u;
}

// What the window shows at a density: the plot's picture in device pixels and the font's height.
struct Massfall {
    UINT dichte;
    int bildbreite;
    int bildhoehe;
    LONG schrifthoehe; // LOGFONT's lfHeight: the characters' height, without the internal leading
};
constexpr Massfall massfaelle[] = {
    {96, 600, 400, -11},
    {120, 750, 500, -14}, // 13.75 rounds up
    {144, 900, 600, -17}, // 16.5 rounds up
    {192, 1200, 800, -22},
};

const Massfall& massfall(UINT dichte)
{
    for (const Massfall& f : massfaelle) {
        if (f.dichte == dichte) {
            return f;
        }
    }
    ADD_FAILURE() << "keine Masse zur Dichte " << dichte;
    return massfaelle[0];
}

// A control's bounds in its parent's client area.
RECT lage(HWND h)
{
    RECT r{};
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

LONG schrifthoehe(HWND h)
{
    LOGFONTW schrift{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)), sizeof(schrift), &schrift);
    return schrift.lfHeight;
}

class Dichte : public Fenstertest {
protected:
    // The window manager answers a move on its own time: the queue is worked off until the
    // window lies at `ziel`, at most two seconds.
    RECT liegtbei(const RECT& ziel)
    {
        RECT jetzt{};
        for (int i = 0; i < 100; ++i) {
            abarbeiten();
            GetWindowRect(fenster->fenster(), &jetzt);
            if (EqualRect(&jetzt, &ziel)) {
                break;
            }
            Sleep(20);
        }
        return jetzt;
    }

    // Every control of the layout at its designed bounds, scaled; those the window's creation
    // moves, and the labels (which take their text's size), are checked elsewhere.
    void steuerelementeskaliert(const Massfall& fall)
    {
        const RECT zeichenfeld = lage(h(Element::pbzfeld));
        EXPECT_EQ(zeichenfeld.right - zeichenfeld.left, fall.bildbreite);
        EXPECT_EQ(zeichenfeld.bottom - zeichenfeld.top, fall.bildhoehe);
        for (const modell::Steuerelement& st : modell::steuerelemente()) {
            if (st.art == modell::Art::beschriftung || st.name == u"pbzfeld" || st.name == u"sbpos" ||
                st.name == u"gbm" || st.name == u"em") {
                continue;
            }
            SCOPED_TRACE(utf8(st.name));
            HWND w = fenster->steuerelement(st.name);
            const RECT soll = s(st.lage);
            const RECT ist = lage(w);
            EXPECT_TRUE(EqualRect(&ist, &soll))
                << ist.left << "," << ist.top << "," << ist.right << "," << ist.bottom;
            if (st.art != modell::Art::gruppe && st.art != modell::Art::radiogruppe &&
                st.art != modell::Art::zeichenfeld) {
                EXPECT_EQ(schrifthoehe(w), fall.schrifthoehe);
            }
        }
    }
};

TEST_F(Dichte, DasFensterHatDieDichteDesSystems)
{
    const Massfall& fall = massfall(systemdichte());
    // A prefix that did not take its density fails here rather than passing at 96.
    ASSERT_EQ(fenster->masstab().dichte(), fall.dichte);
    EXPECT_EQ(fenster->zeichenfeld().breite(), fall.bildbreite);
    EXPECT_EQ(fenster->zeichenfeld().hoehe(), fall.bildhoehe);
    steuerelementeskaliert(fall);
    // A label as large as its text in the scaled font: its line's height.
    HWND beschriftung = fenster->steuerelement(u"Label4");
    HDC dc = GetDC(beschriftung);
    const HGDIOBJ alt = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(beschriftung, WM_GETFONT, 0, 0)));
    TEXTMETRICW masse{};
    GetTextMetricsW(dc, &masse);
    SelectObject(dc, alt);
    ReleaseDC(beschriftung, dc);
    const RECT l = lage(beschriftung);
    EXPECT_EQ(l.bottom - l.top, masse.tmHeight);
    EXPECT_EQ(l.left, s(32));
    EXPECT_EQ(l.top, s(24));
}

// Each label is as wide as the letters that it draws reach: none cut off at its right edge, and
// no room beyond them but what the font's last letter leaves. The text is drawn here as the
// label draws it, on a bitmap wide enough for all of it.
TEST_F(Dichte, JedeBeschriftungFasstIhrenText)
{
    for (int runde = 0; runde < 2; ++runde) {
        if (runde == 1) {
            // The same after a change of density.
            const UINT neu = fenster->masstab().dichte() == 96 ? 192 : 96;
            RECT r{};
            GetWindowRect(fenster->fenster(), &r);
            SendMessageW(fenster->fenster(), WM_DPICHANGED, MAKEWPARAM(neu, neu), reinterpret_cast<LPARAM>(&r));
            abarbeiten();
        }
        SCOPED_TRACE(fenster->masstab().dichte());
        for (const modell::Steuerelement& st : modell::steuerelemente()) {
            if (st.art != modell::Art::beschriftung) {
                continue;
            }
            SCOPED_TRACE(utf8(st.name));
            HWND w = fenster->steuerelement(st.name);
            RECT innen{};
            GetClientRect(w, &innen);
            const std::wstring t(st.text.begin(), st.text.end());
            constexpr int breite = 800;
            constexpr int hoehe = 80;
            win32::Dibbild bild(breite, hoehe);
            const HGDIOBJ altschrift =
                SelectObject(bild.dc(), reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0)));
            RECT alles{0, 0, breite, hoehe};
            FillRect(bild.dc(), &alles, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            SetBkMode(bild.dc(), TRANSPARENT);
            DrawTextW(bild.dc(), t.c_str(), static_cast<int>(t.size()), &alles,
                      DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
            GdiFlush();
            SelectObject(bild.dc(), altschrift);
            int tinte = 0; // the columns up to the rightmost one with ink
            const std::vector<std::uint32_t> punkte = bild.kopie();
            for (int y = 0; y < hoehe; ++y) {
                for (int x = 0; x < breite; ++x) {
                    if (punkte[y * breite + x] != 0xFFFFFFu && x + 1 > tinte) {
                        tinte = x + 1;
                    }
                }
            }
            EXPECT_GT(tinte, 0);
            EXPECT_LE(tinte, innen.right);
            EXPECT_LE(innen.right - tinte, s(2));
        }
    }
}

TEST_F(Dichte, EinWechselDerDichteSkaliertAllesUndZurueck)
{
    klicken(fenster->auswahl(1));
    SendMessageW(h(Element::cbabl), BM_CLICK, 0, 0);
    klicken(h(Element::bnfunkt));
    HWND leiste = h(Element::sbpos);
    klicken(leiste);
    for (int i = 0; i < 40; ++i) {
        taste(VK_RIGHT);
    }
    ASSERT_TRUE(meldungen.empty());
    const std::vector<std::uint32_t> vorher = feldbild();
    const std::u16string emvorher = text(Element::em);

    const UINT alt = fenster->masstab().dichte();
    ShowWindow(fenster->fenster(), SW_RESTORE);
    WINDOWPLACEMENT platz{};
    platz.length = sizeof(platz);
    GetWindowPlacement(fenster->fenster(), &platz);
    liegtbei(platz.rcNormalPosition);
    for (const Massfall& fall : massfaelle) {
        if (fall.dichte == alt) {
            continue;
        }
        SCOPED_TRACE(fall.dichte);
        // Windows suggests where the window goes at the new density: here large enough that the
        // plot field shows whole, as the test reads it from the screen.
        const int d = static_cast<int>(fall.dichte);
        const RECT vorschlag{50, 40, 50 + MulDiv(1000, d, 96), 40 + MulDiv(720, d, 96)};
        SendMessageW(fenster->fenster(), WM_DPICHANGED, MAKEWPARAM(fall.dichte, fall.dichte),
                     reinterpret_cast<LPARAM>(&vorschlag));
        const RECT jetzt = liegtbei(vorschlag);
        EXPECT_TRUE(EqualRect(&jetzt, &vorschlag))
            << jetzt.left << "," << jetzt.top << "," << jetzt.right << "," << jetzt.bottom;
        ASSERT_EQ(fenster->masstab().dichte(), fall.dichte);
        steuerelementeskaliert(fall);
        // The plot drawn anew at the new ratio, as the shared raster draws it; em on its column.
        EXPECT_EQ(fenster->zeichenfeld().breite(), fall.bildbreite);
        EXPECT_EQ(fenster->zeichenfeld().hoehe(), fall.bildhoehe);
        const Rastervergleich v = mitdemraster(feldbild());
        EXPECT_EQ(v.abweichend, 0);
        EXPECT_EQ(text(Element::em), emvorher);
        RECT em{};
        GetWindowRect(h(Element::em), &em);
        RECT gruppe{};
        GetWindowRect(GetParent(h(Element::em)), &gruppe);
        EXPECT_EQ(em.left - gruppe.left, s(40));
        // The kind's fields as they were: d shown, e hidden.
        EXPECT_TRUE(sichtbar(Element::ekd));
        EXPECT_FALSE(sichtbar(Element::eke));
    }

    // Back: the same picture as before, pixel for pixel.
    const int d = static_cast<int>(alt);
    const RECT vorschlag{50, 40, 50 + MulDiv(1000, d, 96), 40 + MulDiv(720, d, 96)};
    SendMessageW(fenster->fenster(), WM_DPICHANGED, MAKEWPARAM(alt, alt), reinterpret_cast<LPARAM>(&vorschlag));
    liegtbei(vorschlag);
    ASSERT_EQ(fenster->masstab().dichte(), alt);
    steuerelementeskaliert(massfall(alt));
    EXPECT_TRUE(feldbild() == vorher);
    EXPECT_TRUE(meldungen.empty());
}

} // namespace
} // namespace win32test
