#pragma once
// The window's rules, without any toolkit: every edition (the Qt window, the page, a native
// window) forwards its events here and applies the effects that come back.
//
// How an edition uses it:
// - It implements `Fensterzustand`, through which the rules read the controls' texts, check
//   states, visibility, the focus and the scroll position at the moment they run; the model
//   keeps no copy of them.
// - It calls one operation per event (a key, a click, a command, a paint) and applies the
//   returned `Wirkungen` in order. A `meldung` or `fehlerbox` is modal: the effects after it
//   are applied only once the user has closed it.
//
// The rules:
// - Tab order: the selected entry of the kind choice, eka, ekb, ekc, ekd, eke, etdx, cbabl,
//   sbpos, Button1, bnfunkt, bhilfeende, Memo1, Memo3, Button5; hidden and disabled controls
//   are skipped. Tab moves forward, Shift+Tab back, both wrap around; with no control holding
//   the focus, Tab starts at the first control and Shift+Tab at the last.
// - Enter (without Shift, Ctrl, Alt) presses the focused push button, gives a memo its new line,
//   and everywhere else presses "neue Wertetabelle" without moving the focus.
// - When the focus is to leave etdx for another control of the window and its text is not a
//   whole number: the message `tschrittmeldung`, then "1" in etdx; the focus stays in etdx
//   and the click that tried to move it has no effect.
// - The fields d and e (with their labels) show for the kinds that have them; a hidden control
//   that holds the focus gives it up, and then no control has it.
// - The panels open in front of what is shown; "zurück" hides its panel.
// - The table command: see `befehl(Element::bnfunkt)`.
// - A paint pass that fails is reported once, until it completes again or its cause changes.
// - The error box shows the failure's message with a full stop when its last character sorts
//   after ".".
// - The context menu of the plot field (modell/kontextmenue.h): see `menuebefehl`.

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modell/elemente.h"
#include "modell/kontextmenue.h"
#include "modell/wertetabelle.h"
#include "plot/zeichenflaeche.h"
#include "plot/zeichenpass.h"
#include "tables/ableitung.h"
#include "tables/wertetabellen.h"

namespace modell {

// What the rules read from the window.
class Fensterzustand {
public:
    virtual ~Fensterzustand() = default;

    virtual std::u16string text(Element e) const = 0;
    // Shown on screen (its parents too) and, for controls, enabled.
    virtual bool sichtbar(Element e) const = 0;
    virtual bool aktiv(Element e) const = 0;
    virtual Element fokus() const = 0;    // Element::keines when no control has it
    virtual int funktionsart() const = 0; // ItemIndex of the kind choice, 0..2
    virtual bool angekreuzt() const = 0;  // cbabl
    virtual int position() const = 0;     // sbpos, 0..600
    virtual char16_t dezimaltrenner() const = 0;
};

enum class Wirkungsart {
    fokus,           // the focus to `ziel` (Element::keines: no control keeps it); `zahl` the Fokusgrund
    text,            // `ziel` gets `text`
    zeigen,          // `ziel` is shown
    verbergen,       // `ziel` is hidden
    nachvorn,        // the panel `ziel` comes in front of everything else
    druecken,        // the push button `ziel` is pressed (its command then comes through `befehl`)
    meldung,         // the modal information message: caption `titel`, `text`
    fehlerbox,       // the modal error box: caption `titel`, `text` (full stop included)
    tabellen,        // the tables of the command take effect (`tabellenuebernehmen`)
    zeichnen,        // the plot field is painted anew
    em,              // em shows `text` with its left edge at `zahl`
    klickverwerfen,  // the mouse click that is under way has no effect
    beenden,         // the window closes and the program ends
    bildkopieren,    // the plot as shown, at the screen's device ratio, to the clipboard as an image
    bildspeichern,   // save the picture: `zahl` the Bildformat (0 PNG, 1 SVG), `text` the suggested
                     // file name, `titel` the caption of a file dialog
    tabellekopieren, // `text` to the clipboard as text
    position,        // sbpos to `zahl` (the scroll bar then raises its change, which paints)
    tabelleninhalt,  // the value table sgwerte reads its columns and all its rows' texts anew
    tabellenmarken,  // the value table shows `tabellenmarken()` and keeps the selected row in view
};

enum class Fokusgrund { anderer = 0, tab = 1, ruecktab = 2, maus = 3 };

struct Wirkung {
    Wirkungsart art;
    Element ziel = Element::keines;
    int zahl = 0;
    std::u16string text;
    std::u16string titel;
    bool operator==(const Wirkung&) const = default;
};

using Wirkungen = std::vector<Wirkung>;

enum class Taste { tab, enter, andere };

struct Tastenantwort {
    bool verbraucht = false; // false: the control handles the key as it does by itself
    Wirkungen wirkungen;
};

struct Passantwort {
    bool vollstaendig = false; // false: the picture of the last complete pass stays
    Wirkungen wirkungen;
};

class Fenstermodell {
public:
    // `titel`: the caption of the error box, the program's name (see `anwendungstitel`).
    explicit Fenstermodell(std::u16string titel);

