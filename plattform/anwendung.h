#pragma once
// The application object's set-up, shared by the program and its tests: Qt's own texts in
// German, the widget style and the window font, so that every machine shows the same program.

class QApplication;
class QFont;

namespace plattform {

// Without any display Qt would abort with a long message. Says so in one clear line on the
// error output, naming a way to run the program anyway, and returns false.
bool anzeigepruefen();

// Qt's German texts, style, font and application metadata. Call once after the QApplication
// exists.
void anwendungeinrichten(QApplication& app);

// The font of the window and every control: a sans-serif face 11 pixels high, its texts set
// without the shaper.
QFont fensterschrift();

// The plot's labels: the window's font in plain pixels, without antialiasing.
QFont beschriftungsschrift();

} // namespace plattform
