/*
 * Checks the English and Malay descriptive texts returned by the text/descriptions functions
 * against copies of the authored strings kept in this file. Each Qt Test `_data` slot fills rows
 * that its matching slot reads by column name. That slot calls domainPopupTitle, domainPopupText,
 * rankingParagraph, rankingHeading, environmentTitle or environmentDescription and compares the
 * result with the tables, and with exact lengths, openings, sentence counts and the blanks after
 * full stops. The pop-up text serves as the reference, and the ranking tests pin which entry and
 * position arguments widen or narrow its sentence gaps. Helpers in the anonymous namespace do the
 * character, sentence and one-letter comparisons.
 */
#include "text/descriptions.h"

#include <QtTest>

using tav::Lang;
using namespace tav::text;

// Registers tav::Lang with Qt's meta-type system, which QTest::addColumn<Lang> and QFETCH(Lang,
// ...) need to store and read the language column of each row.
Q_DECLARE_METATYPE(tav::Lang)

namespace {

// Domain numbers as passed to the functions under test and as indexes into kPopupTexts: Purpose is
// 0 and Relationship is 5, so valid domains run 0 to 5, and outOfRangeGivesEmptyText probes -1 and
// 6. The enum is unnamed, so rows cast each value with int() to match their int column.
enum { Purpose, Learning, Aptitude, Teamwork, EthicalMeaning, Relationship };

// The authored texts letter for letter: any edit to one, even a letter
// swapped for another, must show here.
const Bilingual kPopupTexts[6] = {
    {"High scores indicate adapt qualities of leadership with willingness to go the extra mile to see each "
     "task through.  They value independence and bring a supervisory outlook to the work of the people in "
     "their charge.  They seek to influence decision making in their organisation.",
     "Skor tinggi menunjukkan kualiti kepemimpinan yang penuh semangat untuk bekerja dengan daya usaha yang "
     "kukuh. Mereka menghargai kebebasan bekerja dan bersikap seperti penyelia yang prihatin terhadap tugas "
     "orang di bawah seliaan mereka. Mereka juga berusaha mempengaruhi proses membuat keputusan dalam organisasi "
     "mereka."},
    {"High scores indicate willingness to acquire knowledge by being inquisitive and asking good questions.  "
     "They are comfortable with new information, leading-edge ideas and innovation in the workplace.  They "
     "stay focused on the task, apply creativity to solving problems and strive for mastery of their chosen "
     "field.",
     "Skor tinggi menunjukkan bersedia untuk memperolehi ilmu pengetahuan.  Mereka bersifat ingin tahu, "
     "sentiasa suka bertanya dan selesa menerima maklumat baharu, idea terkini serta inovasi di tempat kerja.  "
     "Mereka memberikan fokus sepenuhnya terhadap tugas, kreatif dalam menyelesaikan masalah dan berusaha "
     "gigih untuk menguasai bidang yang diceburi."},
    {"High scorers are task oriented towards goal achievement.  They adapt readily to changing demands, "
     "welcome the challenge of competition and use their mental and physical strength to see difficult work "
     "through to the end.  They are analytical in their approach to problems and keep a healthy balance "
     "between the demands of work, family and leisure.",
     "Skor tinggi menggambarkan usaha berorientasi tugas kerja ke arah pencapaian matlamat.  Mereka mudah "
     "menyesuaikan diri dengan perubahan, bersedia untuk bersaing dan mempunyai kekuatan mental serta fizikal "
     "untuk menyempurnakan tugas yang sukar.  Mereka bersifat analitikal dalam menghadapi masalah dan mampu "
     "mengekalkan keseimbangan yang sihat antara tuntutan kerja, keluarga dan masa lapang."},
    {"High scorers have a high sense of affiliation, are loyal to their team and are ready to help those in "
     "need.  They prefer to collaborate and to give and receive support rather than to work alone.  They are "
     "compassionate and influence others through a likeable personality, with little show of power or authority "
     "over them.",
     "Skor tinggi menunjukkan kepekaan ke arah setiakawan, kesetiaan, dan bersedia untuk membantu orang lain "
     "dalam sesuatu organisasi.  Mereka lebih suka bekerjasama sebagai satu pasukan serta saling memberi dan "
     "menerima sokongan daripada bekerja secara bersendirian.  Mereka juga bersifat penyayang dan mempengaruhi "
     "orang lain melalui keperibadian yang mudah disenangi, tanpa banyak menonjolkan kuasa atau autoriti ke "
     "atas mereka."},
    {"High scorers have high integrity and principles.  Being truthful by nature, they value honesty as a "
     "personal trait and trust that other people will also speak the truth.  They are trustworthy, accept "
     "tasks with a strong sense of moral responsibility and regard doing the work well as a moral fulfilment.  "
     "They respect fairness and uphold the rights and equality of their co-workers.  Their high moral "
     "standards ensure that they keep the confidential information of the organisation strictly private.",
     "Mereka yang mendapat skor tinggi biasanya mempunyai prinsip dan integriti yang tinggi.  Mereka bercakap "
     "benar sebagai tret swadiri dan percaya orang lain juga meluahkan kebenaran.  Mereka mempunyai penerimaan "
     "moral tinggi yang berunsurkan kejujuran penerimaan dan penyelenggaraan sesuatu tugas dianggap sebagai "
     "penyempurnaan moral.  Individu seperti ini menghormati keadilan, hak serta kesamarataan rakan "
     "sekerjanya.  Standard moral yang tinggi meletakkan mereka untuk tidak meluahkan kandungan dokumen sulit "
     "yang sangat dirahsiakan oleh organisasinya."},
    {"High scorers are respectful of other people and value the friendships they develop at work.  Their "
     "friendliness is a positive influence on others, as they are accepting and accommodating of differences "
     "in personality and work habits.  They show empathy through positive regard toward others and "
     "authenticity in their dealings with colleagues, superiors and clients.",
     "Skor tinggi menunjukkan individu yang menghormati orang lain dan meletakkan nilai tinggi ke atas "
     "kesetiakawan mereka.  Sikap peramah mereka memberi pengaruh yang positif kepada orang di sekeliling "
     "kerana mereka dapat menerima perbezaan personaliti dan tabiat bekerja orang lain dengan berlapang dada.  "
     "Mereka menunjukkan empati melalui penghargaan yang positif terhadap orang lain serta keikhlasan dalam "
     "segala urusan dengan rakan sekerja, pihak atasan dan pelanggan."},
};

// The Malay 3Ranking window's own Ethical meaning paragraph.
const char *const kMalayEthicalRanking =
    "Skor tinggi menunjukkan pendirian integriti berprinsip.  Mereka jujur dalam tutur kata dan tindakan serta "
    "mempercayai bahawa orang lain juga akan bercakap benar.  Mereka amanah dan bertanggungjawab dalam tugas, "
    "adil kepada rakan sekerja dan menghormati hak serta kesamarataan mereka.  Standard moral yang tinggi "
    "menjadikan mereka tegas menjaga kerahsiaan maklumat dan dokumen sulit milik organisasi.";

// Expected first part of each environmentDescription, indexed by environment 0 to 3. Entries 1 to
// 3 end with a full stop and two blanks in both languages, while entry 0 ends on the full stop;
// the endsInBlanks column of environmentDescriptions_data checks exactly this.
const Bilingual kEnvironmentParagraphs[4] = {
    {"The work setting is a constant balance between the ideals of leadership and the realistic expectations "
     "of those who carry out the work.  Innovation must be translated into clear daily objectives so that new "
     "ideas become part of routine practice rather than staying on paper.  Leaders and staff alike are "
     "expected to weigh long-term strategic objectives against the day-to-day demands of operational "
     "objectives, and plan their resources accordingly.  Personal mastery of one's own knowledge and skills is "
     "valued as the foundation of effective performance.  Power, position and reward must be exercised and "
     "distributed in a way that is ethical, fair and balanced.",
     "Persekitaran kerja merupakan satu keseimbangan yang berterusan antara ideal kepemimpinan dengan jangkaan "
     "yang realistik daripada mereka yang melaksanakan tugas.  Inovasi perlu diterjemahkan kepada objektif "
     "harian yang jelas supaya idea baharu menjadi sebahagian daripada amalan kerja seharian dan tidak sekadar "
     "tinggal di atas kertas.  Pemimpin dan pekerja perlu menimbang objektif strategik jangka panjang dengan "
     "tuntutan objektif operasi semasa serta merancang penggunaan sumber secara wajar.  Penguasaan peribadi "
     "terhadap ilmu dan kemahiran dihargai sebagai asas prestasi kerja yang berkesan.  Kuasa, kedudukan dan "
     "ganjaran pula perlu digunakan dan diagihkan secara beretika, adil dan seimbang."},
    {"A sense of esprit de corps shapes the bond between employer and employee, built on mutual trust and a "
     "shared commitment to common goals.  The organisation safeguards the safety, health and wellbeing of "
     "every worker and provides a working environment in which people feel valued and secure.  Management and "
     "staff communicate openly, resolve differences fairly and celebrate their achievements together.  "
     "Continuous skills training keeps the workforce abreast of change, while empowerment gives employees the "
     "confidence and authority to make decisions in their own areas of work.  ",
     "Semangat kekitaan mengeratkan hubungan antara majikan dengan pekerja atas dasar saling mempercayai dan "
     "komitmen yang kukuh terhadap matlamat bersama.  Organisasi memelihara keselamatan, kesihatan dan "
     "kesejahteraan setiap pekerja serta menyediakan persekitaran kerja yang membuatkan mereka berasa dihargai "
     "dan selamat.  Pihak pengurusan dan pekerja berkomunikasi secara terbuka, saling menghormati dan meraikan "
     "kejayaan bersama.  Latihan kemahiran yang berterusan memastikan pekerja sentiasa bersedia menghadapi "
     "perubahan, manakala pemerkasaan memberikan mereka keyakinan dan kuasa untuk membuat keputusan dalam "
     "bidang tugas masing-masing.  "},
    {"The 21st. century demands adept policy decision making in response to environmental and global economic "
     "challenges.  Policies must be formulated through principled advocacy and implemented through good "
     "governance that is transparent and accountable.  Every decision is anchored in universal values that are "
     "shared across cultures and borders.  ",
     "Abad ke-21 menuntut kebijaksanaan dalam membuat keputusan dasar untuk menghadapi cabaran alam sekitar "
     "dan ekonomi global.  Dasar perlu digubal melalui advokasi berprinsip dan dilaksanakan melalui tadbir "
     "urus yang baik, telus dan bertanggungjawab.  Setiap keputusan berpaksikan nilai-nilai sejagat yang "
     "disepakati.  "},
    {"The quality of life among workers is a key consideration in every decision that the organisation makes, "
     "from the setting of working hours to the planning of the workplace itself.  A balanced and healthy "
     "lifestyle is actively encouraged so that workers can give their best both at work and at home.  "
     "Transparency of information and lifelong education are regarded as social obligations that the "
     "organisation owes to its workers, their families and the community at large, rather than as privileges "
     "granted at the discretion of management.  ",
     "Kualiti hidup dalam kalangan pekerja menjadi pertimbangan yang utama dalam setiap keputusan yang dibuat "
     "oleh organisasi, daripada penetapan waktu bekerja hingga kepada reka bentuk tempat kerja itu sendiri.  "
     "Gaya hidup yang sihat dan seimbang sentiasa digalakkan supaya pekerja dapat memberikan yang terbaik di "
     "tempat kerja dan di rumah.  Ketelusan maklumat dan pendidikan sepanjang hayat dianggap sebagai "
     "tanggungjawab sosial organisasi terhadap pekerja, keluarga mereka dan masyarakat keseluruhannya.  "},
};

// Expected second part of each environmentDescription, the one-sentence text after the paragraph
// break. Entry 0 starts straight with its first word, while entries 1 to 3 start with a blank in
// both languages, which shapes the expected openings in environmentDescriptions_data.
const Bilingual kCharacterisations[4] = {
    {"Individuals depicting high congruent support in this quadrant are task accomplishment focused, "
     "analytical in their approach to problems and decisive in turning plans into visible results.",
     "Individu dalam kuadran ini merupakan seorang yang berfokuskan pencapaian tugas, bersifat analitikal "
     "dalam pendekatannya terhadap masalah serta tegas apabila menterjemahkan setiap rancangan kepada hasil "
     "yang nyata dan dapat dilihat oleh semua pihak."},
    {" Individuals depicting high congruent support in this quadrant are sensitively compassionate, caring for "
     "the needs of their colleagues and committed to fostering a harmonious and supportive workplace.",
     " Individu dalam kuadran ini merupakan seorang yang penuh belas kasihan dan peka, sentiasa mengambil berat "
     "terhadap keperluan rakan sekerjanya dan komited untuk mewujudkan suasana tempat kerja yang harmoni dan "
     "penuh dengan semangat saling menyokong."},
    {" Individuals depicting high congruent support in this quadrant are visionary and yet meet the principled "
     "requirements as envisaged.",
     " Individu dalam kuadran ini merupakan seorang yang berwawasan dan berpandangan jauh ketika merancang "
     "setiap tindakannya, namun tetap berupaya menepati kehendak prinsip sebagaimana yang dijangkakan."},
    {" Individuals depicting high congruent support in this quadrant are sensitively inclined and yet meet the "
     "principled requirements as envisaged.",
     " Individu dalam kuadran ini merupakan seorang yang penuh kepekaan di samping berupaya menepati dengan "
     "kehendak prinsip seperti yang dijangkakan."},
};

// Expected pop-up text for a domain, decoded from the table's UTF-8 bytes. The domain is used as
// an array index without a range check, so callers pass only 0 to 5.
QString expectedPopup(int domain, Lang lang) { return QString::fromUtf8(kPopupTexts[domain].in(lang)); }

// Built once while this file's globals are initialized; kPopupTexts is defined earlier in the same
// file, so it is already set up when this runs. Holds the 552-character Malay Ethical meaning
// pop-up that two tests compare against.
const QString kMalayEthicalPopup = expectedPopup(EthicalMeaning, Lang::Malay);

// True when every character lies in the printable ASCII range, blank (0x20) to tilde (0x7e). Tabs,
// carriage returns, line feeds and any non-ASCII character make it false, and an empty string
// gives true. environmentDescriptions therefore applies it only after splitting off the CR LF
// break.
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
    // Counts each full stop followed by a blank and adds one. A two-blank gap still counts once,
    // since only its first blank follows the stop: "A.  B." gives 1 + 1 = 2. Trimming first keeps
    // a trailing ".  ", as the environment paragraphs have, from adding a sentence that is not
    // there; an empty string gives 1.
    return int(s.trimmed().count(QLatin1String(". "))) + 1;
}

