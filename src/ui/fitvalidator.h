#pragma once

#include <QValidator>

namespace tav::ui {

// A line edit's guard: typing or a paste after which the text would no
// longer pass `fits` is refused whole, and the box keeps what it showed.
// (A text set by the program is not checked.)
class FitValidator : public QValidator {
public:
    using Fits = bool (*)(const QString &);
    FitValidator(Fits fits, QObject *parent) : QValidator(parent), m_fits(fits) {}
    State validate(QString &input, int &) const override { return m_fits(input) ? Acceptable : Invalid; }

private:
    Fits m_fits;
};

} // namespace tav::ui
