/*
 * Stores a control's settings as an ordered list of name-value pairs, searched from the front.
 * store drops any earlier entry of the name before appending, so each name appears once and moves
 * to the end when rewritten.
 */
#include "controls/propertybag.h"

#include <QStringList>

namespace tav::controls {

// A name given twice keeps its last value, as if the values were stored in
// turn.
PropertyBag::PropertyBag(std::initializer_list<QPair<QString, QVariant>> values)
{
    for (const auto &entry : values)
        store(entry.first, entry.second);
}

void PropertyBag::store(const QString &name, const QVariant &value)
{
    // Removing before appending keeps the list free of duplicate names, which read and contains
    // rely on when they stop at the first match.
    m_values.removeIf([&](const auto &entry) { return entry.first == name; });
    m_values.append({name, value});
}

QVariant PropertyBag::read(const QString &name, const QVariant &defaultValue) const
{
    for (const auto &entry : m_values)
        if (entry.first == name)
            return entry.second;
    return defaultValue;
}

void PropertyBag::write(const QString &name, const QVariant &value, const QVariant &defaultValue)
{
    // Writing the default removes a stored value, so a later read falls back to whatever default
    // that reader passes.
    if (value != defaultValue)
        store(name, value);
    else
        m_values.removeIf([&](const auto &entry) { return entry.first == name; });
}

bool PropertyBag::contains(const QString &name) const
{
    for (const auto &entry : m_values)
        if (entry.first == name)
            return true;
    return false;
}

QStringList PropertyBag::names() const
{
    QStringList names;
    for (const auto &entry : m_values)
        names << entry.first;
    return names;
}

} // namespace tav::controls
