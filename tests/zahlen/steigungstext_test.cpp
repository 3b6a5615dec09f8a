#include "zahlen/steigungstext.h"

#include "gemeinsam/testhilfen.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using steigungstext::zahlzutext;

struct Steigungsfall {
    const char* name;
    double wert;
    std::u16string_view text; // with the comma
};

// Expected texts worked out with Python's decimal module from the exact value of each double.
const Steigungsfall steigungsfaelle[] = {
    {"integer", 2.0, u"2"},
    {"integer_with_zeros", 100.0, u"100"},
    {"negative_fraction", -0.5, u"-0,5"},
    {"third", 1.0 / 3, u"0,333333333333333"},
    {"two_thirds_rounds_up", 2.0 / 3, u"0,666666666666667"},
    {"sum_with_binary_error", 0.1 + 0.2, u"0,3"},
    {"integer_and_fraction", 123456.789, u"123456,789"},
    {"smallest_fixed_exponent", 0.0001, u"0,0001"},
    {"few_digits_below_fixed", 0.000123, u"0,000123"},
    {"first_scientific", 0.00005, u"5E-5"},
    {"millionth", 0.000001, u"1E-6"},
    {"negative_scientific", -2.5e-7, u"-2,5E-7"},
    {"largest_fixed_integer", 1e15 - 1, u"999999999999999"},
    {"filled_with_zeros", 1.5e14, u"150000000000000"},
    {"first_scientific_above", 1e15, u"1E15"},
    {"scientific_cut_to_15", 1.234567890123456e15, u"1,23456789012346E15"},
    {"scientific_large", 1e20, u"1E20"},
    {"scientific_three_digit_exponent", -1e-100, u"-1E-100"},
    {"positive_zero", 0.0, u"0"},
    {"negative_zero", -0.0, u"0"},
    // -5.98999999999989540...: the 16th digit 5 raises the 15th, the zero is dropped
    {"raised_then_zero_dropped", -0x1.7f5c28f5c2880p+2, u"-5,9899999999999"},
    // 0.0100000000000001008...
    {"fifteen_digits_after_zeros", 0x1.47ae147ae14b5p-7, u"0,0100000000000001"},
    // -0.00999999999999988051...
    {"fifteen_digits_negative", -0x1.47ae147ae1436p-7, u"-0,00999999999999988"},
    // 9.99999999999999644...: the carry runs out of the first digit
    {"carry_out_of_first_digit", 0x1.3fffffffffffep+3, u"10"},
    // 9.99999999999999467...: no carry
    {"no_carry_below", 0x1.3fffffffffffdp+3, u"9,99999999999999"},
    // 0.000999999999999999804...: the carry raises E from -3 to -2
    {"carry_below_thousandth", 0x1.0624dd2f1a9fbp-10, u"0,001"},
    // 0.0000999999999999999912...: the carry lifts E from -4 into fixed notation
    {"carry_into_fixed", 0x1.a36e2eb1c432cp-14, u"0,0001"},
    // 999999999999999.875: the carry lifts E from 15 into scientific notation
    {"carry_into_scientific", 0x1.c6bf52633ffffp+49, u"1E15"},
    {"largest_double", DBL_MAX, u"1,79769313486232E308"},
    {"smallest_normal", DBL_MIN, u"2,2250738585072E-308"},
    {"smallest_denormal", std::numeric_limits<double>::denorm_min(), u"4,94065645841247E-324"},
    // 8.50501211261709499922...: 18 digits give ...0950, so the 15th digit is raised;
    // rounding straight to 15 digits would give 8,50501211261709
    {"rounded_twice", 0x1.10290f2978c70p+3, u"8,5050121126171"},
    // 3.92053582875744499602...: the same, without a dropped zero
    {"rounded_twice_no_zero", 0x1.f5d41e37a79d2p+1, u"3,92053582875745"},
};

TEST(Steigungstext, Faelle)
{
    for (const Steigungsfall& fall : steigungsfaelle) {
        for (const char16_t trenner : {u',', u'.'}) {
            std::u16string soll(fall.text);
            for (char16_t& z : soll) {
                if (z == u',') {
                    z = trenner;
                }
            }
            SCOPED_TRACE(std::string(fall.name) + " " + testhilfen::hex(fall.wert) + " separator '" +
                         static_cast<char>(trenner) + "'");
            EXPECT_EQ(testhilfen::utf8(zahlzutext(fall.wert, trenner)), testhilfen::utf8(soll));
        }
    }
}

