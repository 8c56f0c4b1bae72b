#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <functional>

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
// the question and the download page opens after Yes. The first start, and a
// stored text that is no date, just store today's date. Where today's date
// cannot be stored, the question is not put, so it never comes at every start.
void UpdateReminder(SettingsStore& store, QDate today, const QLocale& locale, const std::function<bool()>& askToCheck);

// The question as the user sees it, with Yes as the default answer.
bool askToCheckForUpdate();
