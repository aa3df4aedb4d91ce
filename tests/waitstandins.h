#pragma once

// What an Append's wait meets in the user's world, and how a test looks at
// the wait: another copy of the program holding the record file, a text
// editor's opener that fails late, the busy pointer, and a click as the
// window system queues it.
#include "filecontent.h"

#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

// Whether the program shows its busy pointer.
inline bool pointerBusy()
{
    const QCursor *pointer = QGuiApplication::overrideCursor();
    return pointer && pointer->shape() == Qt::WaitCursor;
}

// A left click on the middle of `widget`, press and release, to be posted
// (which takes them) as the window system queues them.
inline QList<QEvent *> clickEvents(QWidget *widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    QList<QEvent *> events;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        events << new QMouseEvent(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    return events;
}

#ifdef Q_OS_UNIX
// The file held as another copy of the program holds it while it appends
// (open to append, locked), until let go.
class HeldByAnotherCopy {
public:
    explicit HeldByAnotherCopy(const QString &path)
        : m_handle(::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC))
    {
        m_holding = m_handle >= 0 && ::flock(m_handle, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldByAnotherCopy() { letGo(); }
    HeldByAnotherCopy(const HeldByAnotherCopy &) = delete;
    HeldByAnotherCopy &operator=(const HeldByAnotherCopy &) = delete;
    bool holding() const { return m_holding; }
    void letGo()
    {
        if (m_handle >= 0)
            ::close(std::exchange(m_handle, -1));
        m_holding = false;
    }

private:
    int m_handle;
    bool m_holding = false;
};

// While it stands, the text editor's opener first on PATH is one that
// runs until fail() is called, then fails, as an opener that found no
// editor for the file does.
class FailingOpener {
public:
    FailingOpener() : m_path(qgetenv("PATH"))
    {
        const QString script = m_bin.filePath("xdg-open");
        putFile(script, "#!/bin/sh\nwhile [ ! -e '" + QFile::encodeName(failNow())
                            + "' ]; do sleep 0.02; done\nexit 1\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
    }
    ~FailingOpener() { qputenv("PATH", m_path); }
    FailingOpener(const FailingOpener &) = delete;
    FailingOpener &operator=(const FailingOpener &) = delete;
    void fail() { putFile(failNow(), ""); }

private:
    QString failNow() const { return m_bin.filePath("fail-now"); }

    QTemporaryDir m_bin;
    const QByteArray m_path; // PATH as it was
};
#endif
