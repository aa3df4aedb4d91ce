#include "ui/fitvalidator.h"

#include <QLineEdit>
#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace tav::ui {

FitValidator::FitValidator(Fits fits, QLineEdit *box) : QValidator(box), m_fits(fits), m_box(box), m_shown(box->text())
{
    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { m_shown = text; });
}

QValidator::State FitValidator::validate(QString &input, int &pos) const
{
    if (m_fits(input))
        return Acceptable;
    // The program's own text: a box takes it whole (it has no edit history).
    if (!m_box->isModified())
        return Invalid;

    // An edit leaves the cursor right after what it put in: the text after
    // the cursor is the end of what the box showed, and the insertion
    // starts where the two texts part.
    const QString &before = m_shown;
    const qsizetype kept = input.size() - pos;
    if (pos < 0 || kept > before.size() || QStringView(input).right(kept) != QStringView(before).right(kept))
        return Invalid;
    const qsizetype limit = std::min<qsizetype>(pos, before.size() - kept);
    qsizetype start = 0;
    while (start < limit && input.at(start) == before.at(start))
        ++start;

    // Where the insertion may be cut: between whole letters.
    const QString inserted = input.mid(start, pos - start);
    QList<qsizetype> cuts;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, inserted);
    for (qsizetype at = 0; at >= 0; at = letters.toNextBoundary())
        cuts << at;
    const auto withCut = [&](qsizetype cut) {
        return input.left(start) + inserted.left(cut) + input.right(kept);
    };
    // The longer the text, the longer its file name: the first cut that no
    // longer fits is found by halving.
    const auto tooLong =
        std::partition_point(cuts.cbegin(), cuts.cend(), [&](qsizetype cut) { return m_fits(withCut(cut)); });
    if (tooLong == cuts.cbegin() || *(tooLong - 1) == 0)
        return Invalid; // nothing of it fits: refused whole, as a typed letter is
    const qsizetype cut = *(tooLong - 1);
    input = withCut(cut);
    pos = int(start + cut);
    return Acceptable;
}

} // namespace tav::ui
