#include "zahlen/ganzzahltext.h"

#include "gemeinsam/testhilfen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

struct Ganzzahlfall {
    const char* name;
    std::u16string_view text;
    std::optional<std::int32_t> wert; // empty: rejected
};

const Ganzzahlfall ganzzahlfaelle[] = {
    // Decimal
    {"digit", u"3", 3},
    {"leading_blank", u" 3", 3},
    {"many_leading_blanks", u"     3", 3},
    {"plus", u"+3", 3},
    {"minus", u"-3", -3},
    {"leading_zeros", u"007", 7},
    {"zero", u"0", 0},
    {"minus_zero", u"-0", 0},
    {"many_leading_zeros", u"-000000000000002147483648", INT32_MIN},
    {"smallest", u"-2147483648", INT32_MIN},
    {"largest", u"2147483647", INT32_MAX},
    {"one_above_largest", u"2147483648", std::nullopt},
    {"one_below_smallest", u"-2147483649", std::nullopt},
    {"ten_times_largest", u"21474836470", std::nullopt},
    {"twenty_nines", u"99999999999999999999", std::nullopt},
    {"twenty_nines_negative", u"-99999999999999999999", std::nullopt},
    {"empty", u"", std::nullopt},
    {"blank_only", u" ", std::nullopt},
    {"trailing_blank", u"3 ", std::nullopt},
    {"leading_tab", u"\t3", std::nullopt},
    {"decimal_comma", u"2,5", std::nullopt},
    {"decimal_point", u"1.0", std::nullopt},
    {"exponent", u"1e2", std::nullopt},
    {"plus_only", u"+", std::nullopt},
    {"minus_only", u"-", std::nullopt},
    {"blank_after_sign", u"- 3", std::nullopt},
    {"two_signs", u"--3", std::nullopt},
    {"blank_before_sign_is_fine", u"  -3", -3},
    {"full_width_digit", u"\uff13", std::nullopt},

    // Hexadecimal
    {"dollar", u"$A", 10},
    {"x", u"x1F", 31},
    {"capital_x", u"X1f", 31},
    {"zero_x", u"0x10", 16},
    {"zero_capital_x", u"0X7fffffff", INT32_MAX},
    {"blank_before_prefix", u" $10", 16},
    {"all_bits", u"$FFFFFFFF", -1},
    {"sign_bit", u"$80000000", INT32_MIN},
    {"largest_positive", u"$7FFFFFFF", INT32_MAX},
    {"leading_zeros_do_not_count", u"$000000000000A", 10},
    {"nine_digits", u"$100000000", std::nullopt},
    {"nine_digits_zero_x", u"0x1FFFFFFFF", std::nullopt},
    {"twenty_digits", u"xFFFFFFFFFFFFFFFFFFFF", std::nullopt},
    {"dollar_only", u"$", std::nullopt},
    {"zero_x_only", u"0x", std::nullopt},
    {"x_only", u"x", std::nullopt},
    {"capital_x_only", u"X", std::nullopt},
    {"minus_dollar", u"-$10", std::nullopt},
    {"minus_zero_x", u"-0x10", std::nullopt},
    {"plus_dollar", u"+$10", std::nullopt},
    {"two_prefixes", u"$0x10", std::nullopt},
    {"not_a_hex_digit", u"$1G", std::nullopt},
    {"blank_after_prefix", u"$ 1", std::nullopt},
    {"trailing_blank_hex", u"$1 ", std::nullopt},
    {"hex_digit_without_prefix", u"1F", std::nullopt},
    {"zero_zero_x", u"00x10", std::nullopt},
};

TEST(Ganzzahltext, Faelle)
{
    for (const Ganzzahlfall& fall : ganzzahlfaelle) {
        SCOPED_TRACE(std::string(fall.name) + " \"" + testhilfen::utf8(fall.text) + "\"");
        const std::optional<std::int32_t> ist = ganzzahltext::textzuganzzahl(fall.text);
        if (fall.wert) {
            ASSERT_TRUE(ist.has_value()) << "rejected";
            EXPECT_EQ(*ist, *fall.wert);
        } else {
            EXPECT_FALSE(ist.has_value()) << "accepted as " << *ist;
        }
    }
}

} // namespace
