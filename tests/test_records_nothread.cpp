// An Append where no thread can be made (a process or thread limit, no
// memory left): the record is still written, or refused, on the windows'
// thread, under the busy pointer, and what the user did meanwhile is
// dropped. The system refuses every new thread of this process from the
// middle of the test on (a seccomp filter answering EAGAIN, as a thread
// limit does), so this is a program of its own, with one test.
#include "app/recordfile.h"
#include "app/recordfilewindow.h"
#include "filecontent.h"
#include "mainwindowfixture.h"
#include "waitstandins.h"

#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QThread>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#if defined(Q_OS_LINUX) && defined(__x86_64__)
#include <linux/audit.h>
#include <linux/filter.h>
#include <sched.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#define TAVRIN_CAN_REFUSE_THREADS 1
#endif

using namespace tav;
using tav::ui::child;

namespace {

#ifdef TAVRIN_CAN_REFUSE_THREADS
// From now on the system refuses this thread every new thread, as it does
// past a thread limit; other new processes are still made.
bool refuseNewThreads()
{
    const sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        // clone3, which the C library makes threads with, whatever it makes
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone3, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
        // clone, where it makes a thread
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(rules)), const_cast<sock_filter *>(rules)};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
        && ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
}
#endif

// The drawing threads Qt has made by the time the limit is reached, kept
// for good: as many as its pool for drawing runs at once. Qt draws large
// areas on them and waits for them, and a drawing that found no thread of
// the pool could wait for ever, whatever this program did. False when no
// such pool turned up.
bool keepQtsDrawingThreads(QWidget &window)
{
    window.grab(); // draws with the pool, which Qt makes on first use
    QList<QThreadPool *> pools = qApp->findChildren<QThreadPool *>();
    pools << QThreadPool::globalInstance();
    for (QThreadPool *pool : pools) {
        pool->setExpiryTimeout(-1);
        const int threads = pool->maxThreadCount();
        QSemaphore started;
        QSemaphore done;
        for (int i = 0; i < threads; ++i)
            pool->start([&started, &done] {
                started.release();
                done.acquire();
            });
        if (!started.tryAcquire(threads, 30000))
            return false;
        done.release(threads);
        if (!QTest::qWaitFor([pool] { return pool->activeThreadCount() == 0; }))
            return false;
    }
    return true;
}

// Ends the test program, failing, should the test not end by `limit`: a
// wait that never ends stops nothing else here. Made before threads are
// refused.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock lock(m_mutex);
              if (m_wake.wait_for(lock, limit, [this] { return m_ended; }))
                  return;
              std::fprintf(stdout, "FAIL!  : the Append never ended: it waits for a thread that was never made\n");
              std::fflush(stdout);
              std::_Exit(1);
          })
    {
    }
    ~Deadline()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_ended = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_ended = false;
    std::thread m_thread; // last: starts once the rest is ready
};

} // namespace

class TestRecordsNoThread : public QObject {
    Q_OBJECT
private slots:
    // With the file free the line goes in; with another copy holding it the
    // Append gives up after its wait, writing nothing. Either way the
    // pointer is busy while it works and normal again for the message, and
    // the clicks and keys given meanwhile reach nothing: no second Append,
    // no letter in the name box.
    void appendWorksWithoutAThread()
    {
#ifdef TAVRIN_CAN_REFUSE_THREADS
        const Deadline deadline(std::chrono::seconds(60));
        MainWindowFixture f;
        f.start(QStringLiteral("Aminah"));
        const auto stop = qScopeGuard([&f] { f.stop(); });
        QTemporaryDir folder;
        setRecordsRootForTests(folder.path());
        const auto unset = qScopeGuard([] {
            setRecordsRootForTests(QString());
            records::setLockedOutForTests({});
            records::setBeforeWriteForTests({});
            records::setLockWaitForTests(-1);
        });
        const QString path = folder.filePath(QStringLiteral("class4a.txt"));
        putFile(path, QByteArrayLiteral("\"Old\"\r\n"));

        RecordFileWindow &w = RecordFileWindow::form();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *box = child<QLineEdit>(&w, QStringLiteral("Text1"));

        QVERIFY(keepQtsDrawingThreads(w));
        if (!refuseNewThreads())
            QSKIP("this system lets no program refuse itself threads");
        QThread probe;
        probe.start();
        QVERIFY2(!probe.isRunning() && !probe.isFinished(), "a thread was made all the same");

        bool busy = false;
        bool clicked = false;
        // What the user does while the work runs, queued as the system
        // queues it: a click on Append and a letter typed.
        const auto userActs = [&] {
            busy = pointerBusy();
            if (std::exchange(clicked, true))
                return;
            auto *append = child<QPushButton>(&RecordFileWindow::form(), QStringLiteral("Command2"));
            for (QEvent *click : clickEvents(append))
                QCoreApplication::postEvent(append, click);
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(box, new QKeyEvent(type, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z")));
        };
        const QString name = QStringLiteral("class4a");
        const QString shown = QDir::toNativeSeparators(path);

        // The file free: the line goes in.
        records::setBeforeWriteForTests([&](int) { userActs(); });
        box->setText(name);
        f.dialogs->scripts << answering(QStringLiteral("Yes"));
        child<QPushButton>(&w, QStringLiteral("Command2"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(clicked && busy);
        QCOMPARE(f.dialogs->shown, QStringList{QStringLiteral("frmQuestion_exit")});
        QCOMPARE(f.dialogs->lastMessage(), QStringLiteral("User Aminah's Record Appended to File ") + shown);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        const QByteArray written = contentOf(path);
        QVERIFY(written.startsWith("\"Old\"\r\n\"Aminah\""));
        QCOMPARE(written.count('\n'), 2);

        // Another copy holding the file: nothing written after the wait.
        RecordFileWindow &again = RecordFileWindow::form();
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        box = child<QLineEdit>(&again, QStringLiteral("Text1"));
        const HeldByAnotherCopy held(path);
        QVERIFY(held.holding());
        records::setLockWaitForTests(500);
        records::setBeforeWriteForTests({});
        records::setLockedOutForTests(userActs);
        clicked = busy = false;
        f.dialogs->shown.clear();
        box->setText(name);
        f.dialogs->scripts << answering(QStringLiteral("Yes"));
        child<QPushButton>(&again, QStringLiteral("Command2"))->click();
        QCoreApplication::processEvents();
        QVERIFY(clicked && busy);
        QCOMPARE(f.dialogs->shown, QStringList{QStringLiteral("frmQuestion_exit")});
        QCOMPARE(f.dialogs->lastMessage(), QStringLiteral("The User Record File ") + shown
                                               + QStringLiteral(" could not be written.\nThe file is in use by "
                                                                "another program."));
        QCOMPARE(box->text(), name);
        QVERIFY(RecordFileWindow::isLoaded());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(contentOf(path), written);
#else
        QSKIP("refuses itself threads through Linux's seccomp on x86-64");
#endif
    }
};

QTEST_MAIN(TestRecordsNoThread)
#include "test_records_nothread.moc"
