#include "zahlen/steigungstext.h"

#include "gemeinsam/testhilfen.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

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
