#pragma once

// The 72 questionnaire statements, indexed by statement number 1..72
// (index 0 is unused and empty). Statement n and n + 36 measure the same
// sub-scale in two wordings. Every text starts with exactly one blank, which
// shows on the statement label.
namespace tav::text {

extern const char *const kEnglishStatements[73];
extern const char *const kMalayStatements[73];

} // namespace tav::text
