#include "win32/wertetabelle.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "win32/text.h"

namespace win32 {

namespace {

constexpr int zeilen = 601;
// A cell's text ends this far from the cell's right edge, in logical pixels; on its left it
// may reach the grid line, so that the long numbers (15 digits) fit their columns.
constexpr int rand = 3;

COLORREF mischen(COLORREF a, COLORREF b, int anteila)
{
    const auto kanal = [&](int verschiebung) {
        const int x = static_cast<int>((a >> verschiebung) & 0xFF);
        const int y = static_cast<int>((b >> verschiebung) & 0xFF);
        return static_cast<COLORREF>((x * anteila + y * (100 - anteila) + 50) / 100) << verschiebung;
    };
    return kanal(0) | kanal(8) | kanal(16);
}

} // namespace

Wertetabelle::Wertetabelle(HINSTANCE instanz, HWND eltern, HFONT schrift, const Masstab& masstab,
                           std::u16string_view name, Zelle zelle, Taste taste, Wahl wahl)
    : masstab_(masstab), zelle_(std::move(zelle)), taste_(std::move(taste)), wahl_(std::move(wahl))
{
    INITCOMMONCONTROLSEX klassen{sizeof(klassen), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&klassen);
    // The window text is the list view's name for screen readers.
    fenster_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, breit(name).c_str(),
                               WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA |
                                   LVS_SHOWSELALWAYS | LVS_SINGLESEL | LVS_SHAREIMAGELISTS,
                               0, 0, 0, 0, eltern, nullptr, instanz, nullptr);
    SendMessageW(fenster_, WM_SETFONT, reinterpret_cast<WPARAM>(schrift), FALSE);
    const DWORD erweitert = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER;
    SendMessageW(fenster_, LVM_SETEXTENDEDLISTVIEWSTYLE, erweitert, erweitert);
    SendMessageW(fenster_, LVM_SETITEMCOUNT, zeilen, 0);
    SetWindowSubclass(fenster_, unterfunktion, 0, reinterpret_cast<DWORD_PTR>(this));
    zeilehoeheanpassen();
}

Wertetabelle::~Wertetabelle()
{
    if (IsWindow(fenster_)) {
        RemoveWindowSubclass(fenster_, unterfunktion, 0);
    }
    if (zeilenmass_) {
        ImageList_Destroy(zeilenmass_);
    }
}

// A list view's rows are as high as its font's line or its small images, whichever is higher,
// plus a padding of its own: an image list of images one pixel wide gives them the table's row
// height (found by measuring, since the padding differs between versions of the control).
void Wertetabelle::zeilehoeheanpassen()
{
    const int soll = masstab_(modell::tabellenzeilenhoehe);
    int bild = soll;
    for (int versuch = 0; versuch < 3; ++versuch) {
        HIMAGELIST neu = ImageList_Create(1, std::max(bild, 1), ILC_COLOR32, 0, 1);
        SendMessageW(fenster_, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(neu));
        if (zeilenmass_) {
            ImageList_Destroy(zeilenmass_);
        }
        zeilenmass_ = neu;
        RECT r{};
        r.left = LVIR_BOUNDS;
        SendMessageW(fenster_, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
        const int ist = r.bottom - r.top;
        if (ist == soll || ist <= 0) {
            return;
        }
        bild += soll - ist;
        if (bild < 1) {
            return; // the font's line alone is higher than the row
        }
    }
}

void Wertetabelle::spaltensetzen()
{
    const int vorhanden = static_cast<int>(
        SendMessageW(reinterpret_cast<HWND>(SendMessageW(fenster_, LVM_GETHEADER, 0, 0)), HDM_GETITEMCOUNT, 0, 0));
    // Column 0 cannot be deleted: it stays, the others are made anew.
    for (int i = vorhanden - 1; i >= 1; --i) {
        SendMessageW(fenster_, LVM_DELETECOLUMN, static_cast<WPARAM>(i), 0);
    }
    for (std::size_t i = 0; i < spalten_.size(); ++i) {
        std::wstring titel = breit(modell::spaltentitel(spalten_[i]));
        LVCOLUMNW spalte{};
        spalte.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        spalte.fmt = LVCFMT_RIGHT;
        spalte.cx = masstab_(modell::spaltenbreite(spalten_[i]));
        spalte.pszText = titel.data();
        spalte.iSubItem = static_cast<int>(i);
        const UINT art = i == 0 && vorhanden > 0 ? LVM_SETCOLUMNW : LVM_INSERTCOLUMNW;
        SendMessageW(fenster_, art, i, reinterpret_cast<LPARAM>(&spalte));
    }
    // The list view keeps its first column's header left-aligned; the header itself does not.
    HWND kopf = reinterpret_cast<HWND>(SendMessageW(fenster_, LVM_GETHEADER, 0, 0));
    HDITEMW eintrag{};
    eintrag.mask = HDI_FORMAT;
    SendMessageW(kopf, HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&eintrag));
    eintrag.fmt = (eintrag.fmt & ~HDF_JUSTIFYMASK) | HDF_RIGHT;
    SendMessageW(kopf, HDM_SETITEMW, 0, reinterpret_cast<LPARAM>(&eintrag));
}

