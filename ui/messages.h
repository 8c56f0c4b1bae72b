#pragma once

#include <QMessageBox>
#include <QString>

#include <optional>

inline constexpr char16_t kProgramTitle[] = u"VX Zavovidovu";

// A modal message with one OK button under the program's title; returns when
// the user has closed it.
void showMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon);

// Lets an automated test answer every message at once instead of showing it:
// while set, showMessage and askYesNo hand their text to `answer` and return
// what it says. Not used by the program itself.
using MessageAnswer = QMessageBox::StandardButton (*)(const QString& text, QMessageBox::Icon icon);
void setMessageAnswerForTesting(MessageAnswer answer);

// A modal Yes/No question under the program's title, Yes the default.
bool askYesNo(QWidget* parent, const QString& text, QMessageBox::Icon icon);

// The same question, telling an answer from none: true for Yes, false for No
// (a click, or a key such as Escape), nothing when the box went away without
// either (closed from outside, or the program ending). A test's answer of
// QMessageBox::NoButton counts as none.
std::optional<bool> askYesNoAnswer(QWidget* parent, const QString& text, QMessageBox::Icon icon);
