// The value table of the Windows edition: switched on and off through the plot field's context
// menu, its place beside the controls and the client area that scrolls to it, its columns and
// rows as the list view gives them to every reader (LVM_GETITEMTEXT), the marks of p and of the
// second sample l as the list view's selection and on screen, its keys and clicks, and its stop
// in the Tab order.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "modell/anordnung.h"
#include "modell/wertetabelle.h"
#include "tables/wertetabellen.h"
#include "win32/dib.h"
#include "win32/kontextmenue.h"
#include "win32/wertetabelle.h"
#include "win32test.h"

namespace win32test {
namespace {

using modell::Tabellenspalte;

std::uint32_t rgb(COLORREF c) { return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c); }

class Tabelle : public Fenstertest {
protected:
    void SetUp() override
    {
        Fenstertest::SetUp();
        win32::setzemenuewaehler([this](HMENU menue, POINT) {
            texte.clear();
            an.clear();
            for (int i = 0; i < GetMenuItemCount(menue); ++i) {
                wchar_t t[128] = {};
                GetMenuStringW(menue, static_cast<UINT>(i), t, 128, MF_BYPOSITION);
                texte.emplace_back(t);
                if (GetMenuState(menue, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) {
                    an.emplace_back(t);
                }
            }
            return wahl.empty() ? 0u : eintragskennung(menue, wahl);
        });
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
    }
    void TearDown() override
    {
        win32::setzemenuewaehler({});
        Fenstertest::TearDown();
    }

    // The plot field's context menu by a right click, `eintrag` chosen ("" for none).
    void feldmenue(std::u16string_view eintrag)
    {
        wahl = std::u16string(eintrag);
        texte.clear();
        HWND feld = h(Element::pbzfeld);
        PostMessageW(feld, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(s(300), s(200)));
        PostMessageW(feld, WM_RBUTTONUP, 0, MAKELPARAM(s(300), s(200)));
        abarbeiten();
        EXPECT_FALSE(texte.empty()) << "kein Kontextmenü";
    }
    void einschalten()
    {
        feldmenue(u"Wertetabelle zeigen");
        ASSERT_TRUE(sichtbar(Element::sgwerte));
    }
    void tabellenbefehl(std::u16string_view a, std::u16string_view b, std::u16string_view c)
    {
        setzetext(Element::eka, a);
        setzetext(Element::ekb, b);
        setzetext(Element::ekc, c);
        klicken(h(Element::bnfunkt));
    }
    // p to `neu`, as a screen reader sets the scroll bar.
    void position(int neu)
    {
        HWND leiste = h(Element::sbpos);
        SendMessageW(GetParent(leiste), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, neu),
                     reinterpret_cast<LPARAM>(leiste));
        abarbeiten();
    }
    int stellung() const { return GetScrollPos(h(Element::sbpos), SB_CTL); }
    int emspalte() const
    {
        RECT em{};
        GetWindowRect(h(Element::em), &em);
        RECT gruppe{};
        GetWindowRect(GetParent(h(Element::em)), &gruppe);
        return em.left - gruppe.left;
    }

