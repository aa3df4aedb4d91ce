// The personality report's core: reading totals, band patterns, the one
// composite classification both languages share, and the report's texts.
#include "itemscore/personalityprofile.h"
#include "text/personalitytexts.h"

#include <QSet>
#include <QTest>

using namespace tav;

// Registers Composite with the meta-type system, so composite_data can hold it in a column and
// QFETCH can read it back.
Q_DECLARE_METATYPE(tav::Composite)

namespace {

// Bands from English letters, e.g. "HMLV".
PersonalityBands bandsOfPattern(const QString &letters)
{
    // A letter's index in "HMLV" is its band, 0 for high to 3 for very low, so "VHML" gives {3, 0,
    // 1, 2}; a letter outside the four gives -1.
    PersonalityBands bands{};
    for (int k = 0; k < 4; ++k)
        bands[k] = int(QStringLiteral("HMLV").indexOf(letters.at(k)));
    return bands;
}

QList<PersonalityBands> allPatterns()
{
    QList<PersonalityBands> all;
    // The 256 = 4 × 4 × 4 × 4 patterns come from splitting i into four two-bit fields, the top
    // pair for the first domain: i = 27, binary 00 01 10 11, gives {0, 1, 2, 3}.
    for (int i = 0; i < 256; ++i)
        all.append({i >> 6 & 3, i >> 4 & 3, i >> 2 & 3, i & 3});
    return all;
}

} // namespace

class TestPersonalityProfile : public QObject {
    Q_OBJECT
private slots:
    void countsPerKind();
    void diversityPatterns();
    void composite_data();
    void composite();
    void malayLettersNameTheSameBands();
    void reportScore_data();
    void reportScore();
    void authoredTexts_data();
    void authoredTexts();
    void printNamesKeepTheirTrailingBlanks();
};

void TestPersonalityProfile::countsPerKind()
{
    // An ordered map keyed by Composite, so the comparison with expected does not depend on the
    // order in which the kinds turn up.
    QMap<Composite, int> counts;
    for (const PersonalityBands &bands : allPatterns())
        ++counts[compositeFor(bands)];
    // Each two-band kind has 2^4 - 2 = 14 patterns, every mix of its two bands less the two
    // uniform ones. With 4 uniform and 34 diversity patterns, 256 - 4 - 70 - 34 = 148 fall to
    // Default, among them the 14 mixes of low and very low alone.
    const QMap<Composite, int> expected{
        {Composite::AllHigh, 1},          {Composite::AllModerate, 1},   {Composite::AllLow, 1},
        {Composite::AllVeryLow, 1},       {Composite::HighModerate, 14}, {Composite::HighLow, 14},
        {Composite::HighVeryLow, 14},     {Composite::ModerateLow, 14},  {Composite::ModerateVeryLow, 14},
        {Composite::Diversity, 34},       {Composite::Default, 148},
    };
    QCOMPARE(counts, expected);
}

void TestPersonalityProfile::diversityPatterns()
{
    // The 34 diversity patterns in English letters, then the same patterns in Malay letters in the
    // same order: H, M, L and V become T, S, R and A.
    const QStringList english = QStringLiteral(
        "HHLV HHVL HLHV HLVH HVHL HVLH LHHV LHML LHMV LLVH LMMV LMVM LVHH LVLH LVMM LVVH MHML MHMV MLMV MLVM "
        "MMLV MMVL MVLM MVML VHHL VHML VHMV VLHH VLLH VLMM VLVH VMLM VMML VVLH").split(QLatin1Char(' '));
    const QStringList malay = QStringLiteral(
        "TTRA TTAR TRTA TRAT TATR TART RTTA RTSR RTSA RRAT RSSA RSAS RATT RART RASS RAAT STSR STSA SRSA SRAS "
        "SSRA SSAR SARS SASR ATTR ATSR ATSA ARTT ARRT ARSS ARAT ASRS ASSR AART").split(QLatin1Char(' '));
    QSet<QString> foundEnglish, foundMalay;
    for (const PersonalityBands &bands : allPatterns()) {
        if (compositeFor(bands) == Composite::Diversity) {
            foundEnglish.insert(bandPattern(bands, Lang::English));
            foundMalay.insert(bandPattern(bands, Lang::Malay));
        }
    }
    // Compared as sets, so the order in which allPatterns meets the patterns does not matter.
    QCOMPARE(foundEnglish, QSet<QString>(english.begin(), english.end()));
    QCOMPARE(foundMalay, QSet<QString>(malay.begin(), malay.end()));
}

