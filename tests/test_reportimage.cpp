#include "fakes.h"
#include "reports/reportimage.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace tav::reports;

class TestReportImage : public QObject {
    Q_OBJECT

    ScratchRecordsRoot m_root;

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
    }

    void fileName_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("expected"); // relative to the root
        const QDateTime morning(QDate(2018, 3, 5), QTime(9, 7));
        const QDateTime afternoon(QDate(2018, 3, 5), QTime(14, 30));
        const QDateTime midnight(QDate(2018, 3, 5), QTime(0, 5));
        const QDateTime lastMinute(QDate(2019, 12, 31), QTime(23, 59));
        const int pc = int(ReportKind::Personality), wv = int(ReportKind::WorkValues);
        QTest::newRow("nine-digit stamp")
            << pc << "Student1" << morning << "TAVRIN_StudentReport4/PC/Student1_PC050318907.bmp";
        QTest::newRow("ten-digit stamp")
            << pc << "Student1" << afternoon << "TAVRIN_StudentReport4/PC/Student1_PC0503181430.bmp";
        QTest::newRow("hour zero") << wv << "Ali" << midnight << "TAVRIN_StudentReport4/WV/Ali_WV050318005.bmp";
        QTest::newRow("last minute of the year")
            << wv << "Ali" << lastMinute << "TAVRIN_StudentReport4/WV/Ali_WV3112192359.bmp";
        QTest::newRow("no user") << pc << "" << morning << "TAVRIN_StudentReport4/PC/_PC050318907.bmp";
        QTest::newRow("blanks and dots kept")
            << wv << "Siti Aminah bt. Ali" << morning
            << "TAVRIN_StudentReport4/WV/Siti Aminah bt. Ali_WV050318907.bmp";
        QTest::newRow("separators and reserved characters")
            << pc << "../a\\b:c*d?e\"f<g>h|i" << morning
            << "TAVRIN_StudentReport4/PC/.._a_b_c_d_e_f_g_h_i_PC050318907.bmp";
        QTest::newRow("control characters") << pc << "a\nb\tc" << morning
                                            << "TAVRIN_StudentReport4/PC/a_b_c_PC050318907.bmp";
    }
    void fileName()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QDateTime, when);
        QFETCH(QString, expected);
        QCOMPARE(reportImagePath(ReportKind(kind), name, when), m_root.filePath(expected));
    }

    void savedImageIsA24BitBitmapOfTheWindow()
    {
        QLabel window;
        window.setAutoFillBackground(true);
        window.setStyleSheet(QStringLiteral("background: rgb(0, 0, 255)"));
        window.resize(300, 200); // larger than the image: only the top-left part is written
        const QString path = m_root.filePath(QStringLiteral("new/folder/report.png"));
        QString reason;
        QVERIFY2(saveWindowImage(window, QSize(97, 69), path, &reason), qPrintable(reason));

        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("bmp")); // whatever the extension
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(97, 69));
        QCOMPARE(image.pixelColor(10, 10), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(96, 68), QColor(0, 0, 255));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(30);
        QCOMPARE(header.left(2), QByteArray("BM"));
        QCOMPARE(int(uchar(header[28])), 24); // bits per pixel
    }

    void failedSaveLeavesTheOldFileAndSaysWhy()
    {
        // A file stands where the folder should be: the folder cannot be made.
        const QString blocker = m_root.filePath(QStringLiteral("blocked"));
        QFile b(blocker);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.close();
        QLabel window;
        window.resize(50, 50);
        QString reason;
        QVERIFY(!saveWindowImage(window, QSize(50, 50), blocker + QStringLiteral("/r.bmp"), &reason));
        QVERIFY(!reason.isEmpty());

        // An existing file that cannot be replaced keeps its content.
        const QString folder = m_root.filePath(QStringLiteral("dirasfile"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/x.bmp")));
        QVERIFY(!saveWindowImage(window, QSize(50, 50), folder + QStringLiteral("/x.bmp"), &reason));
        QVERIFY(QFileInfo(folder + QStringLiteral("/x.bmp")).isDir());
    }
};

QTEST_MAIN(TestReportImage)
#include "test_reportimage.moc"
