#pragma once

#include <QList>
#include <QStringView>

namespace tav {

// Where a text may be cut without cutting a letter in two: the ends of
// Unicode's user-perceived characters (extended grapheme clusters) as ICU's
// character break iterator finds them, 0 and the text's length included,
// in ascending order. A flag, an emoji with its skin tone or its joined
// parts, a letter with its marks or an Indic conjunct is one letter.
// Where ICU cannot answer (no data, or a text longer than the 2^31 - 1
// units it takes), every end of a character is given: no character outside
// the BMP is cut in two.
QList<qsizetype> letterEnds(QStringView text);

} // namespace tav
