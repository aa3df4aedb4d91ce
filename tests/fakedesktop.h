#pragma once

#include "ui/desktop.h"

#include <QList>
#include <QStringList>

// Stands in for the desktop: records what the program asked to open, says
// whether that worked, and answers the file chooser with a prepared path
// (empty: cancelled).
class FakeDesktop : public tav::ui::Desktop {
public:
    QStringList openedFiles;
    QStringList editorFiles;
    QList<tav::ui::FileChoice> choices;
    QString chosenFile;
    bool fileOpens = true; // false: no program could be started for it
    bool editorStarts = true;
    // Programs started and still running, oldest first, as the failure each
    // would report: calling one, with why, is that program failing later.
    QList<tav::ui::OpenFailed> running;

    FakeDesktop() { tav::ui::setDesktop(this); }
    ~FakeDesktop() override { tav::ui::setDesktop(nullptr); }

    void openFile(const QString &path, tav::ui::OpenFailed failed) override
    {
        openedFiles << path;
        start(fileOpens, std::move(failed));
    }
    void openInTextEditor(const QString &path, tav::ui::OpenFailed failed) override
    {
        editorFiles << path;
        start(editorStarts, std::move(failed));
    }
    QString chooseFile(QWidget *, const tav::ui::FileChoice &choice) override
    {
        choices << choice;
        return chosenFile;
    }

private:
    void start(bool starts, tav::ui::OpenFailed failed)
    {
        if (starts)
            running << std::move(failed);
        else
            failed(tav::ui::OpenFailure::NotStarted);
    }
};
