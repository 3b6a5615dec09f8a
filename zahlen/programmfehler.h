#pragma once
// A failure that no handler of the program catches itself: it ends the running handler and
// is shown in the error box, with its German message. The window layer turns it into that
// box; nothing below the window knows about dialogs.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace fehler {

// The messages of the arithmetic failures, as the error box shows them before it adds its
// full stop.
// A value beyond the double range where it is stored as a double.
inline constexpr std::u16string_view gleitkommaueberlauf = u"Gleitkommaüberlauf";
// 0 / 0: a t-step of 0, or one for which the second sample comes out as the first.
inline constexpr std::u16string_view ungueltigeoperation = u"Ungültige Gleitkommaoperation";
// A non-zero rise over a zero distance (only with a sampling step other than 0,01).
inline constexpr std::u16string_view divisiondurchnull = u"Gleitkommadivision durch Null";

class Programmfehler : public std::exception {
public:
    explicit Programmfehler(std::u16string meldung) : meldung_(std::move(meldung)) {}
    explicit Programmfehler(std::u16string_view meldung) : meldung_(meldung) {}
    const std::u16string& meldung() const noexcept { return meldung_; }
    const char* what() const noexcept override { return "Programmfehler"; }

private:
    std::u16string meldung_;
};

} // namespace fehler
