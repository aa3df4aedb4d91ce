#pragma once

#include "text/vocabulary.h"

#include <QString>

#include <array>

// Ranking of the six domains and the 3Ranking code of the top three.
namespace tav {

constexpr int kRankingCodeCount = 120;

// Domains ordered by total, highest first; equal totals keep domain order.
std::array<int, 6> rankDomains(const std::array<int, 6> &totals);

// Code k (0..119) of the index order. The Malay code is the English one
// with each letter replaced by the Malay initial of the same domain.
QString rankingCode(int index, Lang lang);
// The domains of code k (0..119) by the letters of its English code, first
// to third.
std::array<int, 3> rankingDomains(int index);
// Index of a code (exact, case-sensitive), or -1 when it is no code.
int rankingIndexOf(const QString &code, Lang lang);
// Index of the ordered triple of distinct domains.
int rankingIndexOfDomains(int first, int second, int third);

// The code formed from the first letters of the three top-ranked names;
// an empty name adds nothing.
QString formRankingCode(const QString &first, const QString &second, const QString &third);

// Code k stands in grid label 0 for k = 0 and in label k + 1 otherwise
// (label 1 holds the grid's instruction); its marker has the same index.
int gridLabelOfCode(int index);
// The code that a click on grid label j selects: j - 1, or 0 for labels 0 and 1.
int codeOfGridLabel(int label);

} // namespace tav
