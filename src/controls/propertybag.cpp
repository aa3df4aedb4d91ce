#include "controls/propertybag.h"

#include <QStringList>

namespace tav::controls {

PropertyBag::PropertyBag(std::initializer_list<QPair<QString, QVariant>> values) : m_values(values) {}

QVariant PropertyBag::read(const QString &name, const QVariant &defaultValue) const
{
    for (const auto &entry : m_values)
        if (entry.first == name)
            return entry.second;
    return defaultValue;
}

void PropertyBag::write(const QString &name, const QVariant &value, const QVariant &defaultValue)
{
    m_values.removeIf([&](const auto &entry) { return entry.first == name; });
    if (value != defaultValue)
        m_values.append({name, value});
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
