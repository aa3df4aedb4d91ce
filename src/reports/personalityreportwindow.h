#pragma once

#include "itemscore/itemscore.h"
#include "reports/personalityreportparts.h"
#include "ui/form.h"

#include <QSize>
#include <QString>

#include <array>

class QPushButton;
class QWidget;

namespace tav::ui {
class KiteBox;
}

// The on-screen personality report: the user's details, the four
// personality scores with their bands, the kite, a band text per domain
// and the composite profile, in the language of the moment. Modeless; it
// fills itself when it loads and is only raised when shown again (the main
// window fills it afresh when its answers change). Save writes its image to
// the report folder and closes it.
class PersonalityReportWindow : public tav::ui::LoadOnTouch<PersonalityReportWindow> {
    Q_OBJECT
public:
    explicit PersonalityReportWindow(QWidget *parent = nullptr);

    // The saved image has the window's own size.
    static constexpr QSize kImageSize{973, 697};

    std::array<int, 4> ReportScore{};
    std::array<int, 4> DescriptorInput{};
    QString DescriptorPattern;

    // The answers the main window had scored when the window was last
    // filled: everything it shows was made from them.
    const tav::AnswerSheet &filledFrom() const { return m_filledFrom; }

public slots:
    void Form_Load();
    void fixprintarea();
    void Descriptor_En();
    void Descriptor_BM();
    void cmdSave_Click();
    void cmdExit_Click();
    void Label13_Click();
    // Writes the window's image; on success the window is closed.
    bool SaveFormImageToFile(QWidget *ContainerForm, const QString &ImageFileName, QString *reason = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void drawKite();

    QWidget *Picture1 = nullptr; // the report area
    QWidget *Picture2 = nullptr; // kept behind it, never seen
    tav::ui::KiteBox *rPctDraw = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdExit = nullptr;
    tav::AnswerSheet m_filledFrom;
};
