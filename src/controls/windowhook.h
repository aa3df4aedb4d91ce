#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// Watches the messages (Qt event types) of windows of this program for one
// owner: before the window's own handling, after it, or both. The owner's
// handler sees each listed message with a "handled" flag: set before the
// window's handling, the window never sees the message and the handler's
// result is the message's result. Each owner has its own registry; a window
// can be attached once per registry.
namespace tav::controls {

// The message list of one side (before or after): 32 slots, or every
// message.
class MessageTable {
public:
    static constexpr int kEntries = 32;
    static constexpr int kAllMessages = -1;

    // False when a 33rd distinct message is refused.
    bool add(int message);
    // kAllMessages empties the table; otherwise the first slot holding the
    // message is freed (the count stays).
    void remove(int message);
    bool contains(int message) const;
    int count() const { return m_count; }
    void clear() { m_count = 0; }

private:
    int m_count = 0;
    std::array<int, kEntries> m_slots{};
};

class WindowHook : public QObject {
    Q_OBJECT
public:
    enum When { Before = 1, After = 2, Both = 3 };
    enum class State { Active, Detached, OwnerGone, WindowDestroyed };

    // before: called ahead of the window's own handling; handled and result
    // may be set by the handler; userValue is the attachment's own value.
    using Handler = std::function<void(bool before, bool &handled, bool &result, QWidget *window,
                                       QEvent *event, qint32 &userValue)>;
    using ErrorSink = std::function<void(const QString &routine, const QString &message)>;

    // The owner's handlers stop being called once the owner is gone.
    explicit WindowHook(QObject *owner = nullptr);
    ~WindowHook() override;

    // Attaches to the window; false (with the reason sent to the error
    // sink) for no window, no handler, or a window already attached here.
    // An own window is deleted when the owner goes away.
    bool subclass(QWidget *window, Handler handler, qint32 userValue = 0, bool ownWindow = false);
    void addMessages(QWidget *window, When when, const QList<int> &messages);
    void deleteMessage(QWidget *window, int message, When when);
    // The window's handling is given back once the message in progress has
    // been handled.
    void unsubclass(QWidget *window);
    void unsubclassAll();

    bool isSubclassed(const QWidget *window) const;
    // "1234h": the registry key of a window.
    static QString keyOf(const QWidget *window);
    // Where errors go: nowhere unless a sink is set.
    void setErrorSink(ErrorSink sink) { m_errorSink = std::move(sink); }
    void report(const QString &routine, const QString &message) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Record {
        QPointer<QWidget> window;
        QPointer<QObject> owner;
        Handler handler;
        qint32 userValue = 0;
        int nesting = 0;
        State state = State::Active;
        bool ownWindow = false;
        MessageTable before;
        MessageTable after;
        QEvent *ownHandling = nullptr; // the event the window is handling for us
    };

    Record *lookup(const QWidget *window, bool ignoreErrors);
    void release(Record *record);
    bool addMessage(int message, MessageTable &table);

    QPointer<QObject> m_owner;
    bool m_registryExists = false;
    QList<QPair<QString, Record *>> m_registry; // in attaching order
    std::vector<std::unique_ptr<Record>> m_records;
    ErrorSink m_errorSink;
};

} // namespace tav::controls
