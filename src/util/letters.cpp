#include "util/letters.h"

#include <unicode/ubrk.h>

#include <limits>
#include <memory>

namespace tav {

QList<qsizetype> letterEnds(QStringView text)
{
    QList<qsizetype> ends;
    // ICU takes a text of at most int32_t's length; a longer one is cut as
    // if ICU had no data.
    if (text.size() <= std::numeric_limits<int32_t>::max()) {
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> letters(
            ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()),
                      &status),
            &ubrk_close);
        if (U_SUCCESS(status) && letters) {
            for (int32_t end = ubrk_first(letters.get()); end != UBRK_DONE; end = ubrk_next(letters.get()))
                ends << end;
            return ends;
        }
    }
    // Without ICU no letter is known: at least no character outside the BMP
    // is cut in two.
    ends << 0;
    for (qsizetype at = 1; at < text.size(); ++at)
        if (!(text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate()))
            ends << at;
    if (!text.isEmpty())
        ends << text.size();
    return ends;
}

} // namespace tav
