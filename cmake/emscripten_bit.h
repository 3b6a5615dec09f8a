// Included first into every file of the WebAssembly build: Debian's emscripten (3.1.6) ships
// libc++ 13, whose <bit> lacks the C++20 std::bit_cast. Its compiler (clang 14) has the builtin
// that later libc++ versions implement it with, so this is the same function.
#pragma once

#include <bit>
#include <type_traits>
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class Ziel, class Quelle>
requires(sizeof(Ziel) == sizeof(Quelle) && is_trivially_copyable_v<Ziel> &&
         is_trivially_copyable_v<Quelle>) constexpr Ziel bit_cast(const Quelle& quelle) noexcept
{
    return __builtin_bit_cast(Ziel, quelle);
}
} // namespace std
#endif
