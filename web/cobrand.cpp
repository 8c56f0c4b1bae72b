/*
 * Turns one draw into a face from 1 to 6; odd faces show co-branding.
 */
#include "cobrand.h"

#include "randomsource.h"

int coBrandDraw(double r)
{
    return drawBelow(r, 6) + 1;
}

bool coBrandShowsCoBrand(int draw)
{
    return draw % 2 == 1;
}
