#pragma once

// What the benchmarks share: timing a few runs of a step, and one table
// that shows every figure the same way, as the median of its runs against
// its goal. A bench fails only when a median misses its goal: one slow run
// on a busy machine is the machine, not the program.
//
// The benches keep QtTest as their harness (its data tables and the
// fixtures' checks), but its own log goes to a scratch file, so that the
// table is all a run prints; whatever that log holds besides passes (a
// failed check, a warning) is shown after the table.

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace bench {

// How a step is timed: `runs` runs of `calls` calls each. A run's figure
// is its time over its calls, so that a step of a few microseconds is not
// lost in the timer's own cost and jitter.
struct Runs {
    int runs = 15;
    int calls = 1;
};

// The clock the runs are timed by, in nanoseconds.
inline qint64 steadyNsecs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Each run's time per call, in milliseconds. `between` runs untimed before
// each run (to reopen what the step closes, say).
inline QList<double> timeRuns(Runs plan, const std::function<void()> &call, const std::function<void()> &between = {},
                              const std::function<qint64()> &nowNsecs = steadyNsecs)
{
    QList<double> msecs;
    for (int r = 0; r < plan.runs; ++r) {
        if (between)
            between();
        const qint64 start = nowNsecs();
        for (int c = 0; c < plan.calls; ++c)
            call();
        msecs << (nowNsecs() - start) / 1e6 / plan.calls;
    }
    return msecs;
}

inline double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A goal of kReference marks a row that is there to be compared with (a
// bare window against the program's), not a thing the program does.
constexpr double kReference = 0;

enum class Result { Ok, Missed, Reference };

// What a row's runs come to: their median against the goal it must stay
// below, with the fastest and the slowest run. `samples` is not empty.
struct RowVerdict {
    double median, fastest, slowest;
    Result result;
};

inline RowVerdict judge(const QList<double> &samples, double goalBelow)
{
    const double mid = median(samples);
    const auto [lo, hi] = std::minmax_element(samples.begin(), samples.end());
    const Result result = goalBelow <= kReference ? Result::Reference : mid < goalBelow ? Result::Ok : Result::Missed;
    return {mid, *lo, *hi, result};
}

// Notes every window painted while it lives, so that a step can wait for
// a window's first paint instead of assuming one round of events does it.
class PaintWatch : public QObject {
public:
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }

    bool painted(const QWidget *window) const { return m_painted.contains(window); }
    void forget() { m_painted.clear(); }

    // Handles events until `window` has been painted; false if it is not
    // painted within `limitMsecs`.
    bool waitForPaint(const QWidget *window, int limitMsecs = 10000)
    {
        QCoreApplication::processEvents();
        if (painted(window))
            return true;
        QDeadlineTimer deadline(limitMsecs);
        QTimer wake; // so that a wait for events that never come still ends
        wake.start(50);
        while (!painted(window) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return painted(window);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            m_painted.insert(static_cast<QWidget *>(watched)->window());
        return false;
    }

private:
    QSet<const QWidget *> m_painted;
};

enum class Unit { Msecs, Times };

// The table: rows printed as they are measured, a verdict at the end.
class Table {
public:
    // The bench's own table, on its standard output.
    static Table &instance()
    {
        static Table table;
        return table;
    }
    explicit Table(std::FILE *out = stdout) : m_out(out) {}

    // The bench's name, how every table is read, and what a reader needs
    // to read this bench's rows.
    void begin(const char *title, const char *notes)
    {
        std::fprintf(m_out, "%s\n\n%s\n%s\n\n", title, kLegend, notes);
        std::fprintf(m_out, "%-*s  %-8s  %10s  %-19s  %-9s  %s\n", kWhatWidth, "what is timed", "runs", "median",
                     "min - max", "goal", "result");
        std::fprintf(m_out, "%s\n", QByteArray(kWhatWidth + 67, '-').constData());
        std::fflush(m_out);
    }

    // Prints what is about to be timed, so that a bench that stops on its
    // way shows where.
    void startRow(const QString &what)
    {
        closeStoppedRow();
        m_what = what;
        m_open = true;
        // A label too long for its column gets a line of its own.
        const QByteArray label = what.toUtf8();
        if (what.size() > kWhatWidth)
            std::fprintf(m_out, "%s\n%-*s  ", label.constData(), kWhatWidth, "");
        else
            std::fprintf(m_out, "%-*s  ", kWhatWidth, label.constData());
        std::fflush(m_out);
    }

    // The row's figures against the goal its median must stay below
    // (kReference: none).
    static constexpr double kReference = bench::kReference;
    void endRow(const QList<double> &samples, Runs plan, Unit unit, double goalBelow)
    {
        m_open = false;
        if (samples.isEmpty()) {
            brokenRow(QStringLiteral("no run finished"));
            return;
        }
        const RowVerdict verdict = judge(samples, goalBelow);
        const QByteArray runs = plan.calls > 1 ? QByteArray::number(samples.size()) + " x " + QByteArray::number(plan.calls)
                                               : QByteArray::number(samples.size());
        const QByteArray range = number(verdict.fastest) + " - " + number(verdict.slowest) + suffix(unit);
        QByteArray goal = "-", result = "reference";
        if (verdict.result != Result::Reference) {
            ++m_goals;
            goal = "< " + QByteArray::number(goalBelow) + suffix(unit);
            result = verdict.result == Result::Ok ? "ok" : "missed";
            if (verdict.result == Result::Missed)
                m_missed << QStringLiteral("%1: median %2, goal %3")
                                .arg(m_what, QString::fromLatin1(number(verdict.median) + suffix(unit)),
                                     QString::fromLatin1(goal));
        }
        std::fprintf(m_out, "%-8s  %10s  %-19s  %-9s  %s\n", runs.constData(),
                     (number(verdict.median) + suffix(unit)).constData(), range.constData(), goal.constData(),
                     result.constData());
        std::fflush(m_out);
        ++m_rows;
    }

    void row(const QString &what, const QList<double> &samples, Runs plan, Unit unit, double goalBelow)
    {
        startRow(what);
        endRow(samples, plan, unit, goalBelow);
    }

    // A row that could not be measured, and why.
    void brokenRow(const QString &why)
    {
        m_open = false;
        std::fprintf(m_out, "NOT MEASURED: %s\n", why.toUtf8().constData());
        std::fflush(m_out);
        m_broken << QStringLiteral("%1: %2").arg(m_what, why);
    }

    // The verdict, and the exit status: 0 every median within its goal,
    // 1 a median over its goal (the rows named), 2 a row not measured.
    int finish(const QStringList &harnessLines, int failedChecks)
    {
        closeStoppedRow();
        if (failedChecks > m_stopped)
            m_broken << QStringLiteral("%1 failed check(s) outside any row").arg(failedChecks - m_stopped);
        std::fprintf(m_out, "\n");
        if (!harnessLines.isEmpty()) {
            std::fprintf(m_out, "Reported while measuring:\n");
            for (const QString &line : harnessLines)
                std::fprintf(m_out, "  %s\n", line.toUtf8().constData());
            std::fprintf(m_out, "\n");
        }
        if (!m_missed.isEmpty()) {
            std::fprintf(m_out, "%lld of the %d rows with a goal missed it by the median:\n", qlonglong(m_missed.size()),
                         m_goals);
            for (const QString &miss : m_missed)
                std::fprintf(m_out, "  %s\n", miss.toUtf8().constData());
        } else if (m_goals > 0) {
            std::fprintf(m_out, "Every median within its goal (%d rows", m_goals);
            if (m_rows > m_goals)
                std::fprintf(m_out, "; %d more are references", m_rows - m_goals);
            std::fprintf(m_out, ").\n");
        }
        if (!m_broken.isEmpty()) {
            std::fprintf(m_out, "NOT MEASURED (%lld):\n", qlonglong(m_broken.size()));
            for (const QString &broken : m_broken)
                std::fprintf(m_out, "  %s\n", broken.toUtf8().constData());
        }
        const int status = !m_broken.isEmpty() ? 2 : !m_missed.isEmpty() ? 1 : 0;
        std::fprintf(m_out, "Exit status %d.\n", status);
        std::fflush(m_out);
        return status;
    }

private:
    static constexpr int kWhatWidth = 52;
    static constexpr const char *kLegend =
        "Each row is the median of its runs, with the fastest and slowest run, against its goal.\n"
        "\"runs\" is how many runs were timed; \"15 x 10\" is 15 runs of 10 calls each, a run's\n"
        "figure being its time over its calls. A bench fails only when a median misses its goal.";

    // Three figures or so, whatever the size.
    static QByteArray number(double v)
    {
        const int decimals = v >= 100 ? 0 : v >= 10 ? 1 : v >= 1 ? 2 : v >= 0.1 ? 3 : 4;
        return QByteArray::number(v, 'f', decimals);
    }
    static const char *suffix(Unit unit) { return unit == Unit::Msecs ? " ms" : "x"; }

    // A row whose step stopped on a failed check before its figures.
    void closeStoppedRow()
    {
        if (!m_open)
            return;
        ++m_stopped;
        brokenRow(QStringLiteral("stopped on a failed check (shown below the table)"));
    }

    std::FILE *m_out;
    QString m_what;
    bool m_open = false;
    int m_rows = 0, m_goals = 0, m_stopped = 0;
    QStringList m_missed, m_broken;
};

// Runs the QtTest object with its log in a scratch file, then prints the
// table's verdict with whatever that log holds besides passes; returns the
// exit status.
inline int run(QObject *bench, int argc, char **argv)
{
    QTemporaryDir scratch;
    const QString logFile = scratch.filePath(QStringLiteral("qtest.log"));
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    args << QStringLiteral("-o") << logFile + QStringLiteral(",txt");
    const int failures = QTest::qExec(bench, args);

    QStringList lines;
    QFile log(logFile);
    if (log.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QByteArray &raw : log.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1String("PASS")) || line.startsWith(QLatin1String("*********"))
                || line.startsWith(QLatin1String("Config:")) || line.startsWith(QLatin1String("Totals:")))
                continue;
            lines << line;
        }
    } else {
        lines << QStringLiteral("(QtTest's log %1 could not be read)").arg(logFile);
    }
    return Table::instance().finish(lines, failures);
}

} // namespace bench
