#pragma once
// The one conversion between the program's UTF-16 texts and Qt's strings: both hold UTF-16
// code units, so nothing is re-encoded.

#include <QString>

#include <string_view>

namespace plattform {

inline QString qtext(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A view of the string's code units, valid as long as the string is alive and unchanged.
inline std::u16string_view u16(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace plattform
