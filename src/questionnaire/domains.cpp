/*
 * Maps statement numbers to domains and sub-scale pairs, and converts a pair's domain-order index
 * to and from its place in the column-wise display lists. The name lookups index the text tables
 * with at(), so a domain or pair outside the table throws.
 */
#include "questionnaire/domains.h"

namespace tav {

bool isStatement(int n) { return n >= 1 && n <= kStatementCount; }

// Statements n and n + 36 share a pair, and pair p belongs to domain p / 6. Example: statement 44
// gives pair 7, which is in domain 1.
int domainOf(int n) { return isStatement(n) ? ((n - 1) % kPairCount) / 6 : -1; }

int pairOf(int n) { return isStatement(n) ? (n - 1) % kPairCount : -1; }

int displayPlaceOfPair(int pair)
{
    const int d = pair / 6;
    // Domains 0..2 fill the even blocks of six and domains 3..5 the odd ones. Example: pair 20
    // (domain 3, slot 2) gives 6 * (0 + 1) + 2 = 8.
    return 6 * (2 * (d % 3) + d / 3) + pair % 6;
}

int pairAtDisplayPlace(int place)
{
    // Inverse of displayPlaceOfPair: block b of six places holds this domain. Example: place 8 is
    // block 1, domain 3, so pair 18 + 2 = 20.
    static constexpr int kDomainOfColumnBlock[6] = {0, 3, 1, 4, 2, 5};
    return 6 * kDomainOfColumnBlock[place / 6] + place % 6;
}

QString domainNameField(int domain, Lang lang)
{
    return QString::fromUtf8(text::kDomainNameFields.at(domain).in(lang));
}

QString domainHeading(int domain, Lang lang)
{
    return QString::fromUtf8(text::kDomainHeadings.at(domain).in(lang));
}

QChar domainInitial(int domain, Lang lang) { return domainHeading(domain, lang).at(0); }

QString subscaleName(int pair, Lang lang)
{
    return QString::fromUtf8(text::kSubscaleNames.at(pair).in(lang));
}

QString subscaleNameAtPlace(int place, Lang lang)
{
    return subscaleName(pairAtDisplayPlace(place), lang);
}

} // namespace tav
