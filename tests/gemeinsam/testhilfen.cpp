#include "gemeinsam/testhilfen.h"

#include <QString>

#include <cstdio>

namespace testhilfen {

std::string hex(double wert)
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%a (%.17g)", wert, wert);
    return puffer;
}

std::string hex(long double wert)
{
    char puffer[80];
    std::snprintf(puffer, sizeof puffer, "%La (%.21Lg)", wert, wert);
    return puffer;
}

std::string utf8(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

} // namespace testhilfen
