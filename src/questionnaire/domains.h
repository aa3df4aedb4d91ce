#pragma once

#include "text/vocabulary.h"

#include <QChar>
#include <QString>

// The six work-value domains, the 72 statements that feed them and the 36
// sub-scales (statement pairs n, n + 36).
namespace tav {

constexpr int kStatementCount = 72;
constexpr int kDomainCount = 6;
constexpr int kPairCount = 36;
constexpr int kPositionCount = 72; // display positions, 12 on each of six desktops

enum Domain { Purpose, Learning, Aptitude, Teamwork, EthicalMeaning, Relationship };

bool isStatement(int n);
// Domain of statement n (1..72); -1 for any other number.
int domainOf(int n);
// Pair (sub-scale) of statement n; -1 outside 1..72.
int pairOf(int n);

// Sub-scale lists show the names column by column: Purpose, Teamwork,
// Learning, Ethical meaning, Aptitude, Relationship.
int displayPlaceOfPair(int pair);
int pairAtDisplayPlace(int place);

QString domainNameField(int domain, Lang lang); // "PURPOSE "
QString domainHeading(int domain, Lang lang);   // "PURPOSE"
QChar domainInitial(int domain, Lang lang);
QString subscaleName(int pair, Lang lang);
QString subscaleNameAtPlace(int place, Lang lang);

} // namespace tav
