#pragma once

// A file's bytes as a test reads and writes them.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// The whole content, or "<missing>" when the file cannot be read.
inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A file holding exactly these bytes.
inline void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}
