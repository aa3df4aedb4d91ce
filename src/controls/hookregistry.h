#pragma once

#include "controls/messagetable.h"
#include "controls/windowhook.h"

#include <QList>
#include <QObject>
#include <QWidget>

#include <functional>
#include <vector>

// A lighter cousin of WindowHook for controls that watch many windows of
// their own form with one handler: the attachments sit in a growing array
// whose freed places are used again, a window may be attached more than
// once (the newest attachment sees a message first, as a chain), the
// message lists have no size limit, and nothing is reported. Each
// attachment takes its place in the window's chain of event filters as
// WindowHook's do (see windowhook.h): a window's own handling is what
// follows it there, the filters installed on the window earlier and then
// its event().
namespace tav::controls {

class HookRegistry : public QObject {
    Q_OBJECT
public:
    // Which list a message goes to: 1 after, 2 before, 3 both.
    enum When { After = 1, Before = 2, Both = 3 };

    // before: called ahead of the window's own handling, where the handler
    // may set handled (the window then never sees the message, and result
    // is what the sender gets) or hand on another event in its place.
    // After the window's handling, result holds what it returned.
    using Handler = std::function<void(bool before, bool &handled, bool &result, QWidget *window, QEvent *&event)>;

    explicit HookRegistry(Handler handler, QObject *parent = nullptr);
    ~HookRegistry() override;

    // Attaches to the window (no window: nothing, false). A window already
    // attached gets a further attachment that sees its messages first.
    bool subclass(QWidget *window);
    // To the window's newest attachment.
    void addMessages(QWidget *window, int when, const QList<int> &messages);
    void deleteMessages(QWidget *window, int when, const QList<int> &messages);
    // Lets go of the window's newest attachment at once: its lists are
    // emptied and its place is free. A dispatch running for it (a handler
    // that detaches while the window is being destroyed) finishes safely.
    void unsubclass(QWidget *window);
    // Every attachment, from the last place to the first.
    void unsubclassAll();

    bool isSubclassed(const QWidget *window) const;
    // How many attachments the window has.
    int attachmentsOf(const QWidget *window) const;
    // The size of the array, free places included.
    int places() const { return int(m_places.size()); }

private:
    class Attachment;

    static bool isFree(const Attachment *place);
    int newestPlaceOf(const QWidget *window) const;
    void editLists(QWidget *window, int when, const QList<int> &messages, bool add);
    void release(int place);

    Handler m_handler;
    std::vector<Attachment *> m_places; // null: a free place
    quint64 m_serial = 0;
};

} // namespace tav::controls
