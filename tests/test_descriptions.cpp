#include "text/descriptions.h"

#include <QtTest>

using tav::Lang;
using namespace tav::text;

Q_DECLARE_METATYPE(tav::Lang)

namespace {

enum { Purpose, Learning, Aptitude, Teamwork, EthicalMeaning, Relationship };

const QString kMalayEthicalPopup = QStringLiteral(
    "Mereka yang mendapat skor tinggi biasanya mempunyai prinsip dan integriti yang tinggi.  "
    "Mereka bercakap benar sebagai tret swadiri dan percaya orang lain juga meluahkan "
    "kebenaran.  Mereka mempunyai penerimaan moral tinggi yang berunsurkan kejujuran "
    "penerimaan dan penyelenggaraan sesuatu tugas dianggap sebagai penyempurnaan moral.  "
    "Individu seperti ini menghormati keadilan, hak serta kesamarataan rakan sekerjanya.  "
    "Standard moral yang tinggi meletakkan mereka untuk tidak meluahkan kandungan dokumen "
    "sulit yang sangat dirahsiakan oleh organisasinya.");

bool isPlainAscii(const QString &s)
{
    for (QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// Sentence ends followed by a blank; "21st. century" is not one, so only
// callers whose text has no such abbreviation rely on this.
int sentenceCount(const QString &s)
{
    return int(s.trimmed().count(QLatin1String(". "))) + 1;
}

// Whether b is a with exactly one character left out.
bool isOneLetterShorter(const QString &a, const QString &b)
{
    if (a.size() != b.size() + 1)
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (QString(a).remove(i, 1) == b)
            return a.at(i).isLetter();
    }
    return false;
}

} // namespace

class TestDescriptions : public QObject
{
    Q_OBJECT

private slots:
    void popupTitles_data();
    void popupTitles();
    void popupTexts_data();
    void popupTexts();
    void malayEthicalPopupIsTheKnownText();
    void rankingForms_data();
    void rankingForms();
    void learningAndAptitudeSpacingFollowEntryAndFrame();
    void rankingParagraphsOutsideTheSpecialFramesIgnoreEntry();
    void relationshipPopupMissesOneLetter();
    void malayPurposeSpacing();
    void malayEthicalParagraphIsItsOwnText();
    void headings_data();
    void headings();
    void environmentTitles_data();
    void environmentTitles();
    void environmentDescriptions_data();
    void environmentDescriptions();
    void policyGovernanceKeepsBlanksAroundTheBreak();
    void outOfRangeGivesEmptyText();
};

void TestDescriptions::popupTitles_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<QString>("title");

    const char *english[] = {"Purpose", "LEARNING", "APTITUDE", "TEAMWORK", "ETHICAL MEANING",
                             "RELATIONSHIP"};
    const char *malay[] = {"TUJUAN (Purpose)", "PEMBELAJARAN (Learning)", "APTITUD (Aptitude)",
                           "KERJA BERPASUKAN (Teamwork)", "MAKNA ETIKA (Ethical Meaning)",
                           "HUBUNGAN (Relationship)"};
    for (int d = 0; d < 6; ++d) {
        QTest::addRow("en %d", d) << d << Lang::English << QString::fromLatin1(english[d]);
        QTest::addRow("bm %d", d) << d << Lang::Malay << QString::fromLatin1(malay[d]);
    }
}

void TestDescriptions::popupTitles()
{
    QFETCH(int, domain);
    QFETCH(Lang, lang);
    QFETCH(QString, title);
    QCOMPARE(domainPopupTitle(domain, lang), title);
}

