/*
 * Draws one domain block in the colours of its domain and returns the heading bar laid over the
 * block's top edge.
 */
#include "mainwindow/domainblocks.h"

#include "ui/designunits.h"

#include <QFrame>
#include <QPalette>

namespace tav::ui {

QLabel *makeDomainBlock(QWidget *parent, int domain, const QString &headingName, const QString &heading,
                        int left, int top, int width)
{
    const DomainBlockColours &c = kDomainBlockColours[domain];
    auto *rect = new QFrame(parent);
    placeTw(rect, left, top, width, 2535);
    rect->setFrameShape(QFrame::Box);
    setBackColor(rect, c.fill);
    QPalette pal = rect->palette();
    // A plain box frame draws its border in the WindowText role, so the border colour is set
    // there.
    pal.setColor(QPalette::WindowText, colorOf(c.border));
    rect->setPalette(pal);

    // Created after the box, so this sibling stacks above it.
    QLabel *label = makeLabel(parent, headingName, heading, left, top, width, 255);
    setBackColor(label, c.heading);
    label->setFont(arialFont(9.75, true));
    return label;
}

} // namespace tav::ui
