#pragma once

#include <QDateTime>
#include <QLocale>

// The program's ties to the clock and to chance, behind small interfaces so
// that tests can pin them.
namespace tav {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Month and day names come from the regional settings.
    virtual QLocale locale() const = 0;

    // Seconds since midnight with their fraction: the shuffle's reseed value.
    double secondsSinceMidnight() const;

    // Today as every window shows it: "dddd - MMMM d, yyyy" in the regional
    // names.
    QString dateText() const;
    // The regional long time format without its time-zone field (a clock
    // shows the time of day only); quoted text kept as it stands.
    QString timeOfDayFormat() const;
    QString timeText() const { return locale().toString(now().time(), timeOfDayFormat()); }
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QLocale locale() const override { return QLocale::system(); }
};

// A uniform generator over [0, 1) that is reseeded from the time of day
// before every draw of the shuffle. A reseed must keep part of the current
// state, so that two reseeds with the same time value (the timer moves in
// coarse ticks) still lead to different draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed(double value) = 0;
    virtual double next() = 0;
};

// 24-bit linear congruential generator. A reseed replaces the upper two
// bytes of the state with bits of the seed and keeps the low byte, which
// every draw advances; so a repeated seed never repeats the previous start.
class ReseedableGenerator : public RandomSource {
public:
    explicit ReseedableGenerator(quint32 state = 0x50000) : m_state(state & 0xFFFFFF) {}
    void reseed(double value) override;
    double next() override;
    quint32 state() const { return m_state; }

private:
    quint32 m_state;
};

// The clock and generator the program runs with; tests may replace them.
Clock &clock();
RandomSource &randomSource();
void setClock(Clock *clock);               // nullptr restores the system clock
void setRandomSource(RandomSource *source); // nullptr restores the generator

} // namespace tav