void TestDescriptions::popupTexts_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("sentences"); // 0: not fixed
    QTest::addColumn<bool>("twoBlanks");

    QTest::newRow("en purpose") << int(Purpose) << Lang::English
                                << "High scores indicate adapt qualities of leadership with" << 277 << 3 << true;
    QTest::newRow("en learning") << int(Learning) << Lang::English
                                 << "High scores indicate willingness to acquire knowledge by" << 312 << 3 << true;
    QTest::newRow("en aptitude") << int(Aptitude) << Lang::English
                                 << "High scorers are task oriented towards goal achievement.  " << 346 << 3 << true;
    QTest::newRow("en teamwork") << int(Teamwork) << Lang::English
                                 << "High scorers have a high sense of affiliation," << 321 << 3 << true;
    QTest::newRow("en ethical") << int(EthicalMeaning) << Lang::English
                                << "High scorers have high integrity and principles.  Being" << 499 << 5 << true;
    QTest::newRow("en relationship") << int(Relationship) << Lang::English
                                     << "High scorers are respectful of other people and" << 365 << 3 << true;
    QTest::newRow("bm purpose") << int(Purpose) << Lang::Malay
                                << "Skor tinggi menunjukkan kualiti kepemimpinan yang penuh semangat" << 318 << 3
                                << false;
    QTest::newRow("bm learning") << int(Learning) << Lang::Malay
                                 << "Skor tinggi menunjukkan bersedia untuk memperolehi ilmu pengetahuan.  " << 346
                                 << 0 << true;
    QTest::newRow("bm aptitude") << int(Aptitude) << Lang::Malay
                                 << "Skor tinggi menggambarkan usaha berorientasi tugas kerja ke" << 390 << 0 << true;
    QTest::newRow("bm teamwork") << int(Teamwork) << Lang::Malay
                                 << "Skor tinggi menunjukkan kepekaan ke arah setiakawan, kesetiaan," << 425 << 0
                                 << true;
    QTest::newRow("bm ethical") << int(EthicalMeaning) << Lang::Malay
                                << "Mereka yang mendapat skor tinggi biasanya mempunyai prinsip" << 552 << 5 << true;
    QTest::newRow("bm relationship") << int(Relationship) << Lang::Malay
                                     << "Skor tinggi menunjukkan individu yang menghormati orang lain" << 467 << 0
                                     << true;
}

void TestDescriptions::popupTexts()
{
    QFETCH(int, domain);
    QFETCH(Lang, lang);
    QFETCH(QString, opening);
    QFETCH(int, length);
    QFETCH(int, sentences);
    QFETCH(bool, twoBlanks);

    const QString text = domainPopupText(domain, lang);
    QCOMPARE(text.size(), length);
    QVERIFY(text.startsWith(opening));
    QVERIFY(text.endsWith(QLatin1Char('.')));
    QCOMPARE(text.trimmed(), text);
    QVERIFY(isPlainAscii(text));
    QVERIFY(!text.contains(QLatin1String("   ")));
    if (twoBlanks) {
        // Every sentence end inside the text is followed by exactly two blanks.
        QCOMPARE(text.count(QLatin1String(". ")), text.count(QLatin1String(".  ")));
        QVERIFY(text.count(QLatin1String(".  ")) >= 2);
    } else {
        QVERIFY(!text.contains(QLatin1String("  ")));
    }
    if (sentences > 0)
        QCOMPARE(sentenceCount(text), sentences);
}

void TestDescriptions::malayEthicalPopupIsTheKnownText()
{
    QCOMPARE(kMalayEthicalPopup.size(), 552);
    QCOMPARE(domainPopupText(EthicalMeaning, Lang::Malay), kMalayEthicalPopup);
}

