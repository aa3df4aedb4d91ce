#pragma once

#include "text/vocabulary.h"
#include "ui/form.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

// The 3Ranking description window: the code of entry RankingIndex, and for
// each of its three domains a numbered heading and a paragraph. It fills
// itself when it loads; every opening loads it afresh.
class RankingDescriptionWindow : public tav::ui::LoadOnTouch<RankingDescriptionWindow> {
    Q_OBJECT
public:
    explicit RankingDescriptionWindow(QWidget *parent = nullptr);

    std::array<QGroupBox *, 3> Frame1{};
    std::array<QLabel *, 3> Label2{}; // headings
    std::array<QLabel *, 3> Label1{}; // paragraphs
    QLabel *Label3 = nullptr;         // the code
    QPushButton *Command1 = nullptr;  // Close

public slots:
    void Form_Load();
    void Command1_Click();

private:
    void RankDescriptor_BM();
    void writeEntry(tav::Lang lang);
};