// Whether b is a with exactly one character left out.
bool isOneLetterShorter(const QString &a, const QString &b)
{
    // Unless a is exactly one character longer than b, the answer is false without searching.
    if (a.size() != b.size() + 1)
        return false;
    // Tries removing each position of a in turn; the first removal that yields b decides, and the
    // result is true only if the removed character is a letter. For a = "ab" and b = "a": removing
    // index 0 leaves "b", removing index 1 leaves "a", and 'b' is a letter, so true. If any
    // position in a run of equal characters would do, the run's first index matches, and it holds
    // the same character.
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (QString(a).remove(i, 1) == b)
            return a.at(i).isLetter();
    }
    // No single removal reproduces b, so the strings differ in more than one character.
    return false;
}

} // namespace

// Qt Test runs every private slot below as a test function; a slot named X_data supplies the rows
// for slot X, which then runs once per row and reads its columns with QFETCH.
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
    void quotedFirstSentences_data();
    void quotedFirstSentences();
    void learningAndAptitudeSpacingFollowEntryAndFrame();
    void rankingParagraphsOutsideTheSpecialFramesIgnoreEntry();
    void relationshipPopupIsOneLetterShorter();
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

// Twelve rows, one per domain and language, pinning each pop-up title exactly, letter case
// included.
void TestDescriptions::popupTitles_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<QString>("title");

    // The English titles are uppercase except Purpose, which the data pins in mixed case.
    const char *english[] = {"Purpose", "LEARNING", "APTITUDE", "TEAMWORK", "ETHICAL MEANING",
                             "RELATIONSHIP"};
    // Malay titles carry the English name in parentheses in mixed case, unlike the uppercase
    // parenthesized names that rankingHeading returns.
    const char *malay[] = {"TUJUAN (Purpose)", "PEMBELAJARAN (Learning)", "APTITUD (Aptitude)",
                           "KERJA BERPASUKAN (Teamwork)", "MAKNA ETIKA (Ethical Meaning)",
                           "HUBUNGAN (Relationship)"};
    // Row names use d, so a failure reports for example "bm 4" for the Malay Ethical meaning
    // title.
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

