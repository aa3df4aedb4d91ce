#pragma once

#include "text/vocabulary.h"

#include <QString>

// Every text of the user record window and the access-key dialog, exactly
// as they show them. Both windows are English only, except the three
// captions of the record window's user line that follow the language.
namespace tav::text {

// User record window.
extern const char *const kRecordWindowTitle;
extern const char *const kRecordNricCaption;     // Label5
extern const Bilingual kRecordNameCaption;       // Label3
extern const char *const kRecordFormCaption;     // Label19
extern const Bilingual kRecordClassCaption;      // Label9
extern const Bilingual kRecordAgeCaption;        // Label7
extern const char *const kRecordAgeDesignCaption; // Label7 before the load rewrites it
extern const char *const kRecordFileInstruction; // Label13
extern const char *const kRecordBrowseCaption;   // Command3
extern const char *const kRecordNewCaption;      // Command1
extern const char *const kRecordAppendCaption;   // Command2
extern const char *const kRecordEditorCaption;   // Command4
extern const char *const kRecordNewNote;         // Label14
extern const char *const kRecordAppendNote;      // Label15

// Questions, messages and the Open dialog.
extern const char *const kRecordNewQuestion;
extern const char *const kRecordAppendQuestion;
extern const char *const kRecordNoFileName;
extern const char *const kRecordInvalidFileName;
extern const char *const kRecordBrowseTitle;
extern const char *const kRecordBrowseFilterRecords;
extern const char *const kRecordBrowseFilterAll;

// Messages that name the file by its full path as the system shows it.
QString recordCreatedMessage(const QString &path, const QString &userName);
QString recordAppendedMessage(const QString &path, const QString &userName);
QString recordWriteFailedMessage(const QString &path, const QString &reason);
// After the reason, when an append failed part way and its part stays in
// the file: it could not be taken back, or another program's line follows
// it, or went in before it.
extern const char *const kRecordPartLeft;
extern const char *const kRecordPartLeftBeforeOthers;
extern const char *const kRecordPartLeftAfterOthers;
// Display on Notepad: no editor could be started for the file, or the one
// started failed (none installed, no such file yet).
QString editorNotStartedMessage(const QString &path);
QString editorFailedMessage(const QString &path);

// Access-key dialog.
extern const char *const kAccessKeyTitle;
extern const char *const kAccessKeyCaption; // Label1
extern const char *const kAccessKeyGo;      // Command1
extern const char *const kAccessKeyExit;    // Command2
extern const char *const kWrongAccessKey;

} // namespace tav::text