    HWND liste() const { return h(Element::sgwerte); }
    LRESULT lv(UINT n, WPARAM wp = 0, LPARAM lp = 0) const { return SendMessageW(liste(), n, wp, lp); }
    int gewaehlt() const { return static_cast<int>(lv(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)); }
    // A cell as any reader of the list view gets it.
    std::wstring zelle(int zeile, int spalte) const
    {
        wchar_t puffer[256] = {};
        LVITEMW eintrag{};
        eintrag.iSubItem = spalte;
        eintrag.pszText = puffer;
        eintrag.cchTextMax = 256;
        const LRESULT n = lv(LVM_GETITEMTEXTW, static_cast<WPARAM>(zeile), reinterpret_cast<LPARAM>(&eintrag));
        return std::wstring(puffer, static_cast<std::size_t>(n));
    }
    std::vector<std::wstring> kopfzeile() const
    {
        std::vector<std::wstring> titel;
        HWND kopf = reinterpret_cast<HWND>(lv(LVM_GETHEADER));
        const int n = static_cast<int>(SendMessageW(kopf, HDM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            wchar_t puffer[64] = {};
            LVCOLUMNW spalte{};
            spalte.mask = LVCF_TEXT;
            spalte.pszText = puffer;
            spalte.cchTextMax = 64;
            lv(LVM_GETCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&spalte));
            titel.emplace_back(puffer);
        }
        return titel;
    }
    std::wstring zeilentext(int zeile) const
    {
        std::wstring t;
        for (std::size_t i = 0; i < kopfzeile().size(); ++i) {
            t += (i ? L"\t" : L"") + zelle(zeile, static_cast<int>(i));
        }
        return t;
    }
    RECT zeilenrechteck(int zeile) const
    {
        RECT r{};
        r.left = LVIR_BOUNDS;
        lv(LVM_GETITEMRECT, static_cast<WPARAM>(zeile), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    static std::wstring ablage()
    {
        if (!OpenClipboard(nullptr)) {
            return L"";
        }
        HANDLE daten = GetClipboardData(CF_UNICODETEXT);
        std::wstring text = daten ? static_cast<const wchar_t*>(GlobalLock(daten)) : L"";
        if (daten) {
            GlobalUnlock(daten);
        }
        CloseClipboard();
        return text;
    }
    // A control's bounds in the client area.
    RECT imbereich(HWND steuer) const
    {
        RECT r{};
        GetWindowRect(steuer, &r);
        MapWindowPoints(nullptr, fenster->klient(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    std::vector<std::wstring> texte;
    std::vector<std::wstring> an;
    std::u16string wahl;
};

TEST_F(Tabelle, DerSchalterZeigtSieNebenDenSteuerelementenUndAusIstAllesWieVorher)
{
    tabellenbefehl(u"1", u"0", u"0"); // f(x) = x^2
    position(400);
    RECT innen{};
    GetClientRect(fenster->fenster(), &innen);
    const std::vector<std::uint32_t> vorher = win32::fensterbild(fenster->fenster(), innen.right, innen.bottom);
    const RECT bereichvorher = imbereich(fenster->klient());
    ASSERT_FALSE(sichtbar(Element::sgwerte));

    einschalten();
    // The fourth switch, after the three of before, and checked once on.
    const std::vector<std::wstring> schalter = {L"Tangente zeigen", L"Ableitung f′ zeigen",
                                                L"Steigungsdreieck zeigen", L"Wertetabelle zeigen"};
    ASSERT_GE(texte.size(), 9u);
    EXPECT_EQ(std::vector<std::wstring>(texte.begin() + 5, texte.begin() + 9), schalter);
    EXPECT_TRUE(an.empty());
    feldmenue(u"");
    EXPECT_EQ(an, std::vector<std::wstring>{L"Wertetabelle zeigen"});

    // Its place, and nothing of the window under it.
    const RECT lage = imbereich(liste());
    const RECT soll = s(modell::steuerelement(u"sgwerte").lage);
    EXPECT_TRUE(EqualRect(&lage, &soll))
        << lage.left << "," << lage.top << "," << lage.right << "," << lage.bottom;
    for (HWND kind = GetWindow(fenster->klient(), GW_CHILD); kind; kind = GetWindow(kind, GW_HWNDNEXT)) {
        if (kind == liste() || !IsWindowVisible(kind)) {
            continue;
        }
        RECT r = imbereich(kind);
        RECT schnitt{};
        EXPECT_FALSE(IntersectRect(&schnitt, &r, &lage)) << utf8(modell::name(fenster->element(kind)));
    }
    wchar_t name[64] = {};
    GetWindowTextW(liste(), name, 64);
    EXPECT_EQ(std::wstring(name), L"Wertetabelle");

    // 601 rows of the table's height, the columns of their widths.
    EXPECT_EQ(lv(LVM_GETITEMCOUNT), 601);
    const RECT zeile0 = zeilenrechteck(0);
    EXPECT_EQ(zeile0.bottom - zeile0.top, s(modell::tabellenzeilenhoehe));
    EXPECT_EQ(kopfzeile(), (std::vector<std::wstring>{L"x", L"f(x)", L"Differenzenquotient"}));
    const Tabellenspalte spalten[] = {Tabellenspalte::x, Tabellenspalte::f, Tabellenspalte::differenzenquotient,
                                      Tabellenspalte::ableitung};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lv(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(i)), s(modell::spaltenbreite(spalten[i])));
    }
    // The rows read as "Wertetabelle kopieren" writes them (its line 0 is the header).
    const std::wstring komma(1, trenner());
    EXPECT_EQ(zelle(300, 0), L"0");
    EXPECT_EQ(zelle(1, 0), L"-2" + komma + L"99");
    EXPECT_EQ(zelle(0, 1), L"9");
    EXPECT_EQ(zelle(0, 2), L"");
    feldmenue(u"Wertetabelle kopieren");
    const std::wstring tabelle = ablage();
    std::vector<std::wstring> zeilen;
    for (std::size_t anfang = 0, ende; (ende = tabelle.find(L"\r\n", anfang)) != std::wstring::npos;
         anfang = ende + 2) {
        zeilen.push_back(tabelle.substr(anfang, ende - anfang));
    }
    ASSERT_EQ(zeilen.size(), 602u);
    for (int z : {0, 1, 2, 150, 299, 300, 301, 450, 599, 600}) {
        EXPECT_EQ(zeilentext(z), zeilen[static_cast<std::size_t>(z) + 1]) << "Zeile " << z;
    }

    // Right-aligned, the first column too: the texts of a plain row ("0", "0") end at their
    // cells' right edges, where a left-aligned "0" would end a few pixels from the left.
    position(290); // from 400 up: row 290 at the top, row 300 below it in view
    {
        RECT feld{};
        GetClientRect(liste(), &feld);
        const std::vector<std::uint32_t> bild = win32::fensterbild(liste(), feld.right, feld.bottom);
        const std::uint32_t grund = rgb(win32::Wertetabelle::hintergrund(false, false));
        const RECT r = zeilenrechteck(300);
        ASSERT_TRUE(r.top >= 0 && r.bottom <= feld.bottom) << r.top << ".." << r.bottom;
        int links = r.left;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const int breite = static_cast<int>(lv(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(i)));
            int rechtester = -1;
            // Inside the cell, off its grid lines.
            for (int y = r.top + 2; y < r.bottom - 2; ++y) {
                for (int x = links + 2; x < links + breite - 2; ++x) {
                    if ((bild[static_cast<std::size_t>(y) * feld.right + x] & 0xFFFFFFu) != grund) {
                        rechtester = std::max(rechtester, x);
                    }
                }
            }
            if (i < 2) { // the quotient's text may be cut short with dots
                EXPECT_GE(rechtester, links + breite - s(3) - s(5));
            }
            EXPECT_LT(rechtester, links + breite - s(2));
            links += breite;
        }
    }
    position(400);

    // f'(x) while the tangent is shown: f'(-3) = -6 (x_0 is -3 exactly; x_300 is not 0 exactly,
    // nor x_600 3, and f' is taken at them as the tangent takes it).
    feldmenue(u"Tangente zeigen");
    EXPECT_EQ(kopfzeile(), (std::vector<std::wstring>{L"x", L"f(x)", L"Differenzenquotient", L"f′(x)"}));
    EXPECT_EQ(lv(LVM_GETCOLUMNWIDTH, 3), s(modell::spaltenbreite(Tabellenspalte::ableitung)));
    EXPECT_EQ(zelle(0, 3), L"-6");
    feldmenue(u"Tangente zeigen");
    EXPECT_EQ(kopfzeile().size(), 3u);

    // Off: hidden, and the window as it was, pixel for pixel, the client area as large.
    feldmenue(u"Wertetabelle zeigen");
    EXPECT_FALSE(sichtbar(Element::sgwerte));
    abarbeiten();
    const RECT bereich = imbereich(fenster->klient());
    EXPECT_TRUE(EqualRect(&bereich, &bereichvorher));
    EXPECT_TRUE(win32::fensterbild(fenster->fenster(), innen.right, innen.bottom) == vorher);
    EXPECT_TRUE(meldungen.empty());
}

// The selection is the row of p, the second mark that of l = p + t-step when it lies in the
// table; both as the list view's state and on screen, with the selected row in view.
TEST_F(Tabelle, DieMarkenFolgenDerRollleiste)
{
    tabellenbefehl(u"1", u"0", u"0");
    einschalten();
    struct Fall {
        int p;
        const char16_t* tschritt;
        int l;
    };
    const Fall faelle[] = {{300, u"1", 301}, {600, u"1", -1},   {0, u"1", 1},       {599, u"1", 600},
                           {1, u"1", 2},     {300, u"50", 350}, {600, u"50", -1},   {0, u"50", 50},
                           {551, u"50", -1}, {550, u"50", 600}, {301, u"-50", 251}, {10, u"-50", -1}};
    const std::uint32_t grund = rgb(win32::Wertetabelle::hintergrund(false, false));
    const std::uint32_t markiert = rgb(win32::Wertetabelle::hintergrund(true, false));
    const std::uint32_t zweite = rgb(win32::Wertetabelle::hintergrund(false, true));
    ASSERT_NE(zweite, grund);
    ASSERT_NE(zweite, markiert);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.p) + " " + utf8(f.tschritt));
        if (text(Element::etdx) != f.tschritt) {
            setzetext(Element::etdx, f.tschritt);
            position(f.p == 0 ? 1 : 0); // a pass with the new t-step
        }
        position(f.p);
        ASSERT_EQ(stellung(), f.p);
        EXPECT_EQ(gewaehlt(), f.p);
        EXPECT_EQ(lv(LVM_GETSELECTEDCOUNT), 1);
        EXPECT_EQ(lv(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), f.p);
        EXPECT_EQ(fenster->wertetabelle().marken(), (modell::Tabellenmarken{f.p, f.l}));
        const int oben = static_cast<int>(lv(LVM_GETTOPINDEX));
        const int sichtbarezeilen = static_cast<int>(lv(LVM_GETCOUNTPERPAGE));
        EXPECT_LE(oben, f.p);
        EXPECT_LT(f.p, oben + sichtbarezeilen);
        if (f.l >= 0 && std::abs(f.l - f.p) < sichtbarezeilen) { // room for both
            EXPECT_LE(oben, f.l);
            EXPECT_LT(f.l, oben + sichtbarezeilen);
        }
        // Each row in view by its colour, left in its first cell, away from the frame and text.
        RECT innen{};
        GetClientRect(liste(), &innen);
        const std::vector<std::uint32_t> bild = win32::fensterbild(liste(), innen.right, innen.bottom);
        for (int z = oben; z < std::min(oben + sichtbarezeilen, 601); ++z) {
            const RECT r = zeilenrechteck(z);
            const int x = r.left + s(3);
            const int y = (r.top + r.bottom) / 2;
            const std::uint32_t ist = bild[static_cast<std::size_t>(y) * innen.right + x] & 0xFFFFFFu;
            const std::uint32_t sollfarbe = z == f.p ? markiert : z == f.l ? zweite : grund;
            EXPECT_EQ(ist, sollfarbe) << "Zeile " << z << std::hex << ": " << ist << " statt " << sollfarbe;
        }
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Tabelle, TastenUndKlicksInDerTabelleBewegenP)
{
    tabellenbefehl(u"1", u"0", u"0");
    einschalten();
    // The stop after the last control, "neue Wertetabelle", which has the focus since its click.
    ASSERT_EQ(fokus(), Element::bnfunkt);
    taste(VK_TAB);
    ASSERT_EQ(fokus(), Element::sgwerte);
    const int seite = static_cast<int>(lv(LVM_GETCOUNTPERPAGE));
    ASSERT_GT(seite, 1);
    struct Fall {
        UINT taste;
        int position;
    };
    const Fall faelle[] = {
        {VK_DOWN, 1}, {VK_DOWN, 2},  {VK_UP, 1},     {VK_NEXT, 1 + seite}, {VK_PRIOR, 1},           {VK_PRIOR, 0},
        {VK_UP, 0},   {VK_END, 600}, {VK_DOWN, 600}, {VK_NEXT, 600},       {VK_PRIOR, 600 - seite}, {VK_HOME, 0},
        {VK_SPACE, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.taste);
        taste(f.taste);
        EXPECT_EQ(stellung(), f.position);
        EXPECT_EQ(gewaehlt(), f.position);
        EXPECT_EQ(emspalte(), s(f.position)); // the plot's pass ran for it
        EXPECT_EQ(fokus(), Element::sgwerte);
    }

    // Ctrl+C: the header and the marked rows, p's and l's (t-step 1: the next one).
    position(300);
    BYTE zustand[256] = {};
    GetKeyboardState(zustand);
    zustand[VK_CONTROL] = 0x80;
    SetKeyboardState(zustand);
    taste('C');
    taste(VK_SPACE); // Ctrl+Space would deselect the row in a list view of its own
    zustand[VK_CONTROL] = 0;
    SetKeyboardState(zustand);
    EXPECT_EQ(ablage(),
              L"x\tf(x)\tDifferenzenquotient\r\n" + zeilentext(300) + L"\r\n" + zeilentext(301) + L"\r\n");
    EXPECT_EQ(gewaehlt(), 300);
    EXPECT_EQ(lv(LVM_GETSELECTEDCOUNT), 1);

    // A click on a row in view takes p there; the mark and the scroll bar follow.
    const int oben = static_cast<int>(lv(LVM_GETTOPINDEX));
    for (int z : {oben + 3, oben + 1}) {
        SCOPED_TRACE(z);
        const RECT r = zeilenrechteck(z);
        const int x = r.left + s(200);
        const int y = (r.top + r.bottom) / 2;
        PostMessageW(liste(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        PostMessageW(liste(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        abarbeiten();
        EXPECT_EQ(stellung(), z);
        EXPECT_EQ(gewaehlt(), z);
        EXPECT_EQ(emspalte(), s(z));
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Tabelle, EinHaltNachDemLetztenSteuerelementSolangeSieGezeigtIst)
{
    using E = Element;
    const std::vector<Element> heute = {E::rgfunktauswahl0, E::eka,   E::ekb,     E::ekc,    E::etdx,
                                        E::cbabl,           E::sbpos, E::Button1, E::bnfunkt};
    std::vector<Element> mit = heute;
    mit.push_back(E::sgwerte);
    const auto reihe = [this](const std::vector<Element>& soll) {
        taste(VK_TAB, true);
        taste(VK_TAB);
        ASSERT_EQ(fokus(), soll.front());
        for (std::size_t i = 1; i <= soll.size(); ++i) {
            taste(VK_TAB);
            EXPECT_EQ(fokus(), soll[i % soll.size()]) << "Tab " << i;
        }
        for (std::size_t i = soll.size(); i-- > 0;) {
            taste(VK_TAB, true);
            EXPECT_EQ(fokus(), soll[i]) << "Umschalt+Tab zu " << i;
        }
    };
    {
        SCOPED_TRACE("aus");
        reihe(heute);
    }
    einschalten();
    {
        SCOPED_TRACE("an");
        reihe(mit);
    }
    // Hidden while it holds the focus: no control keeps it, and Tab starts again at the first.
    taste(VK_TAB, true);
    ASSERT_EQ(fokus(), E::sgwerte);
    feldmenue(u"Wertetabelle zeigen");
    EXPECT_FALSE(sichtbar(E::sgwerte));
    EXPECT_EQ(fokus(), E::keines);
    {
        SCOPED_TRACE("wieder aus");
        reihe(heute);
    }
    EXPECT_TRUE(meldungen.empty());
}

// A window narrower than the table's right edge scrolls its client area to it, as it scrolls
// to the controls on a window narrower than they reach.
TEST_F(Tabelle, EinSchmalesFensterRolltZurTabelle)
{
    HWND f = fenster->fenster();
    ShowWindow(f, SW_RESTORE);
    // The window's client area at a size (the window manager answers on its own time); false
    // when the window would not fit on the screen.
    const auto klientgroesse = [&](int breite, int hoehe) {
        RECT r{0, 0, breite, hoehe};
        AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongW(f, GWL_STYLE)), TRUE,
                           static_cast<DWORD>(GetWindowLongW(f, GWL_EXSTYLE)));
        if (r.right - r.left > GetSystemMetrics(SM_CXSCREEN) || r.bottom - r.top > GetSystemMetrics(SM_CYSCREEN)) {
            return false;
        }
        SetWindowPos(f, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOZORDER);
        // Under a busy machine the window manager has been seen to take more than 2 s: up to
        // 20 s, and a size that never came is a failure of its own, not of the table.
        const auto angekommen = [&] {
            RECT aussen{};
            GetWindowRect(f, &aussen);
            return aussen.right - aussen.left == r.right - r.left &&
                   aussen.bottom - aussen.top == r.bottom - r.top;
        };
        for (int i = 0; i < 1000 && !angekommen(); ++i) {
            abarbeiten();
            Sleep(20);
        }
        abarbeiten();
        EXPECT_TRUE(angekommen()) << "the window manager did not give the window its size";
        return true;
    };
    const auto waagerecht = [&] {
        SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(f, SB_HORZ, &info);
        return info;
    };
    const auto rechtsrollen = [&] {
        for (int i = 0; i < 20; ++i) {
            SendMessageW(f, WM_HSCROLL, SB_PAGERIGHT, 0);
        }
        abarbeiten();
    };
    const int rand = modell::steuerelement(u"sgwerte").lage.x + modell::steuerelement(u"sgwerte").lage.breite;
    ASSERT_EQ(rand, 1272);
    // A screen 1024 pixels wide (at the window's ratio), 700 high inside the frame.
    ASSERT_TRUE(klientgroesse(s(1024), s(700)));
    const SCROLLINFO ohne = waagerecht();
    einschalten();
    const SCROLLINFO mit = waagerecht();
    EXPECT_EQ(mit.nMax + 1, s(921) + s(351));
    EXPECT_LT(static_cast<int>(mit.nPage), mit.nMax + 1);
    rechtsrollen();
    RECT innen{};
    GetClientRect(f, &innen);
    RECT tabelle{};
    GetWindowRect(liste(), &tabelle);
    MapWindowPoints(nullptr, f, reinterpret_cast<POINT*>(&tabelle), 2);
    EXPECT_GE(tabelle.left, 0);
    EXPECT_LE(tabelle.right, innen.right);
    // Off again: the range of before.
    feldmenue(u"Wertetabelle zeigen");
    const SCROLLINFO wieder = waagerecht();
    EXPECT_EQ(wieder.nMax, ohne.nMax);
    EXPECT_EQ(ohne.nMax + 1, s(913));

    // As wide as the table's right edge (a screen 1280 wide has 8 more): all of it without
    // scrolling.
    if (!klientgroesse(s(1272), s(740))) {
        GTEST_SKIP() << "Ein Fenster dieser Breite passt nicht auf den Bildschirm.";
    }
    einschalten();
    const SCROLLINFO breit = waagerecht();
    EXPECT_GE(static_cast<int>(breit.nPage), breit.nMax + 1);
    GetClientRect(f, &innen);
    GetWindowRect(liste(), &tabelle);
    MapWindowPoints(nullptr, f, reinterpret_cast<POINT*>(&tabelle), 2);
    EXPECT_EQ(tabelle.left, s(921));
    EXPECT_LE(tabelle.right, innen.right);
    EXPECT_LE(tabelle.bottom, innen.bottom);
}

// Another density that Windows announces: the table's place, columns and rows at its scale, and
// the client area reaching to it; back at the first, all as it was.
TEST_F(Tabelle, EinWechselDerDichteSkaliertSie)
{
    einschalten();
    const UINT alt = fenster->masstab().dichte();
    ShowWindow(fenster->fenster(), SW_RESTORE);
    for (UINT dichte : {alt == 96u ? 192u : 96u, alt}) {
        SCOPED_TRACE(dichte);
        const int d = static_cast<int>(dichte);
        const RECT vorschlag{50, 40, 50 + MulDiv(1000, d, 96), 40 + MulDiv(720, d, 96)};
        SendMessageW(fenster->fenster(), WM_DPICHANGED, MAKEWPARAM(dichte, dichte),
                     reinterpret_cast<LPARAM>(&vorschlag));
        abarbeiten();
        ASSERT_EQ(fenster->masstab().dichte(), dichte);
        const RECT lage = imbereich(liste());
        const RECT soll = s(modell::steuerelement(u"sgwerte").lage);
        EXPECT_TRUE(EqualRect(&lage, &soll))
            << lage.left << "," << lage.top << "," << lage.right << "," << lage.bottom;
        // The table's row height, unless the font's line alone is higher (the raster font of a
        // wine installation at 192 has a line of 16 pixels at 96).
        const RECT zeile = zeilenrechteck(0);
        HDC dc = GetDC(liste());
        const HGDIOBJ vorher = SelectObject(dc, reinterpret_cast<HFONT>(lv(WM_GETFONT)));
        TEXTMETRICW masse{};
        GetTextMetricsW(dc, &masse);
        SelectObject(dc, vorher);
        ReleaseDC(liste(), dc);
        if (masse.tmHeight < s(modell::tabellenzeilenhoehe)) {
            EXPECT_EQ(zeile.bottom - zeile.top, s(modell::tabellenzeilenhoehe));
        } else {
            EXPECT_GT(zeile.bottom - zeile.top, masse.tmHeight);
        }
        EXPECT_EQ(lv(LVM_GETCOLUMNWIDTH, 2), s(modell::spaltenbreite(Tabellenspalte::differenzenquotient)));
        const RECT bereich = imbereich(fenster->klient());
        EXPECT_EQ(bereich.right - bereich.left, soll.right);
    }
}

} // namespace
} // namespace win32test
