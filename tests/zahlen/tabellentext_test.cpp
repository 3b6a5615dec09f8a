// The value tables as text for a spreadsheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gemeinsam/testhilfen.h"
#include "gemeinsam/testtabellen.h"
#include "tables/tabellentext.h"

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
    // Row 0 has no difference quotient; x_300 is 6.245004513516506e-17, as the table command
    // forms it, not 0.
    EXPECT_EQ(z[1], "-3\t0\t");
    EXPECT_EQ(z[2], "-2,99\t0\t0");
    EXPECT_EQ(z[301], "6,24500451351651E-17\t0\t0");
    EXPECT_EQ(z[601], "3\t0\t0");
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
