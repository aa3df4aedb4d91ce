#include "util/letters.h"

#include <unicode/ubrk.h>

namespace tav {

QList<qsizetype> letterEnds(QStringView text)
{
    QList<qsizetype> ends;
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator *letters = ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar *>(text.utf16()),
                                        int32_t(text.size()), &status);
    if (U_SUCCESS(status)) {
        for (int32_t end = ubrk_first(letters); end != UBRK_DONE; end = ubrk_next(letters))
            ends << end;
        ubrk_close(letters);
        return ends;
    }
    // Without ICU's data no letter is known: at least no character outside
    // the BMP is cut in two.
    ends << 0;
    for (qsizetype at = 1; at < text.size(); ++at)
        if (!(text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate()))
            ends << at;
    if (!text.isEmpty())
        ends << text.size();
    return ends;
}

} // namespace tav
