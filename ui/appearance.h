#pragma once

class QWidget;
class QApplication;
class QIcon;
class QPixmap;

// Gives the program the same look on every desktop: the Fusion style with its
// own light palette, the program's focus frame, drop-down lists drawn flat in
// their own colours (closed and open), and a free stand-in for the
// Verdana and MS Sans Serif fonts the layouts name where those are not
// installed. Also tells screen readers what the program's own controls are.
void applyProgramAppearance(QApplication& app);

// Keeps a window at the client size its form fixes (below its menu bar, if
// any) and centres the window on its screen. A fixed-size window offers no
// Maximize.
void fixClientSizeAndCentre(QWidget* window);

// Narrows the font of any caption or drop-down list of the window whose text
// would not fit its box with the font at hand (a stand-in font a little wider
// than the one the layout was made for, or a longer translation), so that no
// text is cut off.
void condenseCaptionsToFit(QWidget* window);

// The program icon, drawn at several sizes so that it stays sharp at any scale.
QIcon programIcon();

// The icon as a picture of the given size for a window on the current screens.
QPixmap programIconPixmap(int size);
