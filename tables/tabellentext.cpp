#include "tables/tabellentext.h"

#include "tables/tabellenrechnung.h"
#include "zahlen/steigungstext.h"

namespace tabellen {

std::u16string wertetabellentext(double schrittweite, const Tabelle& f, const Tabelle& abl, char16_t trenner)
{
    std::u16string text = u"x\tf(x)\tDifferenzenquotient\n";
    text.reserve(anzahlwerte * 48);
    for (int i = 0; i < anzahlwerte; ++i) {
        text += steigungstext::zahlzutext(stelle(i, schrittweite), trenner);
        text += u'\t';
        text += steigungstext::zahlzutext(f[i], trenner);
        text += u'\t';
        if (i > 0) {
            text += steigungstext::zahlzutext(abl[i], trenner);
        }
        text += u'\n';
    }
    return text;
}

} // namespace tabellen
