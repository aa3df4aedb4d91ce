#pragma once

#include "text/vocabulary.h"

#include <QString>

// The descriptive texts of the result windows: what each work-value domain
// means (the domain pop-up and the 3Ranking description window), and the
// four environments of the personality profile (the quadrant pop-up).
namespace tav::text {

// Domain pop-up, domains in domain order (Purpose .. Relationship).
QString domainPopupTitle(int domain, Lang lang);
QString domainPopupText(int domain, Lang lang);

// The paragraph the 3Ranking description window shows for a domain. Most
// are the pop-up's text; a few differ in sentence spacing or wording, and
// two spacing forms depend on the entry and the frame (position 1..3).
QString rankingParagraph(int domain, Lang lang, int entry, int position);
// " 1. PURPOSE", " 2. TUJUAN (PURPOSE)", ...
QString rankingHeading(int domain, Lang lang, int position);

// Quadrant pop-up, environments 0..3.
QString environmentTitle(int environment, Lang lang);
// The environment paragraph, an empty line, and the one-sentence
// characterisation of people who score high in that quadrant.
QString environmentDescription(int environment, Lang lang);

} // namespace tav::text
