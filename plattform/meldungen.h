#pragma once
// The program's two modal messages, behind one seam:
// - the information message for refused input (caption "Information", information icon, OK);
// - the error box for a failure that no handler catches (caption: the application title,
//   error icon, OK; a full stop is added after a message that ends in a character above ".").
//
// Tests can put a recorder in place of the dialogs; the recorder then sees every message
// with its kind, caption and text, and nothing blocks.

#include <QString>

#include <functional>

namespace plattform {

enum class Meldungsart { information, fehler };

struct Meldung {
    Meldungsart art;
    QString titel;
    QString text;
};

using Meldungsempfaenger = std::function<void(const Meldung&)>;

// Replaces the dialogs with `empfaenger`; an empty function brings the dialogs back.
void setzemeldungsempfaenger(Meldungsempfaenger empfaenger);

// Shows the information message and returns when the user has closed it.
void informationsmeldung(const QString& text);

// Shows the error box for a failure with this message.
void fehlerbox(const QString& meldung);

// The text of the error box: a "." is added when the last character sorts after ".".
QString mitschlusspunkt(const QString& meldung);

// The application title: the program file's name without folder and without everything from
// its first "." on, every character after the first in lower case.
QString anwendungstitel(const QString& programmdatei);

// How many modal messages have been opened so far (real or recorded). A focus move whose exit
// handler opened one is dropped.
long modalzaehler();

} // namespace plattform