void Wertetabelle::inhalt(const std::vector<modell::Tabellenspalte>& spalten)
{
    SendMessageW(fenster_, WM_SETREDRAW, FALSE, 0);
    spalten_ = spalten;
    spaltensetzen();
    SendMessageW(fenster_, LVM_SETITEMCOUNT, zeilen, LVSICF_NOSCROLL);
    SendMessageW(fenster_, WM_SETREDRAW, TRUE, 0);
    marken(marken_);
    InvalidateRect(fenster_, nullptr, TRUE);
}

void Wertetabelle::setzemasstab(const Masstab& masstab)
{
    masstab_ = masstab;
    zeilehoeheanpassen();
    for (std::size_t i = 0; i < spalten_.size(); ++i) {
        SendMessageW(fenster_, LVM_SETCOLUMNWIDTH, i, masstab_(modell::spaltenbreite(spalten_[i])));
    }
    InvalidateRect(fenster_, nullptr, TRUE);
}

void Wertetabelle::neuzeichnen(int zeile)
{
    if (zeile >= 0 && zeile < zeilen) {
        SendMessageW(fenster_, LVM_REDRAWITEMS, static_cast<WPARAM>(zeile), zeile);
    }
}

void Wertetabelle::marken(const modell::Tabellenmarken& marken)
{
    const modell::Tabellenmarken alt = marken_;
    marken_ = marken;
    LVITEMW zustand{};
    zustand.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    zustand.state = 0;
    SendMessageW(fenster_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&zustand));
    zustand.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(fenster_, LVM_SETITEMSTATE, static_cast<WPARAM>(marken.gewaehlt),
                 reinterpret_cast<LPARAM>(&zustand));
    SendMessageW(fenster_, LVM_SETSELECTIONMARK, 0, marken.gewaehlt);
    for (int zeile : {alt.gewaehlt, alt.zweite, marken.gewaehlt, marken.zweite}) {
        neuzeichnen(zeile);
    }
    // The second row in view too where the page has room for both; the selected one always.
    if (marken.zweite >= 0) {
        SendMessageW(fenster_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(marken.zweite), FALSE);
    }
    SendMessageW(fenster_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(marken.gewaehlt), FALSE);
    // Shown with the plot's step, not only when the queue next runs dry.
    UpdateWindow(fenster_);
}

COLORREF Wertetabelle::hintergrund(bool gewaehlt, bool zweite)
{
    if (gewaehlt) {
        return GetSysColor(COLOR_HIGHLIGHT);
    }
    // A light shade of the selection's colour: the row belongs to the selected one.
    return zweite ? mischen(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_WINDOW), 30)
                  : GetSysColor(COLOR_WINDOW);
}

