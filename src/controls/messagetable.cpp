/*
 * Keeps a row of message slots, where 0 marks a free slot, or a flag that stands for every
 * message. add reuses a freed slot before growing the row, and remove frees a slot without
 * shrinking it, so count includes freed slots.
 */
#include "controls/messagetable.h"

#include <algorithm>

namespace tav::controls {

bool MessageTable::add(int message)
{
    if (message == kAllMessages) {
        m_all = true;
        m_slots.clear();
        return true;
    }
    // Listing one message ends the every-message state before that message is stored.
    if (m_all)
        clear();
    // Zero and an already listed message report success without taking a slot.
    if (message == 0 || m_slots.contains(message))
        return true;
    const qsizetype freeSlot = m_slots.indexOf(0);
    if (freeSlot >= 0) {
        m_slots[freeSlot] = message;
        return true;
    }
    if (m_capacity != kUnlimited && m_slots.size() >= m_capacity)
        return false;
    m_slots.append(message);
    return true;
}

void MessageTable::remove(int message)
{
    if (message == kAllMessages) {
        clear();
        return;
    }
    if (message == 0)
        return;
    const qsizetype slot = m_slots.indexOf(message);
    if (slot >= 0)
        m_slots[slot] = 0;
}

bool MessageTable::contains(int message) const
{
    return m_all || (message != 0 && m_slots.contains(message));
}

bool MessageTable::listsAny() const
{
    return m_all || std::any_of(m_slots.cbegin(), m_slots.cend(), [](int message) { return message != 0; });
}

void MessageTable::clear()
{
    m_all = false;
    m_slots.clear();
}

} // namespace tav::controls
