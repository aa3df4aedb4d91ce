/*
 * Defines the shared report vocabulary as Bilingual pairs, English first and Malay second. It
 * covers the domain names, sub-scale names, statement titles, grand-total bands, low-score
 * comments, level and band words, and ranking codes. Arrays listed by domain keep the order
 * Purpose, Learning, Aptitude, Teamwork, Ethical meaning, Relationship.
 */
#include "text/vocabulary.h"

namespace tav::text {

// These are the same six words as kDomainHeadings in the same order, each with one trailing blank,
// so text placed right after one of them is set apart by that blank.
const std::array<Bilingual, 6> kDomainNameFields{{
    {"PURPOSE ", "TUJUAN "},
    {"LEARNING ", "PEMBELAJARAN "},
    {"APTITUDE ", "APTITUD "},
    {"TEAMWORK ", "KERJA BERPASUKAN "},
    {"ETHICAL MEANING ", "MAKNA ETIKA "},
    {"RELATIONSHIP ", "HUBUNGAN "},
}};

const std::array<Bilingual, 6> kDomainHeadings{{
    {"PURPOSE", "TUJUAN"},
    {"LEARNING", "PEMBELAJARAN"},
    {"APTITUDE", "APTITUD"},
    {"TEAMWORK", "KERJA BERPASUKAN"},
    {"ETHICAL MEANING", "MAKNA ETIKA"},
    {"RELATIONSHIP", "HUBUNGAN"},
}};

// There are six names per domain, in domain order; entry i names the sub-scale of statements i + 1
// and i + 37, so entry 0, Independence, belongs to statements 1 and 37, and entry 35, Empathy, to
// 36 and 72.
const std::array<Bilingual, 36> kSubscaleNames{{
    {"Independence", "Kebebasan"},
    {"Managing Staff", "Kepemimpinan"},
    {"Attitude", "Sikap"},
    {"Task Expectation", "Ekspektasi Tugas Kerja"},
    {"Make Decision", "Membuat Keputusan"},
    {"Guidance", "Bimbingan"},
    {"Inquisitiveness", "Ingin Mengetahui"},
    {"Leading Edge", "Kesan Pembaharuan"},
    {"Creative", "Kreatif"},
    {"Research", "Penyelidikan"},
    {"Mastery", "Kepandaian"},
    {"Focus", "Fokus"},
    {"Achievement", "Pencapaian"},
    {"Balance", "Keseimbangan"},
    {"Analytical", "Analitikal"},
    {"Challenge", "Cabaran"},
    {"Competition", "Persaingan"},
    {"Adaptability", "Penyesuaian"},
    {"Compassionate", "Ihsan"},
    {"Power", "Kuasa"},
    {"Support", "Sokongan"},
    {"Work Alone", "Kerja Berseorangan"},
    {"Helping Others", "Menolong Orang Lain"},
    {"Affiliation", "Perasaan Diterima"},
    {"Integrity", "Integriti"},
    {"Honesty", "Keikhlasan"},
    {"Trustworthiness", "Kejujuran"},
    {"Moral Fulfillment", "Tuntutan Moral"},
    {"Confidentiality", "Kerahsiaan"},
    {"Fairness", "Keadilan"},
    {"Respect", "Kehormatan"},
    {"Status", "Status"},
    {"Friendship", "Setiakawan"},
    {"Influence", "Pengaruh"},
    {"Co-Exist", "Hidup Bersama"},
    {"Empathy", "Empati"},
}};

// Both wordings of the title and of the note are in capitals in either language.
const Bilingual kStatementsTitle{"WORK VALUES STATEMENTS", "PERNYATAAN NILAI KERJA"};
const Bilingual kSincerityNote{"MAKE SURE YOU ANSWER WITH SINCERITY",
                               "PASTIKAN ANDA MENJAWAB DENGAN IKHLAS"};

// The four bands run from the strongest adherence to work-setting values down to the weakest.
const std::array<Bilingual, 4> kGrandTotalBands{{
    {"Strong qualities of principal values consistent with work setting requirements",
     "Kualiti nilai utama yang kukuh selaras dengan keperluan di tempat kerja"},
    {"Pertinent qualities of work values clarification with the work setting",
     "Klarifikasi kualiti nilai kerja yang bersesuaian di tempat kerja"},
    {"Values clarification in transition", "Klarifikasi nilai dalam keadaan peralihan"},
    {"Minimal adherence with work setting values requirements",
     "Kepatuhan yang minima dengan keperluan nilai di tempat kerja"},
}};

// The Malay comments keep their double blanks.
const std::array<Bilingual, 4> kLowComments{{
    {"Review all work values indicators to initiate reorganization of both self-regulating agency "
     "consequence for an improved outcome. Programmed training is an essential requirement.",
     "Semak semua petunjuk nilai kerja untuk meneruskan organisasi semula  kesan agensi peraturan "
     "swadiri agar mendapat hasil yang merangsangkan.  Latihan yang teratur sangat diperlukan."},
    {"Cautionary note about low work values indicators. Requires intense interactive agency to "
     "initiate the available self-regulating consequence towards an improved outcome. Training is "
     "highly recommended.",
     "Keperluan berwaspada terhadap petunjuk  nilai kerja yang rendah.  Keadaan ini memerlukan "
     "agensi interaktif yang kukuh untuk memulakan kesan peraturan swadiri yang wujud supaya dapat "
     "maju ke arah hasil yang merangsangkan.  Latihan sangat diperlukan."},
    {"Fair distribution of low score values indicators. Nevertheless, self-regulating of "
     "self-efficacy cognitive agency may improve purpose outcome.",
     "Wujud taburan petunjuk nilai kerja yang sederhana.  Namun, agensi efikasi swadiri yang "
     "teratur diperlukan untuk memperbaiki kualiti tujuan."},
    {"No low score values indicator.", "Tiada nilai skor petunjuk."},
}};

// Levels rise from Very Low to Very High, the reverse of kPersonalityBandWords below, which falls
// from HIGH to VERY LOW, so the same index means opposite things in the two arrays.
const std::array<Bilingual, 4> kLevelWords{{
    {"Very Low", "Sangat Rendah"},
    {"Low", "Rendah"},
    {"High", "Tinggi"},
    {"Very High", "Sangat Tinggi"},
}};

// These are in capitals, unlike kLevelWords, and have a MODERATE step where kLevelWords has a
// second high one.
const std::array<Bilingual, 4> kPersonalityBandWords{{
    {"HIGH", "TINGGI"},
    {"MODERATE", "SEDERHANA"},
    {"LOW", "RENDAH"},
    {"VERY LOW", "SANGAT RENDAH"},
}};

// Each code is three different letters out of P, L, A, T, E, R, the initials of the English domain
// headings, and 6 × 5 × 4 gives the 120 ordered picks. The first letter varies slowest, and each
// later letter takes the unused ones in heading order, so PLA, PLT, PLE, PLR come first, then PAL.
// The array holds English codes only.
const std::array<const char *, 120> kEnglishRankingCodes{{
    "PLA", "PLT", "PLE", "PLR", "PAL", "PAT", "PAE", "PAR", "PTL", "PTA",
    "PTE", "PTR", "PEL", "PEA", "PET", "PER", "PRL", "PRA", "PRT", "PRE",
    "LPA", "LPT", "LPE", "LPR", "LAP", "LAT", "LAE", "LAR", "LTP", "LTA",
    "LTE", "LTR", "LEP", "LEA", "LET", "LER", "LRP", "LRA", "LRT", "LRE",
    "APL", "APT", "APE", "APR", "ALP", "ALT", "ALE", "ALR", "ATP", "ATL",
    "ATE", "ATR", "AEP", "AEL", "AET", "AER", "ARP", "ARL", "ART", "ARE",
    "TPL", "TPA", "TPE", "TPR", "TLP", "TLA", "TLE", "TLR", "TEP", "TEL",
    "TEA", "TER", "TAP", "TAL", "TAE", "TAR", "TRP", "TRL", "TRA", "TRE",
    "EPL", "EPA", "EPT", "EPR", "ELP", "ELA", "ELT", "ELR", "EAP", "EAL",
    "EAT", "EAR", "ETP", "ETL", "ETA", "ETR", "ERP", "ERL", "ERA", "ERT",
    "RPL", "RPA", "RPT", "RPE", "RLP", "RLA", "RLT", "RLE", "RAP", "RAL",
    "RAT", "RAE", "RTP", "RTL", "RTA", "RTE", "REP", "REL", "REA", "RET",
}};

} // namespace tav::text
