// Fuzz target for steigungstext::zahlzutext against an oracle of our own.
//
// Input: the first byte b picks the separator (',', '.' or U+066B, b modulo 3) and how the
// double is made ((b / 3) modulo 2):
//   0  the next 8 bytes are its bits (little-endian; missing bytes are 0), so every double
//      can come up, NaN and infinity included;
//   1  a double near a short decimal, where carries and the double rounding show: bytes 1-8
//      give m (modulo 10^17), bytes 9-10 the power of ten k (modulo 700, minus 350), byte 11
//      a signed number of steps to the next double up (or down); the double is the one
//      nearest m 10^k moved by those steps, negated when (b / 6) is odd.
//
// The oracle writes the exact decimal expansion of the double with big integers
// (grosszahl.h): m 2^e is the integer m 2^e for e >= 0 and the integer m 5^-e over 10^-e
// otherwise, so every finite double has finitely many digits. From those digits it rounds
// to 18 significant digits, ties to even. The tie rule cannot change the text: the two
// candidates of a tie differ in digits 1 to 16 only when digits 17 and 18 are 99, and
// then the 18th digit is odd, so ties to even rounds up just as half up would; otherwise
// only digits 17 and 18 differ, which the cut to 15 digits never reads. Then it cuts to 15
// digits, half up on the 16th with the carry, drops trailing zeros and formats. Fixed
// notation is built by placing the digits in a field of zeros at their decimal position and
// trimming zeros from both ends, not by counting digits before and after the separator.

#include "zahlen/steigungstext.h"

#include "eingabe.h"
#include "grosszahl.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using grosszahl::Zahl;

// Adds one unit in the last place of a string of decimal digits; true when the carry runs
// out of the first digit (the string is then all zeros).
bool aufrunden(std::string& ziffern)
{
    for (std::size_t i = ziffern.size(); i-- > 0;) {
        if (ziffern[i] != '9') {
            ++ziffern[i];
            return false;
        }
        ziffern[i] = '0';
    }
    return true;
}

std::u16string breit(std::string_view s) { return std::u16string(s.begin(), s.end()); }

std::u16string erwartet(double wert, char16_t trenner)
{
    const auto bits = std::bit_cast<std::uint64_t>(wert);
    const bool negativ = (bits >> 63) != 0;
    const auto roh = static_cast<std::int64_t>((bits >> 52) & 0x7FF);
    const std::uint64_t bruch = bits & ((std::uint64_t{1} << 52) - 1);
    if (roh == 0x7FF) {
        if (bruch != 0) {
            return u"NAN";
        }
        return negativ ? u"-INF" : u"INF";
    }
    if (roh == 0 && bruch == 0) {
        return u"0";
    }
    const std::uint64_t m = roh == 0 ? bruch : bruch | (std::uint64_t{1} << 52);
    const std::int64_t e = (roh == 0 ? 1 : roh) - 1075;

    // value = 0.ziffern x 10^zehner
    std::string ziffern;
    std::int64_t zehner = 0;
    if (e >= 0) {
        ziffern = grosszahl::dezimal(grosszahl::links(grosszahl::aus(m), static_cast<std::size_t>(e)));
        zehner = static_cast<std::int64_t>(ziffern.size());
    } else {
        const Zahl fuenfer = grosszahl::potenz(5, static_cast<std::uint64_t>(-e));
        ziffern = grosszahl::dezimal(grosszahl::mal(grosszahl::aus(m), fuenfer));
        zehner = static_cast<std::int64_t>(ziffern.size()) + e;
    }
    ziffern.erase(ziffern.find_last_not_of('0') + 1);

    // 18 digits, to nearest, ties to even
    if (ziffern.size() < 18) {
        ziffern.append(18 - ziffern.size(), '0');
    } else if (ziffern.size() > 18) {
        const std::string_view rest = std::string_view(ziffern).substr(18);
        const bool ueberhalb = rest[0] > '5' || (rest[0] == '5' && rest.size() > 1);
        const bool halb = rest == "5";
        ziffern.resize(18);
        const bool ungerade = ((ziffern[17] - '0') % 2) != 0;
        if (ueberhalb || (halb && ungerade)) {
            if (aufrunden(ziffern)) {
                ziffern[0] = '1';
                ++zehner;
            }
        }
    }

    // 15 digits, half up on the 16th
    const bool hoch = ziffern[15] >= '5';
    ziffern.resize(15);
    if (hoch && aufrunden(ziffern)) {
        ziffern[0] = '1';
        ++zehner;
    }
    ziffern.erase(ziffern.find_last_not_of('0') + 1);

    std::u16string text = negativ ? u"-" : u"";
    if (zehner >= -3 && zehner <= 15) {
        // The digits in a field of zeros; the separator goes after position `rand + zehner`.
        const std::int64_t rand = 20;
        std::string feld(static_cast<std::size_t>(rand), '0');
        feld += ziffern;
        feld.append(static_cast<std::size_t>(rand), '0');
        const auto komma = static_cast<std::size_t>(rand + zehner);
        std::string ganz = feld.substr(0, komma);
        std::string nachkomma = feld.substr(komma);
        ganz.erase(0, ganz.find_first_not_of('0'));
        nachkomma.erase(nachkomma.find_last_not_of('0') + 1);
        text += ganz.empty() ? u"0" : breit(ganz);
        if (!nachkomma.empty()) {
            text += trenner;
            text += breit(nachkomma);
        }
    } else {
        text += static_cast<char16_t>(ziffern[0]);
        if (ziffern.size() > 1) {
            text += trenner;
            text += breit(std::string_view(ziffern).substr(1));
        }
        text += u'E';
        const std::int64_t hochzahl = zehner - 1;
        if (hochzahl < 0) {
            text += u'-';
        }
        const std::int64_t betrag = hochzahl < 0 ? -hochzahl : hochzahl;
        text += breit(grosszahl::dezimal(grosszahl::aus(static_cast<std::uint64_t>(betrag))));
    }
    return text;
}

