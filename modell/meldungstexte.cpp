#include "modell/meldungstexte.h"

#include <new>

#include "zahlen/programmfehler.h"

namespace modell {

namespace {

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::u16string ausutf8(std::string_view text)
{
    std::u16string ergebnis;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int folge = 0;
        char32_t z = 0;
        if (b < 0x80) {
            z = b;
        } else if ((b & 0xE0) == 0xC0) {
            folge = 1;
            z = b & 0x1Fu;
        } else if ((b & 0xF0) == 0xE0) {
            folge = 2;
            z = b & 0x0Fu;
        } else if ((b & 0xF8) == 0xF0) {
            folge = 3;
            z = b & 0x07u;
        } else {
            folge = -1;
        }
        ++i;
        bool gut = folge >= 0;
        for (int k = 0; gut && k < folge; ++k, ++i) {
            if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                gut = false;
                break;
            }
            z = (z << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are malformed too.
        constexpr char32_t kleinste[] = {0, 0x80, 0x800, 0x10000};
        if (gut && folge > 0 && (z < kleinste[folge] || (z >= 0xD800 && z <= 0xDFFF) || z > 0x10FFFF)) {
            gut = false;
        }
        if (!gut) {
            ergebnis += u'\uFFFD';
        } else if (z >= 0x10000) {
            z -= 0x10000;
            ergebnis += static_cast<char16_t>(0xD800 + (z >> 10));
            ergebnis += static_cast<char16_t>(0xDC00 + (z & 0x3FF));
        } else {
            ergebnis += static_cast<char16_t>(z);
        }
    }
    return ergebnis;
}

} // namespace

std::u16string meldungvon(const std::exception_ptr& ausnahme)
{
    try {
        std::rethrow_exception(ausnahme);
    } catch (const fehler::Programmfehler& f) {
        return f.meldung();
    } catch (const std::bad_alloc&) {
        return u"Zu wenig Arbeitsspeicher";
    } catch (const std::exception& e) {
        return ausutf8(e.what());
    } catch (...) {
        return u"Unbekannter Fehler";
    }
}

std::u16string mitschlusspunkt(std::u16string_view meldung)
{
    std::u16string text(meldung);
    if (!text.empty() && text.back() > u'.') {
        text += u'.';
    }
    return text;
}

std::u16string anwendungstitel(std::u16string_view programmdatei)
{
    const auto schraeg = programmdatei.find_last_of(u"/\\");
    std::u16string name(schraeg == std::u16string_view::npos ? programmdatei : programmdatei.substr(schraeg + 1));
    if (const auto punkt = name.find(u'.'); punkt != std::u16string::npos) {
        name.resize(punkt);
    }
    for (std::size_t i = 1; i < name.size(); ++i) {
        const char16_t z = name[i];
        // A to Z and the Latin-1 capitals (but the multiplication sign) lie 32 below their
        // small letters.
        if ((z >= u'A' && z <= u'Z') || (z >= u'\u00C0' && z <= u'\u00DE' && z != u'\u00D7')) {
            name[i] = static_cast<char16_t>(z + 32);
        }
    }
    return name;
}

} // namespace modell
