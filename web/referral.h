#pragma once

#include <QString>

// What the exit screen's refer-a-friend form holds at the last press of its
// submit button, each field with its surrounding spaces removed.
struct Referral {
    QString referrerName;
    QString referrerEmail;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The fields of the form; each shows a hint while the user has typed nothing.
enum class ReferralField { ReferrerName, ReferrerEmail, FriendName, FriendEmail, Message };

// A field's hint in the language the program speaks. A field that still holds
// its hint counts as empty.
QString referralHint(ReferralField field);

// Removes leading and trailing space characters only; tabs and line breaks stay.
QString trimSpaces(const QString& text);

// The first complaint about the form, or an empty text when it may be sent.
QString referralProblem(const Referral& referral);

// The refer-a-friend request: each value percent-encoded as UTF-8, so that the
// receiving script decodes exactly what was typed.
QString referralAddress(const Referral& referral);
