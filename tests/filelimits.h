#pragma once

// Real file-system refusals for a test, without mounting anything: a
// file-size limit of a number of bytes, and root's right to write anywhere
// set aside; and how long a file name may be.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QtGlobal>

#include "util/processsignals.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// How the disk measures a file name: UTF-16 units on Windows, bytes of
// the encoded name elsewhere.
#ifdef Q_OS_WIN
constexpr bool kNamesInUtf16 = true;
#else
constexpr bool kNamesInUtf16 = false;
#endif

// Types `letter` into a box `times` times, one key press each, so that a
// letter outside the BMP comes as one key as a keyboard sends it.
inline void typeLetter(QWidget *box, const QString &letter, int times)
{
    for (int i = 0; i < times; ++i) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
        QApplication::sendEvent(box, &key);
    }
}

#ifdef Q_OS_UNIX
// While it lives, no file of this process may grow past `bytes`: a write
// beyond it fails (EFBIG), even for root. The program's pieces
// run here as the program runs them, set up as main() sets up the process
// before anything else; the test does nothing to the signal itself.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        tav::setUpProcess();
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};
#endif

// While it lives, this thread writes only where the permission bits let
// it: root's right to write anywhere is set aside, so a read-only folder
// is read-only for the tests too. Inactive where that cannot be done.
class PermissionBitsOnly {
public:
#ifdef Q_OS_LINUX
    PermissionBitsOnly()
    {
        if (syscall(SYS_capget, &m_header, m_old) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_old[0], m_old[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        m_active = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~PermissionBitsOnly()
    {
        if (m_active)
            syscall(SYS_capset, &m_header, m_old);
    }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_old[2]{};
    bool m_active = false;
#endif
};

