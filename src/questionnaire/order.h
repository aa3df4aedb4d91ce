#pragma once

#include "text/vocabulary.h"
#include "util/seams.h"

#include <QString>

#include <array>
#include <span>

// The order in which the statements are shown: entry p is the statement
// number (1..72) at display position p. Entry 72 is never used and stays 0.
namespace tav {

using StatementOrder = std::array<qint16, 73>;

StatementOrder identityOrder();

// The session shuffle: one swap per entry but the last, each with a partner
// drawn from 1 .. size - 2 after reseeding the generator from the clock.
// Position 0 therefore always receives a new statement, and the last entry
// of the array is never touched.
void shuffleOrder(std::span<qint16> order, RandomSource &random, const Clock &clock);

void swapInteger(qint16 &a, qint16 &b);

// Text of statement n (1..72) in a language.
QString statementText(int n, Lang lang);

} // namespace tav
