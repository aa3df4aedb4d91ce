// The real message box with texts far longer than a screen: it stays on the
// screen, its OK button can be reached, and the text's beginning and end
// (where a failure's reason stands) can be read.
#include "modalmessagebox.h"
#include "ui/dialogs.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

using namespace tav;

namespace {

const QString kLead = QStringLiteral("Laporan tidak dapat disimpan ke: ");
const QString kReason = QStringLiteral("\n\nNama fail terlalu panjang.");

QString lines(int count)
{
    QStringList all;
    for (int i = 1; i <= count; ++i)
        all << QStringLiteral("line %1").arg(i);
    return all.join(QLatin1Char('\n'));
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void fitsTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("start"); // the box's text begins so
        QTest::addColumn<QString>("end");   // and ends so
        const QString path = QStringLiteral("/home/guru/TAVRIN_StudentReport4/PC/");
        const QString file = QStringLiteral("_PC050318907.bmp");
        QTest::newRow("name of 10,000 characters")
            << kLead + path + QString(10000, QLatin1Char('a')) + file + kReason << kLead + path << file + kReason;
        QTest::newRow("name of 10,000 wide characters")
            << kLead + path + QString(10000, QChar(0x6F22)) + file + kReason << kLead + path << file + kReason;
        QTest::newRow("5,000 lines") << lines(5000) + kReason << QStringLiteral("line 1\nline 2\n") << kReason;
        QTest::newRow("3,000 words") << kLead + QStringLiteral("word ").repeated(3000) + file + kReason << kLead
                                     << file + kReason;
        const QString shortText = QStringLiteral("Error in printing...");
        QTest::newRow("short text stays whole") << shortText << shortText << shortText;
    }
    void fitsTheScreen()
    {
        QFETCH(QString, text);
        QFETCH(QString, start);
        QFETCH(QString, end);

        QRect frame, okButton;
        bool textFits = false;
        QString shown;
        const bool seen = readModalMessageBox(
            [&] { ui::SystemDialogs().message(nullptr, text, QString(), ui::MsgIcon::Exclamation); },
            [&](QMessageBox &box) {
                frame = box.frameGeometry();
                QAbstractButton *ok = box.button(QMessageBox::Ok);
                okButton = QRect(ok->mapToGlobal(QPoint()), ok->size());
                // Every line of the text lies within the box.
                const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                textFits = label && box.rect().contains(QRect(label->mapTo(&box, QPoint()), label->size()))
                    && label->minimumSizeHint().width() <= label->width()
                    && label->heightForWidth(label->width()) <= label->height();
                shown = box.text().remove(QChar(0x200B)); // the invisible break points
            });

        QVERIFY(seen);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("box %1,%2 %3x%4")
                                                        .arg(frame.x()).arg(frame.y())
                                                        .arg(frame.width()).arg(frame.height())));
        QVERIFY(screen.contains(okButton));
        QVERIFY(textFits);
        QVERIFY2(shown.startsWith(start), qPrintable(shown.left(200)));
        QVERIFY2(shown.endsWith(end), qPrintable(shown.right(200)));
        QVERIFY(shown.size() <= text.size());
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
