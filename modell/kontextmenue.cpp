#include "modell/kontextmenue.h"

#include <array>
#include <cstddef>

namespace modell {

std::u16string_view menuetext(Menuebefehl b)
{
    static constexpr std::array<std::u16string_view, static_cast<std::size_t>(Menuebefehl::anzahl)> texte = {
        u"",
        u"Bild kopieren",
        u"Bild als PNG speichern …",
        u"Bild als SVG speichern …",
        u"Wertetabelle kopieren",
        u"Tangente zeigen",
        u"Ableitung f′ zeigen",
        u"Steigungsdreieck zeigen",
        u"Wertetabelle zeigen",
        u"Linker Rand",
        u"Rechter Rand",
        u"Eine Seite nach links",
        u"Eine Seite nach rechts",
        u"Nach links scrollen",
        u"Nach rechts scrollen"};
    const auto i = static_cast<std::size_t>(b);
    return i < texte.size() ? texte[i] : u"";
}

bool istschalter(Menuebefehl b)
{
    return b == Menuebefehl::tangente || b == Menuebefehl::ableitungf || b == Menuebefehl::dreieck ||
           b == Menuebefehl::wertetabelle;
}

std::u16string_view bilddateiname(Bildformat f)
{
    return f == Bildformat::svg ? u"Ableitung.svg" : u"Ableitung.png";
}

std::u16string_view speichertitel(Bildformat f)
{
    // The entry's text without " …".
    const std::u16string_view eintrag =
        menuetext(f == Bildformat::svg ? Menuebefehl::svgspeichern : Menuebefehl::pngspeichern);
    return eintrag.substr(0, eintrag.size() - std::u16string_view(u" …").size());
}

std::u16string_view dateityp(Bildformat f)
{
    return f == Bildformat::svg ? u"SVG-Bild (*.svg)" : u"PNG-Bild (*.png)";
}

} // namespace modell
