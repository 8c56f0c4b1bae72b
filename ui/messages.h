#pragma once

#include <QMessageBox>
#include <QString>

#include <optional>

inline constexpr char16_t kProgramTitle[] = u"VX Zavovidovu";

// A modal message with one OK button under the program's title; returns when
// the user has closed it.
void showMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon);

// A modal Yes/No question under the program's title, Yes the default,
// telling an answer from none: true for Yes, false for No (a click, or a key
// such as Escape), nothing when the box went away without either (closed
// from outside, or the program ending).
std::optional<bool> askYesNoAnswer(QWidget* parent, const QString& text, QMessageBox::Icon icon);