void TestDescriptions::rankingForms_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("opening");

    const QString ethicalEn = QStringLiteral("High scorers have high integrity and principles. Being");
    const QString aptitude = QStringLiteral("High scorers are task oriented towards goal achievement.");
    const QString learning = QStringLiteral("High scores indicate willingness to acquire knowledge by");

    QTest::newRow("PLA learning 2") << int(Learning) << Lang::English << 0 << 2 << 312 << learning;
    QTest::newRow("PLR learning 2") << int(Learning) << Lang::English << 3 << 2 << 312 << learning;
    QTest::newRow("PAL learning 3") << int(Learning) << Lang::English << 4 << 3 << 311 << learning;
    QTest::newRow("LPA learning 1") << int(Learning) << Lang::English << 20 << 1 << 311 << learning;
    QTest::newRow("TLR learning 2") << int(Learning) << Lang::English << 67 << 2 << 311 << learning;
    QTest::newRow("PAL aptitude 2") << int(Aptitude) << Lang::English << 4 << 2 << 345 << aptitude + " They";
    QTest::newRow("PAT aptitude 2") << int(Aptitude) << Lang::English << 5 << 2 << 346 << aptitude + "  They";
    QTest::newRow("PLA aptitude 3") << int(Aptitude) << Lang::English << 0 << 3 << 346 << aptitude + "  They";
    QTest::newRow("TAP aptitude 2") << int(Aptitude) << Lang::English << 72 << 2 << 346 << aptitude + "  They";
    QTest::newRow("PLE ethical 3") << int(EthicalMeaning) << Lang::English << 2 << 3 << 498 << ethicalEn;
    QTest::newRow("TEP ethical 2") << int(EthicalMeaning) << Lang::English << 68 << 2 << 498 << ethicalEn;
    QTest::newRow("EPL ethical 1") << int(EthicalMeaning) << Lang::English << 80 << 1 << 498 << ethicalEn;
    QTest::newRow("RET relationship 1") << int(Relationship) << Lang::English << 119 << 1 << 366
                                        << "High scorers are respectful of other people and";
    QTest::newRow("TRP relationship 2") << int(Relationship) << Lang::English << 76 << 2 << 366
                                        << "High scorers are respectful of other people and";
    QTest::newRow("purpose") << int(Purpose) << Lang::English << 0 << 1 << 277
                             << "High scores indicate adapt qualities of leadership with";
    QTest::newRow("teamwork") << int(Teamwork) << Lang::English << 119 << 3 << 321
                              << "High scorers have a high sense of affiliation,";
    QTest::newRow("bm purpose") << int(Purpose) << Lang::Malay << 0 << 1 << 320
                                << "Skor tinggi menunjukkan kualiti kepemimpinan yang penuh semangat";
    QTest::newRow("bm learning") << int(Learning) << Lang::Malay << 0 << 2 << 346
                                 << "Skor tinggi menunjukkan bersedia untuk memperolehi ilmu pengetahuan.  ";
    QTest::newRow("bm aptitude") << int(Aptitude) << Lang::Malay << 4 << 2 << 390
                                 << "Skor tinggi menggambarkan usaha berorientasi tugas kerja ke";
    QTest::newRow("bm teamwork") << int(Teamwork) << Lang::Malay << 60 << 1 << 425
                                 << "Skor tinggi menunjukkan kepekaan ke arah setiakawan, kesetiaan,";
    QTest::newRow("bm ethical") << int(EthicalMeaning) << Lang::Malay << 119 << 2 << 399
                                << "Skor tinggi menunjukkan pendirian integriti berprinsip.  ";
    QTest::newRow("bm relationship") << int(Relationship) << Lang::Malay << 119 << 1 << 467
                                     << "Skor tinggi menunjukkan individu yang menghormati orang lain";
}

void TestDescriptions::rankingForms()
{
    QFETCH(int, domain);
    QFETCH(Lang, lang);
    QFETCH(int, entry);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QString, opening);

    const QString paragraph = rankingParagraph(domain, lang, entry, position);
    QCOMPARE(paragraph.size(), length);
    QVERIFY(paragraph.startsWith(opening));
    QVERIFY(paragraph.endsWith(QLatin1Char('.')));
    QCOMPARE(paragraph.trimmed(), paragraph);
    QVERIFY(isPlainAscii(paragraph));

    // Apart from the Relationship spelling and the Malay Ethical meaning
    // text, every paragraph is the pop-up's words with other spacing.
    const QString popup = domainPopupText(domain, lang);
    if (domain != Relationship && !(domain == EthicalMeaning && lang == Lang::Malay))
        QCOMPARE(paragraph.simplified(), popup.simplified());
}

