#pragma once

#include "ui/form.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

// The access-key dialog in front of the user record window: GO with the
// right key closes it and opens the record window; a wrong key says so and
// lets the user try again. Enter and Escape press nothing.
class AccessKeyDialog : public tav::ui::LoadOnTouch<AccessKeyDialog> {
    Q_OBJECT
public:
    explicit AccessKeyDialog(QWidget *parent = nullptr);
    ~AccessKeyDialog() override;

public slots:
    void Form_Load();
    void Text1_GotFocus();
    void Command1_Click(); // GO
    void Command2_Click(); // Exit

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
};
