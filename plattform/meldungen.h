#pragma once
// The program's two modal messages, behind one seam:
// - the information message for refused input (caption "Information", information icon, OK);
// - the error box for a failure that no handler catches (caption: the application title,
//   error icon, OK). Its caption and text follow the window model's rules.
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

// Shows a message of this kind, caption and text as it stands, and returns when the user has
// closed it.
void melden(Meldungsart art, const QString& titel, const QString& text);

// Shows the information message and returns when the user has closed it.
void informationsmeldung(const QString& text);

// Shows the error box for a failure with this message (without its full stop).
void fehlerbox(const QString& meldung);

// The caption of the error box: the program's name.
QString anwendungstitel();

} // namespace plattform
