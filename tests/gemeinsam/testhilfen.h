#pragma once
// Helpers shared by the tests: bit-exact comparison of floating values, printed as hex floats
// so that a failure shows the exact bits.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace testhilfen {

std::string hex(double wert);
std::string hex(long double wert);
// A case written with the comma as decimal separator, for the separator `trenner`: with the
// point, the comma and the point swap places, so that "1.000" stays the text with the foreign
// symbol.
std::u16string mittrenner(std::u16string_view text, char16_t trenner);

// UTF-8 form of a UTF-16 text, for failure output.
std::string utf8(std::u16string_view text);

inline bool bitgleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
inline bool bitgleich(long double a, long double b)
{
    // Only the 80 value bits count; the padding bytes of long double are undefined.
    return std::memcmp(&a, &b, 10) == 0;
}

// Qt sets LC_NUMERIC from the environment; the conversions must not follow the C library's
// locale. The fixture switches it to German (comma) for the test and back afterwards.
class DeutscheCLocale : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::string bisher_;
};

} // namespace testhilfen

#define EXPECT_BITGLEICH(ist, soll)                                                                               \
    EXPECT_TRUE(testhilfen::bitgleich((ist), (soll)))                                                             \
        << "  ist:  " << testhilfen::hex(ist) << "\n  soll: " << testhilfen::hex(soll)
