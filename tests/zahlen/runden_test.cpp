// The rounding rule of zahlen/runden.h against a model written from the rule alone (the nearer
// of the two whole numbers around z / 2^weg, the even one at equal distance, in Boost's big
// integers), and the row difference of zahlen/gleitkomma.h against the library's general
// operations.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

#include "gemeinsam/testhilfen.h"
#include "zahlen/gleitkomma.h"
#include "zahlen/runden.h"

namespace {

using boost::multiprecision::cpp_int;
using gleitkomma::aus;
using gleitkomma::erweitert;

// The whole number nearest to z / 2^weg; of two at the same distance the even one.
cpp_int modell(const cpp_int& z, int weg)
{
    const cpp_int einheit = cpp_int(1) << weg;
    const cpp_int unten = z / einheit; // z >= 0: rounded down
    const cpp_int oben = unten + 1;
    const cpp_int abstandunten = z - unten * einheit;
    const cpp_int abstandoben = oben * einheit - z;
    if (abstandunten != abstandoben) {
        return abstandunten < abstandoben ? unten : oben;
    }
    return (unten % 2 == 0) ? unten : oben;
}

constexpr std::uint64_t eins = 1;

TEST(Rechtsgerundet64, FaelleDerRegel)
{
    struct Fall {
        const char* name;
        std::uint64_t z;
        int weg;
        std::uint64_t soll;
    };
    const Fall faelle[] = {
        // The examples of the header.
        {"10.11 above the half", 0b1011, 2, 0b11},
        {"10.01 below the half", 0b1001, 2, 0b10},
        {"10.10 a half at even q stays", 0b1010, 2, 0b10},
        {"11.10 a half at odd q goes up into one bit more", 0b1110, 2, 0b100},
        {"0.1 a half of nothing is the even 0", eins << 63, 64, 0},
        // Zero and exact values.
        {"zero, one bit cut", 0, 1, 0},
        {"zero, all bits cut", 0, 64, 0},
        {"nothing cut off but zeros", 0b110000, 4, 0b11},
        // One bit cut: every odd z is a tie.
        {"10.1 to the even 10", 0b101, 1, 0b10},
        {"11.1 to the even 100", 0b111, 1, 0b100},
        {"all ones, one cut: carry into bit 63", ~std::uint64_t{0}, 1, eins << 63},
        // All 64 bits cut: 0 or 1.
        {"0.0111... below the half", (eins << 63) - 1, 64, 0},
        {"0.1000...1 above the half", (eins << 63) + 1, 64, 1},
        {"0.111... to 1", ~std::uint64_t{0}, 64, 1},
        // 63 bits cut: the top bit is q.
        {"1.1 to the even 10", (eins << 63) | (eins << 62), 63, 2},
        {"0.1 of 63 bits to 0", eins << 62, 63, 0},
        {"1.0111... to 1", (eins << 63) | ((eins << 62) - 1), 63, 1},
        // A significand to a double's 53 bits: 11 bits cut, the half is 2^10.
        {"double: a half at even q", 0x8000000000000400, 11, eins << 52},
        {"double: a half at odd q", 0x8000000000000C00, 11, (eins << 52) + 2},
        {"double: just above the half", 0x8000000000000401, 11, (eins << 52) + 1},
        {"double: just below the half", 0x80000000000003FF, 11, eins << 52},
        {"double: all ones carry to 2^53", ~std::uint64_t{0}, 11, eins << 53},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(gleitkomma::rechtsgerundet64(f.z, f.weg), f.soll);
        // The table itself follows the rule.
        EXPECT_EQ(modell(cpp_int(f.z), f.weg), cpp_int(f.soll));
    }
}

TEST(Halbzurgeraden, AusHalbemBitUndDemRestDarunter)
{
    struct Fall {
        const char* name;
        std::uint64_t q;
        bool halb, darunter;
        std::uint64_t soll;
    };
    const Fall faelle[] = {
        {"nothing cut", 6, false, false, 6},
        {"below the half", 7, false, true, 7},
        {"a half at even q stays", 6, true, false, 6},
        {"a half at odd q goes up", 7, true, false, 8},
        {"above the half at even q", 6, true, true, 7},
        {"above the half at odd q", 7, true, true, 8},
        {"all ones go up and wrap to 0", ~std::uint64_t{0}, true, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(gleitkomma::halbzurgeraden(f.q, f.halb, f.darunter), f.soll);
        // The same cut bits as a whole number (q, half bit, a low bit for the rest) by the model.
        const cpp_int lang = (cpp_int(f.q) << 2) + (f.halb ? 2 : 0) + (f.darunter ? 1 : 0);
        EXPECT_EQ(modell(lang, 2) % (cpp_int(1) << 64), cpp_int(f.soll));
    }
}

// Values at and beside every tie of every width, and random ones, against the model.
std::vector<std::uint64_t> proben64(int weg, std::mt19937_64& zufall)
{
    std::vector<std::uint64_t> z = {0, 1, ~std::uint64_t{0}, ~std::uint64_t{0} - 1};
    const std::uint64_t halb = eins << (weg - 1);
    for (int i = 0; i < 40; ++i) {
        // q * 2^weg + half + d for d in -1, 0, 1, q even and odd.
        const std::uint64_t q = weg == 64 ? 0 : (zufall() >> weg) ^ static_cast<std::uint64_t>(i & 1);
        const std::uint64_t bindung = (weg == 64 ? 0 : q << weg) + halb;
        z.insert(z.end(), {bindung - 1, bindung, bindung + 1, zufall(), zufall() >> (zufall() % 64)});
    }
    return z;
}

TEST(Rechtsgerundet64, JedeBreiteWieDasModell)
{
    std::mt19937_64 zufall(17122026);
    for (int weg = 1; weg <= 64; ++weg) {
        for (const std::uint64_t z : proben64(weg, zufall)) {
            const cpp_int soll = modell(cpp_int(z), weg);
            ASSERT_EQ(cpp_int(gleitkomma::rechtsgerundet64(z, weg)), soll) << z << " >> " << weg;
        }
    }
}

TEST(Rechtsgerundet64, LetztesBitStehtFuerDieBitsDarunter)
{
    // As the extended format's operations use it: z with bit 0 set for bits below that are
    // not all zero rounds as the longer number does, whenever two bits or more are cut.
    std::mt19937_64 zufall(1712);
    for (int weg = 2; weg <= 64; ++weg) {
        for (const std::uint64_t z : proben64(weg, zufall)) {
            const std::uint64_t kopf = z & ~eins;
            for (const unsigned darunter : {1u, 0x80u, 0xFFu}) {
                const cpp_int lang = (cpp_int(kopf) << 8) + darunter;
                ASSERT_EQ(cpp_int(gleitkomma::rechtsgerundet64(kopf | 1u, weg)), modell(lang, weg + 8))
                    << z << " >> " << weg << ", below: " << darunter;
            }
        }
    }
}

#ifdef BOOST_HAS_INT128
using gleitkomma::u128;

cpp_int gross(u128 z)
{
    return (cpp_int(static_cast<std::uint64_t>(z >> 64)) << 64) + static_cast<std::uint64_t>(z);
}

u128 aushaelften(std::uint64_t oben, std::uint64_t unten) { return (static_cast<u128>(oben) << 64) | unten; }
#endif

TEST(Rechtsgerundet128, FaelleDerRegel)
{
#ifdef BOOST_HAS_INT128
    const u128 alle = ~u128{0};
    struct Fall {
        const char* name;
        u128 z;
        int weg;
        u128 soll;
    };
    const Fall faelle[] = {
        {"zero", 0, 1, 0},
        {"zero, all 128 bits cut", 0, 128, 0},
        {"10.1 to the even 10", 0b101, 1, 0b10},
        {"11.1 to the even 100", 0b111, 1, 0b100},
        // 64 bits cut, the width of the extended format's operations.
        {"a half at even q", aushaelften(eins << 63, eins << 63), 64, eins << 63},
        {"a half at odd q", aushaelften((eins << 63) + 1, eins << 63), 64, (eins << 63) + 2},
        {"just below the half", aushaelften((eins << 63) + 1, (eins << 63) - 1), 64, (eins << 63) + 1},
        {"just above the half", aushaelften(eins << 63, (eins << 63) + 1), 64, (eins << 63) + 1},
        {"all ones: carry into bit 64", alle, 64, static_cast<u128>(1) << 64},
        // 95 bits cut: the row of a table value, 200 plus a fraction.
        {"row 200.5 to the even 200", (u128{200} << 95) | (u128{1} << 94), 95, 200},
        {"row 201.5 to the even 202", (u128{201} << 95) | (u128{1} << 94), 95, 202},
        {"row 199.5 and a little to 200", (u128{199} << 95) | (u128{1} << 94) | 1, 95, 200},
        // All 128 bits cut: 0 or 1.
        {"0.1 of 128 bits to 0", u128{1} << 127, 128, 0},
        {"0.1000...1 of 128 bits to 1", (u128{1} << 127) | 1, 128, 1},
        {"0.0111... of 128 bits to 0", (u128{1} << 127) - 1, 128, 0},
        {"all ones, one cut: carry into bit 127", alle, 1, u128{1} << 127},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(gleitkomma::rechtsgerundet128(f.z, f.weg) == f.soll)
            << gross(gleitkomma::rechtsgerundet128(f.z, f.weg)) << " instead of " << gross(f.soll);
        EXPECT_EQ(modell(gross(f.z), f.weg), gross(f.soll));
    }
#else
    GTEST_SKIP() << "no 128-bit integer on this compiler";
#endif
}

TEST(Rechtsgerundet128, JedeBreiteWieDasModell)
{
#ifdef BOOST_HAS_INT128
    std::mt19937_64 zufall(20261217);
    const auto zahl = [&] { return aushaelften(zufall(), zufall()); };
    for (int weg = 1; weg <= 128; ++weg) {
        const u128 halb = u128{1} << (weg - 1);
        std::vector<u128> proben = {0, 1, ~u128{0}, halb, halb - 1, halb + 1};
        for (int i = 0; i < 40; ++i) {
            const u128 q = weg == 128 ? 0 : (zahl() >> weg) ^ static_cast<u128>(i & 1);
            const u128 bindung = (weg == 128 ? 0 : q << weg) + halb;
            proben.insert(proben.end(), {bindung - 1, bindung, bindung + 1, zahl(), zahl() >> (zufall() % 128)});
        }
        for (const u128 z : proben) {
            const cpp_int soll = modell(gross(z), weg);
            ASSERT_EQ(gross(gleitkomma::rechtsgerundet128(z, weg)), soll) << gross(z) << " >> " << weg;
        }
    }
    // Bit 0 for the bits below it, as in rechtsgerundet64.
    for (int weg = 2; weg <= 120; ++weg) {
        for (int i = 0; i < 40; ++i) {
            // Every other one with the half bit set, where the bits below decide.
            const u128 halbbit = i % 2 == 0 ? u128{1} << (weg - 1) : 0;
            const u128 kopf = ((zahl() >> (zufall() % 128)) | halbbit) & ~u128{1};
            const cpp_int lang = (gross(kopf) << 8) + 0x5A;
            ASSERT_EQ(gross(gleitkomma::rechtsgerundet128(kopf | 1u, weg)), modell(lang, weg + 8))
                << gross(kopf) << " >> " << weg;
        }
    }
#else
    GTEST_SKIP() << "no 128-bit integer on this compiler";
#endif
}

TEST(Rundedifferenz, WieDieOperationenDerBibliothek)
{
    // The model: the same formula on the library's general operations, step by step.
    const auto modell = [](double v, int m, double scale) {
        return gleitkomma::runden(aus(m) - aus(v) * aus(scale));
    };
    const double skalen[] = {100.0, 1.0, 0.75, 1.0 / 3.0, 1e-3, 4096.0, 1e6, 2.5e-10};
    const int mitten[] = {200, 0, 1, -1, -5, 201, INT_MAX, INT_MIN, 1 << 30};
    std::vector<double> werte = {
        2.0,
        -2.0,
        0.005,
        -0.005,
        0.125,
        2.000000000000001,
        1e-300,
        -1e-300,
        5e-324,
        -0.0,
        0.0,
        // Differences that are exact halves, to even either way, and beyond the int range.
        0.5 / 100.0,
        1.5,
        2.5,
        -2.5,
        1e9,
        -3e12,
        1e17,
        9.2e18,
        1e300,
        HUGE_VAL,
        std::nan(""),
    };
    std::mt19937_64 zufall(16122026);
    std::uniform_int_distribution<int> exponent(-80, 70);
    std::uniform_real_distribution<double> mantisse(1.0, 2.0);
    for (int i = 0; i < 4000; ++i) {
        const double v = std::ldexp(mantisse(zufall), exponent(zufall));
        werte.push_back(zufall() % 2 ? v : -v);
    }
    for (const double scale : skalen) {
        for (const int m : mitten) {
            for (const double v : werte) {
                SCOPED_TRACE(testing::Message() << v << " at m = " << m << ", scale " << scale);
                const erweitert ist = gleitkomma::rundedifferenz(m, v, scale);
                const erweitert soll = modell(v, m, scale);
                ASSERT_TRUE(testhilfen::bitgleich(ist, soll))
                    << "  ist:  " << testhilfen::hex(ist) << "\n  soll: " << testhilfen::hex(soll);
            }
        }
    }
    // Ties of m - v * scale: (n + 1/2) / 2^k times 2^k, to the even neighbour.
    for (int n = -50; n <= 50; ++n) {
        const double v = (n + 0.5) / 64.0;
        EXPECT_BITGLEICH(gleitkomma::rundedifferenz(200, v, 64.0), modell(v, 200, 64.0)) << n;
        EXPECT_BITGLEICH(gleitkomma::rundedifferenz(0, v, 64.0), modell(v, 0, 64.0)) << n;
    }
}

} // namespace
