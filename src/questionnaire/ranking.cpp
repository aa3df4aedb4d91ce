/*
 * Orders the six domains by total and translates between 3Ranking codes, their indices 0..119,
 * their domain triples and their grid labels. The English code table is the source for the rest.
 * The domain triple comes from matching its letters against the domains' English initials, and the
 * Malay code is rebuilt from that triple. Both index lookups scan all 120 codes.
 */
#include "questionnaire/ranking.h"

#include "questionnaire/domains.h"

#include <algorithm>
#include <numeric>

namespace tav {

std::array<int, 6> rankDomains(const std::array<int, 6> &totals)
{
    std::array<int, 6> order;
    std::iota(order.begin(), order.end(), 0);
    // A stable sort with a strict greater-than keeps equal totals in domain order. Example: totals
    // {5, 9, 5, 9, 1, 0} give 1, 3, 0, 2, 4, 5.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return totals[a] > totals[b]; });
    return order;
}

namespace {

int domainOfEnglishInitial(QChar letter)
{
    // The first domain whose English heading starts with the letter wins; no match gives -1.
    for (int d = 0; d < kDomainCount; ++d)
        if (domainInitial(d, Lang::English) == letter)
            return d;
    return -1;
}

} // namespace

std::array<int, 3> rankingDomains(int index)
{
    const char *english = text::kEnglishRankingCodes.at(index);
    std::array<int, 3> domains;
    for (int i = 0; i < 3; ++i)
        domains[i] = domainOfEnglishInitial(QLatin1Char(english[i]));
    return domains;
}

QString rankingCode(int index, Lang lang)
{
    if (lang == Lang::English)
        return QString::fromLatin1(text::kEnglishRankingCodes.at(index));
    QString malay;
    for (int d : rankingDomains(index))
        malay += domainInitial(d, Lang::Malay);
    return malay;
}

int rankingIndexOf(const QString &code, Lang lang)
{
    for (int k = 0; k < kRankingCodeCount; ++k)
        if (rankingCode(k, lang) == code)
            return k;
    return -1;
}

int rankingIndexOfDomains(int first, int second, int third)
{
    // Under Teamwork as first domain, Ethical meaning comes before Aptitude
    // as second domain.
    static constexpr int kTeamworkSeconds[5] = {Purpose, Learning, EthicalMeaning, Aptitude,
                                                Relationship};
    int s = 0;
    if (first == Teamwork) {
        s = int(std::find(std::begin(kTeamworkSeconds), std::end(kTeamworkSeconds), second) -
                std::begin(kTeamworkSeconds));
    } else {
        // The second domain is counted among the five that are not first, so the domains above
        // first move down by one.
        s = second - (second > first ? 1 : 0);
    }
    int t = third;
    // The third domain is counted the same way among the remaining four.
    t -= (third > first ? 1 : 0) + (third > second ? 1 : 0);
    // Example: Aptitude, Ethical meaning, Purpose (2, 4, 0) gives s = 3 and t = 0, so the index is
    // 40 + 12 + 0 = 52.
    return 20 * first + 4 * s + t;
}

QString formRankingCode(const QString &first, const QString &second, const QString &third)
{
    return first.left(1) + second.left(1) + third.left(1);
}

int gridLabelOfCode(int index) { return index == 0 ? 0 : index + 1; }

int codeOfGridLabel(int label) { return label >= 2 ? label - 1 : 0; }

} // namespace tav
