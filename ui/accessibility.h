#pragma once

// Tells screen readers what the program's own controls are, beyond what Qt
// reads from the widget classes: a clickable caption is a link with a press
// action, a plain widget shown as a window is a window, and a dialog says
// whether it is modal. Installing more than once does nothing more.
void installProgramAccessibility();

class QComboBox;
class QWidget;

// Has a screen reader say a drop-down list's entry after its label when the
// list gets the focus, and the new entry each time the keyboard changes it
// with the list closed. Qt 6.4 reports such a change as a new name, which
// screen readers ignore for drop-down lists, and offers a list's entry to
// them only as its name, which they do not read once the list has a label.
// The entry becomes the list's description.
void sayEntryChanges(QComboBox* list);

// Keeps a control that lies out of everyone's sight out of what a screen
// reader finds: its container's children leave it out, so its focus and text
// are not spoken.
void hideFromScreenReaders(QWidget* control);
