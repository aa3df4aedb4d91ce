/*
 * Holds the personality report's bilingual wording as constant tables, each entry a Bilingual pair
 * whose first string is English and whose second is Malay. Control captions sit in a file-local
 * array that callers reach only as a read-only span. The grid headings, band texts, composite
 * texts and print-page names are arrays with external linkage that callers index directly. Nothing
 * here computes a value: an entry's meaning is its position, so the order of the initializers is
 * the contract with every caller that indexes by domain, band or composite pattern. The disclaimer
 * caption is taken from the report texts instead of being written here.
 */
#include "text/personalitytexts.h"

#include "text/reporttexts.h"

namespace tav::text {

namespace {
// The first member of each entry is the control name the caption is keyed by, so it has to match
// the name a lookup uses exactly, case included. The leading and trailing spaces in several
// captions, and the double spaces inside the notes, are part of the text and are kept as written.
// Being in an anonymous namespace, the array has internal linkage: no other file can name it, and
// personalityReportTexts is its only way out. Every entry is built from literals except lblmes,
// which copies the kReportDisclaimer object. That disclaimer wording is therefore edited in one
// place for every report that uses it.
const ControlText kReportTexts[] = {
    {"lblTitle", {"TAVRIN® PERSONALITY REPORT ", "TAVRIN® PERSONALITY REPORT "}},
    {"Label17", {" Sub Scales Score", " Skor Sub-Skala"}},
    {"Label8", {" Personality Profile Domain Chart", " Carta Alam Sekitar Personiliti"}},
    {"Label24", {"Counsellor's Comments ", "Ulasan Kaunselor"}},
    {"Label23", {" TAVRIN®  Personality Clarification Descriptors ", "HURAIAN TAVRIN® PERSONALITY CLARIFICATION"}},
    {"Label11", {"Composite Profile Pattern Descriptor", "Huraian Pola Profil Keseluruhan"}},
    {"Label6", {" NOTE", " PERHATIAN"}},
    {"cmdSave", {"Save", "Simpan"}},
    {"cmdExit", {"Close", "Keluar"}},
    // Reading the subscale texts, and the composite, together.
    {"Label5", {" Refer the Personality Clarification Subscales Descriptors to understand each score band "
        "fully.  The composite profile above describes the combined pattern of the four subscales and "
        "should be read carefully together with the individual band texts and the counsellor's comments.",
        "Rujuk kepada Personality Clarification Subscales Descriptors untuk mendapatkan gambaran yang "
        "lebih jelas mengenai setiap tahap skor. Huraian pola profil keseluruhan di atas menggambarkan "
        "gabungan keempat-empat subskala dan perlu dibaca dengan penuh teliti bersama huraian setiap "
        "subskala serta ulasan kaunselor sebelum sebarang kesimpulan dibuat."}},
    // Where low scores should lead.
    {"Label12", {"Individuals with a combination of these Low/Very Low scores should be advised to meet a "
        "counsellor for further guidance.  Early support helps them progress.",
        "Individu yang mendapat gabungan Skor Rendah/Sangat Rendah ini dinasihatkan berjumpa dengan "
        "kaunselor untuk mendapatkan bimbingan lanjut. Sokongan awal dapat membantu mereka untuk terus "
        "maju ke hadapan."}},
    // What the report is for.
    {"lblmes", kReportDisclaimer},
};
} // namespace

// The span's length comes from the array's type, so adding or removing a caption needs no change
// here. It views storage with static duration, so a caller can keep the span for the whole run
// without it dangling. The const element type lets callers iterate or search the captions but not
// alter them. An empty table would give an empty span, not an error.
std::span<const ControlText> personalityReportTexts() { return kReportTexts; }

// Headings go in the domain order Personal orientation, Working, Ethical principles, Relationship.
// This matches the first index of kPersonalityBandTexts, so heading i labels the band texts of
// domain i, and reordering one table without the other mislabels the grid. The length is fixed by
// the type: a fifth initializer fails to compile, but a missing one would silently leave the last
// element value-initialized. These mixed-case headings are separate from the print page's
// uppercase kPrintDomainNames, so a wording change in one table does not reach the other.
const std::array<Bilingual, 4> kPersonalityHeadings{{
    {"Personal Orientation", "Orientasi Personal"},
    {"Working Dexeterity", "Kesungguhan Bekerja"},
    {"Ethical Principles Advocate", "Advokasi Prinsip Etika"},
    {"Relationship Acumen", "Kecekapan Hubungan"},
}};

// The outer index is the domain, in the same order as kPersonalityHeadings. The inner index is the
// band from High down to Very low. For example, [2][0] is the Ethical principles advocate high
// text and [3][3] is the Relationship acumen very low text. The doubled braces are needed because
// each std::array wraps a built-in array: one brace level is for the wrapper and one for its
// elements. Each long paragraph is written as adjacent string literals that the compiler joins
// into one string, so the double spaces after full stops in the English halves are part of the
// stored text.
const std::array<std::array<Bilingual, 4>, 4> kPersonalityBandTexts{{
    // Personal orientation
    {{
        // High
        {"High scores on this subscale indicate strong leadership qualities and a clear sense of "
         "direction.  These individuals are visionary, able to spot opportunities ahead and willing to "
         "take the initiative in acting on them.  They set goals for themselves and for others, plan "
         "ahead and inspire the people around them with confidence.  They are comfortable making "
         "decisions, accept responsibility for the outcome and are often looked to by others to lead.",
         "Skor tinggi dalam sub skala ini menunjukkan kualiti kepemimpinan yang kukuh dan hala tuju yang "
         "jelas. Individu seperti ini berwawasan, cepat melihat peluang di hadapan dan sanggup mengambil "
         "inisiatif untuk merebutnya. Mereka menetapkan matlamat untuk diri sendiri dan orang lain, "
         "merancang lebih awal serta memberi inspirasi dan keyakinan kepada orang di sekeliling mereka. "
         "Mereka yakin dalam membuat keputusan, sanggup memikul tanggungjawab atas hasilnya dan sering "
         "diharapkan oleh orang lain untuk memimpin pasukan."},
        // Moderate
        {"These individuals have leadership potential. Nevertheless, there is a tendency to wait for "
         "others to take the lead.  They are able to see opportunities and set goals, but may require "
         "encouragement and guidance to act on them.  With further exposure to responsibility and "
         "practice in making decisions, their vision and leadership can grow stronger.",
         "Mereka yang mempunyai skor sederhana menunjukkan ada bakat kepemimpinan. Namun, mereka cenderung "
         "menunggu orang lain memimpin. Mereka mampu melihat peluang dan menetapkan matlamat, tetapi "
         "mungkin memerlukan galakan dan bimbingan untuk bertindak. Dengan tanggungjawab tambahan dan "
         "pengalaman membuat keputusan, wawasan dan kepemimpinan mereka boleh bertambah kukuh."},
        // Low
        {"Inability of sighting visionary opportunities. Very dependent on others for direction.  Tends "
         "to follow and seldom plans ahead.  Needs firm guidance and encouragement to set personal goals.",
         "Tidak berupaya menjangkau visi masa hadapan. Sangat bergantung kepada orang lain untuk hala "
         "tuju. Cenderung menjadi pengikut dan jarang merancang. Memerlukan bimbingan dan galakan untuk "
         "menetapkan matlamat diri."},
        // Very low
        {"The lack of foresight may be detrimental towards personal growth.  These individuals find it "
         "hard to look beyond the present task, avoid responsibility and rely too much on others to "
         "decide.  Guidance is needed to build confidence and a sense of direction.",
         "Individu seperti ini kurang mempunyai pandangan ke hadapan. Ini boleh menjejaskan perkembangan "
         "diri mereka. Mereka sukar melihat lebih jauh daripada tugas semasa, mengelak tanggungjawab dan "
         "terlalu bergantung pada orang lain untuk membuat keputusan. Bimbingan diperlukan untuk membina "
         "keyakinan diri dan hala tuju."},
    }},
    // Working dexterity
    {{
        // High
        {"High scores in this subscale indicate mastery in the skills and knowledge needed for the job.  "
         "These individuals are hard-working, practical and thorough, and take pride in completing tasks "
         "well and on time.  They learn fast from experience, look for better ways of doing things, "
         "readily apply new methods at work and enjoy solving practical problems.  They are "
         "action-oriented doers who persevere when work becomes difficult, and their commitment and "
         "competence make them reliable members of any team.",
         "Skor tinggi dalam sub skala ini memberi petunjuk penguasaan kemahiran dan pengetahuan yang "
         "diperlukan dalam tugas. Individu seperti ini rajin, praktikal dan teliti, serta berbangga dapat "
         "menyiapkan tugas dengan baik dan menepati masa. Mereka cepat belajar daripada pengalaman, "
         "sentiasa mencari cara kerja yang lebih baik, segera menggunakan kaedah baharu dan suka "
         "menyelesaikan masalah praktikal. Mereka berorientasikan tindakan dan tetap gigih apabila tugas "
         "menjadi sukar. Komitmen dan kecekapan mereka menjadikan mereka ahli pasukan yang boleh diharap."},
        // Moderate
        {"The learning process is continuous.  These individuals are capable of doing their work well and "
         "are willing to learn new skills when the need arises.  They do what is expected of them, but "
         "might need encouragement and guidance to take on more challenging tasks with confidence.",
         "Proses pembelajaran berterusan. Individu seperti ini mampu melaksanakan tugas dengan baik dan "
         "sanggup mempelajari kemahiran baharu apabila keperluan timbul. Mereka melaksanakan apa yang "
         "diharapkan daripada mereka, tetapi mungkin memerlukan galakan serta bimbingan untuk memikul tugas "
         "yang lebih mencabar dengan yakin."},
        // Low
        {"Individuals in this category follow instructions towards completing tasks but seldom go beyond "
         "what is asked of them.  They prefer routine work, are slow to pick up new skills and may lose "
         "interest when tasks become difficult.  Supervision, clear targets and recognition of effort "
         "will help build their skills and drive.",
         "Mereka dalam kategori ini sering mengikut arahan perlaksanaan tugas tetapi jarang melakukan "
         "lebih daripada yang diminta. Mereka gemar kerja rutin, lambat menguasai kemahiran baharu dan "
         "mudah hilang minat apabila tugas sukar. Penyeliaan, sasaran jelas serta penghargaan terhadap "
         "usaha boleh membantu meningkatkan kemahiran dan semangat mereka."},
        // Very low
        {"Individuals in this category lacks the commitment of completing tasks.  They show little "
         "interest in learning new skills, easily give up when faced with difficulty and depend on others "
         "to finish the work.  Close supervision and clear targets are needed.",
         "Individu dalam kategori ini mempunyai komitmen yang berkurangan untuk menyiapkan tugas. Mereka "
         "kurang berminat mempelajari kemahiran baharu, mudah berputus asa apabila menghadapi kesukaran "
         "dan bergantung kepada orang lain untuk menyelesaikan kerja mereka. Penyeliaan rapat serta "
         "sasaran yang jelas diperlukan bagi membantu mereka."},
    }},
    // Ethical principles advocate
    {{
        // High
        {"High scorers in this subscale indicate concerned for fairness, justice and the welfare of "
         "others.  They hold firmly to their principles, are honest in words and deeds, and expect the same "
         "of those they work with.  These individuals can be trusted to keep confidential matters private "
         "and to follow rules and procedures even when no one is watching.  They speak up against "
         "wrongdoing, treat all colleagues equally and protect the good name of their organisation.  Their "
         "integrity makes them a worthy example for others to follow.",
         "Skor tinggi menunjukkan keperihatinan terhadap keadilan dan kesaksamaan serta hak dan kebajikan "
         "orang lain. Mereka berpegang teguh kepada prinsip, jujur dalam kata-kata dan perbuatan, dan "
         "mengharapkan sikap yang sama daripada rakan sekerja. Individu seperti ini amanah dalam menyimpan "
         "perkara sulit dan tetap mematuhi peraturan serta prosedur walaupun tanpa pengawasan. Mereka "
         "berani menegur perbuatan salah, melayan semua rakan sekerja dengan saksama dan memelihara nama "
         "baik organisasi mereka. Integriti mereka menjadikan mereka teladan yang baik untuk dicontohi "
         "orang lain."},
        // Moderate
        {"Moderate scores indicate realization of fairness and ethical conduct at work.  These individuals "
         "generally follow the rules and treat others fairly, but may bend their principles under pressure "
         "or in difficult situations, although they know what is right.",
         "Mereka yang mempunyai skor sederhana menunjukkan kesedaran terhadap keadilan dan nilai etika di "
         "tempat kerja. Mereka biasanya mematuhi peraturan dan berlaku adil kepada orang lain, tetapi "
         "mungkin melonggarkan prinsip apabila tertekan atau dalam situasi sukar, walaupun mereka tahu apa "
         "yang betul."},
        // Low
        {"Low scores in this category indicates the lack of concern for ethical standards at work.  These "
         "individuals may overlook rules and procedures when these are inconvenient, and self-interest "
         "often comes before fairness to others.  Guidance on integrity, responsibility and the effects of "
         "unethical conduct is advisable.",
         "Skor rendah dalam kategori ini memberi petunjuk berlaku kekurangan keprihatinan terhadap etika "
         "kerja. Mereka mungkin mengabaikan peraturan dan prosedur apabila menyusahkan, dan kepentingan "
         "diri sering didahulukan daripada keadilan kepada orang lain. Bimbingan tentang integriti, "
         "tanggungjawab dan kesan tingkah laku tidak beretika wajar diberikan."},
        // Very low
        {"Very low scorers are very self-centered and a regard for rules, fairness and the rights of "
         "others may not come easily to them.  They tend to put their own interests first, may not "
         "always be open about the truth and can be careless with confidential matters.  Close guidance "
         "and counselling on values are strongly recommended.",
         "Mereka yang mendapat skor sangat rendah merupakan individu yang sangat mementingkan diri dan "
         "mungkin sukar menghormati peraturan, keadilan serta hak orang lain. Mereka cenderung "
         "mendahulukan kepentingan sendiri, mungkin tidak sentiasa berterus terang tentang perkara "
         "sebenar dan kurang berhati-hati dalam menjaga maklumat sulit. Bimbingan rapat serta kaunseling "
         "mengenai nilai amat disarankan supaya mereka memahami kesan tindakan mereka terhadap orang "
         "lain."},
    }},
    // Relationship acumen
    {{
        // High
        {"High scores in this subscale indicate a strong ability to build and keep good working "
         "relationships.  These individuals are friendly, respectful and sensitive to the feelings and "
         "needs of others, and they communicate openly and tactfully.  They work well in teams, willingly "
         "share knowledge and help colleagues, and can settle differences calmly and motivate the people "
         "around them.  Their empathy and sincerity win the trust of peers and superiors alike, making "
         "them effective team members and natural mediators in any work setting.",
         "Skor tinggi dalam sub skala ini menunjukkan keupayaan yang kukuh untuk membina dan mengekalkan "
         "hubungan kerja yang baik. Individu seperti ini mesra, menghormati orang lain, peka akan perasaan "
         "dan keperluan mereka serta berkomunikasi secara terbuka dan berhemah. Mereka bekerja dengan baik "
         "dalam pasukan, berkongsi pengetahuan dan membantu rakan sekerja, meleraikan konflik dengan "
         "tenang dan memotivasikan orang di sekeliling. Empati dan keikhlasan mereka meraih kepercayaan "
         "rakan dan pihak atasan, menjadikan mereka ahli pasukan yang berkesan dan pendamai yang disenangi."},
        // Moderate
        {"Moderate scorers are reserved and unassuming character.  They get along well with others, are "
         "good listeners and are willing to cooperate, but prefer to keep to a small circle of close "
         "friends.  They seldom take the lead in social situations and might need encouragement to share "
         "their ideas and to reach out to new people.",
         "Mereka yang mempunyai skor sederhana merupakan seorang yang pendiam dan merendah diri. Mereka "
         "mudah bergaul dengan orang lain, menjadi pendengar yang baik dan sanggup bekerjasama, tetapi "
         "lebih gemar berada dalam kalangan kecil kawan rapat. Mereka juga jarang mengambil peranan utama "
         "dalam situasi sosial dan mungkin memerlukan galakan untuk berkongsi idea serta mendekati orang "
         "baharu. Pendedahan kepada kerja berkumpulan boleh membantu mereka."},
        // Low
        {"Low scorers are prone to be within their own circle and find it hard to relate to people "
         "outside it.  They may appear distant or indifferent, seldom share their ideas and prefer to "
         "work alone.  Misunderstandings with colleagues can arise easily.  Opportunities to work in "
         "small groups can help to build their confidence.",
         "Mereka yang mendapat skor rendah lebih cenderung dalam lingkungan mereka sendiri dan sukar "
         "berhubung dengan orang di luarnya. Mereka mungkin kelihatan dingin atau tidak peduli, jarang "
         "berkongsi idea dan lebih suka bekerja bersendirian. Salah faham dengan rakan sekerja mudah "
         "berlaku. Bekerja dalam kumpulan kecil dapat membina keyakinan mereka."},
        // Very low
        {"Very low scorers lack a sense of confidence in dealing with other people.  They tend to "
         "withdraw from group activities, avoid contact with colleagues and may be seen as aloof or "
         "unfriendly.  Patient support and counselling are needed to develop trust and basic "
         "communication skills.",
         "Mereka yang mendapat skor sangat rendah mempunyai sifat kurang yakin apabila berurusan dengan "
         "orang lain. Mereka cenderung menarik diri daripada aktiviti kumpulan, menjauhi rakan sekerja "
         "dan mungkin dianggap menyendiri atau tidak mesra. Sokongan dan kaunseling yang sabar amat "
         "diperlukan untuk membina kepercayaan serta kemahiran komunikasi asas."},
    }},
}};

// Positions follow tav::Composite. First come four uniform patterns (all high, moderate, low, very
// low), then five mixed pairs, then the diversity text, and last the text for any other pattern.
// For example, entry 5 covers high together with low, and entry 10 is the catch-all. Inserting or
// removing an entry while keeping the count at 11 shifts every later text onto the wrong pattern
// with no compile error. Changing the count needs the header's declaration changed too, since the
// extern declaration and this definition must have the same type.
const std::array<Bilingual, 11> kCompositeTexts{{
    // all high
    {"A combination of high scores is indicative of a well-balanced personality.  The individual has "
     "clear vision, diligence, integrity and good relationships with others, and is well placed to "
     "lead and excel in most work settings.",
     "Kombinasi skor tinggi memberi petunjuk daya personaliti yang seimbang. Individu ini menunjukkan "
     "wawasan, ketekunan, integriti dan hubungan yang baik dengan orang lain, serta berpotensi untuk "
     "memimpin dan cemerlang dalam kebanyakan persekitaran kerja."},
    // all moderate
    {"Moderate indicators in all the personality subscales reflect a stable and balanced individual "
     "who performs steadily.  Given support, further exposure and training, each of these qualities "
     "can be raised to a higher level.",
     "Indikator sederhana dalam kesemua subskala personaliti menggambarkan individu yang stabil dan "
     "seimbang serta mampu berprestasi secara konsisten. Dengan sokongan, pendedahan yang lebih luas "
     "dan latihan yang sesuai, setiap kualiti tersebut boleh dikembangkan ke tahap yang lebih tinggi."},
    // all low
    {"A combination of low scores are indicative of an individual who is still unsure of personal "
     "goals, work habits, values and relationships.  Guidance is needed to build self-confidence and to "
     "identify strengths that can be developed step by step through training.  Regular follow-up is "
     "advised.",
     "Kombinasi skor rendah memberi petunjuk tentang tidak kepastian individu terhadap matlamat, "
     "tabiat kerja, nilai dan hubungan dengan orang lain. Bimbingan diperlukan bagi membina keyakinan "
     "diri dan mengenal pasti kekuatan yang boleh dikembangkan sedikit demi sedikit melalui latihan. "
     "Sesi susulan yang berkala juga disarankan."},
    // all very low
    {"A very low scorer reflects uncertainty in personal direction, commitment to work, values and "
     "relationships.  Close counselling and support are strongly advised before a placement is "
     "decided.  The reasons behind the scores need attention.",
     "Skor sangat rendah memberi petunjuk tentang tidak kepastian dalam hala tuju diri, komitmen "
     "kerja, nilai dan hubungan dengan orang lain. Kaunseling dan sokongan rapat amat disarankan "
     "sebelum sebarang penempatan diputuskan. Punca di sebalik skor ini perlu diberi perhatian dan "
     "dibincangkan dengan individu."},
    // high and moderate
    {"The combination of the score indicators reflects a capable individual with clear strengths and "
     "some areas that are still developing.  Strengthening the moderate areas through training and "
     "responsibility will help the individual to reach a high, well-balanced profile.",
     "Kombinasi skor seperti ini memberi petunjuk individu yang berkebolehan dengan kekuatan yang "
     "jelas dan beberapa bidang yang masih berkembang. Memperkukuh bidang sederhana melalui latihan "
     "dan tanggungjawab membantu individu mencapai profil tinggi yang seimbang."},
    // high and low
    {"The combination of high and low scores of this pattern reflects an individual with marked "
     "strengths and clear limitations that need attention.  The strengths should be used fully, while "
     "the low areas call for guidance and training so that they do not hold back the individual's "
     "performance and growth.",
     "Gabungan skor tinggi dan rendah memberi petunjuk pelbagai kekuatan dan kelemahan yang ketara. "
     "Kekuatan ini perlu digunakan dengan sebaik-baiknya, manakala bidang yang rendah memerlukan "
     "bimbingan dan latihan supaya tidak menjejaskan prestasi dan perkembangan individu di tempat "
     "kerja."},
    // high and very low
    {"The diversity in high and very low scores suggests an uneven profile.  The individual excels in "
     "some areas but is much less developed in others, a gap that calls for careful counselling.  The "
     "strengths can support the weaker areas.",
     "Gabungan skor tinggi dan sangat rendah memberi petunjuk profil yang tidak sekata. Individu ini "
     "cemerlang dalam sesetengah bidang namun kurang berkembang dalam bidang lain. Kaunseling yang "
     "teliti diperlukan. Kekuatannya boleh menyokong bidang yang lemah."},
    // moderate and low
    {"The combination of scores reflects some underpinnings about self-confidence and commitment.  "
     "The individual is able to perform routine tasks and get along with others, but tends to hold "
     "back when facing challenges or new responsibilities.  Encouragement, clear goals and training "
     "in the low areas will help the individual move towards a stronger and more confident profile.",
     "Gabungan skor ini memberi petunjuk berwaspada terhadap wujudnya kekurangan dalam keyakinan diri "
     "dan komitmen. Individu ini berupaya melaksanakan tugas rutin dan bergaul dengan orang lain, "
     "tetapi cenderung berundur apabila menghadapi cabaran atau tanggungjawab baharu. Galakan, matlamat "
     "yang jelas dan latihan dalam bidang yang rendah akan membantu individu bergerak ke arah profil "
     "yang lebih kukuh dan berkeyakinan."},
    // moderate and very low
    {"The combination of scores reflects individuals with cautious attitudes towards work and "
     "people.  Some areas are sound, but the very low areas need close attention, counselling and "
     "support.  The individual may also avoid risk and new challenges.",
     "Kombinasi skor seperti ini menggambarkan tindakan berwaspada, dan sikap berhati-hati terhadap "
     "kerja dan orang lain. Beberapa bidang memadai, tetapi bidang yang sangat rendah memerlukan "
     "perhatian, kaunseling dan sokongan rapat. Mereka juga mungkin mengelak risiko dan cabaran "
     "baharu."},
    // diversity
    {"The diversity of scores reflects an individual with an uneven mix of strengths and limitations "
     "across the personality subscales.  Performance might differ greatly from one situation to "
     "another, depending on whether the task calls for the stronger or the weaker qualities.  The "
     "counsellor should discuss each subscale with the individual in turn and plan suitable support "
     "for the weaker areas.",
     "Kombinasi skor seperti ini menggambarkan individu yang mempunyai gabungan kekuatan dan "
     "kelemahan yang tidak seimbang dalam subskala personaliti. Prestasi mungkin sangat berbeza dari "
     "satu keadaan ke keadaan lain, bergantung kepada sama ada tugas itu memerlukan kualiti yang kuat "
     "atau yang lemah. Kaunselor perlu meneliti setiap subskala bersama individu dan merancang "
     "sokongan yang sesuai bagi bidang yang lemah."},
    // every other pattern
    {"Combination scores of this nature require detailed interpretations by a trained counsellor.  "
     "The pattern does not fit a common profile, so each personality subscale should be interpreted "
     "separately, with the band texts above and the counsellor's own observations.  A discussion with "
     "the individual is helpful to clarify the reasons behind the scores before any decision is made.",
     "Kombinasi skor seperti ini memerlukan pentafsiran yang terperinci oleh kaunselor yang terlatih. "
     "Pola ini tidak mengikut profil yang lazim, maka setiap subskala personaliti perlu diteliti "
     "secara berasingan bersama huraian skor di atas dan pemerhatian kaunselor sendiri. Perbincangan "
     "dengan individu berguna untuk memahami faktor di sebalik skor sebelum sebarang keputusan "
     "diambil. Ujian atau maklumat tambahan juga mungkin membantu."},
}};

// This is a single Malay string with no English half, so it is a plain pointer, not a Bilingual.
// Its wording differs from the Malay half of kPersonalityBandTexts[2][0], so editing one leaves
// the other as it was. A const object at namespace scope would otherwise have internal linkage.
// It, like the const arrays in this file, gets external linkage only because the header's extern
// declaration is included above. Both the pointer and the characters it points to are const, so it
// can be neither reseated nor written through.
const char *const kPrintEthicalHighMalay =
    "Skor tinggi dalam sub skala ini memberi petunjuk keprihatinan yang tinggi terhadap keadilan, "
    "kesaksamaan serta hak dan kebajikan orang lain. Individu seperti ini berpegang teguh kepada "
    "prinsip, jujur dalam kata-kata dan perbuatan, dan mengharapkan sikap yang sama daripada rakan "
    "sekerja. Mereka amanah dalam menyimpan perkara sulit dan tetap mematuhi peraturan serta "
    "prosedur walaupun tidak diawasi. Mereka berani menegur perbuatan salah, melayan semua rakan "
    "sekerja dengan adil dan memelihara nama baik organisasi mereka. Integriti mereka menjadikan "
    "mereka teladan yang baik untuk dicontohi oleh orang lain di tempat kerja.";

// These are uppercase domain names for the print page's rows, in the same domain order as
// kPersonalityHeadings. The trailing spaces belong to each string, and their counts differ between
// entries and between the two languages. Whatever receives these strings gets them with the
// padding included, so trimming them changes the stored values.
const std::array<Bilingual, 4> kPrintDomainNames{{
    {"PERSONAL ORIENTATION    ", "ORIENTASI PERSONAL   "},
    {"WORKING DEXTERITY   ", "KESUNGGUHAN BEKERJA     "},
    {"ETHICAL PRINCIPLES ADVOCATE       ", "ADVOKASI PRINSIP ETIKA   "},
    {"RELATIONSHIP ACUMEN   ", "KECEKAPAN HUBUNGAN    "},
}};

// Holds four environment names, English first and Malay second as elsewhere in this file. The
// index is the only key, so reordering the entries relabels whatever position a caller reads. The
// trailing spaces are part of each value and vary by entry and language.
const std::array<Bilingual, 4> kPrintEnvironmentNames{{
    {"TASK OBJECTIVE ENVIRONMENT      ", "PERSEKITARAN TUGAS BEKERJA      "},
    {"WORK RELATIONSHIP ENVIRONMENT      ", "PERSEKITARAN ALAM PEKERJAAN      "},
    {"POLICY GOVERNANCE ENVIRONMENT      ", "ORIENTASI DASAR GOVENANS       "},
    {"SOCIAL FUNCTION ENVIRONMENT      ", "ORIENTASI SOSIAL        "},
}};

// Holds the same words, entry by entry, as kPrintQuadrantNames, but with no trailing spaces. The
// two tables are kept apart, each with its own padding, so a change of wording has to be made in
// both to stay consistent.
const std::array<Bilingual, 4> kPrintCornerNames{{
    {"VISIONARY LEADERSHIP", "VISI KEPEMIMPINAN"},
    {"REALSTIC COLLEGIAL", "REALISTIK SERAKAN"},
    {"DOER ACTIVIST", "AKTIVIS TEKUN BEKERJA"},
    {"PRINCIPLED IDEALIST", "IDEALIS BERPRINSIP"},
}};

// These are padded copies of the corner names. Index i here carries the same words as index i in
// kPrintCornerNames, so the two tables must keep the same order. The trailing spaces differ by
// entry and by language, and they are part of the stored strings.
const std::array<Bilingual, 4> kPrintQuadrantNames{{
    {"VISIONARY LEADERSHIP    ", "VISI KEPEMIMPINAN    "},
    {"REALSTIC COLLEGIAL   ", "REALISTIK SERAKAN   "},
    {"DOER ACTIVIST   ", "AKTIVIS TEKUN BEKERJA    "},
    {"PRINCIPLED IDEALIST     ", "IDEALIS BERPRINSIP     "},
}};

} // namespace tav::text
