#pragma once

class QApplication;
class QStyle;

// The base style with the program's own mark of the keyboard focus: a frame
// around the focused control, pale yellow on the dark grounds and dark olive
// on the light ones, with an inner edge in the other colour, so that the mark
// stands out from the ground around the control and from the control itself.
// It replaces the base style's own faint mark, which shows only once Tab has
// been pressed. The returned style owns the base.
QStyle* focusMarkingStyle(QStyle* base);

// Keeps the focus frame around whichever control has the keyboard focus, in
// each window, from the moment the window is shown; none in a window that a
// modal window blocks, as it takes no keys.
void followKeyboardFocus(QApplication& app);