// An independent model of the slope text: the library's exact decimal digits (std::to_chars, or
// printf where it is missing, with 18 significant digits round the binary value to nearest, ties
// to even), then rounded to 15 digits on the 16th, written fixed for 10^-4 <= |x| < 10^15 and
// scientific otherwise.
std::string modelltext(double x)
{
    if (x == 0) {
        return "0";
    }
    char puffer[64];
#ifdef __cpp_lib_to_chars
    const auto ende =
        std::to_chars(puffer, puffer + sizeof puffer, std::fabs(x), std::chars_format::scientific, 17);
    const std::string roh(puffer, ende.ptr); // d.ddddddddddddddddde±X
#else
    // A C++ library without the floating-point to_chars (emscripten's): its C library's printf,
    // exact as well.
    const std::string roh(puffer,
                          static_cast<std::size_t>(std::snprintf(puffer, sizeof puffer, "%.17e", std::fabs(x))));
#endif
    std::string ziffern = roh.substr(0, 1) + roh.substr(2, 17);
    int zehner = std::stoi(roh.substr(roh.find('e') + 1)) + 1; // x = 0.ziffern * 10^zehner
    std::uint64_t n = std::stoull(ziffern.substr(0, 15));
    if (ziffern[15] >= '5') {
        ++n;
    }
    if (n == 1'000'000'000'000'000) {
        n /= 10;
        ++zehner;
    }
    std::string z = std::to_string(n);
    while (z.size() > 1 && z.back() == '0') {
        z.pop_back();
    }
    std::string text = x < 0 ? "-" : "";
    if (zehner >= -3 && zehner <= 15) {
        if (zehner > 0) {
            const std::string ganz = z.size() > static_cast<std::size_t>(zehner)
                                         ? z.substr(0, zehner)
                                         : z + std::string(zehner - z.size(), '0');
            text += ganz;
            if (z.size() > static_cast<std::size_t>(zehner)) {
                text += "," + z.substr(zehner);
            }
        } else {
            text += "0," + std::string(-zehner, '0') + z;
        }
    } else {
        text += z.substr(0, 1);
        if (z.size() > 1) {
            text += "," + z.substr(1);
        }
        text += "E" + std::to_string(zehner - 1);
    }
    return text;
}

// Many values of every size against the model: random magnitudes from 10^-30 to 10^30, the
// table's usual values, and exact ties at the 18th digit (m / 2^18 with m odd has 19 digits
// ending in 5), whose rounding to even the digits must keep.
TEST(Steigungstext, WieDasModell)
{
    std::mt19937_64 zufall(20261218);
    std::vector<double> werte;
    std::uniform_real_distribution<double> hochzahl(-30, 30);
    std::uniform_real_distribution<double> tabelle(-100, 100);
    for (int i = 0; i < 20000; ++i) {
        werte.push_back(std::pow(10.0, hochzahl(zufall)) * (i % 2 ? -1 : 1));
        werte.push_back(tabelle(zufall));
    }
    for (std::uint64_t m = (1u << 18) + 1; m < (1u << 19); m += 2 * 97) {
        werte.push_back(std::ldexp(static_cast<double>(m), -18));
        werte.push_back(-std::ldexp(static_cast<double>(m), -18 + 40)); // an integer with the same digits
    }
    int abweichungen = 0;
    for (const double x : werte) {
        const std::string ist = testhilfen::utf8(zahlzutext(x, u','));
        if (ist != modelltext(x) && ++abweichungen <= 10) {
            ADD_FAILURE() << testhilfen::hex(x) << ": " << ist << " statt " << modelltext(x);
        }
    }
    EXPECT_EQ(abweichungen, 0);
}

// Never passed by the program, but handled without harm.
TEST(Steigungstext, NichtEndlich)
{
    EXPECT_EQ(zahlzutext(std::numeric_limits<double>::quiet_NaN(), u','), u"NAN");
    EXPECT_EQ(zahlzutext(std::numeric_limits<double>::infinity(), u','), u"INF");
    EXPECT_EQ(zahlzutext(-std::numeric_limits<double>::infinity(), u','), u"-INF");
}

using SteigungstextLocale = testhilfen::DeutscheCLocale;

TEST_F(SteigungstextLocale, KommaLocaleAendertNichts)
{
    ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
    EXPECT_EQ(zahlzutext(-2.5e-7, u'.'), u"-2.5E-7");
    EXPECT_EQ(zahlzutext(123456.789, u'.'), u"123456.789");
}

} // namespace
