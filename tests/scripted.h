#pragma once

#include "web/randomsource.h"

#include <QList>
#include <QStringList>

// A generator that hands out chosen draws and logs how it was used.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> draws = {}) : m_draws(std::move(draws)) {}

    void seedFromClock() override { log << QStringLiteral("seed"); }
    double next() override
    {
        log << QStringLiteral("draw");
        return m_draws.isEmpty() ? 0.0 : m_draws.takeFirst();
    }

    QStringList log;

private:
    QList<double> m_draws;
};
