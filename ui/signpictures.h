#pragma once

#include <QPixmap>

// The picture list: position n (1..12) holds the picture of sign index n.
// Pictures are built into the program and decoded once, then shared; each is
// lettered with the sign's name in the language the program speaks.
QPixmap signPicture(int position);
