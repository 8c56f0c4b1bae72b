#pragma once

class QDialog;
class QMenuBar;

// Shows the dialog modally and returns how it was closed. Once it is closed,
// the window it belongs to gets the keyboard back, on the control that had it
// last, whatever the desktop did with the focus while the dialog was open.
int execModal(QDialog* dialog);

// Once an entry of the menu bar has been used with the mouse, hands the
// keyboard back to the control that had it before the bar took it.
void returnKeyboardAfterMenus(QMenuBar* bar);
