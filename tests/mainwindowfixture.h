#pragma once

#include "app/session.h"
#include "fakedialogs.h"
#include "fakes.h"
#include "itemscore/itemscore.h"
#include "mainwindow/mainwindow.h"
#include "ui/designunits.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

// The user-details window filled in for `name` as a user does, then
// Continue: a dialog script for FakeDialogs. `gender` names the gender's
// option button.
inline std::function<void(QDialog &)> enterDetails(const QString &name, const char *gender = "optMale")
{
    return [name, gender](QDialog &d) {
        using tav::ui::child;
        child<QLineEdit>(&d, QStringLiteral("txtNRIC"))->setText(QStringLiteral("900101-14-5566"));
        child<QLineEdit>(&d, QStringLiteral("txtName"))->setText(name);
        for (const char *list : {"FOCC", "MOCC", "optForm"})
            child<QComboBox>(&d, QString::fromLatin1(list))->setCurrentIndex(1);
        child<QLineEdit>(&d, QStringLiteral("txtclass"))->setText(QStringLiteral("4 Sains"));
        child<QComboBox>(&d, QStringLiteral("txtAge"))->setEditText(QStringLiteral(" 15"));
        child<QAbstractButton>(&d, QString::fromLatin1(gender))->click();
        child<QAbstractButton>(&d, QStringLiteral("OptMelayu"))->click();
        QMetaObject::invokeMethod(child<QWidget>(&d, QStringLiteral("cmdC2")), "click");
    };
}

// A modal dialog's answer as a row names it: Yes or No to a question, Exit
// from the user-details window, or the details of the person named.
inline std::function<void(QDialog &)> answering(const QString &answer)
{
    using tav::ui::child;
    if (answer == QLatin1String("Yes") || answer == QLatin1String("No"))
        return [answer](QDialog &d) {
            const QString button = answer == QLatin1String("Yes") ? QStringLiteral("btnExYes") : QStringLiteral("btnExNo");
            QMetaObject::invokeMethod(child<QWidget>(&d, button), "click");
        };
    if (answer == QLatin1String("Exit"))
        return [](QDialog &d) { QMetaObject::invokeMethod(child<QWidget>(&d, QStringLiteral("cmdC1")), "click"); };
    return enterDetails(answer);
}

// A fresh main window per test, with the clock pinned, the dialogs faked
// and a user already entered unless the test says otherwise.
struct MainWindowFixture {
    FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))};
    std::unique_ptr<FakeDialogs> dialogs;
    std::unique_ptr<MainWindow> window;

    void start(const QString &userName = QStringLiteral("Aminah"))
    {
        tav::setClock(&clock);
        dialogs = std::make_unique<FakeDialogs>();
        tav::session() = tav::SessionState{};
        tav::session().user.UserName = userName;
        window = std::make_unique<MainWindow>();
    }
    void stop()
    {
        window.reset();
        dialogs.reset();
        tav::setClock(nullptr);
    }

    MainWindow &w() { return *window; }
    // A language picked in the main window's list, as a user picks it.
    void pickLanguage(tav::Lang lang)
    {
        tav::ui::child<QComboBox>(window.get(), QStringLiteral("Combo1"))
            ->setCurrentIndex(lang == tav::Lang::Malay ? 1 : 0);
        window->Combo1_Click();
    }
    QLabel *label(const QString &name) { return tav::ui::child<QLabel>(window.get(), name); }
    QLabel *label(const QString &name, int i) { return tav::ui::child<QLabel>(window.get(), name, i); }
    QString caption(const QString &name) { return label(name)->text(); }
    QString caption(const QString &name, int i) { return label(name, i)->text(); }
    // The window's buttons are its own controls: they are driven as the
    // windows drive them, through click, "text" and enabled.
    QWidget *button(const QString &name) { return tav::ui::child<QWidget>(window.get(), name); }
    QString buttonText(const QString &name) { return button(name)->property("text").toString(); }
    void click(const QString &name) { QVERIFY(QMetaObject::invokeMethod(button(name), "click")); }
    QRadioButton *option(int index)
    {
        return tav::ui::child<QRadioButton>(window.get(), QStringLiteral("Option1"), index);
    }

    int positionOf(int statement) const
    {
        for (int p = 0; p < 72; ++p)
            if (tav::session().StatementOrder[p] == statement)
                return p;
        return -1;
    }
    // Answer statement n (by number, wherever it stands) with a value 1..4,
    // or leave it blank (0) as a reset does: a statement's buttons are one
    // exclusive group, which no click empties.
    void answer(int statement, int value)
    {
        const int p = positionOf(statement);
        if (value != tav::NoAnswer) {
            option(tav::answerButtonIndex(p, value))->setChecked(true);
            return;
        }
        for (const tav::AnswerStyle &style : tav::kAnswerStyles)
            tav::ui::setOption(option(tav::answerButtonIndex(p, style.value)), false);
    }
    void answerAll(int value)
    {
        for (int n = 1; n <= 72; ++n)
            answer(n, value);
    }
    // Answer the display positions first..last.
    void answerPositions(int first, int last, int value)
    {
        for (int p = first; p <= last; ++p)
            option(tav::answerButtonIndex(p, value))->setChecked(true);
    }
    int answeredButtons()
    {
        int chosen = 0;
        for (int i = 0; i < 288; ++i)
            chosen += option(i)->isChecked() ? 1 : 0;
        return chosen;
    }
    // Through the six desktops with every statement answered.
    void completeQuestionnaire(int value)
    {
        answerAll(value);
        passDesktops();
    }
    // The six desktops' Next buttons, one after the other.
    void passDesktops()
    {
        for (const char *next : {"ButtonEx1", "ButtonEx3", "ButtonEx5", "ButtonEx10", "ButtonEx14", "ButtonEx19"})
            click(QString::fromLatin1(next));
    }
    // The person whose details were just entered answers every statement
    // as `byStatement` says (the rest `otherwise`), passes the desktops and
    // the score page, so every result entry of the menu is open.
    template <class Map> void finishQuestionnaire(const Map &byStatement, int otherwise)
    {
        for (int n = 1; n <= 72; ++n)
            if (const int value = byStatement.value(n, otherwise))
                answer(n, value);
        passDesktops();
        click(QStringLiteral("ButtonEx16"));
    }
};
