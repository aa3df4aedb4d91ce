#pragma once

#include "text/vocabulary.h"

#include <array>
#include <span>

// The personality report's wording: captions, the descriptor grid's
// headings and band texts, the composite profile texts and the notes. Both
// report layouts (window and print page) use them.
namespace tav::text {

// Fixed captions by control name, the notes and disclaimer included.
std::span<const ControlText> personalityReportTexts();

// Descriptor grid headings, Personal orientation first.
extern const std::array<Bilingual, 4> kPersonalityHeadings;

// Band text of each personality domain (first index, Po first) and band
// (second index, High first).
extern const std::array<std::array<Bilingual, 4>, 4> kPersonalityBandTexts;

// Composite profile texts in tav::Composite order.
extern const std::array<Bilingual, 11> kCompositeTexts;

// The print page's own Malay text for Ethical principles advocate, high.
extern const char *const kPrintEthicalHighMalay;

// The print page's own names: domain rows, environment names, the kite's
// corner names (Label70 0, 2, 4, 5) and the quadrant names under the rows.
extern const std::array<Bilingual, 4> kPrintDomainNames;
extern const std::array<Bilingual, 4> kPrintEnvironmentNames;
extern const std::array<Bilingual, 4> kPrintCornerNames;
extern const std::array<Bilingual, 4> kPrintQuadrantNames;

} // namespace tav::text