void TestPersonalityProfile::composite_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<Composite>("expected");
    QTest::newRow("HHHH") << "HHHH" << Composite::AllHigh;
    QTest::newRow("MMMM") << "MMMM" << Composite::AllModerate;
    QTest::newRow("LLLL") << "LLLL" << Composite::AllLow;
    QTest::newRow("VVVV") << "VVVV" << Composite::AllVeryLow;
    // One moderate among highs names the same kind whether it stands last or first.
    QTest::newRow("HHHM") << "HHHM" << Composite::HighModerate;
    QTest::newRow("MHHH") << "MHHH" << Composite::HighModerate;
    QTest::newRow("LHHH") << "LHHH" << Composite::HighLow;
    QTest::newRow("VHHH") << "VHHH" << Composite::HighVeryLow;
    QTest::newRow("MMML") << "MMML" << Composite::ModerateLow;
    QTest::newRow("VMMM (Malay ASSS)") << "VMMM" << Composite::ModerateVeryLow;
    // Low and very low have no kind of their own, so their mixes fall to Default.
    QTest::newRow("LLLV: low and very low only") << "LLLV" << Composite::Default;
    QTest::newRow("VVVL") << "VVVL" << Composite::Default;
    QTest::newRow("LVLV") << "LVLV" << Composite::Default;
    // With three bands, the arrangement decides: MHML is diversity, while HMML, with the same
    // letters, is Default, as is HMLV with all four bands.
    QTest::newRow("MHML") << "MHML" << Composite::Diversity;
    QTest::newRow("LHMV") << "LHMV" << Composite::Diversity;
    QTest::newRow("LVVH, condition 14") << "LVVH" << Composite::Diversity;
    QTest::newRow("HMLV") << "HMLV" << Composite::Default;
    QTest::newRow("HMML") << "HMML" << Composite::Default;
}

void TestPersonalityProfile::composite()
{
    QFETCH(QString, pattern);
    QFETCH(Composite, expected);
    QCOMPARE(compositeFor(bandsOfPattern(pattern)), expected);
}

void TestPersonalityProfile::malayLettersNameTheSameBands()
{
    // The lowest band is A in Malay, never the S of the moderate band.
    QCOMPARE(bandPattern(bandsOf({40, 75, 75, 75}), Lang::Malay), QStringLiteral("ASSS"));
    // bandsOf reads each score against fixed edges: 84 is high and 83 moderate, 68 moderate and 67
    // low, 55 low and 54 very low.
    QCOMPARE(bandPattern(bandsOf({84, 83, 68, 67}), Lang::English), QStringLiteral("HMML"));
    QCOMPARE(bandPattern(bandsOf({84, 83, 68, 67}), Lang::Malay), QStringLiteral("TSSR"));
    QCOMPARE(bandPattern(bandsOf({55, 54, 0, 96}), Lang::Malay), QStringLiteral("RAAT"));
    // Totals outside the range take the end bands: 120 is high and -3 very low.
    QCOMPARE(bandPattern(bandsOf({120, -3, 67, 68}), Lang::English), QStringLiteral("HVLM"));
}

void TestPersonalityProfile::reportScore_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("score");
    QTest::newRow("whole") << "72" << 72;
    // The caption is rounded down, not to the nearest whole number: 72.9 gives 72 and -2.5 gives
    // -3.
    QTest::newRow("fraction rounds down") << "72.9" << 72;
    QTest::newRow("below one") << "0.5" << 0;
    QTest::newRow("negative rounds down") << "-2.5" << -3;
    // Blanks around the number are ignored, but trailing text makes the whole caption read as 0,
    // as an empty or non-numeric one does.
    QTest::newRow("blanks around") << " 84 " << 84;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("number then text") << "72abc" << 0;
    // A finite value beyond int is held at the int maximum, while infinities, NaN and a literal
    // too large for a double all read as 0.
    QTest::newRow("huge") << "1e300" << std::numeric_limits<int>::max();
    QTest::newRow("infinity is no score") << "inf" << 0;
    QTest::newRow("minus infinity is no score") << "-inf" << 0;
    QTest::newRow("NaN is no score") << "nan" << 0;
    QTest::newRow("beyond a double") << "1e999" << 0;
}

void TestPersonalityProfile::reportScore()
{
    QFETCH(QString, caption);
    QFETCH(int, score);
    QCOMPARE(tav::reportScore(caption), score);
}