// Describes each pop-up text by its exact length, opening words, sentence count and spacing style;
// popupTexts also compares the whole text.
void TestDescriptions::popupTexts_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("sentences"); // 0: not fixed
    // twoBlanks true means every sentence gap is two blanks; false means the text holds no double
    // blank anywhere.
    QTest::addColumn<bool>("twoBlanks");

    // int() turns the unnamed enum into the int the domain column was declared with, since QTest
    // checks each value's type against its column.
    QTest::newRow("en purpose") << int(Purpose) << Lang::English
                                << "High scores indicate adapt qualities of leadership with" << 277 << 3 << true;
    QTest::newRow("en learning") << int(Learning) << Lang::English
                                 << "High scores indicate willingness to acquire knowledge by" << 312 << 3 << true;
    // This opening ends with the two blanks after the first sentence, so startsWith also checks
    // that gap.
    QTest::newRow("en aptitude") << int(Aptitude) << Lang::English
                                 << "High scorers are task oriented towards goal achievement.  " << 346 << 3 << true;
    QTest::newRow("en teamwork") << int(Teamwork) << Lang::English
                                 << "High scorers have a high sense of affiliation," << 321 << 3 << true;
    QTest::newRow("en ethical") << int(EthicalMeaning) << Lang::English
                                << "High scorers have high integrity and principles.  Being" << 499 << 5 << true;
    QTest::newRow("en relationship") << int(Relationship) << Lang::English
                                     << "High scorers are respectful of other people and" << 365 << 3 << true;
    // The only row with twoBlanks false: the Malay Purpose pop-up separates its sentences with
    // single blanks.
    QTest::newRow("bm purpose") << int(Purpose) << Lang::Malay
                                << "Skor tinggi menunjukkan kualiti kepemimpinan yang penuh semangat" << 318 << 3
                                << false;
    // A sentence count of 0 leaves the count unchecked here and in three other Malay rows; the
    // opening still pins the two blanks after the first sentence.
    QTest::newRow("bm learning") << int(Learning) << Lang::Malay
                                 << "Skor tinggi menunjukkan bersedia untuk memperolehi ilmu pengetahuan.  " << 346
                                 << 0 << true;
    QTest::newRow("bm aptitude") << int(Aptitude) << Lang::Malay
                                 << "Skor tinggi menggambarkan usaha berorientasi tugas kerja ke" << 390 << 0 << true;
    QTest::newRow("bm teamwork") << int(Teamwork) << Lang::Malay
                                 << "Skor tinggi menunjukkan kepekaan ke arah setiakawan, kesetiaan," << 425 << 0
                                 << true;
    // Five sentences and 552 characters, the same size malayEthicalPopupIsTheKnownText pins.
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
    // Whole-text comparison against the authored copy; the checks after it restate length, shape
    // and spacing so that a failure names the property that broke.
    QCOMPARE(text, expectedPopup(domain, lang));
    QCOMPARE(text.size(), length);
    QVERIFY(text.startsWith(opening));
    QVERIFY(text.endsWith(QLatin1Char('.')));
    // A text equal to its trimmed self has no leading or trailing whitespace.
    QCOMPARE(text.trimmed(), text);
    QVERIFY(isPlainAscii(text));
    // No run of three blanks, so a gap may be one or two blanks but never wider.
    QVERIFY(!text.contains(QLatin1String("   ")));
    if (twoBlanks) {
        // Every sentence end inside the text is followed by exactly two blanks.
        QCOMPARE(text.count(QLatin1String(". ")), text.count(QLatin1String(".  ")));
        // At least two double gaps, so at least three sentences; without this, a text with no
        // sentence gap would pass the equal counts with 0 and 0.
        QVERIFY(text.count(QLatin1String(".  ")) >= 2);
    } else {
        // In the single-blank style no double blank may appear at all, not only after full stops.
        QVERIFY(!text.contains(QLatin1String("  ")));
    }
    if (sentences > 0)
        QCOMPARE(sentenceCount(text), sentences);
}

