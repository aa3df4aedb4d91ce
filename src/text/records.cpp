/*
 * Defines the fixed texts of the user record window and the access-key dialog, plus five functions
 * that build the record and editor messages. The functions use plain QString concatenation and
 * take the path and user name exactly as given, with no formatting or checking. The fixed texts
 * are C strings or Bilingual pairs, English first and Malay second, and each function returns a
 * new string on every call.
 */
#include "text/records.h"

namespace tav::text {

const char *const kRecordWindowTitle = "User Selection Record";
const char *const kRecordNricCaption = "NRIC No. :";
const Bilingual kRecordNameCaption{"Name :", "Nama :"};
const char *const kRecordFormCaption = "Form :";
const Bilingual kRecordClassCaption{"Class :", "Kelas :"};
const Bilingual kRecordAgeCaption{"Age :", "Umur :"};
const char *const kRecordAgeDesignCaption = "Ethnic :";
const char *const kRecordFileInstruction = "Type New Filename or select a file from c:\\ drive:";
const char *const kRecordBrowseCaption = "...";
const char *const kRecordNewCaption = "New";
const char *const kRecordAppendCaption = "Append";
const char *const kRecordEditorCaption = "Display on Notepad";
// The double blanks belong to the note.
const char *const kRecordNewNote =
    " NEW  >> Will create a new file as typed in or re-create the selected file and the previous "
    "record will  be overwritten";
const char *const kRecordAppendNote = "Append >> Will add current User record to the selected file.";

const char *const kRecordNewQuestion = "Create a NEW User Record File?";
const char *const kRecordAppendQuestion = "APPEND current record to User File?";
const char *const kRecordNoFileName = "Please Select or type a in filename...";
const char *const kRecordInvalidFileName = "Invalid filename...";
const char *const kRecordBrowseTitle = "Open";
const char *const kRecordBrowseFilterRecords = "Tavrin User Record (*.txt)";
const char *const kRecordBrowseFilterAll = "All Files (*)";

// The path and name go in unchanged, so path C:/r.txt and name Sam give New File C:/r.txt created
// for User Record Sam; an empty name leaves the message ending in a blank.
QString recordCreatedMessage(const QString &path, const QString &userName)
{
    return QStringLiteral("New File ") + path + QStringLiteral(" created for User Record ") + userName;
}

QString recordAppendedMessage(const QString &path, const QString &userName)
{
    // The name is followed at once by 's with no check, so an empty name gives User 's Record
    // Appended to File and then the path.
    return QStringLiteral("User ") + userName + QStringLiteral("'s Record Appended to File ") + path;
}

QString recordWriteFailedMessage(const QString &path, const QString &reason)
{
    // The newline puts the reason on a line of its own; an empty reason leaves the message ending
    // in that newline.
    return QStringLiteral("The User Record File ") + path
           + QStringLiteral(" could not be written.\n") + reason;
}

const char *const kRecordPartLeft = "Part of a line was left at the end of the file: it could not be taken back.";
const char *const kRecordPartLeftBeforeOthers =
    "Part of a line was left in the file, before a line that another program added meanwhile: it was not taken "
    "back, so that that line stays.";
const char *const kRecordPartLeftAfterOthers =
    "Part of a line was left at the end of the file, after a line that another program added meanwhile: it was "
    "not taken back, so that that line stays.";

QString editorNotStartedMessage(const QString &path)
{
    return QStringLiteral("No text editor could be started for ") + path;
}

QString editorFailedMessage(const QString &path)
{
    return QStringLiteral("The text editor that was started could not open ") + path;
}

// This has the same wording as kRecordWindowTitle but is its own constant, so rewording one leaves
// the other as it is.
const char *const kAccessKeyTitle = "User Selection Record";
const char *const kAccessKeyCaption = "Access Key :";
const char *const kAccessKeyGo = "GO";
const char *const kAccessKeyExit = "Exit";
const char *const kWrongAccessKey = "Wrong Access key !!!";

} // namespace tav::text
