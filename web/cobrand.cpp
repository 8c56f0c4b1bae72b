#include "cobrand.h"

#include <algorithm>
#include <cmath>

int coBrandDraw(double r)
{
    const int n = static_cast<int>(std::floor(r * 6)) + 1;
    return std::clamp(n, 1, 6);
}

bool coBrandShowsCoBrand(int draw)
{
    return draw % 2 == 1;
}
