#pragma once
// The value table sgwerte (modell/wertetabelle.h) as Windows' list view in report mode, a
// virtual list: the control keeps no texts, it asks for the cells of the rows it needs (the
// rows it draws, and those a screen reader or another program reads with LVM_GETITEMTEXT). The
// rows are drawn here (NM_CUSTOMDRAW), so that every column's numbers stand right-aligned, the
// first column's too, and the second mark has a look of its own beside the selection.
//
// The control never moves its selection itself: its keys (Up, Down, Page Up, Page Down, Home,
// End, Ctrl+C) and a click on a row go to the window, whose rules move the position; the marks
// then come back through `marken`. The selected row is also the control's selected and focused
// item, for screen readers and other programs. Its name is its window text, "Wertetabelle".

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "modell/wertetabelle.h"
#include "win32/dichte.h"

namespace win32 {

class Wertetabelle {
public:
    // The text of a cell (row 0..600).
    using Zelle = std::function<std::u16string(int zeile, modell::Tabellenspalte spalte)>;
    using Taste = std::function<void(modell::Tabellentaste taste, int seitenzeilen)>;
    using Wahl = std::function<void(int zeile)>;

    // Hidden, without columns until `inhalt`; its place is the parent's to set. `name`: its
    // window text, which screen readers say for a list view.
    Wertetabelle(HINSTANCE instanz, HWND eltern, HFONT schrift, const Masstab& masstab, std::u16string_view name,
                 Zelle zelle, Taste taste, Wahl wahl);
    ~Wertetabelle();
    Wertetabelle(const Wertetabelle&) = delete;
    Wertetabelle& operator=(const Wertetabelle&) = delete;

    HWND fenster() const { return fenster_; }

    // The columns anew, all 601 rows, every row drawn anew.
    void inhalt(const std::vector<modell::Tabellenspalte>& spalten);
    // The marks shown; the selected row scrolled into view.
    void marken(const modell::Tabellenmarken& marken);
    const modell::Tabellenmarken& marken() const { return marken_; }
    // The columns' widths and the rows' height at another scale (after the window's font).
    void setzemasstab(const Masstab& masstab);

    // A notice of the control, sent to its parent: the answer.
    LRESULT benachrichtigung(const NMHDR& kopf);

    // The background of a row (a COLORREF): plain, selected (the position p), or the second mark
    // (inside its frame of the selection's colour).
    static COLORREF hintergrund(bool gewaehlt, bool zweite);

private:
    static LRESULT CALLBACK unterfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l, UINT_PTR,
                                          DWORD_PTR selbst);
    // True: the key is the table's (its rules have it, or it does nothing).
    bool tastenehmen(WPARAM taste);
    void zeilehoeheanpassen();
    void spaltensetzen();
    void zeilezeichnen(HDC dc, int zeile);
    void neuzeichnen(int zeile);

    HWND fenster_ = nullptr;
    HIMAGELIST zeilenmass_ = nullptr;
    Masstab masstab_;
    Zelle zelle_;
    Taste taste_;
    Wahl wahl_;
    std::vector<modell::Tabellenspalte> spalten_;
    modell::Tabellenmarken marken_{0, -1};
};

} // namespace win32