    // When the window is created: the program's texts in the memos and efdx, the fields of
    // the selected kind, the focus on the selected entry of the kind choice.
    Wirkungen start(const Fensterzustand& z) const;

    // The selection of the kind choice changed.
    Wirkungen koeffanpassen(const Fensterzustand& z) const;

    // A key pressed in the window (Tab, Shift+Tab as Tab with `umschalt`, Enter). `zusatz`:
    // Ctrl, Alt or Meta held.
    Tastenantwort taste(const Fensterzustand& z, Taste t, bool umschalt, bool zusatz) const;

    // The user is about to put the focus into `ziel` by a click (editions that see the click
    // before the focus moves): either the move with Fokus(ziel), or the check's effects.
    Wirkungen klick(const Fensterzustand& z, Element ziel) const;

    // The focus has already moved from `von` to `nach` (editions that hear of it afterwards):
    // nothing, or the check's effects with the focus back in `von`.
    Wirkungen fokusverlassen(const Fensterzustand& z, Element von, Element nach, Fokusgrund grund) const;

    // A push button or menu entry was activated: bnfunkt, Button1, bhilfeende, Button5,
    // Anleitung1, Info1.
    //
    // bnfunkt, the table command: the plot field is hidden; the sampling step and the
    // coefficients are read; each coefficient that is not a number gives its message, and its
    // field reads "1" once the message is closed; the new tables take effect (`tabellen`); then
    // either the error box for a failure of the command (the plot field stays hidden) or the
    // plot field shown again and painted.
    Wirkungen befehl(const Fensterzustand& z, Element element);

    // The table command alone (what `befehl(z, Element::bnfunkt)` does).
    Wirkungen neuewtabelle(const Fensterzustand& z);

    // For `Wirkungsart::tabellen`: the tables of the last command become the program's
    // (`fwerte`, `ablwerte`), and with them the polynomial it sampled when it completed (after
    // a failed command the polynomial stays that of the last command that completed).
    void tabellenuebernehmen();

    // The paint pass on `flaeche` (already prepared for a pass) with the program's tables.
    Passantwort zeichnen(const Fensterzustand& z, plot::Zeichenflaeche& flaeche);

    // The entries of the context menu opened on `wo`, the switches with their states as they
    // are now. The plot field and the scroll bar sbpos have the program's menu; any other
    // control has none here (and keeps its own, if it has one): no entries.
    std::vector<Menuezeile> kontextmenue(Element wo) const;

    // An entry of the context menu was chosen:
    // - "Bild kopieren": `bildkopieren`.
    // - "Bild als PNG/SVG speichern …": `bildspeichern` with the format, the suggested name
    //   ("Ableitung.png", "Ableitung.svg") and the dialog's caption. An edition writes the PNG
    //   from the picture as shown, the SVG from `svgbild`.
    // - "Wertetabelle kopieren": `tabellekopieren` with the program's tables as text
    //   (tables/tabellentext.h), at the sampling step that efdx's text converts to; a text that
    //   does not convert gives the error box the table command gives for it.
    // - A switch: it turns over, and the plot is painted anew (`zeichnen`); "Wertetabelle
    //   zeigen" shows or hides the value table instead (see `tabellegezeigt`).
    // - The scroll bar's entries: `position` with where the scroll bar's own steps take it
    //   (modell/rollleiste.h: the edges, a page, a step); nothing when it stays where it is.
    Wirkungen menuebefehl(const Fensterzustand& z, Menuebefehl b);

    // The picture as an SVG document: the paint pass on a vector surface (plot/svgflaeche.h)
    // with the program's tables, polynomial and switches, as the window would paint it now.
    // A pass that does not complete throws its failure (fehler::Programmfehler), for the
    // error box; em and the once-only report of paint failures are left alone.
    std::string svgbild(const Fensterzustand& z);

    // The switches as they are (all off at start).
    plot::Zusatzanzeigen zusatz() const { return zusatz_; }
    // The polynomial the pass draws the tangent and f' of.
    const tabellen::Polynom& polynom() const { return polynom_; }