void TestPersonalityProfile::authoredTexts_data()
{
    using namespace tav::text;
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("length");
    auto row = [](const char *name, const char *text, const char *opening, int length) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(opening) << length;
    };
    // The words each text must open with and its whole length, counted in UTF-16 units after UTF-8
    // decoding.
    struct Expected {
        const char *opening;
        int length;
    };
    // Band texts by domain and band, English then Malay.
    const Expected english[4][4] = {
        {{"High scores on this subscale indicate strong leadership", 449},
         {"These individuals have leadership potential. Nevertheless, there is", 347},
         {"Inability of sighting visionary opportunities. Very dependent on", 189},
         {"The lack of foresight may be detrimental towards", 256}},
        {{"High scores in this subscale indicate mastery in", 502},
         {"The learning process is continuous.", 277},
         {"Individuals in this category follow instructions towards completing", 320},
         {"Individuals in this category lacks the commitment of", 253}},
        {{"High scorers in this subscale indicate concerned for", 528},
         {"Moderate scores indicate realization of fairness and ethical", 255},
         {"Low scores in this category indicates the lack", 317},
         {"Very low scorers are very self-centered and a", 325}},
        {{"High scores in this subscale indicate a strong", 533},
         {"Moderate scorers are reserved and unassuming character.", 323},
         {"Low scorers are prone to be within their", 320},
         {"Very low scorers lack a sense of confidence", 282}},
    };
    const Expected malay[4][4] = {
        {{"Skor tinggi dalam sub skala ini menunjukkan kualiti", 517},
         {"Mereka yang mempunyai skor sederhana menunjukkan ada bakat", 364},
         {"Tidak berupaya menjangkau visi masa hadapan.", 211},
         {"Individu seperti ini kurang mempunyai pandangan ke hadapan.", 314}},
        {{"Skor tinggi dalam sub skala ini memberi petunjuk", 554},
         {"Proses pembelajaran berterusan.", 317},
         {"Mereka dalam kategori ini sering mengikut arahan perlaksanaan", 342},
         {"Individu dalam kategori ini mempunyai komitmen yang berkurangan", 330}},
        {{"Skor tinggi menunjukkan keperihatinan terhadap keadilan dan kesaksamaan", 576},
         {"Mereka yang mempunyai skor sederhana menunjukkan kesedaran terhadap", 296},
         {"Skor rendah dalam kategori ini memberi petunjuk berlaku", 347},
         {"Mereka yang mendapat skor sangat rendah merupakan individu", 458}},
        // The high text of Relationship acumen is our own; its length is ours too.
        {{"Skor tinggi dalam sub skala ini menunjukkan keupayaan", 571},
         {"Mereka yang mempunyai skor sederhana merupakan seorang yang", 444},
         {"Mereka yang mendapat skor rendah lebih cenderung dalam", 344},
         {"Mereka yang mendapat skor sangat rendah mempunyai sifat", 346}},
    };
    // 32 band rows, indexed by domain k and by band b from 0 for high to 3 for very low, in the
    // order of kPersonalityBandTexts.
    for (int k = 0; k < 4; ++k) {
        for (int b = 0; b < 4; ++b) {
            const QByteArray en = QStringLiteral("band %1/%2 en").arg(k).arg(b).toLatin1();
            const QByteArray bm = QStringLiteral("band %1/%2 bm").arg(k).arg(b).toLatin1();
            row(en.constData(), kPersonalityBandTexts[k][b].english, english[k][b].opening, english[k][b].length);
            row(bm.constData(), kPersonalityBandTexts[k][b].malay, malay[k][b].opening, malay[k][b].length);
        }
    }
    // Composite texts in classification order.
    const Expected compositeEnglish[11] = {
        {"A combination of high scores is indicative of", 225},
        {"Moderate indicators in all the personality subscales reflect", 220},
        {"A combination of low scores are indicative of", 292},
        {"A very low scorer reflects uncertainty in personal", 237},
        {"The combination of the score indicators reflects a", 267},
        {"The combination of high and low scores of", 301},
        {"The diversity in high and very low scores", 231},
        {"The combination of scores reflects some underpinnings about", 373},
        {"The combination of scores reflects individuals with cautious", 244},
        {"The diversity of scores reflects an individual with", 392},
        {"Combination scores of this nature require detailed interpretations", 378},
    };
    const Expected compositeMalay[11] = {
        {"Kombinasi skor tinggi memberi petunjuk daya personaliti yang", 250},
        {"Indikator sederhana dalam kesemua subskala personaliti menggambarkan individu", 284},
        {"Kombinasi skor rendah memberi petunjuk tentang tidak kepastian", 324},
        {"Skor sangat rendah memberi petunjuk tentang tidak kepastian", 304},
        {"Kombinasi skor seperti ini memberi petunjuk individu yang", 259},
        {"Gabungan skor tinggi dan rendah memberi petunjuk pelbagai", 283},
        {"Gabungan skor tinggi dan sangat rendah memberi petunjuk", 253},
        {"Gabungan skor ini memberi petunjuk berwaspada terhadap wujudnya", 415},
        {"Kombinasi skor seperti ini menggambarkan tindakan berwaspada, dan", 282},
        {"Kombinasi skor seperti ini menggambarkan individu yang mempunyai", 411},
        {"Kombinasi skor seperti ini memerlukan pentafsiran yang terperinci", 431},
    };
    // Row c pairs with kCompositeTexts[c]; the index is the Composite value, which is how the
    // report picks its composite text.
    for (int c = 0; c < 11; ++c) {
        const QByteArray en = QStringLiteral("composite %1 en").arg(c).toLatin1();
        const QByteArray bm = QStringLiteral("composite %1 bm").arg(c).toLatin1();
        row(en.constData(), kCompositeTexts[c].english, compositeEnglish[c].opening, compositeEnglish[c].length);
        row(bm.constData(), kCompositeTexts[c].malay, compositeMalay[c].opening, compositeMalay[c].length);
    }
    // Notes and disclaimer, and the print page's own text.
    const QMap<QString, Bilingual> notes = [] {
        QMap<QString, Bilingual> m;
        // The report texts are keyed by control name, so each note is picked by the label it
        // fills.
        for (const ControlText &t : personalityReportTexts())
            m.insert(QString::fromLatin1(t.control), t.text);
        return m;
    }();
    // The English reference note opens with a blank, and the text must too.
    row("reference note en", notes["Label5"].english,
        " Refer the Personality Clarification Subscales Descriptors to understand", 277);
    row("reference note bm", notes["Label5"].malay,
        "Rujuk kepada Personality Clarification Subscales Descriptors untuk mendapatkan", 346);
    row("counselling note en", notes["Label12"].english, "Individuals with a combination of these Low/Very Low", 156);
    row("counselling note bm", notes["Label12"].malay, "Individu yang mendapat gabungan Skor Rendah/Sangat Rendah",
        201);
    row("disclaimer en", notes["lblmes"].english, "The information on this report is prepared for", 127);
    row("disclaimer bm", notes["lblmes"].malay, "Maklumat yang terkandung di dalam laporan ini disediakan", 130);
    // The print page's own Malay text for a high ethical score, longer than the window's
    // 576-character one.
    row("print page ethical high bm", kPrintEthicalHighMalay, "Skor tinggi dalam sub skala ini memberi petunjuk", 624);
}

