// The error box's texts, the scroll bar's steps and its value text: tables of cases.

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "modell/meldungstexte.h"
#include "modell/rollleiste.h"
#include "zahlen/programmfehler.h"

namespace {

std::string eng(std::u16string_view text) { return std::string(text.begin(), text.end()); }

TEST(Fehlerbox, SchlusspunktNachZeichenUeberDemPunkt)
{
    const std::pair<std::u16string, std::u16string> faelle[] = {
        {u"Gleitkommaüberlauf", u"Gleitkommaüberlauf."},
        {u"Wert 7", u"Wert 7."},
        {u"Achtung!", u"Achtung!"},
        {u"Satz.", u"Satz."},
        {u"Klammer)", u"Klammer)"},
        {u"Pfad/", u"Pfad/."}, // "/" is the first character after "."
        {u"'0,01' ist kein gültiger Gleitkommawert", u"'0,01' ist kein gültiger Gleitkommawert."},
        {u"mit Blank ", u"mit Blank "},
        {u"", u""},
    };
    for (const auto& [ein, aus] : faelle) {
        EXPECT_EQ(modell::mitschlusspunkt(ein), aus) << eng(ein);
    }
}

TEST(Fehlerbox, AnwendungstitelAusDemProgrammnamen)
{
    const std::pair<std::u16string, std::u16string> faelle[] = {
        {u"/usr/bin/Ableitung", u"Ableitung"},
        {u"/opt/x/ABLEITUNG", u"Ableitung"},
        {u"/tmp/fenster.tests.bin", u"fenster"},
        {u"/tmp/mein.Programm", u"mein"},
        {u"ableitung", u"ableitung"},
        {u"C:\\Schule\\ABLEITUNG.EXE", u"Ableitung"},
        {u"/x/ÜBUNG", u"Übung"},
    };
    for (const auto& [datei, titel] : faelle) {
        EXPECT_EQ(modell::anwendungstitel(datei), titel) << eng(datei);
    }
}

TEST(Fehlerbox, MeldungJederArtVonFehler)
{
    auto meldung = [](auto werfen) {
        try {
            werfen();
        } catch (...) {
            return modell::meldungvon(std::current_exception());
        }
        return std::u16string(u"nichts geworfen");
    };
    EXPECT_EQ(meldung([] { throw fehler::Programmfehler(fehler::gleitkommaueberlauf); }), u"Gleitkommaüberlauf");
    EXPECT_EQ(meldung([] { throw std::bad_alloc(); }), u"Zu wenig Arbeitsspeicher");
    EXPECT_EQ(meldung([] {
                  throw std::runtime_error("Grö\xc3\x9f"
                                           "e \xf0\x9f\x98\x80");
              }),
              u"Größe \U0001F600");
    // Malformed UTF-8: a lone continuation byte, a cut sequence, an overlong form.
    EXPECT_EQ(meldung([] {
                  throw std::runtime_error("a\x80"
                                           "b\xc3");
              }),
              u"a\uFFFDb\uFFFD");
    EXPECT_EQ(meldung([] { throw std::runtime_error("\xc0\xaf"); }), u"\uFFFD");
    EXPECT_EQ(meldung([] { throw 7; }), u"Unbekannter Fehler");
}

TEST(Rollleiste, PositionenFuerTastenUndSchritte)
{
    using modell::Rollaktion;
    using modell::Rolltaste;
    struct Fall {
        Rolltaste taste;
        int von;
        int nach;
    };
    const Fall faelle[] = {
        {Rolltaste::rechts, 0, 1},         {Rolltaste::runter, 7, 8}, {Rolltaste::bildrunter, 7, 8},
        {Rolltaste::links, 7, 6},          {Rolltaste::hoch, 7, 6},   {Rolltaste::bildhoch, 7, 6},
        {Rolltaste::pos1, 321, 0},         {Rolltaste::ende, 3, 600}, {Rolltaste::rechts, 600, 600},
        {Rolltaste::bildrunter, 600, 600}, {Rolltaste::links, 0, 0},  {Rolltaste::bildhoch, 0, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(static_cast<int>(fall.taste));
        EXPECT_EQ(modell::neueposition(modell::rollaktion(fall.taste), fall.von), fall.nach);
    }
    EXPECT_EQ(modell::neueposition(Rollaktion::schrittvor, 599), 600);
    EXPECT_EQ(modell::neueposition(Rollaktion::seitezurueck, 1), 0);
}

TEST(Rollleiste, WertMitPositionUndSteigung)
{
    struct Fall {
        int position;
        std::u16string steigung;
        std::u16string text;
    };
    const Fall faelle[] = {
        {120, u"-3,58", u"Position 120, Steigung -3,58"},
        {0, u"0", u"Position 0, Steigung 0"},
        {600, u"2.5", u"Position 600, Steigung 2.5"}, // the point as the regional symbol
        {7, u"1,23456789012346E-5", u"Position 7, Steigung 1,23456789012346E-5"},
        {45, u"-1E15", u"Position 45, Steigung -1E15"},
        {10, u"", u"Position 10"}, // em shows no slope yet
        {0, u"", u"Position 0"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(eng(fall.text));
        EXPECT_EQ(modell::rollleistenwert(fall.position, fall.steigung), fall.text);
    }
}

} // namespace
