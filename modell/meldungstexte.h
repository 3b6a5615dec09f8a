#pragma once
// The texts of the error box: the one mapping from a failure to its German message, the full
// stop, and the caption.

#include <exception>
#include <string>
#include <string_view>

namespace modell {

// The failure's German message: the program's own failures with their messages, lack of memory
// as "Zu wenig Arbeitsspeicher", any other failure with its own (UTF-8) text, anything else as
// "Unbekannter Fehler".
std::u16string meldungvon(const std::exception_ptr& ausnahme);

// The text of the error box: a "." is added when the last character sorts after ".".
std::u16string mitschlusspunkt(std::u16string_view meldung);

// The application title: the program file's name without folder and without everything from
// its first "." on, every letter after the first in lower case (the Latin letters of U+0000..U+00FF).
std::u16string anwendungstitel(std::u16string_view programmdatei);

} // namespace modell
