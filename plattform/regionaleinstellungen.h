#pragma once
// The one outside setting the program takes: the decimal symbol of the user's regional
// settings. It is read at start and again when the system announces a change.

namespace plattform {

char16_t dezimaltrenner();

// Reads the symbol anew from the system's locale ("." if it gives none).
void dezimaltrennerlesen();

// Puts a symbol in place of the system's, for tests that name their locale in every case.
void setzedezimaltrenner(char16_t trenner);

} // namespace plattform
