#pragma once

// Qt 6.4 takes the scale it reads from QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS
// and QT_FONT_DPI as given: with a factor of 0 or "nan" the windows have no
// size to be seen, and a factor of 1e9 or a font resolution of 100000 dpi
// keeps the UI thread busy for minutes. Called before the QApplication, this
// removes each of these variables whose value Qt would use and that is no
// scale from 1/4 to 8 (24 to 768 dpi), and names it on stderr, so that the
// program runs at the desktop's own scale instead; the programs it starts
// inherit the repair. Values Qt ignores (not a number, QT_FONT_DPI=0) stay.
void dropUnusableScaleSettings();
