#include "mainwindow/quadrantdescriptionpopup.h"

#include "app/session.h"
#include "mainwindow/mainwindow.h"
#include "text/descriptions.h"
#include "ui/dialogs.h"
#include "ui/designunits.h"

#include <QLabel>
#include <QPushButton>

using namespace tav;
using namespace tav::ui;

QuadrantDescriptionPopup::QuadrantDescriptionPopup(QWidget *parent) : LoadOnTouch(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Personality Clarification Descriptors"));
    setFixedSize(tw(8775), tw(5505));
    setFont(sansSerifFont(8.25, false)); // the window's standard font

    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Label1"), 120, 240, 8535, 375);
    Label1->setFont(sansSerifFont(12, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackColor(Label1, 0xC0C0FF);

    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Label2"), 120, 840, 8415, 3855);
    Label2->setFont(arialFont(9.75, true));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);

    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    placeTw(Command1, 7440, 5040, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, &QuadrantDescriptionPopup::Command1_Click);
}

void QuadrantDescriptionPopup::showEnvironment(int index)
{
    QuadrantDescriptionPopup &f = form();
    f.setWindowTitle(QStringLiteral("QUARDRANT DESCRIPTORS"));
    if (index < 0 || index > 3)
        return;
    const Lang lang = langByEnglishFlag();
    f.Label1->setText(text::environmentTitle(index, lang));
    f.Label2->setText(text::environmentDescription(index, lang));
    dialogs().exec(f);
}

void QuadrantDescriptionPopup::Command1_Click() { reject(); }

