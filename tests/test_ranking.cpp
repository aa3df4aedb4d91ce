// Domain ranking and the 3Ranking codes.
#include "questionnaire/domains.h"
#include "questionnaire/ranking.h"

#include <QSet>
#include <QTest>

using namespace tav;

using Six = std::array<int, 6>;
// Registers the six-int array with Qt's meta-type system, so that data rows can carry it through
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Six)

class TestRanking : public QObject {
    Q_OBJECT
private slots:
    void ranking_data();
    void ranking();
    void codes_data();
    void codes();
    void everyCodeFollowsTheIndexRule();
    void malayCodesAreMappedLetterByLetter();
    void unknownCodes();
    void codeFromRankedNames();
    void gridLabels();
};

void TestRanking::ranking_data()
{
    QTest::addColumn<Six>("totals");
    QTest::addColumn<Six>("order");
    QTest::newRow("all zero keeps domain order") << Six{} << Six{0, 1, 2, 3, 4, 5};
    // Totals compare as numbers: 12 outranks 9, so domain 1 comes before domain 0.
    QTest::newRow("12 above 9") << Six{9, 12, 0, 0, 0, 0} << Six{1, 0, 2, 3, 4, 5};
    // Equal totals keep domain order: the two 40s (domains 1 and 3) lead, then the three 30s
    // (domains 0, 2 and 5), then domain 4's 10.
    QTest::newRow("ties in domain order") << Six{30, 40, 30, 40, 10, 30} << Six{1, 3, 0, 2, 5, 4};
    QTest::newRow("strictly rising") << Six{1, 2, 3, 4, 5, 48} << Six{5, 4, 3, 2, 1, 0};
}

void TestRanking::ranking()
{
    QFETCH(Six, totals);
    QFETCH(Six, order);
    // rankDomains gives domain numbers from the highest total down to the lowest.
    QCOMPARE(rankDomains(totals), order);
}

void TestRanking::codes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("malay");
    QTest::addColumn<Six>("domains");
    QTest::newRow("0 PLA") << 0 << "PLA" << "TPA" << Six{Purpose, Learning, Aptitude};
    QTest::newRow("1 PLT") << 1 << "PLT" << "TPK" << Six{Purpose, Learning, Teamwork};
    QTest::newRow("57 ARL") << 57 << "ARL" << "AHP" << Six{Aptitude, Relationship, Learning};
    QTest::newRow("58 ART") << 58 << "ART" << "AHK" << Six{Aptitude, Relationship, Teamwork};
    QTest::newRow("68 TEP") << 68 << "TEP" << "KMT" << Six{Teamwork, EthicalMeaning, Purpose};
    QTest::newRow("72 TAP") << 72 << "TAP" << "KAT" << Six{Teamwork, Aptitude, Purpose};
    QTest::newRow("79 TRE") << 79 << "TRE" << "KHM" << Six{Teamwork, Relationship, EthicalMeaning};
    QTest::newRow("119 RET") << 119 << "RET" << "HMK" << Six{Relationship, EthicalMeaning, Teamwork};
}

void TestRanking::codes()
{
    QFETCH(int, index);
    QFETCH(QString, english);
    QFETCH(QString, malay);
    QFETCH(Six, domains);
    // Each row is checked both ways: the code from the index and the index from the code, in both
    // languages, and once more from the three domains. Only the first three entries of domains are
    // used.
    QCOMPARE(rankingCode(index, Lang::English), english);
    QCOMPARE(rankingCode(index, Lang::Malay), malay);
    QCOMPARE(rankingIndexOf(english, Lang::English), index);
    QCOMPARE(rankingIndexOf(malay, Lang::Malay), index);
    QCOMPARE(rankingIndexOfDomains(domains[0], domains[1], domains[2]), index);
}

void TestRanking::everyCodeFollowsTheIndexRule()
{
    QSet<QString> english, malay;
    for (int f = 0; f < 6; ++f)
        for (int s = 0; s < 6; ++s)
            for (int t = 0; t < 6; ++t) {
                // Only triples of three different domains are codes. That gives 6 × 5 × 4 = 120,
                // which the index range and the set sizes below both hold to.
                if (f == s || s == t || f == t)
                    continue;
                const int k = rankingIndexOfDomains(f, s, t);
                QVERIFY(k >= 0 && k < 120);
                QString code;
                QString mcode;
                for (int d : {f, s, t}) {
                    code += domainInitial(d, Lang::English);
                    mcode += domainInitial(d, Lang::Malay);
                }
                QCOMPARE(rankingCode(k, Lang::English), code);
                QCOMPARE(rankingCode(k, Lang::Malay), mcode);
                english.insert(code);
                malay.insert(mcode);
            }
    // A set drops duplicates, so 120 entries mean that no two triples share a code in either
    // language.
    QCOMPARE(english.size(), 120);
    QCOMPARE(malay.size(), 120);
    // Codes of one first domain fill one grid column of twenty.
    for (int k = 0; k < 120; ++k)
        QCOMPARE(rankingCode(k, Lang::English).at(0), domainInitial(k / 20, Lang::English));
}

void TestRanking::malayCodesAreMappedLetterByLetter()
{
    // P becomes T and stays T; T becomes K, not mapped again.
    QCOMPARE(rankingCode(rankingIndexOf("PTL", Lang::English), Lang::Malay), QStringLiteral("TKP"));
    // L becomes P without going on to T, and A stays A.
    QCOMPARE(rankingCode(rankingIndexOf("LPA", Lang::English), Lang::Malay), QStringLiteral("PTA"));
}

void TestRanking::unknownCodes()
{
    QCOMPARE(rankingIndexOf("PLA", Lang::Malay), -1);  // an English code read as Malay
    // Read as English, TPA names Teamwork, Purpose, Aptitude, which falls in Teamwork's block of
    // twenty (60 to 79).
    QCOMPARE(rankingIndexOf("TPA", Lang::English), 61); // both a Malay and an English code
    // Codes are matched case for case and must be three letters long.
    QCOMPARE(rankingIndexOf("pla", Lang::English), -1);
    QCOMPARE(rankingIndexOf("", Lang::English), -1);
    QCOMPARE(rankingIndexOf("PL", Lang::English), -1);
}

void TestRanking::codeFromRankedNames()
{
    QCOMPARE(formRankingCode("TEAMWORK ", "ETHICAL MEANING ", "PURPOSE "), QStringLiteral("TEP"));
    QCOMPARE(formRankingCode("KERJA BERPASUKAN ", "MAKNA ETIKA ", "TUJUAN "), QStringLiteral("KMT"));
    // The ranked names end in a blank. An empty name adds no letter, so two names give a
    // two-letter code.
    QCOMPARE(formRankingCode("", "LEARNING ", "APTITUDE "), QStringLiteral("LA"));
}

void TestRanking::gridLabels()
{
    QCOMPARE(gridLabelOfCode(0), 0);
    // Past code 0, each code's label is one more than the code (1 gives 2, 119 gives 120), because
    // label 1 is the instruction label.
    QCOMPARE(gridLabelOfCode(1), 2);
    QCOMPARE(gridLabelOfCode(119), 120);
    QCOMPARE(codeOfGridLabel(0), 0);
    QCOMPARE(codeOfGridLabel(1), 0); // the instruction label opens code 0
    QCOMPARE(codeOfGridLabel(2), 1);
    QCOMPARE(codeOfGridLabel(120), 119);
}

QTEST_APPLESS_MAIN(TestRanking)
#include "test_ranking.moc"
