#pragma once
// Emscripten 3.1.6 ships a C++ library without std::bit_cast, which the number core uses to read
// a double's bits. The compiler has the operation built in; this header, included first into
// every file of the web build, gives it its standard name where the library lacks it.

#include <bit>
#include <type_traits>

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
