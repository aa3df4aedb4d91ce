#pragma once

// Real file-system refusals for a test, without mounting anything: a disk
// that fills after a number of bytes, and a user without the rights of the
// one running the tests.
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// While this lives, every file this process writes is full after `bytes`
// bytes: a write past it fails as on a full disk, instead of the signal
// that would end the process.
class DiskFullAfter {
public:
    explicit DiskFullAfter(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit lowered = m_limit;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~DiskFullAfter()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }
    DiskFullAfter(const DiskFullAfter &) = delete;
    DiskFullAfter &operator=(const DiskFullAfter &) = delete;

private:
    rlimit m_limit{};
    void (*m_signal)(int) = SIG_DFL;
};

// While this lives, files are reached as an ordinary user ("nobody") when
// the tests run as root, whom no permission stops.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
        if (geteuid() == 0)
            m_dropped = seteuid(65534) == 0;
    }
    ~AsOrdinaryUser()
    {
        if (m_dropped)
            (void)seteuid(0);
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
    bool m_dropped = false;
};
#endif
