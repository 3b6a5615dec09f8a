// The layout table that the editions build their controls from: every control the rules name
// is in it once, under the rules' name, and every child fits inside a parent listed before it;
// and the rows of the kind choice.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "modell/anordnung.h"
#include "modell/elemente.h"

namespace {

using modell::Element;

std::string schmal(std::u16string_view text) { return std::string(text.begin(), text.end()); }

TEST(Anordnung, JedesElementDerRegelnGenauEinmalUnterSeinemNamen)
{
    std::map<Element, int> gesehen;
    for (const modell::Steuerelement& s : modell::steuerelemente()) {
        if (s.element == Element::keines) {
            continue;
        }
        SCOPED_TRACE(schmal(s.name));
        ++gesehen[s.element];
        EXPECT_EQ(s.name, modell::name(s.element));
    }
    // The kind choice's entries and the menu entries are not controls of the table.
    const std::set<Element> ausserhalb = {Element::keines,          Element::rgfunktauswahl0,
                                          Element::rgfunktauswahl1, Element::rgfunktauswahl2,
                                          Element::Anleitung1,      Element::Info1};
    for (int i = 0; i < static_cast<int>(Element::anzahl); ++i) {
        const auto e = static_cast<Element>(i);
        SCOPED_TRACE(schmal(modell::name(e)));
        EXPECT_EQ(gesehen[e], ausserhalb.count(e) ? 0 : 1);
    }
    for (const modell::Menueeintrag& m : modell::menue) {
        EXPECT_TRUE(ausserhalb.count(m.element));
    }
}

TEST(Anordnung, KinderLiegenInIhremVorherGenanntenElternteil)
{
    std::map<std::u16string_view, modell::Rechteck> vorher;
    std::set<std::u16string_view> namen;
    for (const modell::Steuerelement& s : modell::steuerelemente()) {
        SCOPED_TRACE(schmal(s.name));
        EXPECT_TRUE(namen.insert(s.name).second) << "doppelt";
        EXPECT_EQ(&modell::steuerelement(s.name), &s);
        if (!s.eltern.empty()) {
            const auto eltern = vorher.find(s.eltern);
            ASSERT_NE(eltern, vorher.end());
            const modell::Rechteck innen{0, 0, eltern->second.breite, eltern->second.hoehe};
            EXPECT_TRUE(innen.enthaelt(s.lage));
        }
        vorher[s.name] = s.lage;
    }
}

TEST(Anordnung, DieZeilenDerAuswahl)
{
    struct Fall {
        const char* was;
        modell::Rechteck gruppe;
        int zeilenhoehe;
        int eintraege;
        int eintrag;
        modell::Rechteck soll;
    };
    const Fall faelle[] = {
        // 113 - 14 - 5 = 94 pixels for three rows of 31; one left over at the bottom.
        {"die Auswahl, erste Zeile", {728, 16, 185, 113}, 13, 3, 0, {8, 14, 169, 31}},
        {"die Auswahl, letzte Zeile", {728, 16, 185, 113}, 13, 3, 2, {8, 76, 169, 31}},
        {"eine Schrift mit 16 Pixeln", {0, 0, 185, 113}, 16, 3, 1, {8, 17 + 30, 169, 30}},
        {"ein Eintrag", {0, 0, 100, 40}, 13, 1, 0, {8, 14, 84, 21}},
        {"kein Eintrag", {0, 0, 100, 40}, 13, 0, 0, {8, 14, 84, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const modell::Rechteck r = modell::auswahlzeile(f.gruppe, f.zeilenhoehe, f.eintrag, f.eintraege);
        EXPECT_EQ(r.x, f.soll.x);
        EXPECT_EQ(r.y, f.soll.y);
        EXPECT_EQ(r.breite, f.soll.breite);
        EXPECT_EQ(r.hoehe, f.soll.hoehe);
    }
}

// The page's narrow column: every control of the client area in it once, but the panels, which
// lie over it; nothing else in it.
TEST(Anordnung, DieSchmaleSpalteHaeltJedesElementDesKlientbereichsAusserDenTafeln)
{
    std::map<std::u16string_view, int> inderspalte;
    for (std::u16string_view name : modell::schmaleanordnung.spalte) {
        SCOPED_TRACE(schmal(name));
        ++inderspalte[name];
        EXPECT_TRUE(modell::steuerelement(name).eltern.empty());
    }
    for (const modell::Steuerelement& s : modell::steuerelemente()) {
        if (!s.eltern.empty()) {
            continue;
        }
        SCOPED_TRACE(schmal(s.name));
        const bool tafel = s.art == modell::Art::gruppe && !s.sichtbar;
        EXPECT_EQ(inderspalte[s.name], tafel ? 0 : 1);
    }
}

} // namespace
