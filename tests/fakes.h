#pragma once

#include "app/recordfile.h"
#include "util/seams.h"

#include <QTemporaryDir>

// The record root, and the report folders under it, in a scratch folder for
// as long as this lives.
class ScratchRecordsRoot {
public:
    ScratchRecordsRoot() { tav::setRecordsRootForTests(m_dir.path()); }
    ~ScratchRecordsRoot() { tav::setRecordsRootForTests(QString()); }
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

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
