/*
 * Defines the bilingual caption tables for the main window and the consistency window, plus a few
 * shared prefixes and prompts. Each table row pairs a control's object name with its English and
 * Malay captions, and rows are grouped by the page of the main window the control sits on. The two
 * accessors return the tables as read-only spans for callers that match rows to controls by name.
 * Every string is kept exactly as written, trailing blanks included.
 */
#include "text/mainwindow_texts.h"

namespace tav::text {

// The trailing blanks belong to each prefix (three after the English colon, two after the Malay
// one), so whatever is appended follows directly after them.
const Bilingual kDatePrefix{"Date:   ", "Tarikh:  "};
// Like the date prefix, the blank after each colon is part of the text.
const Bilingual kUserLinePrefix{"User Name : ", "Name Pengguna : "};
// The two prompts share their English text; only the Malay form prompt differs, by a fourth dot,
// so the two constants are not interchangeable.
const Bilingual kListPrompt{"Select from list...->", "Sila pilih dari senarai...->"};
const Bilingual kFormListPrompt{"Select from list...->", "Sila pilih dari senarai....->"};

namespace {
// Object names are the lookup key and must match the controls' names exactly. Menu entries carry
// their index after an underscore (XpBs1_0 to XpBs1_12), and Q1 to Q6 read the same in both
// languages. Several captions are repeated under two names, such as Label70_0 and Label63_0, and
// the score-page and item-score-page groups each list the six domain names, so changing one row
// does not change its copy. Many Malay captions in the personality profile group end in runs of
// blanks that are part of the stored text.
const ControlText kMainWindow[] = {
    // Header and introduction
    {"GSlabel", {"Select language and click here to start your session",
                 "Sila pilih bahasa dan klik di sini untuk mulakan sesi anda"}},
    {"Label65", {"Time :", "Masa :"}},
    {"Label10", {"Click here to begin ...", "Klik disini untuk mula ..."}},
    // Menu
    {"XpBs1_0", {"Work Values", "Nilai Kerja"}},
    {"XpBs1_1", {"Q1", "Q1"}},
    {"XpBs1_2", {"Q2", "Q2"}},
    {"XpBs1_3", {"Q3", "Q3"}},
    {"XpBs1_4", {"Work Values Report", "Laporan Nilai Kerja"}},
    {"XpBs1_5", {"Q4", "Q4"}},
    {"XpBs1_6", {"Q5", "Q5"}},
    {"XpBs1_7", {"Score", "Skor"}},
    {"XpBs1_8", {"Personality", "Personaliti"}},
    {"XpBs1_9", {"Item Scores", "Skor Item"}},
    {"XpBs1_10", {"Personality Profile", "Profil Personaliti"}},
    {"XpBs1_11", {"Personality Report", "Laporan Personaliti"}},
    {"XpBs1_12", {"Q6", "Q6"}},
    // Score page
    {"Frame3", {"Work Values Clarification", "Penjelasan Nilai Kerja"}},
    {"Label8", {"Sub-Scales Score", "Skor Sub-Skala"}},
    {"Label17", {"PURPOSE", "TUJUAN"}},
    {"Label27", {"LEARNING", "PEMBELAJARAN"}},
    {"Label21", {"APTITUDE", "APTITUD"}},
    {"Label24", {"TEAMWORK", "KERJA BERPASUKAN"}},
    {"Label29", {"ETHICAL MEANING", "MAKNA ETIKA"}},
    {"Label30", {"RELATIONSHIP", "HUBUNGAN"}},
    {"Frame17", {"Work Values Profile", "Profil Nilai Kerja"}},
    {"Label15", {"Work Values summary >>", "Ringkasan Nilai Kerja >>"}},
    {"Command2", {"3Ranking Profile", "Profil 3Kedudukan"}},
    // 3Ranking panel
    {"Label53", {"Work Values Low Items Clarification", "KLARIFIKASI ITEM NILAI KERJA RENDAH"}},
    {"Label57", {"WORK VALUES LOW ITEMS CHART", "CARTA NILAI KERJA PEKARA RENDAH"}},
    {"Label46", {"3Ranking Profile Classifications", "Klasifikasi Profil 3KEDUDUKAN"}},
    {"Label56", {"Click on the above 3RANK acronym to view profile descriptions ",
                 "Klik pada singkatan 3KEDUDUKAN di atas untuk melihat penerangan profil"}},
    {"Label12", {"TAVRIN RANK ORDER", "TURUTAN KEDUDUKAN TAVRIN"}},
    // Item-score page
    {"Label50", {"ITEM SCORES WITHIN SUBSCALES", "SKOR ITEM DALAM SUB SKALA"}},
    {"Label61_1", {"Please click the respective subscale header for descriptions",
                   "Sila klik tajuk sub skala bagi mendapatkan huraian"}},
    {"Label79", {"PURPOSE", "TUJUAN"}},
    {"Label80", {"LEARNING", "PEMBELAJARAN"}},
    {"Label48", {"APTITUDE", "APTITUD"}},
    {"Label81", {"TEAMWORK", "KERJA BERPASUKAN"}},
    {"Label82", {"ETHICAL MEANING", "MAKNA ETIKA"}},
    {"Label49", {"RELATIONSHIP", "HUBUNGAN"}},
    {"ConCMD", {"CONSISTENCY SCALE", "SKALA KONSISTENSI"}},
    // Personality page
    {"Label3", {"Click here to view Personality profile...",
                "Klik disini bagi mendapatkan profil Personaliti..."}},
    // Personality profile page
    {"Label60", {"Personality Clarification", "HURAIAN KLARIFIKASI PERSONALITI"}},
    {"Label38_0", {"Sense of Community Scale ", "Skala Kepekaan Kekitaan Komuniti"}},
    {"Label77", {"Low", "Rendah"}},
    {"Label78", {"High", "Tinggi"}},
    {"Frame4", {"Sub-Scale Scores", "Skor Sub-Skala"}},
    {"Label62", {"Click on Result Column to view Descriptions",
                 "Klik pada Kolum Keputusan untuk melihat Huraian Perihalan"}},
    {"Frame5", {"Personality Profile Domain", "Domain Profil Personaliti"}},
    {"Label72", {"Click Text in light Blue to view Quadrant Descriptions",
                 "Klik Teks berwarna biru muda untuk melihat Huraian Kuadran"}},
    {"Command1", {"Click Here to refresh Profile Diagram", "Klik di sini untuk muat turun carta profil"}},
    {"Label47_0", {"PERSONAL ORIENTATION", "ORIENTASI PERSONAL        "}},
    {"Label47_1", {"WORKING DEXTERITY", "KESUNGGUHAN BEKERJA       "}},
    {"Label47_2", {"ETHICAL PRINCIPLES ADVOCATE", "ADVOKASI PRINSIP ETIKA       "}},
    {"Label47_3", {"RELATIONSHIP ACUMEN", "KECEKAPAN HUBUNGAN      "}},
    {"Label71_0", {"TASK OBJECTIVE ENVIRONMENT", "PERSEKITARAN TUGAS BEKERJA       "}},
    {"Label71_1", {"WORK RELATIONSHIP ENVIRONMENT", "PERSEKITARAN ALAM PEKERJAAN       "}},
    {"Label71_2", {"POLICY GOVERNANCE ENVIRONMENT", "ORIENTASI DASAR GOVENANS        "}},
    {"Label71_3", {"SOCIAL FUNCTION ENVIRONMENT", "PERSEKITARAN KEFUNGSIAN SOSIAL         "}},
    {"Label70_0", {"VISIONARY  LEADERSHIP", "VISI KEPEMIMPINAN       "}},
    {"Label63_0", {"VISIONARY  LEADERSHIP", "VISI KEPEMIMPINAN       "}},
    {"Label70_2", {"REALSTIC  COLLEGIAL", "REALISTIK SERAKAN       "}},
    {"Label63_1", {"REALSTIC  COLLEGIAL", "REALISTIK SERAKAN       "}},
    {"Label70_4", {"DOER  ACTIVIST", "AKTIVIS TEKUN BEKERJA       "}},
    {"Label63_2", {"DOER  ACTIVIST", "AKTIVIS TEKUN BEKERJA       "}},
    {"Label70_5", {"PRINCIPLED  IDEALIST", "IDEALIS BERPRINSIP       "}},
    {"Label63_3", {"PRINCIPLED  IDEALIST", "IDEALIS BERPRINSIP       "}},
    // Work Values report page
    {"Label11_1", {"Work Values Report", "Laporan Nilai Kerja"}},
    {"XpBs2", {"Preview REPORT and SAVE for this Session", "LIHAT LAPORAN dan SIMPAN untuk Sesi ini"}},
    {"XpBs4", {"View and Print Report for this Session", "Lihat dan Cetak Laporan untuk Sesi ini"}},
    {"XpBs3", {"Continue to view your Personality Report", "Teruskan untuk lihat Laporan Personaliti anda  "}},
    {"Label7", {"Please continue to view your Personality Report", "Sila teruskan melihat Laporan Personaliti anda"}},
    // Personality report page
    {"Label9_1", {"Personality Clarification Report", "Laporan Huraian Personaliti"}},
    {"cmdView", {"Preview and Save Report for this Session", "LIHAT LAPORAN dan SIMPAN untuk Sesi ini"}},
    {"cmdREP", {"Print Report for this Session", "CETAK LAPORAN untuk Sesi ini"}},
    {"cmdRST", {"Restart This Session", "Mula Semula Sesi Ini"}},
    {"XpBs5", {"Start a new session", "Mula sesi yang baru"}},
};

// The last row is the only one in either table with an empty object name, so no control's name can
// match it.
const ControlText kConsistencyWindow[] = {
    {"Label4", {"Low :", "Rendah :"}},
    {"Label5", {"Moderate :", "Sederhana :"}},
    {"Label6", {"High :", "Tinggi :"}},
    {"Label85", {"Consistency %", "Konsistensi %"}},
    {"", {"Consistency Scale", "SKALA KONSISTENSI"}},
};
} // namespace

// Each span views an array at namespace scope, so it stays valid for the whole program, and its
// length is the array's row count, for example five rows for the consistency window.
std::span<const ControlText> mainWindowTexts() { return kMainWindow; }
std::span<const ControlText> consistencyWindowTexts() { return kConsistencyWindow; }

} // namespace tav::text
