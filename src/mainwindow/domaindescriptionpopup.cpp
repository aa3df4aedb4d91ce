#include "mainwindow/domaindescriptionpopup.h"

#include "app/session.h"
#include "mainwindow/mainwindow.h"
#include "text/descriptions.h"
#include "ui/dialogs.h"
#include "ui/designunits.h"

#include <QLabel>
#include <QPushButton>

using namespace tav;
using namespace tav::ui;

DomainDescriptionPopup::DomainDescriptionPopup(QWidget *parent) : LoadOnTouch(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("WORK VALUES DESCRIPTIONS"));
    setFixedSize(tw(7455), tw(4320));
    setFont(sansSerifFont(8.25, false)); // the window's standard font

    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Label1"), 120, 120, 7215, 375);
    Label1->setFont(sansSerifFont(13.5, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackColor(Label1, 0xE0E0E0);

    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Label2"), 240, 720, 6975, 2895);
    Label2->setFont(arialFont(9.75, true));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);
    setForeColor(Label2, 0x80000008); // window text

    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Command1->setCursor(Qt::PointingHandCursor);
    placeTw(Command1, 6240, 3840, 975, 375);
    connect(Command1, &QPushButton::clicked, this, &DomainDescriptionPopup::Command1_Click);
}

void DomainDescriptionPopup::showDomain(int domain)
{
    if (domain < 0 || domain >= 6)
        return;
    DomainDescriptionPopup &f = form();
    const Lang lang = langByEnglishFlag();
    f.Label1->setText(text::domainPopupTitle(domain, lang));
    f.Label2->setText(text::domainPopupText(domain, lang));
    dialogs().exec(f);
}

void DomainDescriptionPopup::Command1_Click() { reject(); }