void TestDescriptions::learningAndAptitudeSpacingFollowEntryAndFrame()
{
    const QString learningPopup = domainPopupText(Learning, Lang::English);
    const QString aptitudePopup = domainPopupText(Aptitude, Lang::English);
    for (int entry = 0; entry < 120; ++entry) {
        for (int position = 1; position <= 3; ++position) {
            const QString learning = rankingParagraph(Learning, Lang::English, entry, position);
            const QString aptitude = rankingParagraph(Aptitude, Lang::English, entry, position);
            const bool wideLearning = entry <= 3 && position == 2;
            const bool narrowAptitude = entry == 4 && position == 2;
            QCOMPARE(learning.size(), wideLearning ? 312 : 311);
            QCOMPARE(learning == learningPopup, wideLearning);
            QCOMPARE(aptitude.size(), narrowAptitude ? 345 : 346);
            QCOMPARE(aptitude == aptitudePopup, !narrowAptitude);
        }
    }

    // The narrow forms close up only the gap after the first sentence.
    const QString narrowLearning = rankingParagraph(Learning, Lang::English, 20, 1);
    const int firstEnd = int(learningPopup.indexOf(QLatin1String(".  ")));
    QVERIFY(firstEnd > 0);
    QCOMPARE(narrowLearning, QString(learningPopup).remove(firstEnd + 1, 1));
    QCOMPARE(narrowLearning.count(QLatin1String(".  ")), learningPopup.count(QLatin1String(".  ")) - 1);
    QVERIFY(rankingParagraph(Aptitude, Lang::English, 4, 2)
                .startsWith(QLatin1String("High scorers are task oriented towards goal achievement. They")));
}

void TestDescriptions::rankingParagraphsOutsideTheSpecialFramesIgnoreEntry()
{
    for (int domain : {Purpose, Teamwork, EthicalMeaning, Relationship}) {
        for (Lang lang : {Lang::English, Lang::Malay}) {
            const QString first = rankingParagraph(domain, lang, 0, 1);
            for (int entry = 0; entry < 120; ++entry) {
                for (int position = 1; position <= 3; ++position)
                    QCOMPARE(rankingParagraph(domain, lang, entry, position), first);
            }
        }
    }
    // Ethical meaning in English is never the pop-up's 499-character form.
    QCOMPARE(rankingParagraph(EthicalMeaning, Lang::English, 68, 2).size(), 498);
    QCOMPARE(domainPopupText(EthicalMeaning, Lang::English).size(), 499);
}

void TestDescriptions::relationshipPopupMissesOneLetter()
{
    const QString paragraph = rankingParagraph(Relationship, Lang::English, 119, 1);
    const QString popup = domainPopupText(Relationship, Lang::English);
    QCOMPARE(paragraph.size(), 366);
    QCOMPARE(popup.size(), 365);
    QVERIFY(isOneLetterShorter(paragraph, popup));
    // Malay keeps one text for both windows.
    QCOMPARE(rankingParagraph(Relationship, Lang::Malay, 0, 1), domainPopupText(Relationship, Lang::Malay));
}

void TestDescriptions::malayPurposeSpacing()
{
    const QString popup = domainPopupText(Purpose, Lang::Malay);
    const QString paragraph = rankingParagraph(Purpose, Lang::Malay, 0, 1);
    QVERIFY(!popup.contains(QLatin1String("  ")));
    QCOMPARE(popup.count(QLatin1String(". ")), 2);
    QCOMPARE(paragraph.count(QLatin1String(".  ")), 2);
    QCOMPARE(paragraph.count(QLatin1String(". ")), 2);
    QCOMPARE(QString(paragraph).replace(QLatin1String(".  "), QLatin1String(". ")), popup);
}

