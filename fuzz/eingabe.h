#pragma once
// Turns the fuzzer's bytes into a UTF-16 text, and prints texts for a failure report.
//
// Single bytes reach the characters the conversions care about, and escapes reach every code
// unit and long runs (a whole number of 4933 digits is longer than max_len otherwise):
//   0x00..0x7F     that ASCII character
//   0xF0 lo hi     the code unit lo + 256 hi
//   0xFF n         the previous code unit 20 (n + 1) more times
//   other bytes    a character from `aehnliche`, the byte minus 0x80 modulo its size
// The text stops growing at 16384 code units: enough for every range limit, and the
// fuzzer stays fast.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

namespace eingabe {

// Characters that look like, or share their low byte with, the ones that carry meaning, so
// that a comparison on a truncated or widened code unit shows.
inline constexpr char16_t aehnliche[] = {
    u'\u066B', // Arabic decimal separator, also one of the separators used
    u'\u066C',        u'\u00A0',        u'\u2007', u'\u202F', u'\u3000', u'\uFF10', u'\uFF19', u'\u0660',
    u'\u0669',        u'\u06F5',        u'\uFF0B', u'\uFF0D', u'\u2212', u'\uFF25', u'\uFF45', u'\uFF0C',
    u'\uFF0E',        u'\uFF04',        u'\uFF58', u'\u0120', u'\u012B', u'\u012D', u'\u012C', u'\u012E',
    u'\u0130',        u'\u0135',        u'\u0139', u'\u0145', u'\u0165', u'\u0124', u'\u0178', u'\u0158',
    u'\u0141',        u'\u0166',        u'\u016B', u'\u076B', u'\u066A', u'\u1030', u'\u3030', u'\uFFFF',
    char16_t{0xD800}, char16_t{0xDC00}, u'\uFEFF', // lone surrogates, byte order mark
};

inline constexpr std::size_t hoechstlaenge = 16384;

inline std::u16string text(const std::uint8_t* daten, std::size_t groesse)
{
    std::u16string t;
    std::size_t i = 0;
    while (i < groesse && t.size() < hoechstlaenge) {
        const std::uint8_t b = daten[i++];
        if (b < 0x80) {
            t += static_cast<char16_t>(b);
        } else if (b == 0xF0) {
            if (groesse - i < 2) {
                break;
            }
            t += static_cast<char16_t>(daten[i] | (daten[i + 1] << 8));
            i += 2;
        } else if (b == 0xFF) {
            if (i == groesse) {
                break;
            }
            const std::size_t mehr = 20 * (static_cast<std::size_t>(daten[i++]) + 1);
            if (!t.empty()) {
                const char16_t letztes = t.back();
                t.append(std::min(mehr, hoechstlaenge - t.size()), letztes);
            }
        } else {
            t += aehnliche[(b - 0x80u) % std::size(aehnliche)];
        }
    }
    return t;
}

// The separators a target chooses from: the comma, the point and one outside ASCII.
inline constexpr char16_t trenner[] = {u',', u'.', u'\u066B'};

// A text for the report: printable ASCII as it is, runs of one character shortened, and every
// other code unit as \uXXXX.
inline void drucken(const char* name, std::u16string_view t)
{
    std::fprintf(stderr, "%s (%zu code units): \"", name, t.size());
    for (std::size_t i = 0; i < t.size();) {
        std::size_t j = i;
        while (j < t.size() && t[j] == t[i]) {
            ++j;
        }
        const char16_t z = t[i];
        const std::size_t anzahl = j - i > 8 ? 1 : j - i;
        for (std::size_t k = 0; k < anzahl; ++k) {
            if (z >= 0x20 && z < 0x7F && z != u'"' && z != u'\\') {
                std::fputc(static_cast<char>(z), stderr);
            } else {
                std::fprintf(stderr, "\\u%04X", static_cast<unsigned>(z));
            }
        }
        if (j - i > 8) {
            std::fprintf(stderr, "{x%zu}", j - i);
        }
        i = j;
    }
    std::fprintf(stderr, "\"\n");
}

} // namespace eingabe