void TestDescriptions::malayEthicalPopupIsTheKnownText()
{
    // Kept apart from the table rows so that rankingParagraph's different Malay Ethical meaning
    // text can be compared against this fixed pop-up.
    QCOMPARE(kMalayEthicalPopup.size(), 552);
    QCOMPARE(domainPopupText(EthicalMeaning, Lang::Malay), kMalayEthicalPopup);
}

// The pop-up text with one piece of it replaced; an empty `from` leaves it
// as it is.
static QString edited(const QString &text, const char *from, const char *to)
{
    // Replaces every occurrence, not just the first: the Malay Purpose row turns both single gaps
    // into double ones, 318 characters becoming 320. Only ASCII strings are passed, as
    // QLatin1String reads them byte for byte. An empty from is detected by its first byte and
    // returns text unchanged.
    return *from ? QString(text).replace(QLatin1String(from), QLatin1String(to)) : text;
}

// Each row gives rankingParagraph's entry and position arguments, the expected length and opening,
// and the whole expected paragraph, mostly built from the pop-up with edited(). Row names are
// labels only; the entry and position columns are what the call receives.
void TestDescriptions::rankingForms_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("whole");

    // Single blank after the first sentence: the English Ethical meaning ranking form opens
    // narrower than its pop-up.
    const QString ethicalEn = QStringLiteral("High scorers have high integrity and principles. Being");
    const QString aptitude = QStringLiteral("High scorers are task oriented towards goal achievement.");
    const QString learning = QStringLiteral("High scores indicate willingness to acquire knowledge by");
    const QString learningWide = expectedPopup(Learning, Lang::English);
    // Narrow Learning form: the gap after the first sentence closes to one blank, 312 characters
    // becoming 311.
    const QString learningNarrow = edited(learningWide, "questions.  They", "questions. They");
    const QString aptitudeWide = expectedPopup(Aptitude, Lang::English);
    const QString ethicalNarrow =
        edited(expectedPopup(EthicalMeaning, Lang::English), "principles.  Being", "principles. Being");
    // The Relationship ranking form spells "towards" where the pop-up has "toward", 365 characters
    // becoming 366.
    const QString relationship =
        edited(expectedPopup(Relationship, Lang::English), "toward others", "towards others");

    // Learning keeps the pop-up's wide spacing at position 2 with entries 0 and 3, and the next
    // rows probe entry 4 at position 3, entry 20 at position 1 and entry 67 at position 2, which
    // all give the narrow form.
    QTest::newRow("PLA learning 2") << int(Learning) << Lang::English << 0 << 2 << 312 << learning << learningWide;
    QTest::newRow("PLR learning 2") << int(Learning) << Lang::English << 3 << 2 << 312 << learning << learningWide;
    QTest::newRow("PAL learning 3") << int(Learning) << Lang::English << 4 << 3 << 311 << learning << learningNarrow;
    QTest::newRow("LPA learning 1") << int(Learning) << Lang::English << 20 << 1 << 311 << learning << learningNarrow;
    QTest::newRow("TLR learning 2") << int(Learning) << Lang::English << 67 << 2 << 311 << learning << learningNarrow;
    // Aptitude narrows only for entry 4 at position 2; entry 5 at position 2, entry 0 at position
    // 3 and entry 72 at position 2 keep the pop-up's two blanks.
    QTest::newRow("PAL aptitude 2") << int(Aptitude) << Lang::English << 4 << 2 << 345 << aptitude + " They"
                                    << edited(aptitudeWide, "achievement.  They", "achievement. They");
    QTest::newRow("PAT aptitude 2") << int(Aptitude) << Lang::English << 5 << 2 << 346 << aptitude + "  They"
                                    << aptitudeWide;
    QTest::newRow("PLA aptitude 3") << int(Aptitude) << Lang::English << 0 << 3 << 346 << aptitude + "  They"
                                    << aptitudeWide;
    QTest::newRow("TAP aptitude 2") << int(Aptitude) << Lang::English << 72 << 2 << 346 << aptitude + "  They"
                                    << aptitudeWide;
    // English Ethical meaning gives the narrow 498-character form at every entry and position
    // listed.
    QTest::newRow("PLE ethical 3") << int(EthicalMeaning) << Lang::English << 2 << 3 << 498 << ethicalEn
                                   << ethicalNarrow;
    QTest::newRow("TEP ethical 2") << int(EthicalMeaning) << Lang::English << 68 << 2 << 498 << ethicalEn
                                   << ethicalNarrow;
    QTest::newRow("EPL ethical 1") << int(EthicalMeaning) << Lang::English << 80 << 1 << 498 << ethicalEn
                                   << ethicalNarrow;
    // Relationship and the rows below use scattered entries such as 119, 76 and 60 with the same
    // expected text.
    QTest::newRow("RET relationship 1") << int(Relationship) << Lang::English << 119 << 1 << 366
                                        << "High scorers are respectful of other people and" << relationship;
    QTest::newRow("TRP relationship 2") << int(Relationship) << Lang::English << 76 << 2 << 366
                                        << "High scorers are respectful of other people and" << relationship;
    QTest::newRow("purpose") << int(Purpose) << Lang::English << 0 << 1 << 277
                             << "High scores indicate adapt qualities of leadership with"
                             << expectedPopup(Purpose, Lang::English);
    QTest::newRow("teamwork") << int(Teamwork) << Lang::English << 119 << 3 << 321
                              << "High scorers have a high sense of affiliation,"
                              << expectedPopup(Teamwork, Lang::English);
    // Malay Purpose is the one form wider than its pop-up: both single gaps become double.
    QTest::newRow("bm purpose") << int(Purpose) << Lang::Malay << 0 << 1 << 320
                                << "Skor tinggi menunjukkan kualiti kepemimpinan yang penuh semangat"
                                << edited(expectedPopup(Purpose, Lang::Malay), ". ", ".  ");
    QTest::newRow("bm learning") << int(Learning) << Lang::Malay << 0 << 2 << 346
                                 << "Skor tinggi menunjukkan bersedia untuk memperolehi ilmu pengetahuan.  "
                                 << expectedPopup(Learning, Lang::Malay);
    QTest::newRow("bm aptitude") << int(Aptitude) << Lang::Malay << 4 << 2 << 390
                                 << "Skor tinggi menggambarkan usaha berorientasi tugas kerja ke"
                                 << expectedPopup(Aptitude, Lang::Malay);
    QTest::newRow("bm teamwork") << int(Teamwork) << Lang::Malay << 60 << 1 << 425
                                 << "Skor tinggi menunjukkan kepekaan ke arah setiakawan, kesetiaan,"
                                 << expectedPopup(Teamwork, Lang::Malay);
    // Malay Ethical meaning comes from its own 399-character text rather than from the pop-up.
    QTest::newRow("bm ethical") << int(EthicalMeaning) << Lang::Malay << 119 << 2 << 399
                                << "Skor tinggi menunjukkan pendirian integriti berprinsip.  "
                                << QString::fromUtf8(kMalayEthicalRanking);
    QTest::newRow("bm relationship") << int(Relationship) << Lang::Malay << 119 << 1 << 467
                                     << "Skor tinggi menunjukkan individu yang menghormati orang lain"
                                     << expectedPopup(Relationship, Lang::Malay);
}

