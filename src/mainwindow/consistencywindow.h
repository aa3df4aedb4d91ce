#pragma once

#include "ui/form.h"

#include <array>

class QLabel;

// The consistency window: for each sub-scale its level digit and
// consistency letter, and the share of pairs answered alike, one or two
// apart, and three apart.
class ConsistencyWindow : public tav::ui::LoadOnTouch<ConsistencyWindow> {
    Q_OBJECT
public:
    explicit ConsistencyWindow(QWidget *parent = nullptr);

    QLabel *cell(int pair) const { return m_cells[pair]; } // Label86(pair)

    // Captions the sub-scale name at display place k (Label51(36 + k)); a
    // name too long for the room before its cell is set a little smaller.
    void setSubscaleName(int place, const QString &name);

public slots:
    void Form_Load();

private:
    std::array<QLabel *, 36> m_cells{};
};
