#pragma once
// The fixed texts of the window: the help text and the information text, line by line.

#include <QStringList>

namespace texte {

QStringList hilfetext();
QStringList infotext();

// The fixed sampling step 0.01, written with the regional decimal symbol so that it converts.
QString schrittweite(char16_t dezimaltrenner);

} // namespace texte
