#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <initializer_list>

// The stored settings of one control: named values, each with a default.
// A value equal to its default is not stored, and reading a missing name
// yields the default. The window that holds a control gives it its
// settings in a bag when it builds it.
namespace tav::controls {

class PropertyBag {
public:
    PropertyBag() = default;
    // Stored values as a window lists them for one control; names are
    // exact (case counts), and a name given twice keeps its last value.
    PropertyBag(std::initializer_list<QPair<QString, QVariant>> values);

    QVariant read(const QString &name, const QVariant &defaultValue) const;
    template <class T> T read(const QString &name, const T &defaultValue) const
    {
        return read(name, QVariant::fromValue(defaultValue)).template value<T>();
    }
    // Stores the value, or drops the name when the value is its default.
    void write(const QString &name, const QVariant &value, const QVariant &defaultValue);
    template <class T> void write(const QString &name, const T &value, const T &defaultValue)
    {
        write(name, QVariant::fromValue(value), QVariant::fromValue(defaultValue));
    }

    bool contains(const QString &name) const;
    // The stored names, in the order they were written.
    QStringList names() const;

private:
    void store(const QString &name, const QVariant &value);

    QList<QPair<QString, QVariant>> m_values;
};

} // namespace tav::controls
