#include "ui/designunits.h"

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <QPalette>
#include <QVariant>

namespace tav::ui {

void placeTw(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twRect(left, top, width, height));
}

QColor colorOf(quint32 value)
{
    if (value & 0x80000000u) {
        // System colours by their Windows index.
        const QPalette pal = QApplication::palette();
        switch (value & 0xFF) {
        case 5: return pal.color(QPalette::Base);            // window
        case 8: return pal.color(QPalette::Text);            // window text
        case 15: return pal.color(QPalette::Button);         // button face
        case 16: return pal.color(QPalette::Mid);            // button shadow
        case 18: return pal.color(QPalette::ButtonText);     // button text
        case 7: return pal.color(QPalette::WindowText);      // menu text
        default: return pal.color(QPalette::Window);
        }
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 bgrOf(const QColor &c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

void setForeColor(QWidget *w, quint32 value)
{
    if (w->property("ForeColor") == QVariant::fromValue(value))
        return; // a palette change is costly; most writes repeat the colour
    w->setProperty("ForeColor", QVariant::fromValue(value));
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colorOf(value));
    pal.setColor(QPalette::Text, colorOf(value));
    pal.setColor(QPalette::ButtonText, colorOf(value));
    w->setPalette(pal);
}

void setBackColor(QWidget *w, quint32 value)
{
    if (w->property("BackColor") == QVariant::fromValue(value))
        return;
    w->setProperty("BackColor", QVariant::fromValue(value));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colorOf(value));
    pal.setColor(QPalette::Base, colorOf(value));
    pal.setColor(QPalette::Button, colorOf(value));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

quint32 foreColor(const QWidget *w)
{
    const QVariant v = w->property("ForeColor");
    return v.isValid() ? v.value<quint32>() : bgrOf(w->palette().color(QPalette::WindowText));
}

quint32 backColor(const QWidget *w)
{
    const QVariant v = w->property("BackColor");
    return v.isValid() ? v.value<quint32>() : bgrOf(w->palette().color(QPalette::Window));
}

QString elementName(const QString &name, int index)
{
    return name + QLatin1Char('_') + QString::number(index);
}

namespace {
QFont fontOf(const QStringList &families, qreal points, bool bold)
{
    QFont f;
    f.setFamilies(families);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
} // namespace

QFont arialFont(qreal points, bool bold)
{
    return fontOf({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, points, bold);
}

QFont sansSerifFont(qreal points, bool bold)
{
    return fontOf({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Arial")},
                  points, bold);
}

QFont pixelSansFont(qreal pixelSize, bool bold)
{
    QFont f = fontOf({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}, 8, bold);
    f.setPixelSize(std::max(1, qRound(pixelSize)));
    return f;
}

void centreOnMainWindow(QWidget *window)
{
    QRect area;
    const QWidget *main = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmTest") && w->isVisible())
            main = w;
    if (main) {
        area = main->frameGeometry();
        if (window->windowHandle() && main->windowHandle())
            window->windowHandle()->setTransientParent(main->windowHandle());
    } else if (const QScreen *s = window->screen()) {
        area = s->availableGeometry();
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

void setCaption(QWidget *w, const QString &caption)
{
    if (auto *group = qobject_cast<QGroupBox *>(w))
        group->setTitle(caption);
    else if (w)
        w->setProperty("text", caption);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                  int width, int height)
{
    // Plain text before the caption, so the caption is laid out once.
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    placeTw(label, left, top, width, height);
    return label;
}

void setOption(QAbstractButton *button, bool chosen)
{
    if (button->isChecked() == chosen)
        return;
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(chosen);
    button->setAutoExclusive(exclusive);
}

} // namespace tav::ui