    // The error box for a picture file that could not be written.
    Wirkung speicherfehler(std::u16string_view datei) const;

    // The regional decimal symbol changed: efdx in the new notation.
    Wirkungen trennergeaendert(const Fensterzustand& z) const;

    // An error box for a failure that escaped an edition's own code (the current exception).
    Wirkung fehlervon(std::exception_ptr ausnahme) const;

    // The controls that take the focus, in tab order as they stand now (the value table last,
    // while it is shown).
    std::vector<Element> tabreihenfolge(const Fensterzustand& z) const;

    // The value table sgwerte (modell/wertetabelle.h).
    // - The switch "Wertetabelle zeigen" (`menuebefehl(Menuebefehl::wertetabelle)`): on, it
    //   gives `zeigen` sgwerte, `tabelleninhalt`, `tabellenmarken`; off, `verbergen` sgwerte
    //   (and the focus, if the table held it, leaves as for any control that is hidden).
    // - While it is shown: `tabellenuebernehmen`'s tables, the switches "Tangente zeigen" and
    //   "Ableitung f′ zeigen" and a new decimal symbol (`trennergeaendert`) come with
    //   `tabelleninhalt`; every paint pass (`zeichnen`) ends with `tabellenmarken`.
    bool tabellegezeigt() const { return tabellegezeigt_; }
    // The columns shown, left to right.
    std::vector<Tabellenspalte> tabellenspalten() const;
    // The text of row `zeile` (0..600) in column `spalte`, at the sampling step that efdx's text
    // converts to (a text that does not convert gives empty x and f′ texts, which need x); an
    // empty text for a row outside the table. x as tables/tabellentext.h writes it; f′ is the
    // slope the tangent takes at that sample (plot/zusatz.h), rounded to a double as the
    // tangent's slope text shows it.
    std::u16string tabellenzelle(const Fensterzustand& z, int zeile, Tabellenspalte spalte) const;
    // The marks of the last paint pass (before any pass: position 0, no second row).
    Tabellenmarken tabellenmarken() const { return marken_; }
    // A key in the table: `position` where it takes p (nothing when p stays), or for `kopieren`
    // `tabellekopieren` with the selected rows. `seitenzeilen`: the rows in view, for a page (at
    // least one row). Nothing while the table is hidden.
    Wirkungen tabellentaste(const Fensterzustand& z, Tabellentaste t, int seitenzeilen) const;
    // A click on row `zeile` (0..600): `position` there (nothing when p is there already, for a
    // row outside the table, or while the table is hidden).
    Wirkungen tabellenwahl(const Fensterzustand& z, int zeile) const;

private:
    Wirkungen pruefen(const Fensterzustand& z, Element von, Element nach) const;
    Wirkungen verbergen(const Fensterzustand& z, Element e) const;
    Wirkung fehlerbox(std::u16string_view meldung) const;

    plot::Passeingaben passeingaben(const Fensterzustand& z, const std::u16string& schrittweite,
                                    const std::u16string& tschritt) const;

    std::u16string titel_;
    // The tables of a command whose messages are still open.
    tabellen::Tabelle neuef_{};
    tabellen::Tabelle neueabl_{};
    // The polynomial of the last command that completed, and that of the command under way.
    tabellen::Polynom polynom_{};
    tabellen::Polynom neuespolynom_{};
    plot::Zusatzanzeigen zusatz_{};
    bool tabellegezeigt_ = false;
    Tabellenmarken marken_{};
    // The sampling step as the table's cells take it from efdx's text, with the text and the
    // decimal symbol it came from: each cell reads the text through Fensterzustand, and converts
    // it only when it differs from the last one (an edition asks for every cell in view).
    struct Schrittlesung {
        bool gelesen = false;
        std::u16string text;
        char16_t trenner = 0;
        std::optional<double> schrittweite; // empty when the text does not convert
        int stellen = 0;                    // the decimals of the x texts (tables/tabellentext.h)
    };
    const Schrittlesung& schrittlesen(const Fensterzustand& z) const;
    std::u16string zelle(const Schrittlesung& schritt, char16_t trenner, int zeile, Tabellenspalte spalte) const;
    mutable Schrittlesung schritt_{};
    // Counts commands: a pass failure seen before is a new one after a command.
    unsigned long tabellenstand_ = 0;
    struct Passfehler {
        std::u16string meldung;
        std::u16string tschritt;
        std::u16string schrittweite;
        int position;
        unsigned long tabellenstand;
        plot::Zusatzanzeigen zusatz;
        bool operator==(const Passfehler&) const = default;
    };
    std::optional<Passfehler> gemeldet_;
};

} // namespace modell
