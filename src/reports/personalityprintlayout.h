#pragma once

#include "text/vocabulary.h"
#include "ui/form.h"

#include <QSize>
#include <QString>

#include <array>

class QPushButton;

namespace tav::ui {
class KiteBox;
class LineControl;
}

// The personality report laid out as a landscape page: the same content
// as the report window, with names of its own and a kite of four lines
// placed from the scores. Nothing in the program opens it.
class PersonalityPrintLayout : public tav::ui::LoadOnTouch<PersonalityPrintLayout> {
    Q_OBJECT
public:
    explicit PersonalityPrintLayout(QWidget *parent = nullptr);

    static constexpr QSize kPageSize{1049, 768};

    std::array<int, 4> ReportScore{};
    std::array<int, 4> DescriptorInput{};

public slots:
    void Form_Load();
    void Descriptor_En();
    void Descriptor_BM();
    void cmdSave_Click();
    void cmdExit_Click();
    // Writes the page's image; the page stays open.
    bool SaveFormImageToFile(QWidget *ContainerForm, const QString &ImageFileName, QString *reason = nullptr);

private:
    void placeKiteLines();
    void writeOwnNames(tav::Lang lang);

    tav::ui::KiteBox *rPctDraw = nullptr;
    std::array<tav::ui::LineControl *, 4> kiteLines{}; // Line2, Line7, Line10, Line11
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdExit = nullptr;
};
