#include "modell/rollleiste.h"

#include <algorithm>
#include <string>

namespace modell {

Rollaktion rollaktion(Rolltaste taste)
{
    switch (taste) {
    case Rolltaste::rechts:
    case Rolltaste::runter:
        return Rollaktion::schrittvor;
    case Rolltaste::links:
    case Rolltaste::hoch:
        return Rollaktion::schrittzurueck;
    case Rolltaste::bildrunter:
        return Rollaktion::seitevor;
    case Rolltaste::bildhoch:
        return Rollaktion::seitezurueck;
    case Rolltaste::pos1:
        return Rollaktion::anfang;
    case Rolltaste::ende:
        return Rollaktion::ende;
    }
    return Rollaktion::schrittvor;
}

int neueposition(Rollaktion aktion, int position)
{
    int neu = position;
    switch (aktion) {
    case Rollaktion::schrittvor:
        neu = position + kleinschritt;
        break;
    case Rollaktion::schrittzurueck:
        neu = position - kleinschritt;
        break;
    case Rollaktion::seitevor:
        neu = position + grossschritt;
        break;
    case Rollaktion::seitezurueck:
        neu = position - grossschritt;
        break;
    case Rollaktion::anfang:
        neu = kleinsteposition;
        break;
    case Rollaktion::ende:
        neu = groessteposition;
        break;
    }
    return std::clamp(neu, kleinsteposition, groessteposition);
}

std::u16string rollleistenwert(int position, std::u16string_view steigung)
{
    std::u16string text = u"Position ";
    const std::string ziffern = std::to_string(position); // ASCII digits, no grouping
    text.append(ziffern.begin(), ziffern.end());
    if (!steigung.empty()) {
        text += u", Steigung ";
        text += steigung;
    }
    return text;
}

} // namespace modell
