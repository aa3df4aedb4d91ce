#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace tav::ui {

// A line edit's guard for a text that must stay short enough to make a
// file name. Typing that would make it too long is refused, and the box
// keeps what it showed. A paste (or a drop) too long keeps the beginning of
// what it brings, as much as fits, with no letter cut in two, as typing
// stops at the last letter that fits. A text the program sets is not
// checked: whatever refuses it later says why.
class FitValidator : public QValidator {
public:
    using Fits = bool (*)(const QString &);
    FitValidator(Fits fits, QLineEdit *box);
    State validate(QString &input, int &pos) const override;

private:
    Fits m_fits;
    QLineEdit *m_box;
    QString m_shown; // what the box showed before the edit being checked
};

} // namespace tav::ui