void Wertetabelle::zeilezeichnen(HDC dc, int zeile)
{
    RECT r{};
    r.left = LVIR_BOUNDS;
    if (!SendMessageW(fenster_, LVM_GETITEMRECT, static_cast<WPARAM>(zeile), reinterpret_cast<LPARAM>(&r))) {
        return;
    }
    const bool gewaehlt = zeile == marken_.gewaehlt;
    const bool zweite = zeile == marken_.zweite;
    HBRUSH grund = CreateSolidBrush(hintergrund(gewaehlt, zweite));
    if (zweite) {
        // Framed in the selection's colour, so that it shows in every colour scheme.
        FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
        RECT innen = r;
        InflateRect(&innen, -masstab_(1), -masstab_(1));
        FillRect(dc, &innen, grund);
    } else {
        FillRect(dc, &r, grund);
    }
    DeleteObject(grund);
    const HGDIOBJ alt = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(fenster_, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(gewaehlt ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    int links = r.left;
    for (std::size_t i = 0; i < spalten_.size(); ++i) {
        const int breite = static_cast<int>(SendMessageW(fenster_, LVM_GETCOLUMNWIDTH, i, 0));
        RECT zelle{links + 1, r.top, links + breite - masstab_(rand), r.bottom};
        links += breite;
        if (zelle.right <= zelle.left) {
            continue;
        }
        const std::wstring text = breit(zelle_(zeile, spalten_[i]));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &zelle,
                  DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    SelectObject(dc, alt);
    if (gewaehlt && GetFocus() == fenster_) {
        RECT fokus = r;
        InflateRect(&fokus, -1, -1);
        DrawFocusRect(dc, &fokus);
    }
}

LRESULT Wertetabelle::benachrichtigung(const NMHDR& kopf)
{
    switch (kopf.code) {
    case LVN_GETDISPINFOW: {
        auto& info = const_cast<NMLVDISPINFOW&>(reinterpret_cast<const NMLVDISPINFOW&>(kopf));
        const int zeile = info.item.iItem;
        const int spalte = info.item.iSubItem;
        if ((info.item.mask & LVIF_TEXT) && info.item.pszText && info.item.cchTextMax > 0) {
            info.item.pszText[0] = L'\0';
            if (zeile >= 0 && zeile < zeilen && spalte >= 0 && spalte < static_cast<int>(spalten_.size())) {
                const std::wstring text = breit(zelle_(zeile, spalten_[static_cast<std::size_t>(spalte)]));
                lstrcpynW(info.item.pszText, text.c_str(), info.item.cchTextMax);
            }
        }
        return 0;
    }
    case LVN_ODFINDITEMW:
        return -1; // typing never selects a row
    case NM_CUSTOMDRAW: {
        auto& zeichnen = const_cast<NMLVCUSTOMDRAW&>(reinterpret_cast<const NMLVCUSTOMDRAW&>(kopf));
        switch (zeichnen.nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT:
            zeilezeichnen(zeichnen.nmcd.hdc, static_cast<int>(zeichnen.nmcd.dwItemSpec));
            return CDRF_SKIPDEFAULT;
        default:
            return CDRF_DODEFAULT;
        }
    }
    default:
        return 0;
    }
}

// The table's keys go to the window's rules; Space (which would select or deselect the
// focused row) does nothing. Alt or the Windows key held: the key does nothing either.
bool Wertetabelle::tastenehmen(WPARAM taste)
{
    const bool strg = GetKeyState(VK_CONTROL) < 0;
    const bool sonst = GetKeyState(VK_MENU) < 0 || GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0;
    modell::Tabellentaste t{};
    switch (taste) {
    case VK_UP:
        t = modell::Tabellentaste::hoch;
        break;
    case VK_DOWN:
        t = modell::Tabellentaste::runter;
        break;
    case VK_PRIOR:
        t = modell::Tabellentaste::bildhoch;
        break;
    case VK_NEXT:
        t = modell::Tabellentaste::bildrunter;
        break;
    case VK_HOME:
        t = modell::Tabellentaste::pos1;
        break;
    case VK_END:
        t = modell::Tabellentaste::ende;
        break;
    case 'C':
        if (!strg || sonst) {
            return false;
        }
        t = modell::Tabellentaste::kopieren;
        break;
    case VK_SPACE:
        return true;
    default:
        return false;
    }
    if (!sonst) {
        taste_(t, static_cast<int>(SendMessageW(fenster_, LVM_GETCOUNTPERPAGE, 0, 0)));
    }
    return true;
}

LRESULT CALLBACK Wertetabelle::unterfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l, UINT_PTR,
                                             DWORD_PTR selbst)
{
    auto* t = reinterpret_cast<Wertetabelle*>(selbst);
    switch (nachricht) {
    case WM_KEYDOWN:
        if (t->tastenehmen(w)) {
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The row under the pointer goes to the rules; the control's own selection stays.
        LVHITTESTINFO treffer{};
        treffer.pt = POINT{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
        SendMessageW(fenster, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&treffer));
        if (treffer.iItem >= 0 && treffer.iItem < zeilen) {
            t->wahl_(treffer.iItem);
        }
        return 0;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return 0; // a right click would select the row under it
    default:
        break;
    }
    return DefSubclassProc(fenster, nachricht, w, l);
}

} // namespace win32