void TestDescriptions::rankingForms()
{
    QFETCH(int, domain);
    QFETCH(Lang, lang);
    QFETCH(int, entry);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QString, opening);
    QFETCH(QString, whole);

    const QString paragraph = rankingParagraph(domain, lang, entry, position);
    QCOMPARE(paragraph, whole);
    QCOMPARE(paragraph.size(), length);
    QVERIFY(paragraph.startsWith(opening));
    QVERIFY(paragraph.endsWith(QLatin1Char('.')));
    QCOMPARE(paragraph.trimmed(), paragraph);
    QVERIFY(isPlainAscii(paragraph));

    // Apart from the Relationship spelling and the Malay Ethical meaning
    // text, every paragraph is the pop-up's words with other spacing.
    const QString popup = domainPopupText(domain, lang);
    // simplified() trims and collapses every run of whitespace to one blank, so "a.  B" and "a. B"
    // compare equal, leaving only the words to match.
    if (domain != Relationship && !(domain == EthicalMeaning && lang == Lang::Malay))
        QCOMPARE(paragraph.simplified(), popup.simplified());
}

// Pairs a text with its quoted first sentence and the blanks expected right after it, covering the
// Malay pop-up and ranking forms and the English rows whose first gap differs between the two.
void TestDescriptions::quotedFirstSentences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("gap"); // the blanks after it

    // Malay ranking paragraph for a domain, always read at entry 0 and position 1.
    const auto report = [](int domain) { return rankingParagraph(domain, Lang::Malay, 0, 1); };
    const QString one = QStringLiteral(" ");
    const QString two = QStringLiteral("  ");

    const QString purposeBm = QStringLiteral(
        "Skor tinggi menunjukkan kualiti kepemimpinan yang penuh semangat untuk bekerja dengan daya usaha yang kukuh.");
    const QString learningBm = QStringLiteral("Skor tinggi menunjukkan bersedia untuk memperolehi ilmu pengetahuan.");
    const QString aptitudeBm =
        QStringLiteral("Skor tinggi menggambarkan usaha berorientasi tugas kerja ke arah pencapaian matlamat.");
    const QString teamworkBm = QStringLiteral("Skor tinggi menunjukkan kepekaan ke arah setiakawan, kesetiaan, dan "
                                              "bersedia untuk membantu orang lain dalam sesuatu organisasi.");
    const QString ethicalBm =
        QStringLiteral("Mereka yang mendapat skor tinggi biasanya mempunyai prinsip dan integriti yang tinggi.");
    const QString relationshipBm = QStringLiteral("Skor tinggi menunjukkan individu yang menghormati orang lain dan "
                                                  "meletakkan nilai tinggi ke atas kesetiakawan mereka.");
    const QString aptitudeEn = QStringLiteral("High scorers are task oriented towards goal achievement.");
    const QString ethicalEn = QStringLiteral("High scorers have high integrity and principles.");

    // Among the Malay pairs, Purpose is the only one whose first gap differs: two blanks in the
    // ranking paragraph, one in the pop-up.
    QTest::newRow("bm purpose 3ranking") << report(Purpose) << purposeBm << two;
    QTest::newRow("bm purpose pop-up") << domainPopupText(Purpose, Lang::Malay) << purposeBm << one;
    QTest::newRow("bm learning 3ranking") << report(Learning) << learningBm << two;
    QTest::newRow("bm learning pop-up") << domainPopupText(Learning, Lang::Malay) << learningBm << two;
    QTest::newRow("bm aptitude 3ranking") << report(Aptitude) << aptitudeBm << two;
    QTest::newRow("bm aptitude pop-up") << domainPopupText(Aptitude, Lang::Malay) << aptitudeBm << two;
    QTest::newRow("bm teamwork 3ranking") << report(Teamwork) << teamworkBm << two;
    QTest::newRow("bm teamwork pop-up") << domainPopupText(Teamwork, Lang::Malay) << teamworkBm << two;
    QTest::newRow("bm ethical pop-up") << domainPopupText(EthicalMeaning, Lang::Malay) << ethicalBm << two;
    // The Malay Ethical meaning ranking text opens with a different first sentence from its
    // pop-up.
    QTest::newRow("bm ethical 3ranking") << report(EthicalMeaning)
                                         << "Skor tinggi menunjukkan pendirian integriti berprinsip." << two;
    QTest::newRow("bm relationship 3ranking") << report(Relationship) << relationshipBm << two;
    QTest::newRow("bm relationship pop-up") << domainPopupText(Relationship, Lang::Malay) << relationshipBm << two;
    QTest::newRow("en aptitude pop-up") << domainPopupText(Aptitude, Lang::English) << aptitudeEn << two;
    // The English Aptitude first gap narrows to one blank only for entry 4 at position 2.
    QTest::newRow("en aptitude PAL") << rankingParagraph(Aptitude, Lang::English, 4, 2) << aptitudeEn << one;
    QTest::newRow("en ethical pop-up") << domainPopupText(EthicalMeaning, Lang::English) << ethicalEn << two;
    // The English Ethical meaning ranking form keeps one blank where the pop-up has two.
    QTest::newRow("en ethical 3ranking") << rankingParagraph(EthicalMeaning, Lang::English, 0, 1) << ethicalEn
                                         << one;
}

