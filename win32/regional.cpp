#include "win32/regional.h"

#include <windows.h>

namespace win32 {

char16_t dezimaltrennerlesen()
{
    wchar_t zeichen[8] = {};
    // The count includes the terminating zero.
    const int laenge = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, zeichen, 8);
    if (laenge != 2) {
        return u'.';
    }
    return static_cast<char16_t>(zeichen[0]);
}

} // namespace win32
