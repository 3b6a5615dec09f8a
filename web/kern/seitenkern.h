#pragma once
// The program's number core as the web page reaches it: plain C functions over the same
// value tables, table command, t-step check and paint pass as the desktop window.
//
// How the page and the core talk: the page writes the texts of its fields into numbered
// input slots (UTF-16), calls one command, and reads texts back from numbered output slots.
// Nothing here blocks: the table command cannot wait for a message to be closed, so it records
// what the window would do (messages, field texts, plot field shown or hidden) as a list of
// steps that the page plays back, one message at a time; the new tables take effect when the
// page has closed the last message.

#include <cstdint>

extern "C" {

// Input slot `fach` (0..7) made `laenge` UTF-16 units long; the page writes its text there.
char16_t* ab_eingabe(int fach, int laenge);
// Output slot `fach` (0..7) and its length.
const char16_t* ab_ausgabe(int fach);
int ab_ausgabelaenge(int fach);

// The regional decimal symbol, one UTF-16 unit.
void ab_setzetrenner(int trenner);

// The t-step check of the text in input slot 0: 1 when it is a whole number.
int ab_tschrittpruefen();

// The table command for function kind `art`. Inputs: slot 0 the sampling step text, slots 1..5
// the coefficient texts a..e. Output slot 0: the steps, each introduced by a tag and ended by
// U+0001: 'M' message text, 'S' digit 0..4 then the new field text, 'V' '0' or '1' for the plot
// field, 'F' the error box text (full stop included; always last).
void ab_neuewtabelle(int art);
// The tables the last command computed become the program's tables (the page calls this once
// the messages of the command are closed).
void ab_tabellenuebernehmen();

// The paint pass. Inputs: slot 0 the sampling step text, slot 1 the t-step text. Result bits:
// 1 the pass completed and the picture is new, 2 em gets a new text (output slot 0) and left
// edge (ab_emlinks), 4 a failure to be reported now, its error box text in output slot 1.
int ab_zeichnen(int ableitung, int position);
int ab_emlinks();
// The labels of the last completed pass: count, and each one's cell corner and text (output
// slots 2.. in order).
int ab_beschriftungen();
int ab_beschriftungx(int i);
int ab_beschriftungy(int i);

// The picture of the last completed pass, 600 x 400 pixels as R, G, B, A bytes row by row.
const std::uint8_t* ab_bild();

// The value tables, 601 doubles each.
const double* ab_fwerte();
const double* ab_ablwerte();
}
