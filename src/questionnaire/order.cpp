/*
 * Builds and shuffles the statement display order and fetches the text of a statement by its
 * number. The shuffle reseeds the supplied generator from the clock before each draw.
 */
#include "questionnaire/order.h"

#include "text/statements.h"
#include "text/vocabulary.h"

namespace tav {

StatementOrder identityOrder()
{
    StatementOrder order{};
    for (int p = 0; p < 72; ++p)
        order[p] = qint16(p + 1);
    return order;
}

void swapInteger(qint16 &a, qint16 &b)
{
    const qint16 old = a;
    a = b;
    b = old;
}

void shuffleOrder(std::span<qint16> order, RandomSource &random, const Clock &clock)
{
    if (order.size() < 3)
        return;
    const int u = int(order.size()) - 2; // upper bound less one: 71 for the statements
    for (int i = 0; i <= u; ++i) {
        // The generator is reseeded on every pass, so each draw depends only on the seconds count
        // read just before it.
        random.reseed(clock.secondsSinceMidnight());
        const double r = random.next();
        const int j = int((u - 1) * r + 1); // 1 .. u - 1
        swapInteger(order[i], order[j]);
    }
}

QString statementText(int n, Lang lang)
{
    // Any language other than English reads the Malay table. The table is indexed by n itself, so
    // statement 1 is entry 1.
    const auto &table = lang == Lang::English ? text::kEnglishStatements : text::kMalayStatements;
    return QString::fromUtf8(table[n]);
}

} // namespace tav
