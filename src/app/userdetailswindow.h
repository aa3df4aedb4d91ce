#pragma once

#include "ui/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

// The user-details window: identity card number, name, parents' job
// categories, school form, class, age, gender and ethnic group. Continue
// checks the entries in a fixed order, stores them and starts the
// questionnaire afresh.
class UserDetailsWindow : public tav::ui::LoadOnTouch<UserDetailsWindow> {
    Q_OBJECT
public:
    explicit UserDetailsWindow(QWidget *parent = nullptr);
    ~UserDetailsWindow() override;

    // Prompt texts that count as "not chosen" in the three lists.
    static bool isListPrompt(const QString &text);
    // Other windows write the fields by objectName (txtNRIC, FOCC, optMale,
    // ...): lists are editable combo boxes whose edit text is the value.

public slots:
    void Form_Load();
    void SetNameFormLanguage();
    void cmdC2_Click(); // Continue
    void cmdC1_Click(); // Exit

protected:
    bool eventFilter(QObject *watched, QEvent *event) override; // Enter in the name box

private:
    // Index of the first failing check, or -1 when all pass.
    int firstFailingCheck() const;
    // Takes line breaks and other control characters out of every text
    // field, before the checks, so that what is checked is what is stored.
    void removeControlCharacters();
    void storeDetails();

    QLineEdit *txtNRIC = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtclass = nullptr;
    QComboBox *txtAge = nullptr;
    QComboBox *FOCC = nullptr;
    QComboBox *MOCC = nullptr;
    QComboBox *optForm = nullptr;
    QRadioButton *optMale = nullptr;
    QRadioButton *optFemale = nullptr;
    QRadioButton *OptMelayu = nullptr;
    QRadioButton *optChinese = nullptr;
    QRadioButton *optIndia = nullptr;
    QRadioButton *optSabahBumi = nullptr;
    QRadioButton *optSarawakBumi = nullptr;
    QRadioButton *optOthers = nullptr;
    QGroupBox *Frame1 = nullptr;
    QPushButton *cmdC2 = nullptr;
    QPushButton *cmdC1 = nullptr;
    QPushButton *Command1 = nullptr;
};
