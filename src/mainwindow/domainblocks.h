#pragma once

#include <QLabel>
#include <QString>
#include <QtGlobal>

// The colours of the six domain blocks that the sub-scale lists share (the
// item-score page, the item-score sheet and the consistency window), in
// domain order.
namespace tav::ui {

struct DomainBlockColours {
    quint32 heading;
    quint32 fill;
    quint32 border;
};

constexpr DomainBlockColours kDomainBlockColours[6] = {
    {0x8080FF, 0xC0C0FF, 0x8080FF}, // Purpose
    {0x80C0FF, 0xC0E0FF, 0x80C0FF}, // Learning
    {0x00C0C0, 0xC0FFFF, 0x80FFFF}, // Aptitude
    {0x80FF80, 0xC0FFC0, 0x80FF80}, // Teamwork
    {0xFFFF80, 0xFFFFC0, 0xFFFF80}, // Ethical meaning
    {0xFF8080, 0xFFC0C0, 0xFF8080}, // Relationship
};

// One block: its box, 2535 twips high, in the domain's fill and border, and
// its heading bar across the top. Returns the heading.
QLabel *makeDomainBlock(QWidget *parent, int domain, const QString &headingName, const QString &heading,
                        int left, int top, int width);

} // namespace tav::ui
