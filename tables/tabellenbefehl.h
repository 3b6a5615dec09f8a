#pragma once
// The command "neue Wertetabelle": reads the sampling step and the coefficients from the
// window, reports each bad coefficient once, and fills both value tables.
//
// The command sees the window only through `Befehlsumgebung`, so it runs the same under the
// real window and in tests.

#include <string>
#include <string_view>

#include "tables/ableitung.h"
#include "tables/tabellenrechnung.h"

namespace tabellen {

// Coefficient fields, in the order they are read and reported.
enum class Koeffizient { a = 0, b, c, d, e };

class Befehlsumgebung {
public:
    virtual ~Befehlsumgebung() = default;

    virtual std::u16string schrittweitetext() = 0; // text of efdx
    virtual int funktionsart() = 0;                // ItemIndex of the kind choice, 0..2
    virtual std::u16string koeffiziententext(Koeffizient k) = 0;
    virtual void setzekoeffiziententext(Koeffizient k, std::u16string_view text) = 0;
    // The modal information message; returns when the user has closed it.
    virtual void meldung(std::u16string_view text) = 0;
    virtual void zeichenfeldsichtbar(bool sichtbar) = 0;
    virtual char16_t dezimaltrenner() = 0;
};

// "Bitte geben Sie den Koeffizienten a richtig an!" and its siblings.
std::u16string koeffizientenmeldung(Koeffizient k);

// Runs the command on the given tables and returns the kind and the coefficients it sampled (a
// bad field counted as 1). Throws fehler::Programmfehler when the sampling step does not
// convert or an entry overflows; the plot field then stays hidden and the tables hold what the
// failure left.
Polynom neuewtabelle(Befehlsumgebung& umgebung, Tabelle& f, Tabelle& abl);

} // namespace tabellen
