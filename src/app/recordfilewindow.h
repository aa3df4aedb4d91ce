#pragma once

#include "app/recordfile.h"
#include "text/vocabulary.h"
#include "ui/form.h"

#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

// The user record window: the person's details and the 72 item scores by
// domain and sub-scale, and the buttons that write them as one line of the
// record file (New: header and line into a new or replaced file; Append:
// the line at the end), pick a file name, or open the file in a text
// editor. It reads the scores from the main window's item-score captions
// when it loads, so the caller scores first.
class RecordFileWindow : public tav::ui::LoadOnTouch<RecordFileWindow> {
    Q_OBJECT
public:
    explicit RecordFileWindow(QWidget *parent = nullptr);
    ~RecordFileWindow() override;

    // Item score of statement i + 1 as read at load; index 72 is unused.
    std::array<qint16, 73> RecordScore{};

public slots:
    void Form_Load();
    void Command1_Click(); // New
    void Command2_Click(); // Append
    void Command3_Click(); // browse
    void Command4_Click(); // Display on Notepad
    // The base name of a path: after the last folder separator, before the
    // first dot.
    QString GetFileName(const QString &flname);

private:
    enum class Write { New, Append };
    void writeRecord(Write kind);
    void showTexts(tav::Lang lang);
    void showUser();
    tav::records::Record currentRecord() const;
    QString typedBaseName() const; // the file name box, without bidirectional controls

    QLineEdit *Text1 = nullptr;
    std::array<QLabel *, 72> m_scores{};    // Label1
    std::array<QLabel *, 36> m_subscales{}; // Label51, by display place
    std::array<QLabel *, 6> m_headings{};   // by domain
    bool m_writing = false;                 // a write is under way, its answer not yet given
};
