#pragma once

#include "text/reporttexts.h"
#include "text/vocabulary.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>

class QFileDevice;

namespace tav {

// The folder the user record file lives in: "C:\" on Windows, the user's
// home folder elsewhere.
QString recordsRoot();
// Tests only: put the record folder somewhere else; empty restores it.
void setRecordsRootForTests(const QString &folder);

} // namespace tav

// The user record file: a header line written only when the file is
// created, then one line per written record, comma-separated, in the
// platform's 8-bit character set with CRLF line ends.
namespace tav::records {

constexpr int kScoreCount = 72;

struct Record {
    QString UserName;
    QString UserNRIC;
    QString UserSchoolForm;
    QString UserClass;
    QString UserEthnic;
    QString UserGender;
    std::array<qint16, kScoreCount> scores{}; // statement n at index n - 1
};

// Lines without their line end. Texts go between double quotes with a
// quote inside doubled; a text beginning with '=', '+', '-' or '@' gets a
// leading "'" so that no spreadsheet runs it as a formula.
QString headerLine();
QString recordLine(const Record &record);
// A line as the file holds it.
QByteArray fileLine(const QString &line);

// Unicode's bidirectional controls (U+061C, U+200E, U+200F, U+202A to
// U+202E, U+2066 to U+2069). Inside a file name they make a file manager
// show it reversed, "…exe.txt" as "…txt.exe", so they are taken out of
// whatever a file name is made from; every other character stays,
// joiners that scripts need among them.
bool isBidiControl(QChar c);
QString withoutBidiControls(const QString &text);

// The base name of a path: what follows the last separator, up to the
// first dot. "C:\data\x.y.txt" gives "x".
QString baseNameOf(const QString &path);

// Whether a typed base name is one plain file-name component: no folder
// separator of any platform, no colon, no control character, and (where
// Windows rules apply) not a reserved device name.
#ifdef Q_OS_WIN
constexpr bool kWindowsNames = true;
#else
constexpr bool kWindowsNames = false;
#endif
bool isPlainBaseName(const QString &base, bool windowsNames = kWindowsNames);

// Whether a file of this name can be written, and then replaced again: a
// replacing save writes the name plus "." and six random characters first
// (QSaveFile), then renames that over the old file, so that name must fit
// the disk too.
bool fitsOnDisk(const QString &fileName);
// How long a file name is, as the disk measures it: UTF-16 units on
// Windows, bytes of the encoded name elsewhere.
int lengthOnDisk(const QString &fileName);
// Whether a typed base name makes such a record file name.
bool baseNameFits(const QString &base);

// The record file of a base name in the record folder, and that path as
// the system writes it (for messages and the editor).
QString filePathFor(const QString &base);
QString displayPath(const QString &path);

// Writing files, the record file and the report images alike.

// Something in the way that is not a plain file (a folder, a named pipe,
// a device): writing to it could block or reach something else, so it is
// refused before anything is opened.
bool isInTheWay(const QString &path);

// Writes everything, going on after a short write: the system's reason
// for a failure only comes with the write that cannot go on. `written`,
// when given, gets how much was written, all of it or not.
bool writeAll(QFileDevice &file, const QByteArray &content, qint64 *written = nullptr);

// How a write went, and when it failed, why: a reason the program names
// in both languages, or else the system's error code, shown as a number
// (the system's own words would be English whatever the language).
// What a failed append left of its line in the file.
enum class PartLeft {
    None,
    AtTheEnd,     // it could not be taken back
    BeforeOthers, // another program added to the file after it: left, so that that stays
    AfterOthers,  // another program added to the file before it: left at the end, so that that stays
};

struct WriteResult {
    bool ok = false;
    text::SaveProblem problem = text::SaveProblem::Other;
    long systemCode = 0; // with Other: the system's code, 0 when it gave none
    PartLeft partLeft = PartLeft::None;

    static WriteResult written() { return {true, text::SaveProblem::Other, 0, PartLeft::None}; }
    static WriteResult failed(text::SaveProblem problem, long systemCode = 0)
    {
        return {false, problem, systemCode, PartLeft::None};
    }
};
// Replaces the whole file, or creates it. The old content stays until the
// new one is complete; where no temporary file can be made beside the
// target the call fails and the old file stays as it was. Both calls
// refuse a name held by anything but a regular file (folder, named pipe).
WriteResult writeNewFile(const QString &path, const QByteArray &content);
// Adds to the end of the file, creating it when missing. The content
// always starts a line of its own: where the file ends part way through a
// line (a copy of the program killed while it wrote), a line end goes
// first, or the LF that a lone CR lacks; every earlier byte stays as it
// was. On any failure the file is cut back to the size it had when this
// append took it, that line end included (or removed, when this call
// created it and it holds nothing but the part written), so no half line
// stays behind; but never while another program's line has gone into the
// file since, which stays then, and the part with it. Copies of the program
// take turns through a lock on the file, so that none cuts into another's
// line: one never writes while another holds the lock, and gives up after
// a wait (about ten seconds) with nothing written (InUse). Only where the
// disk has no locks does an append go on without one. It writes only into
// the file at the name once it holds the lock: one moved away or removed
// meanwhile is opened afresh, and after a few such tries nothing is
// written (MovedMeanwhile). It never waits on the file: whatever stands at
// the name when it is opened, not only when it was looked at, must be a
// regular file.
WriteResult appendToFile(const QString &path, const QByteArray &content);
// Tests only: `hook` runs in writeNewFile() and appendToFile() between
// looking at the name and opening it; empty for none.
void setBeforeOpenForTests(std::function<void()> hook);
// Tests only: `hook` runs in appendToFile() with the open file's handle,
// after a failed write before the file is cut back, or after a whole write
// before the file is closed; empty for none.
void setBeforeCutBackForTests(std::function<void(int handle)> hook);
void setBeforeCloseForTests(std::function<void(int handle)> hook);
// Tests only: `hook` runs in appendToFile() with the open file's handle,
// once the file is opened and before it is locked, or once it is locked
// and its size noted, before the write; empty for none.
void setBeforeLockForTests(std::function<void(int handle)> hook);
void setBeforeWriteForTests(std::function<void(int handle)> hook);
// Tests only: `hook` runs each time appendToFile() finds the file locked
// by another append (from any thread); empty for none.
void setLockedOutForTests(std::function<void()> hook);
// Tests only: how long appendToFile() waits for another append's lock, in
// milliseconds; negative for the program's own wait.
void setLockWaitForTests(int ms);

// The system's error code (errno; GetLastError() on Windows). It is
// cleared before a call and read straight after the call fails, so that a
// call failing without asking the system leaves none behind.
void clearSystemError();
long systemError();
// A failure as the system reported it: the reason the program names for
// its code (no permission, no space, a missing folder, a read-only disk, a
// name too long, a folder in the way, ...), otherwise that the system
// could not write the file, with the code. Code 0 means the system gave no
// reason.
WriteResult systemFailure(long code);
// Why a write failed, in one sentence of `lang` from the one table of
// reasons that every write of the program uses; nothing in it is the
// system's own words.
QString failureReason(Lang lang, const WriteResult &failure);

} // namespace tav::records
