/*
 * Derives the clock's seed, date and time texts from now() and locale(), implements the 24-bit
 * reseedable generator, and holds the process-wide clock and random source that tests may swap.
 */
#include "util/seams.h"

#include <cstring>

namespace tav {

double Clock::secondsSinceMidnight() const
{
    return now().time().msecsSinceStartOfDay() / 1000.0;
}

QString Clock::dateText() const
{
    return locale().toString(now().date(), QStringLiteral("dddd - MMMM d, yyyy"));
}

// Copies the long time format but drops each unquoted 't' (the time-zone field) and one space just
// before it; a quote toggles quoting and is itself kept, so literal text passes through untouched.
QString Clock::timeOfDayFormat() const
{
    QString out;
    bool quoted = false;
    for (const QChar c : locale().timeFormat(QLocale::LongFormat)) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t')) {
            out += c;
        } else if (!out.isEmpty() && out.back().isSpace()) {
            out.chop(1);
        }
    }
    return out.trimmed();
}

void ReseedableGenerator::reseed(double value)
{
    // Fold the bits of the double into 16 bits and place them above the
    // kept low byte.
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    const quint32 folded = quint32(bits >> 32) ^ quint32(bits);
    const quint32 mixed = (folded ^ (folded >> 16)) & 0xFFFF;
    // For example, mixed 0x1234 with state 0x0500AB gives 0x1234AB.
    m_state = (mixed << 8) | (m_state & 0xFF);
}

double ReseedableGenerator::next()
{
    // Full period mod 2^24: the multiplier is 1 mod 4 and the increment odd.
    m_state = (m_state * 0xFDB2C5u + 0x2A5B37u) & 0xFFFFFF;
    // The state is below 2^24, so the result stays in [0, 1).
    return m_state / double(1 << 24);
}

namespace {
SystemClock g_systemClock;
ReseedableGenerator g_generator;
Clock *g_clock = &g_systemClock;
RandomSource *g_random = &g_generator;
} // namespace

Clock &clock() { return *g_clock; }
RandomSource &randomSource() { return *g_random; }
// A null pointer falls back to the built-in instance, so clock() and randomSource() always have an
// object to return.
void setClock(Clock *c) { g_clock = c ? c : &g_systemClock; }
void setRandomSource(RandomSource *s) { g_random = s ? s : &g_generator; }

} // namespace tav
