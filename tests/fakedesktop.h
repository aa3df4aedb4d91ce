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

    FakeDesktop() { tav::ui::setDesktop(this); }
    ~FakeDesktop() override { tav::ui::setDesktop(nullptr); }

    bool openFile(const QString &path) override
    {
        openedFiles << path;
        return fileOpens;
    }
    bool openInTextEditor(const QString &path) override
    {
        editorFiles << path;
        return editorStarts;
    }
    QString chooseFile(QWidget *, const tav::ui::FileChoice &choice) override
    {
        choices << choice;
        return chosenFile;
    }
};
