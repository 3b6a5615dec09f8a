#include "gemeinsam/testhilfen.h"

#include <QString>

#include <clocale>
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

void DeutscheCLocale::SetUp()
{
    const char* alt = std::setlocale(LC_ALL, nullptr);
    bisher_ = alt ? alt : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            return;
        }
    }
    GTEST_SKIP() << "no German locale installed; locale independence not checked";
}

void DeutscheCLocale::TearDown() { std::setlocale(LC_ALL, bisher_.c_str()); }

} // namespace testhilfen
