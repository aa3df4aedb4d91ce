#pragma once

#include "itemscore/itemscore.h"
#include "questionnaire/order.h"

#include <QMap>

// Answers given per statement number, laid out on display positions
// through an order, as the desktops hold them.
inline tav::Answers answersByStatement(const QMap<int, int> &byStatement,
                                       const tav::StatementOrder &order)
{
    tav::Answers answers{};
    for (int p = 0; p < 72; ++p)
        answers[p] = byStatement.value(order[p], 0);
    return answers;
}

inline QMap<int, int> everyStatement(int value)
{
    QMap<int, int> all;
    for (int n = 1; n <= 72; ++n)
        all[n] = value;
    return all;
}

using ByStatement = QMap<int, int>;

// A fixed non-identity order: statements reversed.
inline tav::StatementOrder reversedOrder()
{
    tav::StatementOrder order{};
    for (int p = 0; p < 72; ++p)
        order[p] = qint16(72 - p);
    return order;
}

// An item-scoring run over all positions, in run order.
inline tav::ItemScores scoreAll(const tav::Answers &answers, const tav::StatementOrder &order,
                                tav::FiveTotals *totalsOut = nullptr)
{
    tav::ItemScores scores{};
    tav::FiveTotals totals;
    for (const auto &run : tav::kItemScoringRun)
        for (int p = run.first; p <= run.last; ++p)
            tav::scorePosition(answers[p], order[p], scores, totals);
    if (totalsOut)
        *totalsOut = totals;
    return scores;
}
