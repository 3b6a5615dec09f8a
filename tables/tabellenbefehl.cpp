#include "tables/tabellenbefehl.h"

#include <optional>

#include "zahlen/programmfehler.h"
#include "zahlen/zahltext.h"

namespace tabellen {

std::u16string koeffizientenmeldung(Koeffizient k)
{
    const char16_t name = static_cast<char16_t>(u'a' + static_cast<int>(k));
    return std::u16string(u"Bitte geben Sie den Koeffizienten ") + name + u" richtig an!";
}

namespace {

// A bad field is reported, set to "1" and counted as 1. Since it then holds "1", the samples
// after the first would read 1 without a message; reading each field once per command is
// therefore the same as reading it for every sample, without converting a long text 601 times.
double koeffizientlesen(Befehlsumgebung& umgebung, Koeffizient k)
{
    const auto wert = zahltext::textzuzahl(umgebung.koeffiziententext(k), umgebung.dezimaltrenner());
    if (wert) {
        if (const auto d = gleitkomma::zudouble(*wert)) {
            return *d;
        }
    }
    umgebung.meldung(koeffizientenmeldung(k));
    umgebung.setzekoeffiziententext(k, u"1");
    return 1.0;
}

} // namespace

Polynom neuewtabelle(Befehlsumgebung& umgebung, Tabelle& f, Tabelle& abl)
{
    umgebung.zeichenfeldsichtbar(false);

    const std::u16string schritttext = umgebung.schrittweitetext();
    const auto schritt = zahltext::textzuzahl(schritttext, umgebung.dezimaltrenner());
    if (!schritt) {
        throw fehler::Programmfehler(zahltext::ungueltigmeldung(schritttext));
    }
    const auto schrittweite = gleitkomma::zudouble(*schritt);
    if (!schrittweite) {
        throw fehler::Programmfehler(fehler::gleitkommaueberlauf);
    }

    // The order of reading is the order of the messages: a, b, c, then d and e as the kind needs.
    Koeffizienten k;
    k.a = koeffizientlesen(umgebung, Koeffizient::a);
    k.b = koeffizientlesen(umgebung, Koeffizient::b);
    k.c = koeffizientlesen(umgebung, Koeffizient::c);
    const auto art = static_cast<Funktionsart>(umgebung.funktionsart());
    if (art != Funktionsart::grad2) {
        k.d = koeffizientlesen(umgebung, Koeffizient::d);
    }
    if (art == Funktionsart::grad4) {
        k.e = koeffizientlesen(umgebung, Koeffizient::e);
    }

    if (tabellenfuellen(art, k, *schrittweite, f, abl) != Fuellstand::fertig) {
        throw fehler::Programmfehler(fehler::gleitkommaueberlauf);
    }

    umgebung.zeichenfeldsichtbar(true);
    return Polynom{art, k};
}

} // namespace tabellen
