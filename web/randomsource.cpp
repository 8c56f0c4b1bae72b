/*
 * Draws come from a Mersenne Twister seeded with the clock's tick count.
 */
#include "randomsource.h"

#include <algorithm>
#include <chrono>
#include <cmath>

int drawBelow(double r, int n)
{
    // The clamp covers r = 1. For example, r = 0.999 with n = 6 gives floor(5.994) = 5.
    return std::clamp(static_cast<int>(std::floor(r * n)), 0, n - 1);
}

void RandomSource::seedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_engine.seed(static_cast<std::mt19937::result_type>(ticks));
}

double RandomSource::next()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}
