// The benches' verdict (tests/benchrows.h): a row is the median of its runs,
// a run's figure its time over its calls; a bench fails (status 1) only when
// a median misses its goal, never for one slow run, and says it could not
// judge (status 2) when a row was not measured or a check failed.
#include "benchrows.h"

#include <QTest>

#include <cstdio>
#include <memory>

using bench::Result;

Q_DECLARE_METATYPE(QList<double>)
Q_DECLARE_METATYPE(bench::Result)

namespace {

// How a bench's rows went, as the benches call the table.
struct Row {
    const char *what;
    enum { Measured, NoRunFinished, NotMeasured, StoppedOnACheck } how;
    QList<double> samples;
    double goalBelow;
    const char *result = nullptr; // the word in its result column
};

struct Bench {
    const char *name;
    QList<Row> rows;
    int failedChecks;
    int status;
    QStringList named; // in the verdict below the table
};

const QList<double> kFast{12, 9, 11, 10, 13};
const QList<double> kOneSlowRun{12, 9, 800, 10, 13};
const QList<double> kSlow{120, 150, 130};

const Bench kBenches[] = {
    {"every median within its goal, a reference far over",
     {{"click", Row::Measured, kFast, 100, "ok"},
      {"bare window", Row::Measured, {5000, 6000, 7000}, bench::kReference, "reference"}},
     0, 0, {}},
    {"one slow run, its median within",
     {{"click", Row::Measured, kOneSlowRun, 100, "ok"}, {"save", Row::Measured, kFast, 150, "ok"}},
     0, 0, {}},
    {"a median over its goal",
     {{"click", Row::Measured, kFast, 100, "ok"}, {"save", Row::Measured, kSlow, 100, "missed"}},
     0, 1, {"save: median 130 ms, goal < 100 ms"}},
    {"a median at its goal", {{"click", Row::Measured, {100, 90, 110}, 100, "missed"}}, 0, 1, {"click: median 100 ms"}},
    {"a row not measured",
     {{"click", Row::Measured, kFast, 100, "ok"}, {"start-up", Row::NotMeasured, {}, 1000}},
     0, 2, {"start-up: the child crashed"}},
    {"a row with no run finished", {{"click", Row::NoRunFinished, {}, 100}}, 0, 2, {"click: no run finished"}},
    {"a row stopped on a failed check",
     {{"click", Row::Measured, kFast, 100, "ok"}, {"save", Row::StoppedOnACheck, {}, 150}},
     1, 2, {"save: stopped on a failed check"}},
    {"a failed check outside any row",
     {{"click", Row::Measured, kFast, 100, "ok"}},
     1, 2, {"1 failed check(s) outside any row"}},
    {"a median over its goal and a row not measured",
     {{"save", Row::Measured, kSlow, 100, "missed"}, {"start-up", Row::NotMeasured, {}, 1000}},
     0, 2, {"save: median 130 ms", "start-up: the child crashed"}},
};

} // namespace

class TestBenchVerdict : public QObject {
    Q_OBJECT

private slots:
    // A row's figures from runs in the order they ran.
    void rowVerdict_data()
    {
        QTest::addColumn<QList<double>>("samples");
        QTest::addColumn<double>("goalBelow");
        QTest::addColumn<double>("median");
        QTest::addColumn<double>("fastest");
        QTest::addColumn<double>("slowest");
        QTest::addColumn<Result>("result");
        QTest::newRow("odd count, unsorted")
            << QList<double>{30, 10, 20} << 100.0 << 20.0 << 10.0 << 30.0 << Result::Ok;
        QTest::newRow("even count, unsorted")
            << QList<double>{40, 10, 30, 20} << 100.0 << 25.0 << 10.0 << 40.0 << Result::Ok;
        QTest::newRow("one run") << QList<double>{0.25} << 1.0 << 0.25 << 0.25 << 0.25 << Result::Ok;
        QTest::newRow("one slow run") << kOneSlowRun << 100.0 << 12.0 << 9.0 << 800.0 << Result::Ok;
        QTest::newRow("median over the goal") << kSlow << 100.0 << 130.0 << 120.0 << 150.0 << Result::Missed;
        QTest::newRow("median at the goal") << QList<double>{100, 90, 110} << 100.0 << 100.0 << 90.0 << 110.0
                                            << Result::Missed;
        QTest::newRow("fastest run within, median over")
            << QList<double>{1.5, 0.5, 2.5} << 1.0 << 1.5 << 0.5 << 2.5 << Result::Missed;
        QTest::newRow("reference, however slow")
            << QList<double>{5000, 4000} << bench::kReference << 4500.0 << 4000.0 << 5000.0 << Result::Reference;
    }
    void rowVerdict()
    {
        QFETCH(QList<double>, samples);
        QFETCH(double, goalBelow);
        const bench::RowVerdict verdict = bench::judge(samples, goalBelow);
        QTEST(verdict.median, "median");
        QTEST(verdict.fastest, "fastest");
        QTEST(verdict.slowest, "slowest");
        QTEST(verdict.result, "result");
    }