void TestDescriptions::quotedFirstSentences()
{
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    QFETCH(QString, gap);

    // The quoted sentence is the whole first sentence, followed by the
    // text's own sentence gap and the next sentence.
    QVERIFY2(text.startsWith(sentence + gap), qPrintable(text.left(sentence.size() + 2)));
    // The character after the gap must be a letter, so the gap is exactly as wide as given: with
    // gap " ", a text holding two blanks passes startsWith but finds a blank at this index and
    // fails.
    QVERIFY(text.at(sentence.size() + gap.size()).isLetter());
    // The first full stop plus blank must sit at the sentence's own final stop, index size minus
    // one, so the quoted sentence holds no earlier sentence end and is truly the first.
    QCOMPARE(text.indexOf(QLatin1String(". ")), sentence.size() - 1);
}

// Sweeps entries 0 to 119 and positions 1 to 3, 360 combinations per domain, and checks that only
// the stated combinations change the spacing.
void TestDescriptions::learningAndAptitudeSpacingFollowEntryAndFrame()
{
    const QString learningPopup = domainPopupText(Learning, Lang::English);
    const QString aptitudePopup = domainPopupText(Aptitude, Lang::English);
    for (int entry = 0; entry < 120; ++entry) {
        for (int position = 1; position <= 3; ++position) {
            const QString learning = rankingParagraph(Learning, Lang::English, entry, position);
            const QString aptitude = rankingParagraph(Aptitude, Lang::English, entry, position);
            // Learning keeps the pop-up's 312 characters for 4 combinations, entries 0 to 3 at
            // position 2, and is 311 for the other 356.
            const bool wideLearning = entry <= 3 && position == 2;
            // Aptitude drops to 345 for entry 4 at position 2 alone and equals the 346-character
            // pop-up for the other 359.
            const bool narrowAptitude = entry == 4 && position == 2;
            QCOMPARE(learning.size(), wideLearning ? 312 : 311);
            QCOMPARE(learning == learningPopup, wideLearning);
            QCOMPARE(aptitude.size(), narrowAptitude ? 345 : 346);
            QCOMPARE(aptitude == aptitudePopup, !narrowAptitude);
        }
    }

    // The narrow forms close up only the gap after the first sentence.
    const QString narrowLearning = rankingParagraph(Learning, Lang::English, 20, 1);
    // Index of the full stop ending the first sentence; removing the character after it takes out
    // the first of its two blanks.
    const int firstEnd = int(learningPopup.indexOf(QLatin1String(".  ")));
    // Guards against -1, with which the remove below would drop the text's first character
    // instead.
    QVERIFY(firstEnd > 0);
    QCOMPARE(narrowLearning, QString(learningPopup).remove(firstEnd + 1, 1));
    // Exactly one double gap fewer, so no other gap was touched.
    QCOMPARE(narrowLearning.count(QLatin1String(".  ")), learningPopup.count(QLatin1String(".  ")) - 1);
    QVERIFY(rankingParagraph(Aptitude, Lang::English, 4, 2)
                .startsWith(QLatin1String("High scorers are task oriented towards goal achievement. They")));
}

