#pragma once

#include "util/seams.h"

// A clock stopped at one moment.
class FixedClock : public tav::Clock {
public:
    explicit FixedClock(QDateTime at) : at(std::move(at)) {}
    QDateTime now() const override { return at; }
    QLocale locale() const override { return QLocale::c(); }
    QDateTime at;
};

// A random source that replays a list of draws, ignoring reseeds.
class ScriptedRandom : public tav::RandomSource {
public:
    QList<double> draws;
    int reseeds = 0;
    int taken = 0;
    void reseed(double) override { ++reseeds; }
    double next() override { return draws.isEmpty() ? 0.0 : draws.at(taken++ % draws.size()); }
};
