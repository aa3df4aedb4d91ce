#include "mainwindow/descriptionpopup.h"

#include "ui/designunits.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

using namespace tav::ui;

// Dresses an existing dialog to the given look and returns its title, text and Close widgets for
// the caller to wire up. The "Label1" and "Label2" captions are placeholders that the caller
// replaces.
DescriptionPopupParts buildDescriptionPopup(QDialog *window, const DescriptionPopupLook &look)
{
    window->setObjectName(QString::fromLatin1(look.name));
    window->setWindowFlags(kToolWindow);
    window->setWindowTitle(QString::fromLatin1(look.windowTitle));
    window->setFixedSize(tw(look.width), tw(look.height));
    window->setFont(sansSerifFont(8.25, false)); // the window's standard font

    const QRect &t = look.titleBox;
    QLabel *title = makeLabel(window, QStringLiteral("Label1"), QStringLiteral("Label1"), t.x(), t.y(),
                              t.width(), t.height());
    title->setFont(sansSerifFont(look.titlePoints, true));
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackColor(title, look.titleBack);

    const QRect &d = look.textBox;
    QLabel *text = makeLabel(window, QStringLiteral("Label2"), QStringLiteral("Label2"), d.x(), d.y(),
                             d.width(), d.height());
    text->setFont(arialFont(9.75, true));
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setWordWrap(true);
    // With no textFore set, the text label keeps the colours it inherits from the dialog.
    if (look.textFore)
        setForeColor(text, *look.textFore);

    auto *close = new QPushButton(QStringLiteral("Close"), window);
    close->setObjectName(QStringLiteral("Command1"));
    // With autoDefault off, the button does not become the dialog's default when it gets focus.
    close->setAutoDefault(false);
    if (look.handOverClose)
        close->setCursor(Qt::PointingHandCursor);
    const QRect &c = look.closeBox;
    placeTw(close, c.x(), c.y(), c.width(), c.height());
    return {title, text, close};
}
