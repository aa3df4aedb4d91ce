#pragma once

#include <QList>

// The messages (Qt event types) one side of a window hook wants: a row of
// slots, or every message. A slot holding 0 is free; a message is listed
// once. The window hooks give it 32 slots; a registry that grows as needed
// gives it no limit.
namespace tav::controls {

class MessageTable {
public:
    static constexpr int kEntries = 32;
    static constexpr int kUnlimited = 0;
    static constexpr int kAllMessages = -1;

    explicit MessageTable(int capacity = kEntries) : m_capacity(capacity) {}

    // A message already listed stays as it is; a new one takes the first
    // free slot, else a slot past the count. False when a new message finds
    // no room. A specific message turns an every-message table into a table
    // of that one; 0 is never listed.
    bool add(int message);
    // kAllMessages empties the table; otherwise the first slot holding the
    // message is freed (the count stays).
    void remove(int message);
    bool contains(int message) const;
    // -1 for every message; otherwise the slots in use or freed.
    int count() const { return m_all ? kAllMessages : int(m_slots.size()); }
    // Whether any message is listed (freed slots list nothing).
    bool listsAny() const;
    void clear();

private:
    int m_capacity;
    bool m_all = false;
    QList<int> m_slots;
};

} // namespace tav::controls
