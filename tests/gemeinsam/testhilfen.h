#pragma once
// Helpers shared by the tests: bit-exact comparison of floating values, printed as hex floats
// so that a failure shows the exact bits.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "zahlen/gleitkomma.h"

namespace testhilfen {

using gleitkomma::erweitert;

std::string hex(double wert);
std::string hex(const erweitert& wert);
// UTF-8 form of a UTF-16 text, for failure output.
std::string utf8(std::u16string_view text);

// signifikand * 2^exponent, exactly: the extended value that a hex float literal such as
// 0xC7C265EA160544ACp1594 spells on the x87, written the same way on every platform.
erweitert hexwert(std::uint64_t signifikand, int exponent);

inline bool bitgleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
// Sign, exponent and significand; any two NaNs are alike (the type keeps no payload).
bool bitgleich(const erweitert& a, const erweitert& b);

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
