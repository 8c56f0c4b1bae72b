#pragma once

#include <QMessageBox>
#include <QString>

inline constexpr char16_t kProgramTitle[] = u"VX Zavovidovu";

// A modal message with one OK button under the program's title; returns when
// the user has closed it.
void showMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon);

// A modal Yes/No question under the program's title, Yes the default.
bool askYesNo(QWidget* parent, const QString& text, QMessageBox::Icon icon);
