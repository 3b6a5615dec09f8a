#pragma once
// The scroll bar sbpos: its range and where each step takes it.
//
// Keys: Right, Down and Page Down step towards the end, Left, Up and Page Up towards the start,
// Home and End jump; the arrows and the free track step by one. Every position stays in
// 0..600.
//
// What the scroll bar says it stands at, for a screen reader: the position and the slope as em
// shows it, "Position 120, Steigung -3,58"; before em shows a slope, the position alone,
// "Position 0".

#include <optional>
#include <string>
#include <string_view>

namespace modell {

inline constexpr int kleinsteposition = 0;
inline constexpr int groessteposition = 600;
inline constexpr int kleinschritt = 1; // an arrow or an arrow key
inline constexpr int grossschritt = 1; // the track or Page Up/Down

enum class Rollaktion { schrittvor, schrittzurueck, seitevor, seitezurueck, anfang, ende };

enum class Rolltaste { rechts, links, hoch, runter, bildhoch, bildrunter, pos1, ende };

// The action of a key pressed in the scroll bar without Ctrl, Alt or Meta.
Rollaktion rollaktion(Rolltaste taste);

// The position after the action.
int neueposition(Rollaktion aktion, int position);

// The scroll bar's value as a text: `steigung` is em's slope text, empty while em shows none.
std::u16string rollleistenwert(int position, std::u16string_view steigung);

} // namespace modell
