/*
 * Defines the Work Values report's fixed bilingual captions, each keyed by control name, and its
 * print-failure message; the second table holds only the captions that the print page words
 * differently.
 */
#include "text/workvaluestexts.h"

namespace tav::text {

// Label25 to Label33 give one letter per domain in domain order: P, L, A, T, E, R in English. The
// blanks inside and around the captions are kept as the report shows them.
const std::array<ControlText, 17> kWorkValuesCaptions{{
    {"lblTitle", {"TAVRIN\u00AE WORK VALUES REPORT ", "LAPORAN NILAI KERJA TAVRIN\u00AE"}},
    {"Label25", {"P", "T"}},
    {"Label28", {"L", "P"}},
    {"Label26", {"A", "A"}},
    {"Label31", {"T", "K"}},
    {"Label32", {"E", "M"}},
    {"Label33", {"R", "H"}},
    {"Label17", {"Work Values Clarification  - Score", "Skor - Penjelasan Nilai Kerja"}},
    {"Label12", {" Work Values Low Items Chart ", " Carta Nilai Kerja Perkara Rendah"}},
    {"Label8", {" Work Values Score Profile Chart", " Carta Skor Profil Nilai Kerja"}},
    {"Label23",
     {" TAVRIN\u00AE  3Ranking Profile Classification and Descriptors",
      " PERIHALAN PROFIL 3KEDUDUKAN TAVRIN\u00AE"}},
    {"Label24", {"Counsellor's Comments ", "Ulasan Kaunselor"}},
    {"Label15", {"         Work Values    Brief", "Ringkasan Nilai Kerja >>"}},
    {"Label19", {"Work Values Low Item Clarification", "Klarifikasi Item Nilai Kerja Rendah >>"}},
    {"cmdSave", {"Save Report for this Session", "Simpan Laporan untuk Sesi ini"}},
    {"cmdPrint", {"Print to Printer", "Cetak ke Pencetak"}},
    {"cmdExit", {"Close", "Keluar"}},
}};

// Each caption here differs from the window's caption for the same control. lblTitle differs only
// by a trailing blank in Malay, and Label17 only by a leading blank in Malay.
const std::array<ControlText, 4> kWorkValuesPageCaptions{{
    {"lblTitle", {"TAVRIN\u00AE WORK VALUES REPORT ", "LAPORAN NILAI KERJA TAVRIN\u00AE "}},
    {"Label17", {"Work Values Clarification  - Score", " Skor - Penjelasan Nilai Kerja"}},
    {"Label8", {" Work Values Score Profile Chart", " Carta Profile Nilai Kerja"}},
    {"cmdSave", {"Save", "Simpan"}},
}};

const char *const kPrintingFailed = "Error in printing...";

} // namespace tav::text