void TestDescriptions::malayEthicalParagraphIsItsOwnText()
{
    const QString paragraph = rankingParagraph(EthicalMeaning, Lang::Malay, 68, 2);
    QCOMPARE(paragraph.size(), 399);
    QCOMPARE(sentenceCount(paragraph), 4);
    QCOMPARE(paragraph.count(QLatin1String(". ")), paragraph.count(QLatin1String(".  ")));
    QVERIFY(paragraph != kMalayEthicalPopup);
    QCOMPARE(domainPopupText(EthicalMeaning, Lang::Malay), kMalayEthicalPopup);
}

void TestDescriptions::headings_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("heading");

    QTest::newRow("PLA 1") << int(Purpose) << Lang::English << 1 << " 1. PURPOSE";
    QTest::newRow("PLA 2") << int(Learning) << Lang::English << 2 << " 2. LEARNING";
    QTest::newRow("PLA 3") << int(Aptitude) << Lang::English << 3 << " 3. APTITUDE";
    QTest::newRow("TEP 2") << int(EthicalMeaning) << Lang::English << 2 << " 2. ETHICAL MEANING";
    QTest::newRow("RET 1") << int(Relationship) << Lang::English << 1 << " 1. RELATIONSHIP";
    QTest::newRow("RET 3") << int(Teamwork) << Lang::English << 3 << " 3. TEAMWORK";
    QTest::newRow("bm TPA 1") << int(Purpose) << Lang::Malay << 1 << " 1. TUJUAN (PURPOSE)";
    QTest::newRow("bm TPA 2") << int(Learning) << Lang::Malay << 2 << " 2. PEMBELAJARAN (LEARNING)";
    QTest::newRow("bm KAT 2") << int(Aptitude) << Lang::Malay << 2 << " 2. APTITUD (APTITUDE)";
    QTest::newRow("bm KMT 2") << int(EthicalMeaning) << Lang::Malay << 2 << " 2. MAKNA ETIKA (ETHICAL MEANING)";
    QTest::newRow("bm HMK 1") << int(Relationship) << Lang::Malay << 1 << " 1. HUBUNGAN (RELATIONSHIP)";
    QTest::newRow("bm HMK 3") << int(Teamwork) << Lang::Malay << 3 << " 3. KERJA BERPASUKAN (TEAMWORK)";
}

void TestDescriptions::headings()
{
    QFETCH(int, domain);
    QFETCH(Lang, lang);
    QFETCH(int, position);
    QFETCH(QString, heading);
    QCOMPARE(rankingHeading(domain, lang, position), heading);
}

void TestDescriptions::environmentTitles_data()
{
    QTest::addColumn<int>("environment");
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<QString>("title");

    QTest::newRow("en 0") << 0 << Lang::English << "TASK OBJECTIVE ENVIRONMENT";
    QTest::newRow("en 1") << 1 << Lang::English << "WORK RELATIONSHIP ENVIRONMENT";
    QTest::newRow("en 2") << 2 << Lang::English << "POLICY GOVERNANCE ENVIRONMENT";
    QTest::newRow("en 3") << 3 << Lang::English << "SOCIAL FUNCTION ENVIRONMENT";
    QTest::newRow("bm 0") << 0 << Lang::Malay << "PERSEKITARAN TUGAS BEKERJA  ";
    QTest::newRow("bm 1") << 1 << Lang::Malay << "PERSEKITARAN ALAM PEKERJAAN";
    QTest::newRow("bm 2") << 2 << Lang::Malay << "ORIENTASI DASAR GOVENANS";
    QTest::newRow("bm 3") << 3 << Lang::Malay << "PERSEKITARAN KEFUNGSIAN SOSIAL";
}

void TestDescriptions::environmentTitles()
{
    QFETCH(int, environment);
    QFETCH(Lang, lang);
    QFETCH(QString, title);
    QCOMPARE(environmentTitle(environment, lang), title);
}

