#pragma once
// The main window of the Windows edition, built from Windows' own controls.
//
// How the pieces fit: the window creates every control of the layout table (modell/anordnung.h)
// and forwards each event to the window model (modell/fenstermodell.h), whose rules read the
// controls through the window's `Fensterzustand` and answer with effects that the window
// applies in order. Tab, Enter and clicks are offered to the rules before Windows dispatches
// them (`vorverarbeiten`), so that the rules decide the focus; the plot field is a child window
// of its own (zeichenfeld.h); every message box goes through one seam (meldungen.h). Every
// position, size and font follows the density of the window's monitor (dichte.h), at start and
// whenever Windows announces another. The value table is a list view of its own (wertetabelle.h).
// The plot field and the scroll bar have the program's
// context menu (kontextmenue.h); its effects use the clipboard (ablage.h), the save dialog
// (dateiwahl.h) and the picture's files (bilddatei.h).

#include <windows.h>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "modell/elemente.h"
#include "modell/fenstermodell.h"
#include "modell/rollleiste.h"
#include "win32/dichte.h"
#include "win32/wertetabelle.h"
#include "win32/zeichenfeld.h"

namespace win32 {

class Hauptfenster {
public:
    // Creates the window with its controls, not yet shown. The error box's caption is the
    // application title of the program file.
    explicit Hauptfenster(HINSTANCE instanz);
    ~Hauptfenster();
    Hauptfenster(const Hauptfenster&) = delete;
    Hauptfenster& operator=(const Hauptfenster&) = delete;

    // Shows the window maximised and activates it.
    void zeigen();

    // Runs the message loop until the window has closed; returns the program's exit code.
    int schleife();

    // Offers a message taken from the queue to the rules: Tab and Enter, and a click that
    // would move the focus. True: the message is taken and must not be dispatched.
    bool vorverarbeiten(const MSG& nachricht);

    // One message from the queue, offered to the rules first, then dispatched.
    void verarbeiten(MSG& nachricht);

    HWND fenster() const { return fenster_; }
    // The control of an element of the rules (null for the menu entries and Element::keines),
    // any control of the layout by its name, and the element of a window (Element::keines if
    // none).
    HWND steuerelement(modell::Element e) const;
    HWND steuerelement(std::u16string_view name) const;
    modell::Element element(HWND h) const;
    const Zeichenfeld& zeichenfeld() const { return *zeichenfeld_; }
    const Wertetabelle& wertetabelle() const { return *tabelle_; }
    // The rules, for what the window shows of them (the switches, the polynomial).
    const modell::Fenstermodell& fenstermodell() const { return *modell_; }
    // The entries of the kind choice and the menu bar.
    HWND auswahl(int art) const { return auswahl_[art]; }
    HMENU menue() const { return menue_; }
    // The client area's controls lie in this window, which scrolls when the client area is
    // smaller than what they cover.
    HWND klient() const { return klient_; }
    // The decimal symbol the rules use, read from the regional settings.
    char16_t dezimaltrenner() const { return trenner_; }
    // The scale of the layout's logical pixels at the monitor's density.
    const Masstab& masstab() const { return masstab_; }

private:
    class Zustand;
    static LRESULT CALLBACK fensterfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l);
    static LRESULT CALLBACK bereichsfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l);
    // In front of a control with the program's context menu: its WM_CONTEXTMENU goes to the
    // main window, never to the control's own menu.
    static LRESULT CALLBACK menuefunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR);
    LRESULT nachricht(UINT nachricht, WPARAM w, LPARAM l);

    void anlegen(HINSTANCE instanz);
    void init();
    // Applies the rules' effects in order. Inside a paint no box may open: with `verzoegert`
    // the effects from the first message on follow once the paint has returned.
    void anwenden(const modell::Wirkungen& wirkungen, bool verzoegert = false);
    // Runs a handler; a failure that escapes it goes to the error box.
    template <class F> void ausfuehren(F&& handler);
    // The paint pass through the rules; true when it completed.
    bool pass(plot::Zeichenflaeche& flaeche);
    void befehl(HWND quelle, int code);
    void knopf(modell::Element e);
    // A notice of sbpos: `code` is its LOWORD, `w` the whole wParam.
    void rollen(int code, WPARAM w);
    // sbpos to `neu`, and the plot field painted anew before it returns, as after a step.
    void positionsetzen(int neu);
    // The context menu of a control, opened at `ort` (screen coordinates), and its choice.
    void kontextmenue(modell::Element wo, POINT ort);
    void bildspeichern(const modell::Wirkung& w);
    void fokussetzen(modell::Element ziel, modell::Fokusgrund grund);
    // Puts a control at logical bounds, scaled; a label takes its text's size instead.
    void platzieren(HWND h, const modell::Rechteck& lage);
    // The fonts and every control anew at another density.
    void dichteuebernehmen(UINT dichte);
    // The client area's size: what the visible controls cover.
    void bereichbemessen();
    // The client area measured anew, with its scroll bars, once a control has shown or hidden.
    void bereichneu();
    // A notice of the value table; a failure goes to the error box once the paint has returned.
    LRESULT tabellennotiz(const NMHDR& kopf);
    // The value table's cells, keys and clicks through the rules.
    std::u16string tabellenzelle(int zeile, modell::Tabellenspalte spalte) const;
    void tabellentaste(modell::Tabellentaste taste, int seitenzeilen);
    void tabellenwahl(int zeile);
    void bereichanpassen();
    void bereichrollen(int leiste, int code);
    bool auswahltaste(const MSG& nachricht);

    HWND fenster_ = nullptr;
    HWND klient_ = nullptr;
    HMENU menue_ = nullptr;
    HFONT schrift_ = nullptr;
    Masstab masstab_;
    // Every control's logical bounds, as last placed; the labels among them.
    std::map<HWND, modell::Rechteck> lagen_;
    std::set<HWND> beschriftungen_;
    HWND auswahl_[3] = {};
    std::map<std::u16string, HWND, std::less<>> namen_;
    std::map<modell::Element, HWND> elemente_;
    // The controls that a click gives the focus.
    std::set<HWND> fokussierbar_;
    std::unique_ptr<Zeichenfeld> zeichenfeld_;
    std::unique_ptr<Wertetabelle> tabelle_;
    std::unique_ptr<Zustand> zustand_;
    std::unique_ptr<modell::Fenstermodell> modell_;
    char16_t trenner_ = u'.';
    // p as last applied through the rules; the thumb may stand elsewhere after an SBM_SETPOS from
    // outside, until its notice comes.
    int position_ = modell::kleinsteposition;
    int art_ = 0; // the kind last applied: a click on the selected entry changes nothing
    // Effects waiting for the paint to return.
    std::deque<modell::Wirkungen> spaeter_;
    // The control that has the focus while the window is inactive (or not yet shown).
    HWND merkfokus_ = nullptr;
    // A click that the rules dropped: its button release is dropped too.
    bool klickverworfen_ = false;
    HWND verworfenbei_ = nullptr;
    // The key that opened a context menu: its release is taken too (F10's would open the
    // menu bar, the menu key's another context menu).
    WPARAM menuetaste_ = 0;
};

} // namespace win32
