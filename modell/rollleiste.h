#pragma once
// The scroll bar sbpos: its range and where each step takes it.
//
// Keys: Right, Down and Page Down step towards the end, Left, Up and Page Up towards the start,
// Home and End jump; the arrows and the free track step by one. Every position stays in
// 0..600.

#include <optional>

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

} // namespace modell
