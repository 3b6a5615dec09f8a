#pragma once
// A failure that no handler of the program catches itself: it ends the running handler and
// is shown in the error box, with its German message. The window layer turns it into that
// box; nothing below the window knows about dialogs.

#include <exception>
#include <string>
#include <utility>

namespace fehler {

inline const std::u16string gleitkommaueberlauf = u"Gleitkommaüberlauf";
inline const std::u16string ungueltigeoperation = u"Ungültige Gleitkommaoperation";

class Programmfehler : public std::exception {
public:
    explicit Programmfehler(std::u16string meldung) : meldung_(std::move(meldung)) {}
    const std::u16string& meldung() const noexcept { return meldung_; }
    const char* what() const noexcept override { return "Programmfehler"; }

private:
    std::u16string meldung_;
};

} // namespace fehler
