#include "zahlen/zahltext.h"

#include "gemeinsam/testhilfen.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <string>

namespace {

using gleitkomma::erweitert;
using testhilfen::hexwert;
using zahltext::textzuzahl;

using testhilfen::mittrenner;

void erwarte(const std::string& name, std::u16string_view text, char16_t trenner, std::optional<erweitert> soll)
{
    SCOPED_TRACE(name + " (" + std::to_string(text.size()) + " characters, separator '" +
                 static_cast<char>(trenner) + "')");
    const std::optional<erweitert> ist = textzuzahl(text, trenner);
    if (soll) {
        ASSERT_TRUE(ist.has_value()) << "rejected";
        EXPECT_BITGLEICH(*ist, *soll);
    } else {
        EXPECT_FALSE(ist.has_value()) << "accepted as " << testhilfen::hex(*ist);
    }
}

struct Zahltextfall {
    const char* name;
    std::u16string_view text;
    std::optional<erweitert> wert; // empty: rejected
};

// Expected values: the nearest 64-bit-significand value of the exact decimal, worked out
// with Python's fractions module.
const Zahltextfall zahltextfaelle[] = {
    // Form
    {"separator", u"1,5", 1.5},
    {"foreign_separator", u"1.5", std::nullopt},
    {"blanks_signs_exponent", u" -1,5E+1 ", -15.0},
    {"lone_separator", u",", 0.0},
    {"separator_after_digits", u"5,", 5.0},
    {"separator_before_digits", u",5", 0.5},
    {"separator_then_exponent", u"5,e1", 50.0},
    {"lone_separator_with_exponent", u",e5", 0.0},
    {"exponent_without_digits", u"2e", 2.0},
    {"exponent_sign_without_digits", u"2E+", 2.0},
    {"lower_case_negative_exponent", u"25e-1", 2.5},
    {"plus_sign", u"+7", 7.0},
    {"minus_zero", u"-0", -0.0},
    {"plus_zero", u"+0,0", 0.0},
    {"leading_zeros", u"0001,2500", 1.25},
    {"many_blanks_both_ends", u"    3    ", 3.0},
    {"empty", u"", std::nullopt},
    {"blank_only", u" ", std::nullopt},
    {"minus_only", u"-", std::nullopt},
    {"plus_only", u"+", std::nullopt},
    {"sign_and_separator_only", u"-,", -0.0},
    {"exponent_letter_first", u"e5", std::nullopt},
    {"capital_exponent_letter_only", u"E", std::nullopt},
    {"sign_then_exponent", u"-e5", std::nullopt},
    {"two_signs", u"+-1", std::nullopt},
    {"blank_after_sign", u"- 1", std::nullopt},
    {"blank_between_digits", u"1 5", std::nullopt},
    {"blank_before_exponent", u"1 e5", std::nullopt},
    {"blank_inside_exponent", u"1e 5", std::nullopt},
    {"grouping_is_not_read", u"1.000", std::nullopt},
    {"separator_with_zeros", u"1,000", 1.0},
    {"second_separator", u"1,5,0", std::nullopt},
    {"two_separators", u",,", std::nullopt},
    {"second_exponent", u"1e5e5", std::nullopt},
    {"leading_tab", u"\t1", std::nullopt},
    {"trailing_tab", u"1\t", std::nullopt},
    {"leading_no_break_space", u"\u00a01", std::nullopt},
    {"trailing_no_break_space", u"1\u00a0", std::nullopt},
    {"letter_after_number", u"1x", std::nullopt},
    {"hexadecimal", u"0x10", std::nullopt},
    {"infinity_word", u"inf", std::nullopt},
    {"full_width_digit", u"\uff11", std::nullopt},

    // Exponent digits are taken while the exponent is below 500
    {"exponent_499", u"1e499", hexwert(0xC7C265EA160544AC, 1594)},
    {"exponent_minus_499", u"1e-499", hexwert(0xA40990A804D2811F, -1721)},
    {"exponent_leading_zeros", u"1e0000000005", 100000.0},
    {"exponent_leading_zeros_negative", u"1e-0000000005", hexwert(0xA7C5AC471B478423, -80)},
    {"exponent_4999_read_then_overflow", u"1e4999", std::nullopt},
    {"exponent_minus_4999_is_zero", u"1e-4999", 0.0},
    {"exponent_digit_after_500", u"1e5000", std::nullopt},
    {"exponent_digit_after_500_negative", u"1e-5000", std::nullopt},
    {"exponent_digit_after_500_zero_value", u"0e5000", std::nullopt},
    {"zero_with_exponent_4999", u"0e4999", 0.0},

    // Range of the extended format
    {"beyond_double_range", u"1e400", hexwert(0xDA763FC8CB9FF9E6, 1265)},
    {"below_double_range", u"1e-400", hexwert(0x95FE7E07C91EFAFA, -1392)},
    {"largest_power_of_ten", u"1e4932", hexwert(0xD72CB2A95C7EF6CD, 16320)},
    {"overflow", u"1e4933", std::nullopt},
    {"overflow_negative", u"-1e4933", std::nullopt},
    {"largest_value", u"1,18973149535723176502e4932", hexwert(0xFFFFFFFFFFFFFFFF, 16320)},
    {"just_below_rounding_to_infinity", u"1,189731495357231765053e4932", hexwert(0xFFFFFFFFFFFFFFFF, 16320)},
    {"just_above_rounding_to_infinity", u"1,189731495357231765054e4932", std::nullopt},
    {"smallest_normal", u"3,36210314311209350626e-4932", hexwert(0x8000000000000000, -16445)},
    // Rounded on the x87's grid of denormals (spacing 2^-16445), not on a 64-bit significand
    // below 2^-16382: between the largest denormal and 2^-16382 the halfway point is
    // 2^-16382 - 2^-16446 (about 3,36210314311209350608e-4932), not 2^-16382 - 2^-16447.
    {"rounds_up_to_smallest_normal", u"3,3621031431120935061e-4932", hexwert(0x8000000000000000, -16445)},
    // Where the x87 gives a denormal, the extended type, which has none, gives a zero of the
    // text's sign; either rounds to that zero as a double. The x87 values are noted.
    {"largest_denormal_is_zero", u"3,36210314311209350607e-4932", 0.0}, // x87: 0x7FFFFFFFFFFFFFFFp-16445
    {"denormal_is_zero", u"1e-4950", 0.0},                              // x87: 0x3p-16445
    {"just_below_half_smallest_denormal", u"1,8225997659412373012e-4951", 0.0},
    {"just_above_half_smallest_denormal_is_zero", u"1,8225997659412373013e-4951", 0.0},  // x87: 0x1p-16445
    {"negative_smallest_denormal_is_minus_zero", u"-1,8225997659412373013e-4951", -0.0}, // x87: -0x1p-16445
    {"far_below_range", u"-0,0000001e-4999", -0.0},

    // Correct rounding
    {"one_hundredth", u"0,01", hexwert(0xA3D70A3D70A3D70A, -70)},
    {"one_tenth", u"0,1", hexwert(0xCCCCCCCCCCCCCCCD, -67)},
    {"tie_rounds_to_even_down", u"18446744073709551617", hexwert(0x8000000000000000, 1)},
    {"tie_rounds_to_even_up", u"18446744073709551619", hexwert(0x8000000000000002, 1)},
    {"just_above_tie", u"18446744073709551617,00000000000000000000001", hexwert(0x8000000000000001, 1)},
    {"just_below_tie", u"18446744073709551616,99999999999999999999999", hexwert(0x8000000000000000, 1)},
};

TEST(Zahltext, Faelle)
{
    for (const Zahltextfall& fall : zahltextfaelle) {
        for (const char16_t trenner : {u',', u'.'}) {
            const std::u16string text = mittrenner(fall.text, trenner);
            erwarte(std::string(fall.name) + " \"" + testhilfen::utf8(text) + "\"", text, trenner, fall.wert);
        }
    }
}

// The whole number formed by all digits must itself lie in the extended range, whatever the
// exponent makes of it; leading zeros do not count.
TEST(Zahltext, ZiffernImBereich)
{
    const std::u16string nullen4932(4932, u'0');
    const std::u16string nullen5000(5000, u'0');
    const erweitert e4932 = hexwert(0xD72CB2A95C7EF6CD, 16320);

    erwarte("1 and 4932 zeros", u"1" + nullen4932, u',', e4932);
    erwarte("1 and 4932 zeros, one more as fraction", u"1" + nullen4932 + u",0", u',', std::nullopt);
    erwarte("1 and 4932 zeros, one more as fraction, scaled down", u"1" + nullen4932 + u",0e-1", u',',
            std::nullopt);
    erwarte("2 and 4932 zeros", u"2" + nullen4932, u',', std::nullopt);
    erwarte("2 and 4931 zeros, one more as fraction", u"2" + std::u16string(4931, u'0') + u",0", u',',
            std::nullopt);
    erwarte("1 and 4931 zeros, one more as fraction", u"1" + std::u16string(4931, u'0') + u",0", u',',
            hexwert(0xAC23C22116CBF8A4, 16317));
    erwarte("1 and 4999 zeros, exponent -4999", u"1" + std::u16string(4999, u'0') + u"e-4999", u',', std::nullopt);
    erwarte("5000 leading zeros in the fraction", u"0," + nullen5000 + u"1e4999", u',',
            hexwert(0xA3D70A3D70A3D70A, -70));
    erwarte("5000 leading zeros before the integer", nullen5000 + u"1" + nullen4932, u',', e4932);
    erwarte("5000 zeros only", nullen5000, u',', 0.0);
}

// A value in the extended range may be beyond or below the double range; that is decided
// where it is stored as a double.
TEST(Zahltext, RundenAufDouble)
{
    const auto hundertstel = textzuzahl(u"0,01", u',');
    ASSERT_TRUE(hundertstel.has_value());
    EXPECT_BITGLEICH(gleitkomma::rundeaufdouble(*hundertstel), 0x1.47ae147ae147bp-7);

    const auto gross = textzuzahl(u"1e400", u',');
    ASSERT_TRUE(gross.has_value());
    EXPECT_FALSE(gleitkomma::zudouble(*gross).has_value());

    const auto klein = textzuzahl(u"1e-400", u',');
    ASSERT_TRUE(klein.has_value());
    EXPECT_GT(*klein, 0);
    const auto kleindouble = gleitkomma::zudouble(*klein);
    ASSERT_TRUE(kleindouble.has_value());
    EXPECT_BITGLEICH(*kleindouble, 0.0);
}

// Texts of a million characters are read whole. That the time grows only linearly with the
// length is measured by the benchmark program (LangerKoeffizient), not by a clock in a test.
TEST(Zahltext, MillionZeichen)
{
    const std::size_t million = 1000000;
    const std::u16string blanks(million, u' ');
    const std::u16string nullen(million, u'0');
    erwarte("a million leading zeros", nullen + u"1,5", u',', 1.5);
    erwarte("zero with a million zeros in the fraction", u"-0," + nullen, u',', -0.0);
    erwarte("one with a million zeros in the fraction: whole number too large", u"1," + nullen, u',',
            std::nullopt);
    erwarte("a million zeros after the separator before the digit", u"0," + nullen + u"1e4999", u',', 0.0);
    erwarte("a million blanks on either side", blanks + u"1,5" + blanks, u',', 1.5);
    erwarte("a million blanks only", blanks, u',', std::nullopt);
    erwarte("a million significant digits", std::u16string(million, u'7'), u',', std::nullopt);
    erwarte("a million significant digits after the separator", u"0," + std::u16string(million, u'3'), u',',
            std::nullopt);
}

TEST(Zahltext, Ungueltigmeldung)
{
    EXPECT_EQ(zahltext::ungueltigmeldung(u" 1.5x "), u"' 1.5x ' ist kein g\u00fcltiger Gleitkommawert");
    EXPECT_EQ(zahltext::ungueltigmeldung(u""), u"'' ist kein g\u00fcltiger Gleitkommawert");
}

using ZahltextLocale = testhilfen::DeutscheCLocale;

TEST_F(ZahltextLocale, KommaLocaleAendertNichts)
{
    ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
    erwarte("point", u"1.5", u'.', 1.5);
    erwarte("comma", u"1,5", u',', 1.5);
    erwarte("hundredth", u"0,01", u',', hexwert(0xA3D70A3D70A3D70A, -70));
    erwarte("point with comma separator", u"1.5", u',', std::nullopt);
}

} // namespace
