#pragma once
// The program's core as the web page reaches it: the window model, the value tables and the
// paint pass of the desktop program, behind plain C functions.
//
// How the page and the core talk:
// - The page forwards each event (a key, a click, a command, a paint) with one call. The rules
//   read the page's controls while they run, through the functions of `Module.abfrage` (text,
//   sichtbar, aktiv, fokus, art, angekreuzt, position, trenner), each taking the number of a
//   control; a text is handed over by writing it into the core's input slot of that control.
// - The call leaves the effects that the page then applies in order: `ab_wirkungen` of them,
//   each with its kind (a letter, see below), control, number, text and caption. A message or
//   an error box is modal: the page applies the effects after it once it has been closed.
// - Controls are numbered as the core names them (`ab_elementname`); the page looks them up by
//   those names, which are its elements' ids.
//
// Effect kinds: 'F' focus, 'T' text, 'Z' show, 'V' hide, 'N' to the front, 'D' press a button,
// 'M' information message, 'E' error box, 'U' the tables take effect (`ab_tabellenuebernehmen`),
// 'P' paint the plot field, 'S' em's text and left edge, 'K' drop the click, 'B' end,
// 'C' copy the picture to the clipboard, 'W' save the picture (number 0 PNG, 1 SVG; text the
// suggested file name), 'X' copy the text to the clipboard, 'R' the scroll bar to the number,
// 'I' the value table reads its columns and rows anew, 'H' the value table shows its marks
// (ab_tabellenmarkegewaehlt, ab_tabellenmarkezweite) and keeps the selected row in view.

#include <cstdint>

extern "C" {

// The number of controls and each one's name.
int ab_elementanzahl();
const char16_t* ab_elementname(int element);
int ab_elementnamelaenge(int element);

// The input slot of a control, made `laenge` UTF-16 units long, for its text.
char16_t* ab_eingabe(int element, int laenge);

// The events. ab_taste: `taste` 0 Tab, 1 Enter; returns 1 when the key was taken.
void ab_start();
void ab_koeffanpassen();
int ab_taste(int taste, int umschalt, int zusatz);
void ab_klick(int element);
void ab_befehl(int element);
void ab_trennergeaendert();
void ab_tabellenuebernehmen();
// The paint pass; returns 1 when it completed and the picture is new. It draws at the device
// pixel ratio last given to ab_verhaeltnis (1 until then), held to what the raster draws
// (ab_passverhaeltnis).
int ab_zeichnen();
void ab_verhaeltnis(double verhaeltnis);
double ab_passverhaeltnis();

// The scroll bar: the position after an action (0 step forward, 1 step back, 2 page forward,
// 3 page back, 4 start, 5 end) or a key (0 Right, 1 Left, 2 Up, 3 Down, 4 Page Up, 5 Page
// Down, 6 Home, 7 End).
int ab_rollen(int aktion, int position);
int ab_rolltaste(int taste, int position);
int ab_groessteposition();

// The scroll bar's value for a screen reader: its position and em's slope (both read through
// Module.abfrage), or the position alone while em shows none; `steigungda` 0 for that.
const char16_t* ab_rollleistenwert(int steigungda);
int ab_rollleistenwertlaenge();

// The effects of the last event.
int ab_wirkungen();
int ab_wirkungsart(int i);
int ab_wirkungsziel(int i);
int ab_wirkungszahl(int i);
const char16_t* ab_wirkungstext(int i);
int ab_wirkungstextlaenge(int i);
const char16_t* ab_wirkungstitel(int i);
int ab_wirkungstitellaenge(int i);

// The labels of the last completed pass: count, and each one's cells (in the picture's pixels)
// and text.
int ab_beschriftungen();
int ab_beschriftungx(int i);
int ab_beschriftungy(int i);
int ab_beschriftungbreite(int i);
int ab_beschriftunghoehe(int i);
const char16_t* ab_beschriftungstext(int i);
int ab_beschriftungstextlaenge(int i);

// The picture of the pass that last completed, ab_bildbreite x ab_bildhoehe pixels (600 x 400
// times the pass's ratio, rounded) as R, G, B, A bytes row by row; read it after ab_zeichnen
// returned 1 (a pass that fails draws over it).
const std::uint8_t* ab_bild();
int ab_bildbreite();
int ab_bildhoehe();

// The value tables, 601 doubles each.
const double* ab_fwerte();
const double* ab_ablwerte();

// The context menu of the control `wo` (its number; the model says which have one, the plot
// field and the scroll bar): the number of its rows, 0 for none, read then row by row: the
// command's number (0 a separator), its text, whether it is a switch and whether that is on.
int ab_menue(int wo);
int ab_menuezeilenbefehl(int i);
const char16_t* ab_menuezeilentext(int i);
int ab_menuezeilentextlaenge(int i);
int ab_menuezeilenschalter(int i);
int ab_menuezeilean(int i);
// A command of the menu chosen; its effects as every event's.
void ab_menuebefehl(int befehl);

// The picture as SVG, UTF-8, ab_svgbildlaenge bytes (valid until the next call). A pass that
// fails gives no bytes and its error box as the effects.
const char* ab_svgbild();
int ab_svgbildlaenge();

// The value table sgwerte (modell/wertetabelle.h): whether its switch shows it; its rows (601)
// and their height; the columns shown, left to right, each as its number (0 x, 1 f(x),
// 2 Differenzenquotient, 3 f′(x)), with its header text and width in pixels.
int ab_tabellegezeigt();
int ab_tabellenzeilen();
int ab_tabellenzeilenhoehe();
int ab_tabellenspalten();
int ab_tabellenspalte(int i);
const char16_t* ab_spaltentitel(int spalte);
int ab_spaltentitellaenge(int spalte);
int ab_spaltenbreite(int spalte);
// The text of a cell (column by its number), ab_tabellenzellelaenge units long (valid until the
// next call); empty outside the table.
const char16_t* ab_tabellenzelle(int zeile, int spalte);
int ab_tabellenzellelaenge();
// The marks of the last paint pass: the selected row (the position) and the second row, -1 for
// none.
int ab_tabellenmarkegewaehlt();
int ab_tabellenmarkezweite();
// A key in the table (0 Up, 1 Down, 2 Page Up, 3 Page Down, 4 Home, 5 End, 6 Ctrl+C) with the
// rows in view for a page, and a click on a row; their effects as every event's.
void ab_tabellentaste(int taste, int seitenzeilen);
void ab_tabellenwahl(int zeile);
}