// For these four domains, in both languages, every entry and position gives the same paragraph as
// entry 0, position 1: 720 calls per domain.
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

// The English Relationship ranking paragraph and its pop-up differ by one letter; the Malay texts
// are identical.
void TestDescriptions::relationshipPopupIsOneLetterShorter()
{
    const QString paragraph = rankingParagraph(Relationship, Lang::English, 119, 1);
    const QString popup = domainPopupText(Relationship, Lang::English);
    QCOMPARE(paragraph.size(), 366);
    QCOMPARE(popup.size(), 365);
    // With the sizes 366 and 365 fixed above, this proves the pop-up is the paragraph with one
    // letter dropped and nothing else changed.
    QVERIFY(isOneLetterShorter(paragraph, popup));
    // The letter comes from a second correct spelling, never a misspelt word.
    QVERIFY(paragraph.contains(QLatin1String("positive regard towards others")));
    QVERIFY(popup.contains(QLatin1String("positive regard toward others")));
    // The pop-up holds this spelling of "accommodating" exactly once.
    QCOMPARE(popup.count(QLatin1String("accommodating")), 1);
    // Malay keeps one text for both windows.
    QCOMPARE(rankingParagraph(Relationship, Lang::Malay, 0, 1), domainPopupText(Relationship, Lang::Malay));
}

