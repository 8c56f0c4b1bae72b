#pragma once

// The promotional caption shown in front on the input window, drawn once a run.
// r is a draw in [0, 1); the result is 1..6: odd puts the co-branding offer in
// front, even the fully-branded offer.
int coBrandDraw(double r);
bool coBrandShowsCoBrand(int draw);
