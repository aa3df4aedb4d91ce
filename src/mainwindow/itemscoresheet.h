#pragma once

#include "text/vocabulary.h"
#include "ui/form.h"

#include <array>

class QLabel;
class QShowEvent;

// The item-score sheet: the level words of the 36 sub-scales as the main
// window's item-score page shows them, coloured by level, in six domain
// blocks. It copies them when it loads, and afresh whenever it is shown.
class ItemScoreSheet : public tav::ui::LoadOnTouch<ItemScoreSheet> {
    Q_OBJECT
public:
    explicit ItemScoreSheet(QWidget *parent = nullptr);

    QLabel *cell(int pair) const { return m_cells[pair]; } // Label52(pair)

public slots:
    void Form_Load();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void caption(tav::Lang lang);
    void copyLevels(tav::Lang lang);

    std::array<QLabel *, 36> m_cells{};
};
