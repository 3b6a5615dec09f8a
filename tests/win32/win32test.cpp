#include "win32test.h"

#include <cwchar>

#include "plot/geraeteflaeche.h"
#include "plot/zeichenpass.h"
#include "tables/wertetabellen.h"
#include "win32/dib.h"
#include "win32/dichte.h"

namespace win32test {

std::string utf8(std::u16string_view text)
{
    const std::wstring breit(text.begin(), text.end());
    const int n = WideCharToMultiByte(CP_UTF8, 0, breit.data(), static_cast<int>(breit.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string ergebnis(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, breit.data(), static_cast<int>(breit.size()), ergebnis.data(), n, nullptr,
                        nullptr);
    return ergebnis;
}

UINT eintragskennung(HMENU menue, std::u16string_view text)
{
    const int n = GetMenuItemCount(menue);
    for (int i = 0; i < n; ++i) {
        wchar_t t[128] = {};
        GetMenuStringW(menue, static_cast<UINT>(i), t, 128, MF_BYPOSITION);
        if (std::u16string_view(reinterpret_cast<const char16_t*>(t), std::wcslen(t)) == text) {
            return GetMenuItemID(menue, i);
        }
    }
    return 0;
}

void Fenstertest::SetUp()
{
    fwerte.fill(0.0);
    ablwerte.fill(0.0);
    win32::setzemeldungsempfaenger([this](const win32::Meldung& m) { meldungen.push_back(m); });
    fenster = std::make_unique<win32::Hauptfenster>(GetModuleHandleW(nullptr));
    fenster->zeigen();
    abarbeiten();
}

void Fenstertest::TearDown()
{
    fenster.reset();
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    win32::setzemeldungsempfaenger({});
}

void Fenstertest::abarbeiten()
{
    // Posted effects may post more; a few rounds take them all.
    for (int runde = 0; runde < 4; ++runde) {
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (m.message == WM_QUIT) {
                continue;
            }
            if (fenster) {
                fenster->verarbeiten(m);
            } else {
                DispatchMessageW(&m);
            }
        }
    }
}

void Fenstertest::taste(UINT vk, bool umschalt)
{
    BYTE zustand[256] = {};
    GetKeyboardState(zustand);
    zustand[VK_SHIFT] = umschalt ? 0x80 : 0;
    SetKeyboardState(zustand);
    HWND ziel = GetFocus() ? GetFocus() : fenster->fenster();
    const UINT scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    PostMessageW(ziel, WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16)));
    abarbeiten();
    ziel = GetFocus() ? GetFocus() : fenster->fenster();
    PostMessageW(ziel, WM_KEYUP, vk, static_cast<LPARAM>(1 | (scan << 16) | (1u << 30) | (1u << 31)));
    abarbeiten();
    zustand[VK_SHIFT] = 0;
    SetKeyboardState(zustand);
}

void Fenstertest::tippen(std::u16string_view text)
{
    for (char16_t c : text) {
        PostMessageW(GetFocus(), WM_CHAR, static_cast<WPARAM>(c), 1);
    }
    abarbeiten();
}

void Fenstertest::klicken(HWND ziel)
{
    PostMessageW(ziel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    PostMessageW(ziel, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    abarbeiten();
}

void Fenstertest::menue(Element eintrag)
{
    // What the menu sends when the user chooses the entry.
    PostMessageW(fenster->fenster(), WM_COMMAND, MAKEWPARAM(static_cast<UINT>(eintrag), 0), 0);
    abarbeiten();
}

std::u16string Fenstertest::text(Element e) const
{
    wchar_t puffer[4096] = {};
    const int n = GetWindowTextW(h(e), puffer, 4096);
    return std::u16string(puffer, puffer + n);
}

void Fenstertest::setzetext(Element e, std::u16string_view text)
{
    SetWindowTextW(h(e), std::wstring(text.begin(), text.end()).c_str());
}

namespace {

// The cells of the labels as the pass asks for them, measured in the window's font at 96.
class Zellenschrift final : public plot::Schrift {
public:
    Zellenschrift() : dc_(CreateCompatibleDC(nullptr)), schrift_(win32::fensterschrift(win32::Masstab(), false))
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
    Zellenschrift(const Zellenschrift&) = delete;
    Zellenschrift& operator=(const Zellenschrift&) = delete;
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

} // namespace

std::vector<std::uint32_t> Fenstertest::feldbild() const
{
    return win32::fensterbild(h(Element::pbzfeld), fenster->zeichenfeld().breite(),
                              fenster->zeichenfeld().hoehe());
}

Rastervergleich Fenstertest::mitdemraster(const std::vector<std::uint32_t>& bild) const
{
    plot::Geraeteflaeche raster(600, 400, fenster->masstab().verhaeltnis());
    Zellenschrift zellen;
    raster.setzeschrift(&zellen);
    raster.passbeginnen();
    const std::u16string schrittweite = text(Element::efdx);
    const std::u16string tschritt = text(Element::etdx);
    const bool ableitung = SendMessageW(h(Element::cbabl), BM_GETCHECK, 0, 0) == BST_CHECKED;
    const plot::Passeingaben eingaben{fwerte,
                                      ablwerte,
                                      schrittweite,
                                      tschritt,
                                      ableitung,
                                      GetScrollPos(h(Element::sbpos), SB_CTL),
                                      static_cast<char16_t>(trenner()),
                                      {},
                                      nullptr};
    const plot::Passergebnis ergebnis = plot::zeichenpass(raster, eingaben);
    Rastervergleich v;
    if (ergebnis.fehler) {
        ADD_FAILURE() << "Der Pass scheiterte: " << utf8(*ergebnis.fehler);
        return v;
    }
    v.emtext = ergebnis.emtext.value_or(u"");
    EXPECT_EQ(zellen.zellen.size(), 4u);
    const int breite = raster.raster().breite();
    const int hoehe = raster.raster().hoehe();
    if (bild.size() != static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe)) {
        ADD_FAILURE() << "Das Bild hat " << bild.size() << " Punkte statt " << breite << " x " << hoehe;
        return v;
    }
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
            ++v.verglichen;
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + x;
            const std::uint32_t soll = raster.raster().bildpunkte()[i] & 0xFFFFFFu;
            if (bild[i] != soll && ++v.abweichend <= 5) {
                ADD_FAILURE() << "Punkt " << x << "," << y << ": " << std::hex << bild[i] << " statt " << soll;
            }
        }
    }
    return v;
}

RECT Fenstertest::s(const modell::Rechteck& logisch) const
{
    const modell::Rechteck r = fenster->masstab()(logisch);
    return RECT{r.x, r.y, r.x + r.breite, r.y + r.hoehe};
}

wchar_t Fenstertest::trenner()
{
    wchar_t zeichen[8] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, zeichen, 8);
    return zeichen[0];
}

} // namespace win32test
