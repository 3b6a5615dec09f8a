#pragma once
// Whether a screen has whole device pixels per pixel. At other ratios a control's edges fall
// inside device pixels that its neighbours share, so the controls that paint parts of
// themselves from kept pictures paint as Qt's own there.

#include <QtGlobal>

#include <cmath>

namespace plattform {

inline bool ganz(qreal wert) { return wert == std::floor(wert); }

} // namespace plattform
