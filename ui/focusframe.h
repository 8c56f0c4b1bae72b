#pragma once

class QApplication;
class QStyle;

// The base style with the program's own mark of the keyboard focus: a frame
// around the focused control, pale yellow on the dark grounds and dark olive
// on the light ones, whichever stands out more from the ground around the
// control. It replaces the base style's own faint mark, which shows only once
// Tab has been pressed. The returned style owns the base.
QStyle* focusMarkingStyle(QStyle* base);

// Keeps the focus frame around whichever control has the keyboard focus, in
// each window, from the moment the window is shown.
void followKeyboardFocus(QApplication& app);