void TestPersonalityProfile::authoredTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, opening);
    QFETCH(int, length);
    // On a mismatch, the message shows as many of the text's first characters as the opening has.
    QVERIFY2(text.startsWith(opening), qPrintable(text.left(opening.size())));
    QCOMPARE(text.size(), length);
    // One paragraph: no line breaks, no run of more than two blanks.
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QVERIFY(!text.contains(QStringLiteral("   ")));
}

void TestPersonalityProfile::printNamesKeepTheirTrailingBlanks()
{
    using namespace tav::text;
    // Counts blanks at both ends, since trimmed drops leading and trailing whitespace alike: "ABC
    // " gives 3.
    auto blanks = [](const char *s) {
        const QString t = QString::fromUtf8(s);
        return int(t.size() - QStringView(t).trimmed().size());
    };
    // For each index, the English count, then the Malay one.
    const int domain[4][2] = {{4, 3}, {3, 5}, {7, 3}, {3, 4}};
    const int environment[4][2] = {{6, 6}, {6, 6}, {6, 7}, {6, 8}};
    const int quadrant[4][2] = {{4, 4}, {3, 3}, {3, 4}, {5, 5}};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(blanks(kPrintDomainNames[k].english), domain[k][0]);
        QCOMPARE(blanks(kPrintDomainNames[k].malay), domain[k][1]);
        QCOMPARE(blanks(kPrintEnvironmentNames[k].english), environment[k][0]);
        QCOMPARE(blanks(kPrintEnvironmentNames[k].malay), environment[k][1]);
        // The English corner names carry no blanks at either end.
        QCOMPARE(blanks(kPrintCornerNames[k].english), 0);
        QCOMPARE(blanks(kPrintQuadrantNames[k].english), quadrant[k][0]);
        QCOMPARE(blanks(kPrintQuadrantNames[k].malay), quadrant[k][1]);
    }
    // Quadrant 1 in full, with its three trailing blanks, in both languages.
    QCOMPARE(QString::fromUtf8(kPrintQuadrantNames[1].english), QStringLiteral("REALSTIC COLLEGIAL   "));
    QCOMPARE(QString::fromUtf8(kPrintQuadrantNames[1].malay), QStringLiteral("REALISTIK SERAKAN   "));
}

QTEST_APPLESS_MAIN(TestPersonalityProfile)
#include "test_personalityprofile.moc"
