#include "plattform/regionaleinstellungen.h"

#include <QLocale>
#include <QString>

namespace plattform {

namespace {

char16_t systemtrenner()
{
    const QString punkt = QLocale::system().decimalPoint();
    // A symbol of more than one UTF-16 unit cannot stand in a number text here; use the point.
    if (punkt.size() != 1) {
        return u'.';
    }
    return punkt.front().unicode();
}

char16_t& trenner()
{
    static char16_t t = systemtrenner();
    return t;
}

} // namespace

char16_t dezimaltrenner() { return trenner(); }
void dezimaltrennerlesen() { trenner() = systemtrenner(); }
void setzedezimaltrenner(char16_t t) { trenner() = t; }

} // namespace plattform
