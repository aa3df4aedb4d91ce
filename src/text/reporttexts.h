#pragma once

#include "text/vocabulary.h"

#include <array>

// Wording the two reports share, and the messages of the report page's open
// buttons.
namespace tav::text {

// Followed at once by the saved file's path.
extern const Bilingual kReportSaved;
// Followed at once by the path that could not be written, then the reason.
extern const Bilingual kReportSaveFailed;
// Why a file could not be written (a report image, the record file), one
// sentence each.
enum class SaveProblem {
    NoFileName,   // the user name makes no file name
    NoPermission, // the folder or the old file may not be written
    NoSpace,      // the disk, or the user's share of it, is full
    NameTooLong,  // the file name, or the whole path, is longer than allowed
    FolderNotMade, // the report folder is missing and cannot be created
    NotAFile,     // a folder or other non-file already has the file's name
    ReadOnlyDisk, // the disk can only be read
    NoSuchFolder, // a folder of the path is missing (removed meanwhile) or is a file
    InUse,        // another program holds the file
    DiskFault,    // the disk failed to write (an input/output error)
    TooManyLinks, // symbolic links lead round in a circle, or too many of them
    TooManyOpenFiles, // the program or the system has too many files open
    NoMemory,     // not enough memory
    NameRefused,  // the disk takes no file of this name (a character it refuses)
    TooLarge,     // past the largest file the program may write: a limit set for it, the disk not full
    MovedMeanwhile, // the file was moved away or replaced while the write waited for it
    Other,        // anything else: with the system's code, kSaveProblemNumbered; stays last
};
inline constexpr std::size_t kSaveProblemCount = std::size_t(SaveProblem::Other) + 1;
extern const std::array<Bilingual, kSaveProblemCount> kSaveProblems; // by SaveProblem
// Anything else with the system's error code: %1 is the number.
extern const Bilingual kSaveProblemNumbered;
// Both reports' disclaimer (lblmes).
extern const Bilingual kReportDisclaimer;
// Both reports' prefixes, each followed at once by its value.
extern const Bilingual kReportDatePrefix;   // Label21
extern const Bilingual kReportTimePrefix;   // Label22
extern const Bilingual kReportFooterPrefix; // Label34, then the version and one blank
// Both reports' user lines: name, class, age, gender.
extern const std::array<ControlText, 4> kReportUserLines;
// Open buttons with nothing saved yet: personality report, Work Values report.
extern const Bilingual kNoPersonalityReport;
extern const Bilingual kNoWorkValuesReport;
// Open buttons when no program could be started for the saved picture, or
// when the one started failed (no viewer, the file gone): each followed at
// once by its path.
extern const Bilingual kReportNotOpened;
extern const Bilingual kReportOpenerFailed;

} // namespace tav::text
