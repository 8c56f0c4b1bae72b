#pragma once

class QWidget;
class QApplication;
class QSize;
class QString;

// Gives the program the same look on every desktop: the Fusion style with its
// own light palette, and a free stand-in for the Verdana and MS Sans Serif
// fonts the layouts name where those are not installed.
void applyProgramAppearance(QApplication& app);

// Fixes a window's client area (below its menu bar, if any) at the given size
// and centres the window on its screen.
void fixClientSizeAndCentre(QWidget* window, QSize clientSize);

QString programIconPath();
