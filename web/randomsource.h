#pragma once

#include <random>

// The program's one pseudo-random generator, uniform in [0, 1). Start-up seeds
// it from the clock, the exit screen seeds it again; tests derive from it to
// hand out chosen values.
// Which of n equal chances a draw r in [0, 1) falls into: 0 .. n - 1. A
// generator that ever returned 1 still picks the last one.
int drawBelow(double r, int n);

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock();
    virtual double next();

private:
    std::mt19937 m_engine;
};