double ausbytes(const std::uint8_t* daten, std::size_t groesse)
{
    const auto byte = [&](std::size_t i) -> std::uint64_t { return i < groesse ? daten[i] : 0u; };
    const unsigned art = (byte(0) / 3) % 2;
    if (art == 0) {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            bits |= byte(1 + i) << (8 * i);
        }
        return std::bit_cast<double>(bits);
    }
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        m |= byte(1 + i) << (8 * i);
    }
    m %= 100000000000000000u;
    const auto k = static_cast<int>((byte(9) | (byte(10) << 8)) % 700) - 350;
    const auto schritte = static_cast<int>(static_cast<std::int8_t>(byte(11)));
    const std::string dezimal = std::to_string(m) + "e" + std::to_string(k);
    double x = 0.0;
    const auto [ende, fehler] = std::from_chars(dezimal.data(), dezimal.data() + dezimal.size(), x);
    if (fehler != std::errc()) {
        x = k > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::denorm_min();
    }
    const double richtung = schritte > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    for (int i = 0; i < (schritte < 0 ? -schritte : schritte); ++i) {
        x = std::nextafter(x, richtung);
    }
    return (byte(0) / 6) % 2 != 0 ? -x : x;
}

std::string utf8(std::u16string_view t)
{
    std::string s;
    for (const char16_t z : t) {
        if (z < 0x80) {
            s += static_cast<char>(z);
        } else {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\u%04X", static_cast<unsigned>(z));
            s += puffer;
        }
    }
    return s;
}

void pruefen(double wert, char16_t trenner, std::u16string_view soll)
{
    const std::u16string ist = steigungstext::zahlzutext(wert, trenner);
    if (ist != soll) {
        std::fprintf(stderr, "value %a, separator U+%04X\nexpected \"%s\"\nactual   \"%s\"\n", wert,
                     static_cast<unsigned>(trenner), utf8(soll).c_str(), utf8(ist).c_str());
        std::abort();
    }
}

// The oracle against texts worked out elsewhere (Python's decimal module), so that a wrong
// oracle stops the run at once instead of reporting the unit.
void selbstpruefung()
{
    struct Fall {
        double wert;
        std::u16string_view text;
    };
    const Fall faelle[] = {
        {2.0, u"2"},
        {-0.5, u"-0,5"},
        {1.0 / 3, u"0,333333333333333"},
        {0.1 + 0.2, u"0,3"},
        {0.00005, u"5E-5"},
        {1e15, u"1E15"},
        {1e15 - 1, u"999999999999999"},
        {-0.0, u"0"},
        {-1e-100, u"-1E-100"},
        {-0x1.7f5c28f5c2880p+2, u"-5,9899999999999"},
        {0x1.3fffffffffffep+3, u"10"},
        {0x1.0624dd2f1a9fbp-10, u"0,001"},
        {0x1.a36e2eb1c432cp-14, u"0,0001"},
        {0x1.c6bf52633ffffp+49, u"1E15"},
        {0x1.10290f2978c70p+3, u"8,5050121126171"},
        {0x1.f5d41e37a79d2p+1, u"3,92053582875745"},
        {0x1.fffffffffffffp+1023, u"1,79769313486232E308"},
        {0x0.0000000000001p-1022, u"4,94065645841247E-324"},
    };
    for (const Fall& f : faelle) {
        const std::u16string o = erwartet(f.wert, u',');
        if (o != f.text) {
            std::fprintf(stderr, "oracle is wrong for %a: \"%s\" instead of \"%s\"\n", f.wert, utf8(o).c_str(),
                         utf8(f.text).c_str());
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    selbstpruefung();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0) {
        return 0;
    }
    const double wert = ausbytes(daten, groesse);
    const char16_t trenner = eingabe::trenner[daten[0] % std::size(eingabe::trenner)];
    pruefen(wert, trenner, erwartet(wert, trenner));
    return 0;
}
