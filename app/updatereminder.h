#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

class SettingsStore;

// The short date form of the locale, always with a four-digit year: the form
// in which earlier versions stored the date.
QString reminderDateFormat(const QLocale& locale);

// Reads a stored reminder date: the ISO form (yyyy-MM-dd) that the program
// writes, or the locale's short form of files written by earlier versions.
// An invalid date when the text is neither.
QDate readReminderDate(const QString& text, const QLocale& locale);

// At start-up, offers now and then to look for a newer version: when the last
// reminder date lies 15 or more days from today, either way, `askToCheck` puts
// the question and the download page opens after Yes. Today's date is stored
// once the question is answered; a question left without an answer (closed,
// or the program ended meanwhile) comes again at the next start. The first
// start, and a stored text that is no date, just store today's date. Where
// the store cannot be written, the question is not put, so that it never
// comes at every start.
void UpdateReminder(SettingsStore& store, QDate today, const QLocale& locale,
                    const std::function<std::optional<bool>()>& askToCheck);

// The question as the user sees it, with Yes as the default answer: true for
// Yes, false for No, nothing when it went away without an answer.
std::optional<bool> updateQuestionAnswer();
