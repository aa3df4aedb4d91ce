/*
 * Holds the bilingual descriptive texts for the six work-value domains and the four environments,
 * and derives the strings shown by the domain pop-up, the 3Ranking description window and the
 * quadrant pop-up. Each public function checks its index first and returns an empty string when
 * the index is out of range. Each domain text is stored once. The pop-up uses it almost unchanged,
 * while the 3Ranking paragraph is rebuilt per language by spacing helpers that close or widen the
 * gaps between sentences. For English, the choice of helper depends on the domain, the entry and
 * the frame position. Environment descriptions join a paragraph and a characterisation with an
 * empty line.
 */
#include "text/descriptions.h"

#include <array>

namespace tav::text {

namespace {

// Unscoped and in row order: each enumerator is the index of its domain in kPopupTitles and
// kDomainTexts, and the switches below compare plain int domain numbers against these values, so
// reordering either the enumerators or the rows breaks the match.
enum Domain { Purpose, Learning, Aptitude, Teamwork, EthicalMeaning, Relationship };

// Row order must follow Domain, and in(lang) picks a row's English or Malay string; the Malay
// titles carry the English name in parentheses.
const std::array<Bilingual, 6> kPopupTitles{{
    {"Purpose", "TUJUAN (Purpose)"},
    {"LEARNING", "PEMBELAJARAN (Learning)"},
    {"APTITUDE", "APTITUD (Aptitude)"},
    {"TEAMWORK", "KERJA BERPASUKAN (Teamwork)"},
    {"ETHICAL MEANING", "MAKNA ETIKA (Ethical Meaning)"},
    {"RELATIONSHIP", "HUBUNGAN (Relationship)"},
}};

// One text per domain and language, as the domain pop-up shows it; the
// 3Ranking paragraphs are derived from these (see rankingParagraph). The
// English Relationship text is held in its 3Ranking wording: the pop-up's
// copy spells one word a letter shorter (see kRelationshipPopupVariant).
// The Malay Purpose text separates its sentences by one blank, all others
// by two.
const std::array<Bilingual, 6> kDomainTexts{{
    {"High scores indicate adapt qualities of leadership with willingness to go the "
     "extra mile to see each task through.  They value independence and bring a "
     "supervisory outlook to the work of the people in their charge.  They seek to "
     "influence decision making in their organisation.",
     "Skor tinggi menunjukkan kualiti kepemimpinan yang penuh semangat untuk bekerja "
     "dengan daya usaha yang kukuh. Mereka menghargai kebebasan bekerja dan bersikap "
     "seperti penyelia yang prihatin terhadap tugas orang di bawah seliaan mereka. "
     "Mereka juga berusaha mempengaruhi proses membuat keputusan dalam organisasi mereka."},
    {"High scores indicate willingness to acquire knowledge by being inquisitive and "
     "asking good questions.  They are comfortable with new information, leading-edge "
     "ideas and innovation in the workplace.  They stay focused on the task, apply "
     "creativity to solving problems and strive for mastery of their chosen field.",
     "Skor tinggi menunjukkan bersedia untuk memperolehi ilmu pengetahuan.  Mereka "
     "bersifat ingin tahu, sentiasa suka bertanya dan selesa menerima maklumat baharu, "
     "idea terkini serta inovasi di tempat kerja.  Mereka memberikan fokus sepenuhnya "
     "terhadap tugas, kreatif dalam menyelesaikan masalah dan berusaha gigih untuk "
     "menguasai bidang yang diceburi."},
    {"High scorers are task oriented towards goal achievement.  They adapt readily to "
     "changing demands, welcome the challenge of competition and use their mental and "
     "physical strength to see difficult work through to the end.  They are analytical "
     "in their approach to problems and keep a healthy balance between the demands of "
     "work, family and leisure.",
     "Skor tinggi menggambarkan usaha berorientasi tugas kerja ke arah pencapaian "
     "matlamat.  Mereka mudah menyesuaikan diri dengan perubahan, bersedia untuk "
     "bersaing dan mempunyai kekuatan mental serta fizikal untuk menyempurnakan tugas "
     "yang sukar.  Mereka bersifat analitikal dalam menghadapi masalah dan mampu "
     "mengekalkan keseimbangan yang sihat antara tuntutan kerja, keluarga dan masa "
     "lapang."},
    {"High scorers have a high sense of affiliation, are loyal to their team and are "
     "ready to help those in need.  They prefer to collaborate and to give and receive "
     "support rather than to work alone.  They are compassionate and influence others "
     "through a likeable personality, with little show of power or authority over them.",
     "Skor tinggi menunjukkan kepekaan ke arah setiakawan, kesetiaan, dan bersedia "
     "untuk membantu orang lain dalam sesuatu organisasi.  Mereka lebih suka "
     "bekerjasama sebagai satu pasukan serta saling memberi dan menerima sokongan "
     "daripada bekerja secara bersendirian.  Mereka juga bersifat penyayang dan "
     "mempengaruhi orang lain melalui keperibadian yang mudah disenangi, tanpa banyak "
     "menonjolkan kuasa atau autoriti ke atas mereka."},
    {"High scorers have high integrity and principles.  Being truthful by nature, they "
     "value honesty as a personal trait and trust that other people will also speak "
     "the truth.  They are trustworthy, accept tasks with a strong sense of moral "
     "responsibility and regard doing the work well as a moral fulfilment.  They "
     "respect fairness and uphold the rights and equality of their co-workers.  Their "
     "high moral standards ensure that they keep the confidential information of the "
     "organisation strictly private.",
     "Mereka yang mendapat skor tinggi biasanya mempunyai prinsip dan integriti yang "
     "tinggi.  Mereka bercakap benar sebagai tret swadiri dan percaya orang lain juga "
     "meluahkan kebenaran.  Mereka mempunyai penerimaan moral tinggi yang berunsurkan "
     "kejujuran penerimaan dan penyelenggaraan sesuatu tugas dianggap sebagai "
     "penyempurnaan moral.  Individu seperti ini menghormati keadilan, hak serta "
     "kesamarataan rakan sekerjanya.  Standard moral yang tinggi meletakkan mereka "
     "untuk tidak meluahkan kandungan dokumen sulit yang sangat dirahsiakan oleh "
     "organisasinya."},
    {"High scorers are respectful of other people and value the friendships they "
     "develop at work.  Their friendliness is a positive influence on others, as they "
     "are accepting and accommodating of differences in personality and work habits.  "
     "They show empathy through positive regard towards others and authenticity in "
     "their dealings with colleagues, superiors and clients.",
     "Skor tinggi menunjukkan individu yang menghormati orang lain dan meletakkan nilai "
     "tinggi ke atas kesetiakawan mereka.  Sikap peramah mereka memberi pengaruh yang "
     "positif kepada orang di sekeliling kerana mereka dapat menerima perbezaan "
     "personaliti dan tabiat bekerja orang lain dengan berlapang dada.  Mereka "
     "menunjukkan empati melalui penghargaan yang positif terhadap orang lain serta "
     "keikhlasan dalam segala urusan dengan rakan sekerja, pihak atasan dan "
     "pelanggan."},
}};

// The Malay 3Ranking window explains Ethical meaning in a shorter text of
// its own instead of the pop-up's.
const char *const kMalayEthicalRankingParagraph =
    "Skor tinggi menunjukkan pendirian integriti berprinsip.  Mereka jujur dalam tutur "
    "kata dan tindakan serta mempercayai bahawa orang lain juga akan bercakap benar.  "
    "Mereka amanah dan bertanggungjawab dalam tugas, adil kepada rakan sekerja dan "
    "menghormati hak serta kesamarataan mereka.  Standard moral yang tinggi menjadikan "
    "mereka tegas menjaga kerahsiaan maklumat dan dokumen sulit milik organisasi.";

// The pop-up's English Relationship text is one letter shorter than the
// 3Ranking paragraph: it says "toward" where the paragraph says "towards".
constexpr const char *kRelationshipPopupVariant[2] = {"towards", "toward"};

// Environment paragraphs; all but the first end in two blanks.
const std::array<Bilingual, 4> kEnvironmentParagraphs{{
    {"The work setting is a constant balance between the ideals of leadership and the "
     "realistic expectations of those who carry out the work.  Innovation must be "
     "translated into clear daily objectives so that new ideas become part of routine "
     "practice rather than staying on paper.  Leaders and staff alike are expected to "
     "weigh long-term strategic objectives against the day-to-day demands of "
     "operational objectives, and plan their resources accordingly.  Personal mastery "
     "of one's own knowledge and skills is valued as the foundation of effective "
     "performance.  Power, position and reward must be exercised and distributed in a "
     "way that is ethical, fair and balanced.",
     "Persekitaran kerja merupakan satu keseimbangan yang berterusan antara ideal "
     "kepemimpinan dengan jangkaan yang realistik daripada mereka yang melaksanakan "
     "tugas.  Inovasi perlu diterjemahkan kepada objektif harian yang jelas supaya "
     "idea baharu menjadi sebahagian daripada amalan kerja seharian dan tidak sekadar "
     "tinggal di atas kertas.  Pemimpin dan pekerja perlu menimbang objektif strategik "
     "jangka panjang dengan tuntutan objektif operasi semasa serta merancang "
     "penggunaan sumber secara wajar.  Penguasaan peribadi terhadap ilmu dan kemahiran "
     "dihargai sebagai asas prestasi kerja yang berkesan.  Kuasa, kedudukan dan "
     "ganjaran pula perlu digunakan dan diagihkan secara beretika, adil dan seimbang."},
    {"A sense of esprit de corps shapes the bond between employer and employee, built "
     "on mutual trust and a shared commitment to common goals.  The organisation "
     "safeguards the safety, health and wellbeing of every worker and provides a "
     "working environment in which people feel valued and secure.  Management and "
     "staff communicate openly, resolve differences fairly and celebrate their "
     "achievements together.  Continuous skills training keeps the workforce abreast "
     "of change, while empowerment gives employees the confidence and authority to "
     "make decisions in their own areas of work.  ",
     "Semangat kekitaan mengeratkan hubungan antara majikan dengan pekerja atas dasar "
     "saling mempercayai dan komitmen yang kukuh terhadap matlamat bersama.  "
     "Organisasi memelihara keselamatan, kesihatan dan kesejahteraan setiap pekerja "
     "serta menyediakan persekitaran kerja yang membuatkan mereka berasa dihargai dan "
     "selamat.  Pihak pengurusan dan pekerja berkomunikasi secara terbuka, saling "
     "menghormati dan meraikan kejayaan bersama.  Latihan kemahiran yang berterusan "
     "memastikan pekerja sentiasa bersedia menghadapi perubahan, manakala pemerkasaan "
     "memberikan mereka keyakinan dan kuasa untuk membuat keputusan dalam bidang tugas "
     "masing-masing.  "},
    {"The 21st. century demands adept policy decision making in response to "
     "environmental and global economic challenges.  Policies must be formulated "
     "through principled advocacy and implemented through good governance that is "
     "transparent and accountable.  Every decision is anchored in universal values "
     "that are shared across cultures and borders.  ",
     "Abad ke-21 menuntut kebijaksanaan dalam membuat keputusan dasar untuk menghadapi "
     "cabaran alam sekitar dan ekonomi global.  Dasar perlu digubal melalui advokasi "
     "berprinsip dan dilaksanakan melalui tadbir urus yang baik, telus dan "
     "bertanggungjawab.  Setiap keputusan berpaksikan nilai-nilai sejagat yang "
     "disepakati.  "},
    {"The quality of life among workers is a key consideration in every decision that "
     "the organisation makes, from the setting of working hours to the planning of the "
     "workplace itself.  A balanced and healthy lifestyle is actively encouraged so "
     "that workers can give their best both at work and at home.  Transparency of "
     "information and lifelong education are regarded as social obligations that the "
     "organisation owes to its workers, their families and the community at large, "
     "rather than as privileges granted at the discretion of management.  ",
     "Kualiti hidup dalam kalangan pekerja menjadi pertimbangan yang utama dalam "
     "setiap keputusan yang dibuat oleh organisasi, daripada penetapan waktu bekerja "
     "hingga kepada reka bentuk tempat kerja itu sendiri.  Gaya hidup yang sihat dan "
     "seimbang sentiasa digalakkan supaya pekerja dapat memberikan yang terbaik di "
     "tempat kerja dan di rumah.  Ketelusan maklumat dan pendidikan sepanjang hayat "
     "dianggap sebagai tanggungjawab sosial organisasi terhadap pekerja, keluarga "
     "mereka dan masyarakat keseluruhannya.  "},
}};

// One sentence on people who score high in the quadrant; some begin with a
// blank, which the pop-up shows after the empty line.
const std::array<Bilingual, 4> kEnvironmentCharacterisations{{
    {"Individuals depicting high congruent support in this quadrant are task "
     "accomplishment focused, analytical in their approach to problems and decisive in "
     "turning plans into visible results.",
     "Individu dalam kuadran ini merupakan seorang yang berfokuskan pencapaian tugas, "
     "bersifat analitikal dalam pendekatannya terhadap masalah serta tegas apabila "
     "menterjemahkan setiap rancangan kepada hasil yang nyata dan dapat dilihat oleh "
     "semua pihak."},
    {" Individuals depicting high congruent support in this quadrant are sensitively "
     "compassionate, caring for the needs of their colleagues and committed to "
     "fostering a harmonious and supportive workplace.",
     " Individu dalam kuadran ini merupakan seorang yang penuh belas kasihan dan peka, "
     "sentiasa mengambil berat terhadap keperluan rakan sekerjanya dan komited untuk "
     "mewujudkan suasana tempat kerja yang harmoni dan penuh dengan semangat saling "
     "menyokong."},
    {" Individuals depicting high congruent support in this quadrant are visionary and "
     "yet meet the principled requirements as envisaged.",
     " Individu dalam kuadran ini merupakan seorang yang berwawasan dan berpandangan "
     "jauh ketika merancang setiap tindakannya, namun tetap berupaya menepati kehendak "
     "prinsip sebagaimana yang dijangkakan."},
    {" Individuals depicting high congruent support in this quadrant are sensitively "
     "inclined and yet meet the principled requirements as envisaged.",
     " Individu dalam kuadran ini merupakan seorang yang penuh kepekaan di samping "
     "berupaya menepati dengan kehendak prinsip seperti yang dijangkakan."},
}};

// Titles for the quadrant pop-up, indexed 0..3 like the paragraphs above; the two trailing blanks
// of the first Malay title are part of its text.
const std::array<Bilingual, 4> kEnvironmentTitles{{
    {"TASK OBJECTIVE ENVIRONMENT", "PERSEKITARAN TUGAS BEKERJA  "},
    {"WORK RELATIONSHIP ENVIRONMENT", "PERSEKITARAN ALAM PEKERJAAN"},
    {"POLICY GOVERNANCE ENVIRONMENT", "ORIENTASI DASAR GOVENANS"},
    {"SOCIAL FUNCTION ENVIRONMENT", "PERSEKITARAN KEFUNGSIAN SOSIAL"},
}};

bool validDomain(int domain) { return domain >= 0 && domain < 6; }
bool validEnvironment(int environment) { return environment >= 0 && environment < 4; }

// Every stored string goes through UTF-8 decoding, so the tables can hold non-ASCII text.
QString text(const char *s) { return QString::fromUtf8(s); }

// The 3Ranking window closes up the gap after the first sentence of some
// texts to a single blank.
QString withOneBlankAfterFirstSentence(const QString &s)
{
    // Only the first two-blank gap is found, and later gaps keep both blanks. Example: for "A.  B.
    // C." the match is at index 1, remove(2, 1) drops one blank, and the result is "A. B.  C.". A
    // text with no such gap comes back unchanged.
    const qsizetype end = s.indexOf(QLatin1String(".  "));
    return end < 0 ? s : QString(s).remove(end + 1, 1);
}

QString withTwoBlanksBetweenSentences(const QString &s)
{
    // Every period followed by a blank gets a second blank, including a period already followed by
    // two, which would end up with three. For that reason it is applied only to the Malay Purpose
    // text, whose sentences are separated by one blank. Example: "kukuh. Mereka" becomes "kukuh.
    // Mereka".
    return QString(s).replace(QLatin1String(". "), QLatin1String(".  "));
}

// No bounds check here: every caller runs validDomain before reaching it.
QString storedText(int domain, Lang lang) { return text(kDomainTexts[domain].in(lang)); }

// The entry and position arguments matter only for Learning and Aptitude; every other English
// domain depends on the domain alone.
QString englishRankingParagraph(int domain, int entry, int position)
{
    const QString stored = storedText(domain, Lang::English);
    switch (domain) {
    // Example: entry 2 at position 2 returns the stored text, with two blanks after the first
    // sentence. Entry 2 at position 1 or 3, and entry 4 or any entry outside 0..3 at any position,
    // get that gap closed to one blank.
    case Learning:
        // Only the frames right after Purpose in entries 0..3 show the
        // pop-up's spacing.
        return entry >= 0 && entry <= 3 && position == 2 ? stored
                                                         : withOneBlankAfterFirstSentence(stored);
    // The reverse of Learning: only entry 4 at position 2 closes the first gap, and every other
    // combination keeps the stored spacing.
    case Aptitude:
        return entry == 4 && position == 2 ? withOneBlankAfterFirstSentence(stored) : stored;
    // Ethical Meaning is always closed up after its first sentence, whatever the entry or
    // position.
    case EthicalMeaning:
        return withOneBlankAfterFirstSentence(stored);
    // Purpose, Teamwork and Relationship come back as stored; for Relationship that is the
    // "towards" wording that the pop-up alters.
    default:
        return stored;
    }
}

// The Malay paragraph ignores entry and position entirely, and only the domain chooses among the
// three outcomes.
QString malayRankingParagraph(int domain)
{
    switch (domain) {
    case Purpose:
        // The Malay Purpose text is stored with single blanks between sentences, so widening it
        // here gives it the two-blank spacing of the other Malay texts.
        return withTwoBlanksBetweenSentences(storedText(domain, Lang::Malay));
    case EthicalMeaning:
        // Not derived from kDomainTexts at all: this separate, shorter paragraph replaces the
        // pop-up's Malay Ethical Meaning text.
        return text(kMalayEthicalRankingParagraph);
    default:
        return storedText(domain, Lang::Malay);
    }
}

} // namespace

QString domainPopupTitle(int domain, Lang lang)
{
    return validDomain(domain) ? text(kPopupTitles[domain].in(lang)) : QString();
}

QString domainPopupText(int domain, Lang lang)
{
    if (!validDomain(domain))
        return QString();
    QString s = storedText(domain, lang);
    // Only the English Relationship text is altered: replace swaps every "towards" for "toward",
    // and the stored text contains exactly one, in "positive regard towards others". The Malay
    // text and all other domains are returned as stored.
    if (domain == Relationship && lang == Lang::English)
        s.replace(QLatin1String(kRelationshipPopupVariant[0]), QLatin1String(kRelationshipPopupVariant[1]));
    return s;
}

QString rankingParagraph(int domain, Lang lang, int entry, int position)
{
    if (!validDomain(domain))
        return QString();
    // Any lang other than Lang::English takes the Malay branch.
    return lang == Lang::English ? englishRankingParagraph(domain, entry, position)
                                 : malayRankingParagraph(domain);
}

QString rankingHeading(int domain, Lang lang, int position)
{
    // position must be 1..3, one per frame of the 3Ranking window; any other value, like an
    // invalid domain, returns an empty string.
    if (!validDomain(domain) || position < 1 || position > 3)
        return QString();
    const QString english = text(kDomainHeadings[domain].english);
    // English form: a leading blank, the position and a period, then the English heading, so
    // position 1 gives " 1. " followed by that heading.
    if (lang == Lang::English)
        return QStringLiteral(" %1. %2").arg(position).arg(english);
    // The two-argument arg fills %2 and %3 in one pass after %1 has taken the position. So
    // position 3 gives " 3. ", the Malay heading, " (", the English heading and ")".
    return QStringLiteral(" %1. %2 (%3)").arg(position).arg(text(kDomainHeadings[domain].malay), english);
}

QString environmentTitle(int environment, Lang lang)
{
    return validEnvironment(environment) ? text(kEnvironmentTitles[environment].in(lang)) : QString();
}

QString environmentDescription(int environment, Lang lang)
{
    if (!validEnvironment(environment))
        return QString();
    // The paragraph and the characterisation are joined by two CRLF pairs, which leaves one empty
    // line between them. Paragraphs 1..3 end in two blanks, which sit at the end of the first
    // block, and characterisations 1..3 begin with a blank, so their text after the empty line
    // starts with one; environment 0 has neither.
    return text(kEnvironmentParagraphs[environment].in(lang)) + QLatin1String("\r\n\r\n")
        + text(kEnvironmentCharacterisations[environment].in(lang));
}

} // namespace tav::text
