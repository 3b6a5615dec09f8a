// The value tables as text for a spreadsheet, and the x texts of the table's rows against the
// reference model (werkzeuge/referenz/referenzwerte.py).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "gemeinsam/testhilfen.h"
#include "gemeinsam/testtabellen.h"
#include "tables/tabellenrechnung.h"
#include "tables/tabellentext.h"

#include "referenz/referenzwerte.inc"

namespace {

using tabellen::Tabelle;

using testhilfen::schritt;

std::vector<std::string> zeilen(const std::u16string& text)
{
    std::vector<std::string> z;
    std::size_t anfang = 0;
    for (std::size_t ende = text.find(u'\n'); ende != std::u16string::npos; ende = text.find(u'\n', anfang)) {
        z.push_back(testhilfen::utf8(std::u16string_view(text).substr(anfang, ende - anfang)));
        anfang = ende + 1;
    }
    EXPECT_EQ(anfang, text.size()) << "text after the last line end";
    return z;
}

TEST(Wertetabellentext, KopfUndEineZeileJeProbe)
{
    const Tabelle f{};
    const Tabelle abl{};
    const auto z = zeilen(tabellen::wertetabellentext(schritt, f, abl, u','));
    ASSERT_EQ(z.size(), 602u);
    EXPECT_EQ(z[0], "x\tf(x)\tDifferenzenquotient");
    // Row 0 has no difference quotient; x_300, 6.245004513516506e-17 as the table command forms
    // it, reads as the decimal the step makes of it.
    EXPECT_EQ(z[1], "-3\t0\t");
    EXPECT_EQ(z[2], "-2,99\t0\t0");
    EXPECT_EQ(z[151], "-1,5\t0\t0");
    EXPECT_EQ(z[301], "0\t0\t0");
    EXPECT_EQ(z[601], "3\t0\t0");
}

// Every row's x at the step 0,01 with both decimal symbols.
TEST(Wertetabellentext, XWieDasVorbild)
{
    const double referenzschritt = std::bit_cast<double>(referenzwerte::schrittweite);
    for (const char16_t trenner : {u',', u'.'}) {
        SCOPED_TRACE(static_cast<char>(trenner));
        const auto z = zeilen(tabellen::wertetabellentext(referenzschritt, Tabelle{}, Tabelle{}, trenner));
        ASSERT_EQ(z.size(), 602u);
        int falsch = 0;
        for (int i = 0; i < tabellen::anzahlwerte; ++i) {
            const std::string x = z[static_cast<std::size_t>(i) + 1].substr(0, z[i + 1].find('\t'));
            const std::string soll = testhilfen::utf8(testhilfen::mittrenner(referenzwerte::xtexte[i], trenner));
            if (x != soll && ++falsch <= 3) {
                ADD_FAILURE() << "row " << i << ": " << x << ", not " << soll;
            }
        }
        EXPECT_EQ(falsch, 0);
    }
}

// The decimals of sampling steps from 1E-20 to 1E17, and x texts of their rows.
TEST(Xtext, StellenDerSchrittweiten)
{
    for (const auto& fall : referenzwerte::schritte) {
        SCOPED_TRACE(fall.text);
        const double h = std::bit_cast<double>(fall.schritt);
        const int stellen = tabellen::xstellen(h);
        EXPECT_EQ(stellen, fall.stellen);
        for (std::size_t j = 0; j < std::size(referenzwerte::xzeilen); ++j) {
            const int i = referenzwerte::xzeilen[j];
            for (const char16_t trenner : {u',', u'.'}) {
                EXPECT_EQ(testhilfen::utf8(tabellen::xtext(tabellen::stelle(i, h), fall.stellen, trenner)),
                          testhilfen::utf8(testhilfen::mittrenner(fall.x[j], trenner)))
                    << "row " << i;
            }
        }
    }
}

// Halves to the even neighbour, zeros of both signs, the bound of 15 digits.
TEST(Xtext, RundungUndGrenzen)
{
    for (const auto& fall : referenzwerte::xtextfaelle) {
        const double x = std::bit_cast<double>(fall.x);
        SCOPED_TRACE(testhilfen::hex(x) + " with " + std::to_string(fall.stellen) + " decimals");
        EXPECT_EQ(testhilfen::utf8(tabellen::xtext(x, fall.stellen, u',')), testhilfen::utf8(fall.textkomma));
        EXPECT_EQ(testhilfen::utf8(tabellen::xtext(x, fall.stellen, u'.')), testhilfen::utf8(fall.textpunkt));
    }
}

TEST(Wertetabellentext, ZahlenImSteigungstextformat)
{
    struct Fall {
        const char* name;
        int i;
        double f, abl;
        char16_t trenner;
        const char* zeile;
    };
    const Fall faelle[] = {
        {"row 0 leaves the quotient out", 0, 7, 42, u',', "-3\t7\t"},
        {"negative and fixed, comma", 5, -2.5, 123456.789, u',', "-2,95\t-2,5\t123456,789"},
        {"negative and fixed, point", 5, -2.5, 123456.789, u'.', "-2.95\t-2.5\t123456.789"},
        {"scientific", 7, -2.5e-7, 1e15, u',', "-2,93\t-2,5E-7\t1E15"},
        {"scientific, point", 7, 0.00005, 1.234567890123456e15, u'.', "-2.93\t5E-5\t1.23456789012346E15"},
        {"15 digits", 8, 1.0 / 3, 2.0 / 3, u',', "-2,92\t0,333333333333333\t0,666666666666667"},
        {"zeros of both signs", 9, -0.0, 0.0, u',', "-2,91\t0\t0"},
        {"the last row", 600, 1e20, -1e-6, u',', "3\t1E20\t-1E-6"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Tabelle f{};
        Tabelle abl{};
        f[static_cast<std::size_t>(fall.i)] = fall.f;
        abl[static_cast<std::size_t>(fall.i)] = fall.abl;
        const auto z = zeilen(tabellen::wertetabellentext(schritt, f, abl, fall.trenner));
        ASSERT_EQ(z.size(), 602u);
        EXPECT_EQ(z[static_cast<std::size_t>(fall.i) + 1], fall.zeile);
    }
}

// The example of the header, with the values of the reference model for f(x) = x^2.
TEST(Wertetabellentext, BeispielDesKopfes)
{
    Tabelle f{};
    Tabelle abl{};
    f[0] = 9;
    // The doubles the table command stores for x_1^2 and its difference quotient.
    f[1] = 0x1.1e154c985f07p+3;
    abl[1] = -0x1.7f5c28f5c288p+2;
    const auto z = zeilen(tabellen::wertetabellentext(schritt, f, abl, u','));
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z[1], "-3\t9\t");
    EXPECT_EQ(z[2], "-2,99\t8,9401\t-5,9899999999999");
}

} // namespace
