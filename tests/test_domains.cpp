// Domains, sub-scales and the statement tables.
#include "questionnaire/domains.h"
#include "questionnaire/order.h"

#include <QSet>
#include <QTest>

using namespace tav;

// Runs as a plain data-driven QtTest object; every case calls the statement and sub-scale lookups
// directly and needs no window or event loop.
class TestDomains : public QObject {
    Q_OBJECT
private slots:
    void statementDomainAndPair_data();
    void statementDomainAndPair();
    void displayPlacesNameEveryPairOnce();
    void displayPlaceNames_data();
    void displayPlaceNames();
    void namesAndInitials();
    void statementTexts_data();
    void statementTexts();
    void everyStatementHasOneLeadingBlank();
};

// Rows give a statement number with the domain and pair it must map to, following pair = (n - 1)
// mod 36 and domain = pair / 6; for 56 that is 55 mod 36 = 19 and 19 / 6 = 3.
void TestDomains::statementDomainAndPair_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("domain");
    QTest::addColumn<int>("pair");
    QTest::newRow("1 Purpose") << 1 << 0 << 0;
    QTest::newRow("6 Purpose") << 6 << 0 << 5;
    QTest::newRow("7 Learning") << 7 << 1 << 6;
    QTest::newRow("36 Relationship") << 36 << 5 << 35;
    // The second half starts over: 37 lands on pair 0 and domain 0, the same as statement 1, so
    // each pair holds statements n and n + 36.
    QTest::newRow("37 Purpose again") << 37 << 0 << 0;
    QTest::newRow("43 Learning") << 43 << 1 << 6;
    QTest::newRow("56 Teamwork") << 56 << 3 << 19;
    QTest::newRow("72 Relationship") << 72 << 5 << 35;
    // Numbers outside 1 to 72, including zero and negatives, must give -1 for both domain and
    // pair.
    QTest::newRow("0 none") << 0 << -1 << -1;
    QTest::newRow("73 none") << 73 << -1 << -1;
    QTest::newRow("-1 none") << -1 << -1 << -1;
}

// Checks both lookups on each row, so a row fails if either the domain or the pair is off.
void TestDomains::statementDomainAndPair()
{
    QFETCH(int, n);
    QFETCH(int, domain);
    QFETCH(int, pair);
    QCOMPARE(domainOf(n), domain);
    QCOMPARE(pairOf(n), pair);
}

// The 36 display places and the 36 pairs must map one to one, with each lookup undoing the other.
void TestDomains::displayPlacesNameEveryPairOnce()
{
    QSet<int> pairs;
    // Each place k is turned into a pair and back; getting k again shows the two lookups are
    // inverses at every place.
    for (int k = 0; k < 36; ++k) {
        const int i = pairAtDisplayPlace(k);
        QCOMPARE(displayPlaceOfPair(i), k);
        pairs.insert(i);
    }
    // Thirty-six distinct pairs from 36 places means no pair is shown twice and none is left out.
    QCOMPARE(pairs.size(), 36);
    // Each domain's block starts where the grid's columns put it.
    const int starts[6] = {0, 12, 24, 6, 18, 30};
    // Pair 6d is the first pair of domain d, so this checks where each block of six begins; domain
    // 3 starts at place 6, for example.
    for (int d = 0; d < 6; ++d)
        QCOMPARE(displayPlaceOfPair(6 * d), starts[d]);
}

// Rows pair a display place with its sub-scale name in each language; the names follow the place,
// not the pair number.
void TestDomains::displayPlaceNames_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("malay");
    QTest::newRow("0") << 0 << "Independence" << "Kebebasan";
    QTest::newRow("6") << 6 << "Compassionate" << "Ihsan";
    QTest::newRow("12") << 12 << "Inquisitiveness" << "Ingin Mengetahui";
    // The Status sub-scale has the same name in English and Malay, so both columns hold the same
    // text.
    QTest::newRow("31 status") << 31 << "Status" << "Status";
    QTest::newRow("35") << 35 << "Empathy" << "Empati";
    QTest::newRow("9") << 9 << "Work Alone" << "Kerja Berseorangan";
}

// Looks up each place in both languages and compares with its row.
void TestDomains::displayPlaceNames()
{
    QFETCH(int, place);
    QFETCH(QString, english);
    QFETCH(QString, malay);
    QCOMPARE(subscaleNameAtPlace(place, Lang::English), english);
    QCOMPARE(subscaleNameAtPlace(place, Lang::Malay), malay);
}