void TestDescriptions::environmentDescriptions_data()
{
    QTest::addColumn<int>("environment");
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("paragraphLength");
    QTest::addColumn<bool>("endsInBlanks");
    QTest::addColumn<QString>("characterisation"); // whole text, or its opening
    QTest::addColumn<int>("characterisationLength");

    const QString who = QStringLiteral(" Individuals depicting high congruent support in this quadrant are ");
    QTest::newRow("en 0") << 0 << Lang::English << "The work setting is a constant balance" << 661 << false
                          << who.mid(1) + "task accomplishment focused" << 187;
    QTest::newRow("en 1") << 1 << Lang::English << "A sense of esprit de corps" << 579 << true
                          << who + "sensitively compassionate" << 200;
    QTest::newRow("en 2") << 2 << Lang::English << "The 21st. century demands adept policy decision" << 344 << true
                          << who + "visionary and yet meet the principled requirements as envisaged." << 131;
    QTest::newRow("en 3") << 3 << Lang::English << "The quality of life among workers" << 539 << true
                          << who + "sensitively inclined and yet meet the principled requirements as envisaged."
                          << 142;
    QTest::newRow("bm 0") << 0 << Lang::Malay << "" << 697 << false << "Individu" << 248;
    QTest::newRow("bm 1") << 1 << Lang::Malay << "" << 640 << true << " Individu" << 248;
    QTest::newRow("bm 2") << 2 << Lang::Malay << "" << 315 << true << " Individu" << 197;
    QTest::newRow("bm 3") << 3 << Lang::Malay << "" << 503 << true
                          << " Individu dalam kuadran ini merupakan seorang yang penuh kepekaan di samping berupaya "
                             "menepati dengan kehendak prinsip seperti yang dijangkakan."
                          << 144;
}

void TestDescriptions::environmentDescriptions()
{
    QFETCH(int, environment);
    QFETCH(Lang, lang);
    QFETCH(QString, opening);
    QFETCH(int, paragraphLength);
    QFETCH(bool, endsInBlanks);
    QFETCH(QString, characterisation);
    QFETCH(int, characterisationLength);

    const QString description = environmentDescription(environment, lang);
    const QStringList parts = description.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(parts.size(), 2);
    QVERIFY(!description.contains(QLatin1String("\r\n\r\n\r\n")));
    const QString &paragraph = parts.at(0);
    const QString &sentence = parts.at(1);

    QCOMPARE(paragraph.size(), paragraphLength);
    QVERIFY(paragraph.startsWith(opening));
    QVERIFY(!paragraph.startsWith(QLatin1Char(' ')));
    QVERIFY(isPlainAscii(paragraph));
    QVERIFY(!paragraph.contains(QLatin1String("   ")));
    if (endsInBlanks)
        QVERIFY(paragraph.endsWith(QLatin1String(".  ")));
    else
        QVERIFY(paragraph.endsWith(QLatin1Char('.')));

    QCOMPARE(sentence.size(), characterisationLength);
    QVERIFY(sentence.startsWith(characterisation));
    QVERIFY(sentence.endsWith(QLatin1Char('.')));
    QVERIFY(isPlainAscii(sentence));
    QCOMPARE(sentenceCount(sentence), 1);
}

void TestDescriptions::policyGovernanceKeepsBlanksAroundTheBreak()
{
    const QString description = environmentDescription(2, Lang::English);
    QVERIFY(description.contains(QLatin1String(".  \r\n\r\n Individuals depicting")));
    QVERIFY(description.endsWith(QLatin1String("as envisaged.")));
}

void TestDescriptions::outOfRangeGivesEmptyText()
{
    for (int domain : {-1, 6}) {
        QVERIFY(domainPopupTitle(domain, Lang::English).isEmpty());
        QVERIFY(domainPopupText(domain, Lang::Malay).isEmpty());
        QVERIFY(rankingParagraph(domain, Lang::English, 0, 1).isEmpty());
        QVERIFY(rankingHeading(domain, Lang::Malay, 1).isEmpty());
    }
    for (int environment : {-1, 4}) {
        QVERIFY(environmentTitle(environment, Lang::English).isEmpty());
        QVERIFY(environmentDescription(environment, Lang::Malay).isEmpty());
    }
}

QTEST_APPLESS_MAIN(TestDescriptions)
#include "test_descriptions.moc"
