// The program's figures against values from an independent model in exact rationals
// (werkzeuge/referenz/referenzwerte.py): sample positions, both tables with their overflows,
// the pixel rows and columns of the graphs, the slope step with its text and line t, and the
// tangent and the graph of the exact derivative.
// Only doubles, ints and texts are compared, bit for bit.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "gemeinsam/testhilfen.h"
#include "plot/abbildung.h"
#include "plot/geradet.h"
#include "plot/zusatz.h"
#include "tables/ableitung.h"
#include "tables/tabellenrechnung.h"
#include "zahlen/steigungstext.h"

#include "referenz/referenzwerte.inc"

namespace {

using plot::erweitert;
using tabellen::Tabelle;

// The reference holds each double as its 64-bit pattern. Reinterpreting the bits gives exactly
// that value, with no decimal text to parse and round on the way.
double alsdouble(std::uint64_t bits) { return std::bit_cast<double>(bits); }

// Step and scale are decoded once and handed to every calculation below. The expected figures hold
// only for these two values, so no test may use a step of its own.
const double referenzschritt = alsdouble(referenzwerte::schrittweite);
const double skala = alsdouble(referenzwerte::skala);
constexpr int mittelzeile = referenzwerte::mittelzeile;

// A pixel coordinate as the tests read it; every reference row lies within int.
double pixel(erweitert gerundet) { return static_cast<double>(gerundet); }

// Compares `anzahl` entries from `ab` on with the reference bits, reporting the first few
// mismatches and how many there are, so that a fault shows without a flood of lines.
void vergleiche(const char* was, const Tabelle& ist, int ab, const std::uint64_t* soll, int anzahl)
{
    // The two sides are indexed differently: soll counts from 0, ist from ab. With ab = 1, soll[0]
    // is held against ist[1].
    int falsch = 0;
    for (int k = 0; k < anzahl; ++k) {
        const double s = alsdouble(soll[k]);
        const double i = ist[static_cast<std::size_t>(ab + k)];
        // The order in the condition matters: falsch goes up only on a mismatch, and goes on
        // counting after the third, when nothing more is listed.
        if (!testhilfen::bitgleich(i, s) && ++falsch <= 3) {
            ADD_FAILURE() << was << "[" << ab + k << "]\n  ist:  " << testhilfen::hex(i)
                          << "\n  soll: " << testhilfen::hex(s);
        }
    }
    // The total fails the test once more with the full count, which the three listed entries may
    // not show. With anzahl = 0 nothing is read from soll and this passes.
    EXPECT_EQ(falsch, 0) << was << ": entries unlike the reference";
}

// The entries that the failing fill must not touch still hold the sentinel.
void unberuehrt(const char* was, const Tabelle& ist, int ab, double vorher)
{
    // When ab equals anzahlwerte the table was filled to its end and there is nothing to check.
    for (int k = ab; k < tabellen::anzahlwerte; ++k) {
        if (!testhilfen::bitgleich(ist[static_cast<std::size_t>(k)], vorher)) {
            ADD_FAILURE() << was << "[" << k
                          << "] was overwritten: " << testhilfen::hex(ist[static_cast<std::size_t>(k)]);
            // One overwritten entry proves the fault, so the rest are not listed.
            return;
        }
    }
}

Tabelle referenztabelle(const referenzwerte::Tabellenfall& fall)
{
    // The braces zero the table. Where a case has fewer than anzahlwerte values, the entries from
    // fanzahl on are therefore 0.0 and not indeterminate.
    Tabelle f{};
    for (int i = 0; i < fall.fanzahl; ++i) {
        f[static_cast<std::size_t>(i)] = alsdouble(fall.f[i]);
    }
    return f;
}

tabellen::Polynom referenzpolynom(const referenzwerte::Tabellenfall& fall)
{
    tabellen::Polynom p;
    // The case stores the kind as a plain number, so the enumerators of Funktionsart must keep
    // their values or the reference has to be made anew.
    p.art = static_cast<tabellen::Funktionsart>(fall.art);
    p.k.a = alsdouble(fall.koeffizienten[0]);
    p.k.b = alsdouble(fall.koeffizienten[1]);
    p.k.c = alsdouble(fall.koeffizienten[2]);
    p.k.d = alsdouble(fall.koeffizienten[3]);
    p.k.e = alsdouble(fall.koeffizienten[4]);
    return p;
}

TEST(Referenz, Stellen)
{
    for (int i = 0; i < tabellen::anzahlwerte; ++i) {
        SCOPED_TRACE(i);
        EXPECT_BITGLEICH(tabellen::stelle(i, referenzschritt), alsdouble(referenzwerte::stellen[i]));
    }
}

TEST(Referenz, Tabellen)
{
    // Two different sentinels, compared by their bits. An entry carried from one table into the
    // other would show, which it would not if both held the same value.
    const double vorherf = 12345.678;
    const double vorherabl = -0x1.5p-7;
    for (const auto& fall : referenzwerte::tabellen) {
        SCOPED_TRACE(fall.name);
        tabellen::Koeffizienten k;
        k.a = alsdouble(fall.koeffizienten[0]);
        k.b = alsdouble(fall.koeffizienten[1]);
        k.c = alsdouble(fall.koeffizienten[2]);
        k.d = alsdouble(fall.koeffizienten[3]);
        k.e = alsdouble(fall.koeffizienten[4]);
        Tabelle f, abl;
        f.fill(vorherf);
        abl.fill(vorherabl);

        const auto stand =
            tabellen::tabellenfuellen(static_cast<tabellen::Funktionsart>(fall.art), k, referenzschritt, f, abl);

        // Indexed by fall.stand: 0 stands for fertig, 1 for ueberlaufbeiwert, 2 for
        // ueberlaufbeiquotient. The order here is part of the reference's format.
        const tabellen::Fuellstand soll[] = {tabellen::Fuellstand::fertig, tabellen::Fuellstand::ueberlaufbeiwert,
                                             tabellen::Fuellstand::ueberlaufbeiquotient};
        // Compared as ints so that a failure prints two plain numbers.
        EXPECT_EQ(static_cast<int>(stand), static_cast<int>(soll[fall.stand]));
        vergleiche("f", f, 0, fall.f, fall.fanzahl);
        unberuehrt("f", f, fall.fanzahl, vorherf);
        // The quotients start at entry 1. With ablanzahl = 3, soll[0] to soll[2] are held against
        // abl[1] to abl[3], and the sentinel must stand from entry 4 on.
        vergleiche("abl", abl, 1, fall.abl, fall.ablanzahl);
        unberuehrt("abl", abl, 1 + fall.ablanzahl, vorherabl);
        // Entry 0 has no quotient and must keep its sentinel in every case, also after a complete
        // fill.
        EXPECT_BITGLEICH(abl[0], vorherabl);
    }
}

TEST(Referenz, SpaltenUndZeilenDerGraphen)
{
    for (int i = 0; i < tabellen::anzahlwerte; ++i) {
        // The first wrong column ends the test here, before any row is looked at.
        ASSERT_EQ(pixel(plot::spalte(i, referenzschritt, skala)), referenzwerte::spalten[i]) << "sample " << i;
    }
    for (const auto& fall : referenzwerte::tabellen) {
        // Cases without rows are left out. One that has them must bring all anzahlwerte values of
        // f and one fewer of abl, since both loops run to the end.
        if (fall.fzeilen == nullptr) {
            continue;
        }
        SCOPED_TRACE(fall.name);
        int falsch = 0;
        for (int i = 0; i < tabellen::anzahlwerte; ++i) {
            // The value comes from the reference and not from tabellenfuellen, so a fault in
            // filling the tables cannot show up here as a wrong row.
            const double v = alsdouble(fall.f[i]);
            const double ist = pixel(plot::zeile(static_cast<erweitert>(v), mittelzeile, skala));
            if (ist != fall.fzeilen[i] && ++falsch <= 3) {
                ADD_FAILURE() << "row of f[" << i << "] = " << testhilfen::hex(v) << ": " << ist << ", not "
                              << fall.fzeilen[i];
            }
        }
        for (int k = 1; k < tabellen::anzahlwerte; ++k) {
            const double v = alsdouble(fall.abl[k - 1]);
            const double ist = pixel(plot::zeile(static_cast<erweitert>(v), mittelzeile, skala));
            // falsch carries on from the loop above, so the limit of 6 is shared: after three
            // wrong rows of f three of abl are still listed, after none six. Beyond that they are
            // only counted.
            if (ist != fall.ablzeilen[k - 1] && ++falsch <= 6) {
                ADD_FAILURE() << "row of abl[" << k << "] = " << testhilfen::hex(v) << ": " << ist << ", not "
                              << fall.ablzeilen[k - 1];
            }
        }
        EXPECT_EQ(falsch, 0);
    }
}

TEST(Referenz, Steigungsschritt)
{
    for (const auto& fall : referenzwerte::steigungen) {
        const auto& tabelle = referenzwerte::tabellen[fall.tabelle];
        SCOPED_TRACE(std::string(tabelle.name) + ", p = " + std::to_string(fall.p) + ", t = " + fall.ttext);
        const Tabelle f = referenztabelle(tabelle);
        const auto t = static_cast<erweitert>(alsdouble(fall.t));

        const plot::Steigung st = plot::steigungberechnen(f, fall.p, t, referenzschritt, skala, mittelzeile);

        // Checked ahead of the guard below, so it is compared even when the second sample is
        // wrong.
        EXPECT_BITGLEICH(static_cast<double>(st.c2), alsdouble(fall.c2));
        // The values after a wrong second sample or a failure say nothing more.
        if (!st.l || *st.l != fall.l || st.fehler) {
            ADD_FAILURE() << "second sample " << (st.l ? std::to_string(*st.l) : "none") << ", not " << fall.l
                          << (st.fehler ? ", failure " + testhilfen::utf8(*st.fehler) : "");
            // Only this case is dropped; the remaining ones still run.
            continue;
        }
        EXPECT_BITGLEICH(static_cast<double>(st.s), alsdouble(fall.s));
        EXPECT_EQ(pixel(st.markerzeile), fall.markerzeile);
        // Cases without a line end here, with slope and marker row already compared.
        if (!fall.gerade) {
            continue;
        }
        // The guard above has made sure that fall.l is also the sample the step found.
        const plot::Geradenwerte w = plot::geradenwerte(f, fall.p, fall.l);
        EXPECT_BITGLEICH(static_cast<double>(w.links), alsdouble(fall.links));
        EXPECT_BITGLEICH(static_cast<double>(w.rechts), alsdouble(fall.rechts));
        // The rows from the reference end values, so that a fault in the mapping shows apart
        // from one in the values.
        EXPECT_EQ(pixel(plot::zeile(static_cast<erweitert>(alsdouble(fall.links)), mittelzeile, skala)),
                  fall.zeilelinks);
        EXPECT_EQ(pixel(plot::zeile(static_cast<erweitert>(alsdouble(fall.rechts)), mittelzeile, skala)),
                  fall.zeilerechts);
    }
}

TEST(Referenz, Tangente)
{
    for (const auto& fall : referenzwerte::tangenten) {
        const auto& tabelle = referenzwerte::tabellen[fall.tabelle];
        SCOPED_TRACE(std::string(tabelle.name) + ", p = " + std::to_string(fall.p));
        const Tabelle f = referenztabelle(tabelle);
        const tabellen::Polynom polynom = referenzpolynom(tabelle);

        const erweitert s = plot::tangentensteigung(polynom, fall.p, referenzschritt);
        EXPECT_BITGLEICH(static_cast<double>(s), alsdouble(fall.s));
        // The text is made from the computed slope, so a wrong slope can fail here as well as
        // above.
        EXPECT_EQ(testhilfen::utf8(plot::tangententext(s, u',')),
                  "Tangente: m = " + testhilfen::utf8(fall.textkomma));
        EXPECT_EQ(testhilfen::utf8(plot::tangententext(s, u'.')),
                  "Tangente: m = " + testhilfen::utf8(fall.textpunkt));

        // The end values from the reference slope, so that a fault in them shows apart from one
        // in the slope.
        const plot::Geradenwerte w =
            plot::tangentenwerte(f, fall.p, static_cast<erweitert>(alsdouble(fall.s)), referenzschritt);
        EXPECT_BITGLEICH(static_cast<double>(w.links), alsdouble(fall.links));
        EXPECT_BITGLEICH(static_cast<double>(w.rechts), alsdouble(fall.rechts));
        // Unlike in the slope step, the rows come from the computed end values, still in erweitert
        // and not narrowed to double first.
        EXPECT_EQ(pixel(plot::zeile(w.links, mittelzeile, skala)), fall.zeilelinks);
        EXPECT_EQ(pixel(plot::zeile(w.rechts, mittelzeile, skala)), fall.zeilerechts);
    }
}

TEST(Referenz, Ableitungsgraph)
{
    for (const auto& graph : referenzwerte::ableitungsgraphen) {
        const auto& tabelle = referenzwerte::tabellen[graph.tabelle];
        SCOPED_TRACE(tabelle.name);
        const tabellen::Polynom polynom = referenzpolynom(tabelle);
        int falsch = 0;
        for (int i = 0; i < tabellen::anzahlwerte; ++i) {
            // Worked out from the polynomial at each sample, without any table of f.
            const erweitert v = plot::ableitungsgraphwert(polynom, i, referenzschritt);
            const double soll = alsdouble(graph.werte[i]);
            const double zeile = pixel(plot::zeile(v, mittelzeile, skala));
            // The value is compared after narrowing to double, the row is taken from the
            // unnarrowed one. A sample wrong in both counts once.
            if ((!testhilfen::bitgleich(static_cast<double>(v), soll) || zeile != graph.zeilen[i]) &&
                ++falsch <= 3) {
                ADD_FAILURE() << "f' at sample " << i << ": " << testhilfen::hex(static_cast<double>(v)) << " row "
                              << zeile << ", not " << testhilfen::hex(soll) << " row " << graph.zeilen[i];
            }
        }
        EXPECT_EQ(falsch, 0);
    }
}

void textwievorbild(std::uint64_t bits, const char16_t* komma, const char16_t* punkt)
{
    const double s = alsdouble(bits);
    SCOPED_TRACE(testhilfen::hex(s));
    // Both sides are turned into UTF-8 so that a mismatch prints as readable text.
    EXPECT_EQ(testhilfen::utf8(steigungstext::zahlzutext(s, u',')), testhilfen::utf8(komma));
    EXPECT_EQ(testhilfen::utf8(steigungstext::zahlzutext(s, u'.')), testhilfen::utf8(punkt));
}

TEST(Referenz, Steigungstexte)
{
    // The slopes of the step cases serve again as inputs, taken from the reference bits, so this
    // test does not depend on steigungberechnen. The second list adds values that belong to no
    // graph.
    for (const auto& fall : referenzwerte::steigungen) {
        textwievorbild(fall.s, fall.textkomma, fall.textpunkt);
    }
    for (const auto& fall : referenzwerte::texte) {
        textwievorbild(fall.wert, fall.textkomma, fall.textpunkt);
    }
}

} // namespace
