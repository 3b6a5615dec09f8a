#pragma once
// A plain unsigned big integer for the oracles of the fuzz targets. It is slow and simple on
// purpose: schoolbook arithmetic that shares nothing with the number code it checks, so that
// an error in one cannot hide the same error in the other.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grosszahl {

// Limbs of 32 bits, least significant first, without leading zero limbs; zero is empty.
using Zahl = std::vector<std::uint32_t>;

inline void kuerzen(Zahl& a)
{
    while (!a.empty() && a.back() == 0) {
        a.pop_back();
    }
}

inline Zahl aus(std::uint64_t wert)
{
    Zahl a;
    while (wert != 0) {
        a.push_back(static_cast<std::uint32_t>(wert));
        wert >>= 32;
    }
    return a;
}

// a = a * faktor + summand
inline void malplus(Zahl& a, std::uint32_t faktor, std::uint32_t summand)
{
    std::uint64_t uebertrag = summand;
    for (std::uint32_t& glied : a) {
        const std::uint64_t p = static_cast<std::uint64_t>(glied) * faktor + uebertrag;
        glied = static_cast<std::uint32_t>(p);
        uebertrag = p >> 32;
    }
    if (uebertrag != 0) {
        a.push_back(static_cast<std::uint32_t>(uebertrag));
    }
    kuerzen(a);
}

inline Zahl mal(const Zahl& a, const Zahl& b)
{
    if (a.empty() || b.empty()) {
        return {};
    }
    Zahl r(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t uebertrag = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // (2^32-1)^2 + 2 (2^32-1) is 2^64-1: no overflow.
            const std::uint64_t p = static_cast<std::uint64_t>(a[i]) * b[j] + r[i + j] + uebertrag;
            r[i + j] = static_cast<std::uint32_t>(p);
            uebertrag = p >> 32;
        }
        r[i + b.size()] = static_cast<std::uint32_t>(uebertrag);
    }
    kuerzen(r);
    return r;
}

inline Zahl plus(const Zahl& a, const Zahl& b)
{
    Zahl r;
    std::uint64_t uebertrag = 0;
    for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const std::uint64_t s = uebertrag + (i < a.size() ? a[i] : 0u) + (i < b.size() ? b[i] : 0u);
        r.push_back(static_cast<std::uint32_t>(s));
        uebertrag = s >> 32;
    }
    if (uebertrag != 0) {
        r.push_back(static_cast<std::uint32_t>(uebertrag));
    }
    kuerzen(r);
    return r;
}

// a * 2^bits
inline Zahl links(const Zahl& a, std::size_t bits)
{
    if (a.empty()) {
        return {};
    }
    Zahl r(bits / 32, 0);
    const unsigned rest = static_cast<unsigned>(bits % 32);
    std::uint32_t uebertrag = 0;
    for (const std::uint32_t glied : a) {
        if (rest == 0) {
            r.push_back(glied);
        } else {
            r.push_back((glied << rest) | uebertrag);
            uebertrag = glied >> (32 - rest);
        }
    }
    if (uebertrag != 0) {
        r.push_back(uebertrag);
    }
    return r;
}

// -1, 0 or 1 as a is less than, equal to or greater than b.
inline int vergleich(const Zahl& a, const Zahl& b)
{
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

// The number of bits up to the highest set one; 0 for zero.
inline std::int64_t bitlaenge(const Zahl& a)
{
    if (a.empty()) {
        return 0;
    }
    std::int64_t n = static_cast<std::int64_t>(a.size() - 1) * 32;
    for (std::uint32_t oben = a.back(); oben != 0; oben >>= 1) {
        ++n;
    }
    return n;
}

inline Zahl potenz(std::uint32_t basis, std::uint64_t exponent)
{
    Zahl ergebnis = aus(1);
    Zahl quadrat = aus(basis);
    while (exponent != 0) {
        if ((exponent & 1u) != 0) {
            ergebnis = mal(ergebnis, quadrat);
        }
        exponent >>= 1;
        if (exponent != 0) {
            quadrat = mal(quadrat, quadrat);
        }
    }
    return ergebnis;
}

// The number written by the decimal digits `ziffern` (characters '0' to '9' only).
inline Zahl ausdezimal(std::string_view ziffern)
{
    // Up to nine digits per pass, the first pass taking what is left over from nines.
    Zahl a;
    std::size_t i = 0;
    std::size_t stueck = ziffern.size() % 9 == 0 ? 9 : ziffern.size() % 9;
    while (i < ziffern.size()) {
        std::uint32_t faktor = 1;
        std::uint32_t wert = 0;
        for (std::size_t k = 0; k < stueck; ++k) {
            faktor *= 10;
            wert = wert * 10 + static_cast<std::uint32_t>(ziffern[i + k] - '0');
        }
        malplus(a, faktor, wert);
        i += stueck;
        stueck = 9;
    }
    return a;
}

// The decimal digits of a, without leading zeros; "0" for zero.
inline std::string dezimal(Zahl a)
{
    // Nine digits per pass: the remainder by 10^9, written out with its zeros.
    std::string umgekehrt;
    while (!a.empty()) {
        std::uint64_t rest = 0;
        for (std::size_t i = a.size(); i-- > 0;) {
            const std::uint64_t teil = (rest << 32) | a[i];
            a[i] = static_cast<std::uint32_t>(teil / 1000000000u);
            rest = teil % 1000000000u;
        }
        kuerzen(a);
        for (int k = 0; k < 9; ++k) {
            umgekehrt += static_cast<char>('0' + rest % 10);
            rest /= 10;
        }
    }
    while (umgekehrt.size() > 1 && umgekehrt.back() == '0') {
        umgekehrt.pop_back();
    }
    if (umgekehrt.empty()) {
        return "0";
    }
    return std::string(umgekehrt.rbegin(), umgekehrt.rend());
}

} // namespace grosszahl
