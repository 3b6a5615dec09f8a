// Fuzz target for ganzzahltext::textzuganzzahl against an oracle of our own.
//
// Input: all bytes are the text, decoded as eingabe.h says.
//
// The oracle takes the leading blanks off and then tries both forms on what is left, each
// on its own terms: decimal is an optional sign and digits only; hexadecimal is one of the
// prefixes "$", "x", "X", "0x", "0X" and hex digits only. No text is both (a decimal text
// has no '$' or 'x'); the oracle stops the run if it ever finds one that is. std::from_chars
// reads the value once the characters are known to be right.
//
// The unit refuses a further digit once the value passes 214748364 (decimal) or 0xFFFFFFF
// (hex), and a refused digit is left over and rejects the text. The oracle needs no scan: a
// digit is refused only where the whole digit string is at least 2147483650 (decimal) or
// 2^32 (hex), out of range anyway, so the verdict is just "value in range", and leading
// zeros weigh nothing. More than 10 significant decimal or 8 hex digits are out of range at
// once, which also keeps from_chars within 64 bits. Hex values from 2^31 up are turned into
// their negative counterparts by subtracting 2^32, not by a cast.

#include "zahlen/ganzzahltext.h"

#include "eingabe.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

bool nurziffern(std::string_view s, bool hex)
{
    for (const char z : s) {
        const bool ziffer = (z >= '0' && z <= '9') || (hex && ((z >= 'a' && z <= 'f') || (z >= 'A' && z <= 'F')));
        if (!ziffer) {
            return false;
        }
    }
    return true;
}

std::string_view ohnenullen(std::string_view s)
{
    const std::size_t erste = s.find_first_not_of('0');
    return erste == std::string_view::npos ? std::string_view() : s.substr(erste);
}

std::optional<std::uint64_t> lesen(std::string_view ziffern, int basis)
{
    std::uint64_t wert = 0;
    if (ziffern.empty()) {
        return wert;
    }
    const char* const schluss = ziffern.data() + ziffern.size();
    const auto [ende, fehler] = std::from_chars(ziffern.data(), schluss, wert, basis);
    if (fehler != std::errc() || ende != schluss) {
        return std::nullopt;
    }
    return wert;
}

std::optional<std::int64_t> dezimal(std::string_view s)
{
    bool negativ = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negativ = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || !nurziffern(s, false)) {
        return std::nullopt;
    }
    const std::string_view signifikant = ohnenullen(s);
    if (signifikant.size() > 10) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> betrag = lesen(signifikant, 10);
    if (!betrag) {
        return std::nullopt;
    }
    const auto vorzeichenlos = static_cast<std::int64_t>(*betrag);
    const std::int64_t wert = negativ ? -vorzeichenlos : vorzeichenlos;
    if (wert < -2147483648LL || wert > 2147483647LL) {
        return std::nullopt;
    }
    return wert;
}

std::optional<std::int64_t> hexadezimal(std::string_view s)
{
    std::optional<std::int64_t> gefunden;
    for (const std::string_view praefix : {"$", "x", "X", "0x", "0X"}) {
        if (s.substr(0, praefix.size()) != praefix) {
            continue;
        }
        const std::string_view rumpf = s.substr(praefix.size());
        if (rumpf.empty() || !nurziffern(rumpf, true)) {
            continue;
        }
        const std::string_view signifikant = ohnenullen(rumpf);
        if (signifikant.size() > 8) {
            continue;
        }
        const std::optional<std::uint64_t> bits = lesen(signifikant, 16);
        if (!bits) {
            continue;
        }
        const auto wert = static_cast<std::int64_t>(*bits);
        if (gefunden) {
            std::fprintf(stderr, "oracle is wrong: two hexadecimal readings\n");
            std::abort();
        }
        gefunden = wert >= 0x80000000LL ? wert - 0x100000000LL : wert;
    }
    return gefunden;
}

std::optional<std::int32_t> erwartet(std::u16string_view text)
{
    std::size_t anfang = 0;
    while (anfang < text.size() && text[anfang] == u' ') {
        ++anfang;
    }
    // Every code unit outside ASCII becomes '?', which neither form accepts; U+0130 must
    // not pass for '0' by its low byte.
    std::string rest(text.size() - anfang, '?');
    for (std::size_t i = anfang; i < text.size(); ++i) {
        if (text[i] < 0x80) {
            rest[i - anfang] = static_cast<char>(text[i]);
        }
    }
    const std::optional<std::int64_t> d = dezimal(rest);
    const std::optional<std::int64_t> h = hexadezimal(rest);
    if (d && h) {
        std::fprintf(stderr, "oracle is wrong: decimal and hexadecimal at once\n");
        std::abort();
    }
    const std::optional<std::int64_t> wert = d ? d : h;
    if (!wert) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*wert);
}

[[noreturn]] void abweichung(std::u16string_view text, std::optional<std::int32_t> soll,
                             std::optional<std::int32_t> ist)
{
    eingabe::drucken("text", text);
    if (soll) {
        std::fprintf(stderr, "expected %d\n", *soll);
    } else {
        std::fprintf(stderr, "expected rejected\n");
    }
    if (ist) {
        std::fprintf(stderr, "actual   %d\n", *ist);
    } else {
        std::fprintf(stderr, "actual   rejected\n");
    }
    std::abort();
}

// The oracle against the examples of the header, so that a wrong oracle stops the run at
// once instead of reporting the unit.
void selbstpruefung()
{
    struct Fall {
        std::u16string_view text;
        std::optional<std::int32_t> wert;
    };
    const Fall faelle[] = {
        {u"3", 3},
        {u" +3", 3},
        {u"-3", -3},
        {u"007", 7},
        {u"$A", 10},
        {u"x1F", 31},
        {u"0x10", 16},
        {u"$FFFFFFFF", -1},
        {u"$80000000", INT32_MIN},
        {u"-2147483648", INT32_MIN},
        {u"2147483647", INT32_MAX},
        {u"2147483648", std::nullopt},
        {u"$100000000", std::nullopt},
        {u"99999999999999999999", std::nullopt},
        {u"-000000000000002147483648", INT32_MIN},
        {u"$000000000000A", 10},
        {u"", std::nullopt},
        {u"3 ", std::nullopt},
        {u"0x", std::nullopt},
        {u"-$10", std::nullopt},
        {u"00x10", std::nullopt},
        {u"\u0130", std::nullopt},
    };
    for (const Fall& f : faelle) {
        const std::optional<std::int32_t> o = erwartet(f.text);
        if (o != f.wert) {
            std::fprintf(stderr, "oracle is wrong:\n");
            abweichung(f.text, f.wert, o);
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
    const std::u16string text = eingabe::text(daten, groesse);
    const std::optional<std::int32_t> soll = erwartet(text);
    const std::optional<std::int32_t> ist = ganzzahltext::textzuganzzahl(text);
    if (soll != ist) {
        abweichung(text, soll, ist);
    }
    return 0;
}