// Initials are checked letter by letter against these strings by domain index, so domain 4 must
// give E in English and M in Malay.
void TestDomains::namesAndInitials()
{
    const char *en = "PLATER";
    const char *my = "TPAKMH";
    for (int d = 0; d < 6; ++d) {
        QCOMPARE(domainInitial(d, Lang::English), QChar::fromLatin1(en[d]));
        QCOMPARE(domainInitial(d, Lang::Malay), QChar::fromLatin1(my[d]));
        // A name field is the heading with exactly one blank after it, in either language.
        QCOMPARE(domainNameField(d, Lang::English), domainHeading(d, Lang::English) + ' ');
        QCOMPARE(domainNameField(d, Lang::Malay), domainHeading(d, Lang::Malay) + ' ');
    }
    // Spot checks pin two full fields, so a heading change that keeps the blank rule still has to
    // match these texts.
    QCOMPARE(domainNameField(3, Lang::Malay), QStringLiteral("KERJA BERPASUKAN "));
    QCOMPARE(domainNameField(4, Lang::English), QStringLiteral("ETHICAL MEANING "));
}

// Rows give a statement number with its exact English and Malay texts, each starting with one
// blank.
void TestDomains::statementTexts_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("malay");
    // The first group keeps the statements as they stand; the rows after the existing comment hold
    // the reworded ones.
    QTest::newRow("1") << 1 << " I control my own destiny" << " Saya mengawal haluan masa hadapan saya";
    QTest::newRow("7") << 7 << " I have a sense of readiness for inquiry"
                       << " Saya mempunyai kepakaran ke atas kesediaan membuat siasatan";
    QTest::newRow("13") << 13 << " I work towards achieving my task goals"
                        << " Saya kerja ke arah mencapai matlamat saya";
    QTest::newRow("19") << 19 << " I care for my co-workers"
                        << " Saya ambil berat ke atas rakan sekerja saya";
    QTest::newRow("20") << 20 << " I like to control other people" << " Saya suka mengawal orang lain";
    QTest::newRow("22") << 22
                        << " I like doing things by myself without much contact with other people"
                        << " Saya lakukan sesuatu secara sendiri tanpa kontak dengan orang lain";
    QTest::newRow("25") << 25 << " I stand for my beliefs"
                        << " Saya tetap dengan pendirian kepercayaan saya";
    // The English text of 29 ends with a blank; everyStatementHasOneLeadingBlank allows this case
    // and no other in English.
    QTest::newRow("29") << 29
                        << " I believe in strict non disclosure of confidential work procedures "
                        << " Saya menjaga secara tegas prosedur kerja yang sulit tidak diluahkan";
    QTest::newRow("31") << 31 << " I care and trust other people"
                        << " Saya ambil peduli dan berperasaan jujur terhadap orang lain";
    QTest::newRow("37") << 37 << " I determine my own direction in life"
                        << " Saya menentukan haluan hidup saya";
    // The Malay text of 45 ends with a blank, the one Malay case allowed to do so.
    QTest::newRow("45") << 45 << " I can do work that require talent as well as imagination"
                        << " Saya boleh buat kerja yang memerlukan bakat serta imajinasi ";
    QTest::newRow("56") << 56 << " I control people to only follow my ways and ideas"
                        << " Saya mempengaruhi orang lain mengikuti idea dan cara saya sahaja";
    QTest::newRow("58") << 58 << " I work alone and have minimum contact with others"
                        << " Saya bekerja berseorangan dan kontak yang minima dengan orang lain";

    // Reworded so that each asks one thing of its own sub-scale only, in the
    // same sense as its pair, in plain words in both languages.
    QTest::newRow("reworded 2") << 2 << " I like to organise people to get a job done"
                                << " Saya suka menyelaraskan kerja orang lain untuk menyiapkan sesuatu tugas";
    QTest::newRow("reworded 4") << 4 << " I know clearly what is expected of me in my tasks"
                                << " Saya tahu dengan jelas apa yang diharapkan daripada saya dalam tugas saya";
    QTest::newRow("reworded 5") << 5 << " I like to be the one who makes the final decision"
                                << " Saya suka menjadi orang yang membuat keputusan akhir";
    QTest::newRow("reworded 6") << 6 << " I like to coach others so they can do their work well"
                                << " Saya suka memberi tunjuk ajar kepada orang lain supaya mereka dapat bekerja "
                                   "dengan baik";
    QTest::newRow("reworded 8") << 8 << " I like to keep up with the latest ideas and methods"
                                << " Saya suka mengikuti perkembangan idea dan kaedah terkini";
    QTest::newRow("reworded 9") << 9 << " I enjoy work that lets me be creative and imaginative"
                                << " Saya suka kerja yang membolehkan saya menjadi kreatif dan berimaginasi";
    QTest::newRow("reworded 10") << 10 << " I like to investigate a topic thoroughly to find answers"
                                 << " Saya suka menyiasat sesuatu topik dengan teliti untuk mencari jawapan";
    QTest::newRow("reworded 14") << 14 << " I keep a good balance between work and personal life"
                                 << " Saya menjaga keseimbangan antara kerja dengan kehidupan peribadi";
    QTest::newRow("reworded 27") << 27 << " I can be trusted to keep my promises"
                                 << " Saya seorang yang boleh dipegang janjinya";
    QTest::newRow("reworded 33") << 33 << " I value the friendships I make with others"
                                 << " Saya menghargai persahabatan yang saya jalin dengan orang lain";
    QTest::newRow("reworded 39") << 39 << " I am willing to do any task I am given"
                                 << " Saya sanggup melakukan apa-apa tugas yang diberikan kepada saya";
    QTest::newRow("reworded 44") << 44 << " I like to be the first to try new ways of working"
                                 << " Saya suka menjadi orang pertama yang mencuba cara kerja yang baharu";
    QTest::newRow("reworded 49") << 49 << " I am driven to reach the targets I set for myself"
                                 << " Saya berusaha gigih untuk mencapai sasaran yang saya tetapkan sendiri";
    QTest::newRow("reworded 50") << 50 << " I make time for my family as well as my work"
                                 << " Saya memperuntukkan masa untuk keluarga dan juga untuk kerja saya";
    QTest::newRow("reworded 54") << 54 << " I can change the way I work when the situation changes"
                                 << " Saya boleh mengubah cara saya bekerja apabila keadaan berubah";
    QTest::newRow("reworded 57") << 57 << " I support the decisions my team makes"
                                 << " Saya menyokong keputusan yang dibuat oleh pasukan saya";
    QTest::newRow("reworded 63") << 63 << " I can be relied upon to do what I say"
                                 << " Saya sentiasa mengotakan apa yang saya katakan";
    QTest::newRow("reworded 65") << 65 << " I keep confidential information about my work to myself"
                                 << " Saya merahsiakan maklumat sulit tentang kerja saya";
    QTest::newRow("reworded 66") << 66 << " I give everyone the same chance without playing favourites"
                                 << " Saya memberi peluang yang sama kepada semua orang tanpa pilih kasih";
    QTest::newRow("reworded 70") << 70 << " My ideas often shape what my group decides"
                                 << " Idea saya sering mempengaruhi keputusan kumpulan saya";
    QTest::newRow("reworded 72") << 72 << " I can put myself in other people's shoes"
                                 << " Saya dapat membayangkan diri saya berada di tempat orang lain";
}

