// GCC 12 at -O3 warns (-Wrestrict) about a string copy in Boost's number formatting
// (format_float_string, reached through erweitert::str below), with a length that no string can
// have: a false warning of GCC's about std::string assignment after inlining (GCC bug 105329).
// GCC judges the copy by the place of Boost's code, so the warning is silenced for that header
// alone, included first here for that reason.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <boost/multiprecision/detail/number_base.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include "gemeinsam/testhilfen.h"

#include <clocale>
#include <cstdio>

namespace testhilfen {

std::string hex(double wert)
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%a (%.17g)", wert, wert);
    return puffer;
}

std::string hex(const erweitert& wert)
{
    const auto& b = wert.backend();
    std::string text = b.sign() ? "-" : "";
    if (boost::multiprecision::isnan(wert)) {
        return "nan";
    }
    if (boost::multiprecision::isinf(wert)) {
        return text + "inf";
    }
    if (wert == 0) {
        return text + "0x0p+0 (0)";
    }
    // The 64-bit significand as a whole number, and the power of two it is multiplied by.
    const std::uint64_t m = gleitkomma::detail::signifikand(wert);
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "0x%016llXp%+d", static_cast<unsigned long long>(m), b.exponent() - 63);
    return text + puffer + " (" + wert.str(21, std::ios_base::fmtflags{}) + ")";
}

erweitert hexwert(std::uint64_t signifikand, int exponent)
{
    return boost::multiprecision::ldexp(erweitert(signifikand), exponent);
}

bool bitgleich(const erweitert& a, const erweitert& b)
{
    const bool nana = boost::multiprecision::isnan(a);
    const bool nanb = boost::multiprecision::isnan(b);
    if (nana || nanb) {
        return nana && nanb;
    }
    if (a.backend().sign() != b.backend().sign() || a.backend().exponent() != b.backend().exponent()) {
        return false;
    }
    return !boost::multiprecision::isfinite(a) || a == 0 || a.backend().bits().compare(b.backend().bits()) == 0;
}

std::u16string mittrenner(std::u16string_view text, char16_t trenner)
{
    std::u16string ergebnis(text);
    if (trenner == u'.') {
        for (char16_t& z : ergebnis) {
            if (z == u',') {
                z = u'.';
            } else if (z == u'.') {
                z = u',';
            }
        }
    }
    return ergebnis;
}

std::string utf8(std::u16string_view text)
{
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t z = text[i];
        if (z >= 0xD800 && z < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            z = 0x10000 + ((z - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (z < 0x80) {
            aus += static_cast<char>(z);
        } else if (z < 0x800) {
            aus += static_cast<char>(0xC0 | (z >> 6));
            aus += static_cast<char>(0x80 | (z & 0x3F));
        } else if (z < 0x10000) {
            aus += static_cast<char>(0xE0 | (z >> 12));
            aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (z & 0x3F));
        } else {
            aus += static_cast<char>(0xF0 | (z >> 18));
            aus += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
            aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (z & 0x3F));
        }
    }
    return aus;
}

void DeutscheCLocale::SetUp()
{
    const char* alt = std::setlocale(LC_ALL, nullptr);
    bisher_ = alt ? alt : "C";
    // Some C libraries accept any name and keep the point (WebAssembly's has no locale data).
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point[0] == ',') {
            return;
        }
    }
    std::setlocale(LC_ALL, bisher_.c_str());
    GTEST_SKIP() << "no German locale with the comma; locale independence not checked";
}

void DeutscheCLocale::TearDown() { std::setlocale(LC_ALL, bisher_.c_str()); }

} // namespace testhilfen
