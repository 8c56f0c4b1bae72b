#pragma once

// Tells screen readers what the program's own controls are, beyond what Qt
// reads from the widget classes: a clickable caption is a link with a press
// action, a plain widget shown as a window is a window, and a dialog says
// whether it is modal. Installing more than once does nothing more.
void installProgramAccessibility();