// Compares each statement text exactly, blanks included.
void TestDomains::statementTexts()
{
    QFETCH(int, n);
    QFETCH(QString, english);
    QFETCH(QString, malay);
    QCOMPARE(statementText(n, Lang::English), english);
    QCOMPARE(statementText(n, Lang::Malay), malay);
}

// Scans all 72 statements in both languages for the blank rules and for repeats.
void TestDomains::everyStatementHasOneLeadingBlank()
{
    // One set serves both languages, so an English text equal to any Malay text also counts as a
    // repeat.
    QSet<QString> seen;
    for (Lang lang : {Lang::English, Lang::Malay}) {
        for (int n = 1; n <= 72; ++n) {
            const QString t = statementText(n, lang);
            // The text must be longer than two characters, start with a blank and have a non-blank
            // second character, which rejects an empty text, a lone blank and a double leading
            // blank.
            QVERIFY2(t.size() > 2 && t.at(0) == ' ' && t.at(1) != ' ', qPrintable(t));
            // Only English 29 and Malay 45 may end with a blank; any other text with one, or
            // either of these without one, fails.
            const bool trailing = (lang == Lang::English && n == 29) || (lang == Lang::Malay && n == 45);
            QCOMPARE(t.endsWith(' '), trailing);
            QVERIFY2(!seen.contains(t), qPrintable(t)); // no statement twice
            seen.insert(t);
        }
    }
}

// Starts no application object, since nothing here needs one.
QTEST_APPLESS_MAIN(TestDomains)
#include "test_domains.moc"
