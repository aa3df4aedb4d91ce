/*
 * Defines the bilingual report-save messages, the shared disclaimer and the open-button messages,
 * each pair English first, then Malay.
 */
#include "text/reporttexts.h"

namespace tav::text {

// Both wordings end in a blank, so the path appended right after them stands one blank apart.
const Bilingual kReportSaved{"Your Report for this session has been save into.. ",
                             "Laporan anda untuk Sesi ini telah di simpan di dalam fail... "};
const Bilingual kReportSaveFailed{
    "The report could not be saved. Nothing was written to this file: ",
    "Laporan tidak dapat disimpan. Tiada apa-apa ditulis ke dalam fail ini: "};
// The English text has two blanks between its two sentences, while the Malay wording is a single
// sentence.
const Bilingual kReportDisclaimer{
    "The information on this report is prepared for counselling purposes only.  It must not be used "
    "as the sole basis for decisions.",
    "Maklumat yang terkandung di dalam laporan ini disediakan untuk tujuan kaunseling sahaja dan "
    "bukan asas tunggal sebarang keputusan."};
const Bilingual kNoPersonalityReport{"No Report Found..., Please Preview you Report First",
                                     "Tiada Laporan ditemui, Sila prebiu Laporan anda dahulu"};
const Bilingual kNoWorkValuesReport{
    "No Report Found..., Please Preview and SAVE you Report First",
    "Tiada Laporan ditemui, Sila prebiu abd SIMPAN Laporan anda dahulu"};

} // namespace tav::text