// Malay Purpose uses the same words in both windows, with single gaps in the pop-up and double
// gaps in the ranking paragraph.
void TestDescriptions::malayPurposeSpacing()
{
    const QString popup = domainPopupText(Purpose, Lang::Malay);
    const QString paragraph = rankingParagraph(Purpose, Lang::Malay, 0, 1);
    QVERIFY(!popup.contains(QLatin1String("  ")));
    // Two sentence gaps, so three sentences.
    QCOMPARE(popup.count(QLatin1String(". ")), 2);
    QCOMPARE(paragraph.count(QLatin1String(".  ")), 2);
    // Equal counts of ". " and ".  " mean both paragraph gaps are double; narrowing them back must
    // give the pop-up exactly.
    QCOMPARE(paragraph.count(QLatin1String(". ")), 2);
    QCOMPARE(QString(paragraph).replace(QLatin1String(".  "), QLatin1String(". ")), popup);
}

// The Malay Ethical meaning ranking text is separate from the pop-up: 399 characters, four
// sentences, every gap double.
void TestDescriptions::malayEthicalParagraphIsItsOwnText()
{
    const QString paragraph = rankingParagraph(EthicalMeaning, Lang::Malay, 68, 2);
    QCOMPARE(paragraph.size(), 399);
    // Four sentences means three gaps, each double according to the next check.
    QCOMPARE(sentenceCount(paragraph), 4);
    QCOMPARE(paragraph.count(QLatin1String(". ")), paragraph.count(QLatin1String(".  ")));
    QVERIFY(paragraph != kMalayEthicalPopup);
    // The pop-up for the same domain and language still returns the 552-character table text.
    QCOMPARE(domainPopupText(EthicalMeaning, Lang::Malay), kMalayEthicalPopup);
}

// A heading is a blank, the position number and a full stop before the title, so the number
// follows the position argument rather than the domain: Teamwork at position 3 gives " 3.
// TEAMWORK". Malay headings add the English name in uppercase parentheses.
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

// Pins the eight environment titles exactly, including the two trailing blanks of Malay
// environment 0.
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

// Each row describes both parts of environmentDescription: the paragraph's length, opening and
// ending, and the characterisation's opening or whole text and its length.
void TestDescriptions::environmentDescriptions_data()
{
    QTest::addColumn<int>("environment");
    QTest::addColumn<Lang>("lang");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("paragraphLength");
    QTest::addColumn<bool>("endsInBlanks");
    QTest::addColumn<QString>("characterisation"); // whole text, or its opening
    QTest::addColumn<int>("characterisationLength");

    // Shared opening of the English characterisations with the leading blank that entries 1 to 3
    // carry; entry 0 takes it from the second character on.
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
    // An empty opening is a prefix of every string, so for the Malay rows the table comparison,
    // length and ending carry the paragraph checks.
    QTest::newRow("bm 0") << 0 << Lang::Malay << "" << 697 << false << "Individu" << 248;
    // The Malay characterisations follow the English pattern: no leading blank for entry 0, one
    // for entries 1 to 3.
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
    // The paragraph and characterisation are joined by a blank line written as CR LF CR LF;
    // splitting on it must give exactly two parts.
    const QStringList parts = description.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(parts.size(), 2);
    // A third CR LF would still split into two parts, with the extra one at the start of the
    // second: "A\r\n\r\n\r\nB" gives "A" and "\r\nB". This check rules that case out separately.
    QVERIFY(!description.contains(QLatin1String("\r\n\r\n\r\n")));
    const QString &paragraph = parts.at(0);
    const QString &sentence = parts.at(1);
    // Rows use only environments 0 to 3, the full range of both tables.
    QCOMPARE(paragraph, QString::fromUtf8(kEnvironmentParagraphs[environment].in(lang)));
    QCOMPARE(sentence, QString::fromUtf8(kCharacterisations[environment].in(lang)));

    QCOMPARE(paragraph.size(), paragraphLength);
    QVERIFY(paragraph.startsWith(opening));
    QVERIFY(!paragraph.startsWith(QLatin1Char(' ')));
    // Plain ASCII is checked per part, after the split, since the CR LF break itself would fail
    // the check.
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
    // The characterisation is a single sentence; sentenceCount trims, so its leading blank does
    // not count.
    QCOMPARE(sentenceCount(sentence), 1);
}

// In English environment 2, the paragraph's two trailing blanks and the characterisation's leading
// blank both survive on either side of the CR LF break, so the parts are joined untrimmed.
void TestDescriptions::policyGovernanceKeepsBlanksAroundTheBreak()
{
    const QString description = environmentDescription(2, Lang::English);
    QVERIFY(description.contains(QLatin1String(".  \r\n\r\n Individuals depicting")));
    QVERIFY(description.endsWith(QLatin1String("as envisaged.")));
}

// Domains -1 and 6 and environments -1 and 4 lie just outside the valid ranges, and each function
// must return an empty string for them. The language alternates between calls, so both English and
// Malay lookups meet the range check.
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

// Generates main without creating a QApplication; the moc include after it supplies the
// meta-object code for the Q_OBJECT class defined in this file.
QTEST_APPLESS_MAIN(TestDescriptions)
#include "test_descriptions.moc"