    // Each run's figure is its time over its calls, on the clock the runs
    // are timed by; what runs between them is not timed.
    void runFigures_data()
    {
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QList<double>>("msecsPerCall"); // each run's, as the calls take it
        QTest::newRow("single calls") << 3 << 1 << QList<double>{4, 2, 3};
        QTest::newRow("15 x 10") << 15 << 10
                                 << QList<double>{0.2, 0.21, 0.25, 0.2, 0.3, 0.2, 0.22, 0.2,
                                                  0.2, 0.4, 0.2, 0.2, 0.23, 0.2, 0.2};
    }
    void runFigures()
    {
        QFETCH(int, runs);
        QFETCH(int, calls);
        QFETCH(QList<double>, msecsPerCall);
        qint64 clock = 1'000'000'000;
        int run = -1, made = 0;
        const QList<double> figures = bench::timeRuns(
            {runs, calls},
            [&] {
                clock += qRound64(msecsPerCall.at(run) * 1e6);
                ++made;
            },
            [&] {
                ++run;
                clock += 5'000'000'000; // reopening what the step closed
            },
            [&] { return clock; });
        QCOMPARE(made, runs * calls);
        QCOMPARE(figures.size(), runs);
        for (int r = 0; r < runs; ++r)
            QVERIFY2(qAbs(figures.at(r) - msecsPerCall.at(r)) < 1e-9,
                     qPrintable(QStringLiteral("run %1: %2 ms, not %3").arg(r).arg(figures.at(r)).arg(
                         msecsPerCall.at(r))));
    }

    // The status a bench ends with, and the rows its verdict names.
    void exitStatus_data()
    {
        QTest::addColumn<int>("bench");
        for (int i = 0; i < int(std::size(kBenches)); ++i)
            QTest::newRow(kBenches[i].name) << i;
    }
    void exitStatus()
    {
        QFETCH(int, bench);
        const Bench &b = kBenches[bench];
        const std::unique_ptr<std::FILE, int (*)(std::FILE *)> out(std::tmpfile(), std::fclose);
        QVERIFY(out);
        bench::Table table(out.get());
        table.begin("bench_test", "");
        for (const Row &row : b.rows) {
            table.startRow(QString::fromLatin1(row.what));
            switch (row.how) {
            case Row::Measured:
                table.endRow(row.samples, {int(row.samples.size())}, bench::Unit::Msecs, row.goalBelow);
                break;
            case Row::NoRunFinished:
                table.endRow({}, {}, bench::Unit::Msecs, row.goalBelow);
                break;
            case Row::NotMeasured:
                table.brokenRow(QStringLiteral("the child crashed"));
                break;
            case Row::StoppedOnACheck:
                break; // the next row, or the verdict, finds it open
            }
        }
        QCOMPARE(table.finish({}, b.failedChecks), b.status);

        std::rewind(out.get());
        QByteArray printed;
        char buffer[4096];
        while (const size_t n = std::fread(buffer, 1, sizeof buffer, out.get()))
            printed.append(buffer, qsizetype(n));
        const QByteArray verdict = printed.mid(printed.lastIndexOf("\n\n"));
        for (const QString &named : b.named)
            QVERIFY2(verdict.contains("  " + named.toUtf8()), printed.constData());
        QVERIFY2(verdict.contains(QByteArray("Exit status ") + QByteArray::number(b.status)), printed.constData());
        // Each measured row's result, in the table's words.
        for (const Row &row : b.rows) {
            if (!row.result)
                continue;
            const qsizetype at = printed.indexOf(QByteArray(row.what) + ' ');
            QVERIFY2(at >= 0, printed.constData());
            QVERIFY2(printed.mid(at, printed.indexOf('\n', at) - at).endsWith(QByteArray("  ") + row.result),
                     printed.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestBenchVerdict)
#include "test_benchverdict.moc"
