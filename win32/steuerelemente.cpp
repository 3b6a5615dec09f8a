// The window's controls, made from the layout table, and the client area that scrolls when the
// window is smaller than what they cover.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "modell/anordnung.h"
#include "modell/rollleiste.h"
#include "win32/fenster.h"
#include "win32/text.h"

namespace win32 {

using modell::Element;

namespace {

constexpr wchar_t fensterklasse[] = L"Ableitung.Hauptfenster";
constexpr wchar_t bereichsklasse[] = L"Ableitung.Bereich";

} // namespace

void Hauptfenster::anlegen(HINSTANCE instanz)
{
    WNDCLASSEXW klasse{};
    klasse.cbSize = sizeof(klasse);
    if (!GetClassInfoExW(instanz, fensterklasse, &klasse)) {
        klasse.lpfnWndProc = fensterfunktion;
        klasse.hInstance = instanz;
        klasse.hIcon = LoadIconW(instanz, MAKEINTRESOURCEW(1));
        klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        klasse.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        klasse.lpszClassName = fensterklasse;
        RegisterClassExW(&klasse);
        klasse.lpfnWndProc = bereichsfunktion;
        klasse.hIcon = nullptr;
        klasse.lpszClassName = bereichsklasse;
        RegisterClassExW(&klasse);
    }

    menue_ = CreateMenu();
    for (const modell::Menueeintrag& eintrag : modell::menue) {
        AppendMenuW(menue_, MF_STRING, static_cast<UINT_PTR>(eintrag.element), breit(eintrag.text).c_str());
    }
    dichtebewusstsein();
    const modell::Rechteck& aussen = modell::fensterlage;
    CreateWindowExW(0, fensterklasse, breit(modell::fenstertitel).c_str(),
                    WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN, aussen.x, aussen.y,
                    aussen.breite, aussen.hoehe, nullptr, menue_, instanz, this);
    // The restored bounds at the density of the monitor the window has come up on.
    masstab_ = Masstab(dichte(fenster_));
    if (masstab_.dichte() != grunddichte) {
        const modell::Rechteck r = masstab_(aussen);
        SetWindowPos(fenster_, nullptr, r.x, r.y, r.breite, r.hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    klient_ = CreateWindowExW(0, bereichsklasse, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0,
                              fenster_, nullptr, instanz, nullptr);
    schrift_ = fensterschrift(masstab_, true);

    const auto erzeugen = [&](const wchar_t* art, const std::u16string_view text, DWORD stil, DWORD erweitert,
                              HWND eltern) {
        HWND h = CreateWindowExW(erweitert, art, breit(text).c_str(), WS_CHILD | WS_CLIPSIBLINGS | stil, 0, 0, 0,
                                 0, eltern, nullptr, instanz, nullptr);
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(schrift_), FALSE);
        return h;
    };
    // A frame with its caption, behind the group's controls (once they all exist), as large as
    // the group (bereichsfunktion keeps it so); clicks pass through it.
    std::vector<HWND> rahmen;
    const auto rahmenanlegen = [&](HWND gruppe, const modell::Steuerelement& s) {
        HWND r = erzeugen(L"Button", s.text, WS_VISIBLE | BS_GROUPBOX, 0, gruppe);
        RECT innen{};
        GetClientRect(gruppe, &innen);
        MoveWindow(r, 0, 0, innen.right, innen.bottom, FALSE);
        rahmen.push_back(r);
    };
    // The height of a line of the font at 96, for the kind choice's rows.
    int zeilenhoehe = 13;
    {
        HDC messdc = CreateCompatibleDC(nullptr);
        HFONT logisch = fensterschrift(Masstab(), true);
        const HGDIOBJ alt = SelectObject(messdc, logisch);
        TEXTMETRICW masse{};
        GetTextMetricsW(messdc, &masse);
        zeilenhoehe = masse.tmHeight;
        SelectObject(messdc, alt);
        DeleteObject(logisch);
        DeleteDC(messdc);
    }

    for (const modell::Steuerelement& s : modell::steuerelemente()) {
        HWND eltern = s.eltern.empty() ? klient_ : steuerelement(s.eltern);
        const DWORD sichtbar = s.sichtbar ? WS_VISIBLE : 0;
        HWND h = nullptr;
        switch (s.art) {
        case modell::Art::zeichenfeld:
            zeichenfeld_ = std::make_unique<Zeichenfeld>(instanz, eltern, s.lage, masstab_,
                                                         [this](plot::Zeichenflaeche& f) { return pass(f); });
            h = zeichenfeld_->fenster();
            break;
        case modell::Art::radiogruppe: {
            h = erzeugen(bereichsklasse, u"", sichtbar, WS_EX_CONTROLPARENT, eltern);
            platzieren(h, s.lage);
            rahmenanlegen(h, s);
            for (int i = 0; i < 3; ++i) {
                auswahl_[i] =
                    erzeugen(L"Button", modell::funktionsarten[static_cast<std::size_t>(i)],
                             WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0), 0, h);
                platzieren(auswahl_[i], modell::auswahlzeile(s.lage, zeilenhoehe, i, 3));
            }
            SendMessageW(auswahl_[0], BM_SETCHECK, BST_CHECKED, 0);
            break;
        }
        case modell::Art::gruppe:
            h = erzeugen(bereichsklasse, u"", sichtbar, WS_EX_CONTROLPARENT, eltern);
            platzieren(h, s.lage);
            rahmenanlegen(h, s);
            break;
        case modell::Art::beschriftung:
            h = erzeugen(L"Static", s.text, sichtbar | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, eltern);
            beschriftungen_.insert(h);
            break;
        case modell::Art::eingabe:
            h = erzeugen(L"Edit", s.text, sichtbar | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, eltern);
            SendMessageW(h, EM_SETLIMITTEXT, 0, 0); // no limit of its own
            break;
        case modell::Art::ankreuz:
            h = erzeugen(L"Button", s.text, sichtbar | WS_TABSTOP | BS_AUTOCHECKBOX, 0, eltern);
            break;
        case modell::Art::rollleiste: {
            h = erzeugen(L"ScrollBar", u"", sichtbar | WS_TABSTOP | SBS_HORZ, 0, eltern);
            SCROLLINFO info{sizeof(info),
                            SIF_RANGE | SIF_PAGE | SIF_POS,
                            modell::kleinsteposition,
                            modell::groessteposition,
                            0,
                            modell::kleinsteposition,
                            0};
            SetScrollInfo(h, SB_CTL, &info, FALSE);
            break;
        }
        case modell::Art::knopf:
            h = erzeugen(L"Button", s.text,
                         sichtbar | WS_TABSTOP | (s.standard ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0, eltern);
            break;
        case modell::Art::memo:
            h = erzeugen(L"Edit", s.text, sichtbar | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN, WS_EX_CLIENTEDGE,
                         eltern);
            SendMessageW(h, EM_SETLIMITTEXT, 0, 0);
            break;
        case modell::Art::tabelle:
            // Its cells, keys and clicks through the rules; shown and filled by their effects.
            tabelle_ = std::make_unique<Wertetabelle>(
                instanz, eltern, schrift_, masstab_, s.zugaenglich.empty() ? s.text : s.zugaenglich,
                [this](int zeile, modell::Tabellenspalte spalte) { return tabellenzelle(zeile, spalte); },
                [this](modell::Tabellentaste taste, int seitenzeilen) { tabellentaste(taste, seitenzeilen); },
                [this](int zeile) { tabellenwahl(zeile); });
            h = tabelle_->fenster();
            if (s.sichtbar) {
                ShowWindow(h, SW_SHOWNA);
            }
            break;
        }
        if (!lagen_.count(h)) {
            platzieren(h, s.lage);
        }
        if (!s.aktiv) {
            EnableWindow(h, FALSE);
        }
        switch (s.art) {
        case modell::Art::eingabe:
        case modell::Art::ankreuz:
        case modell::Art::rollleiste:
        case modell::Art::knopf:
        case modell::Art::memo:
        case modell::Art::tabelle:
            fokussierbar_.insert(h);
            break;
        case modell::Art::radiogruppe:
            fokussierbar_.insert(std::begin(auswahl_), std::end(auswahl_));
            break;
        default:
            break;
        }
        namen_.emplace(std::u16string(s.name), h);
        if (s.element != Element::keines) {
            elemente_[s.element] = h;
        }
    }
    for (HWND r : rahmen) {
        SetWindowPos(r, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    for (const auto& [e, h] : elemente_) {
        if (!modell_->kontextmenue(e).empty()) {
            SetWindowSubclass(h, menuefunktion, 0, 0);
        }
    }
}

void Hauptfenster::platzieren(HWND h, const modell::Rechteck& lage)
{
    lagen_[h] = lage;
    const modell::Rechteck r = masstab_(lage);
    int breite = r.breite;
    int hoehe = r.hoehe;
    if (beschriftungen_.count(h)) {
        // Labels size themselves to their text: its advance, as the label measures it when it
        // draws, and what the last letter reaches beyond its advance (an outline font's "f").
        const std::wstring t = breit(fenstertext(h));
        HDC dc = GetDC(h);
        const HGDIOBJ alt = SelectObject(dc, schrift_);
        RECT groesse{0, 0, 0, 0};
        DrawTextW(dc, t.c_str(), static_cast<int>(t.size()), &groesse, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        ABC letzter{};
        const int ueberhang =
            !t.empty() && GetCharABCWidthsW(dc, t.back(), t.back(), &letzter) ? std::max(0, -letzter.abcC) : 0;
        SelectObject(dc, alt);
        ReleaseDC(h, dc);
        breite = groesse.right + ueberhang;
        hoehe = groesse.bottom;
    }
    SetWindowPos(h, nullptr, r.x, r.y, breite, hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Hauptfenster::dichteuebernehmen(UINT neu)
{
    if (neu == masstab_.dichte()) {
        return;
    }
    masstab_ = Masstab(neu);
    HFONT alt = schrift_;
    schrift_ = fensterschrift(masstab_, true);
    EnumChildWindows(
        fenster_,
        [](HWND kind, LPARAM schrift) {
            SendMessageW(kind, WM_SETFONT, static_cast<WPARAM>(schrift), FALSE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(schrift_));
    DeleteObject(alt);
    zeichenfeld_->setzemasstab(masstab_);
    const std::map<HWND, modell::Rechteck> lagen = lagen_;
    for (const auto& [h, lage] : lagen) {
        platzieren(h, lage);
    }
    tabelle_->setzemasstab(masstab_); // after its font
    bereichbemessen();
    bereichanpassen();
    InvalidateRect(fenster_, nullptr, TRUE);
}

void Hauptfenster::bereichbemessen()
{
    RECT bereich{0, 0, 0, 0};
    for (HWND kind = GetWindow(klient_, GW_CHILD); kind; kind = GetWindow(kind, GW_HWNDNEXT)) {
        if (GetWindowLongW(kind, GWL_STYLE) & WS_VISIBLE) {
            RECT r{};
            GetWindowRect(kind, &r);
            MapWindowPoints(nullptr, klient_, reinterpret_cast<POINT*>(&r), 2);
            UnionRect(&bereich, &bereich, &r);
        }
    }
    SetWindowPos(klient_, nullptr, 0, 0, bereich.right, bereich.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Hauptfenster::bereichneu()
{
    bereichbemessen();
    bereichanpassen();
}

void Hauptfenster::bereichanpassen()
{
    if (!klient_) {
        return;
    }
    RECT innen{};
    GetClientRect(fenster_, &innen);
    RECT bereich{};
    GetWindowRect(klient_, &bereich);
    const int leisten[2] = {SB_HORZ, SB_VERT};
    const int groessen[2] = {static_cast<int>(bereich.right - bereich.left),
                             static_cast<int>(bereich.bottom - bereich.top)};
    const int sichtbar[2] = {static_cast<int>(innen.right), static_cast<int>(innen.bottom)};
    for (int i = 0; i < 2; ++i) {
        SCROLLINFO info{sizeof(info),
                        SIF_RANGE | SIF_PAGE,
                        0,
                        groessen[i] - 1,
                        static_cast<UINT>(std::max(sichtbar[i], 0)),
                        0,
                        0};
        SetScrollInfo(fenster_, leisten[i], &info, TRUE);
    }
    bereichrollen(SB_HORZ, -1);
}

// Moves the client area's controls to the window's scroll positions; `code` a step of one
// of the window's scroll bars (-1: none, only follow the positions).
void Hauptfenster::bereichrollen(int leiste, int code)
{
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(fenster_, leiste, &info);
    int pos = info.nPos;
    switch (code) {
    case SB_LINELEFT:
        pos -= masstab_(16);
        break;
    case SB_LINERIGHT:
        pos += masstab_(16);
        break;
    case SB_PAGELEFT:
        pos -= static_cast<int>(info.nPage);
        break;
    case SB_PAGERIGHT:
        pos += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        pos = info.nTrackPos;
        break;
    default:
        break;
    }
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(fenster_, leiste, &info, TRUE);
    const int x = GetScrollPos(fenster_, SB_HORZ);
    const int y = GetScrollPos(fenster_, SB_VERT);
    SetWindowPos(klient_, nullptr, -x, -y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace win32
