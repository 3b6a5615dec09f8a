#include "zahlen/ganzzahltext.h"

namespace ganzzahltext {

namespace {

int hexwert(char16_t z)
{
    if (z >= u'0' && z <= u'9') {
        return z - u'0';
    }
    if (z >= u'A' && z <= u'F') {
        return z - u'A' + 10;
    }
    if (z >= u'a' && z <= u'f') {
        return z - u'a' + 10;
    }
    return -1;
}

} // namespace

std::optional<std::int32_t> textzuganzzahl(std::u16string_view text)
{
    const std::size_t laenge = text.size();
    std::size_t pos = 0;
    while (pos < laenge && text[pos] == u' ') {
        ++pos;
    }

    // Hexadecimal: "0x" is looked at before the single-character prefixes, so that "0"
    // alone stays a decimal zero.
    std::size_t praefix = 0;
    if (pos + 1 < laenge && text[pos] == u'0' && (text[pos + 1] == u'x' || text[pos + 1] == u'X')) {
        praefix = 2;
    } else if (pos < laenge && (text[pos] == u'$' || text[pos] == u'x' || text[pos] == u'X')) {
        praefix = 1;
    }

    if (praefix > 0) {
        pos += praefix;
        const std::size_t anfang = pos;
        std::uint64_t wert = 0;
        // Beyond FFFFFFF a further digit would leave 32 bits; leading zeros never count.
        while (pos < laenge && hexwert(text[pos]) >= 0 && wert <= 0xFFFFFFFu) {
            wert = wert * 16 + static_cast<std::uint64_t>(hexwert(text[pos]));
            ++pos;
        }
        if (pos == anfang || pos != laenge) {
            return std::nullopt;
        }
        // 80000000 to FFFFFFFF are the bit patterns of the negative numbers.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(wert));
    }

    bool negativ = false;
    if (pos < laenge && (text[pos] == u'+' || text[pos] == u'-')) {
        negativ = text[pos] == u'-';
        ++pos;
    }
    const std::size_t anfang = pos;
    std::int64_t wert = 0;
    // A further digit after 214748364 would pass 2147483647 in either direction.
    while (pos < laenge && text[pos] >= u'0' && text[pos] <= u'9' && wert <= 214748364) {
        wert = wert * 10 + (text[pos] - u'0');
        ++pos;
    }
    if (pos == anfang || pos != laenge) {
        return std::nullopt;
    }
    if (negativ) {
        wert = -wert;
    }
    if (wert > INT32_MAX || wert < INT32_MIN) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(wert);
}

} // namespace ganzzahltext
