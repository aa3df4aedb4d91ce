#include "app/accesskey.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tav::accesskey {

namespace {

const char *const kSettingName = "Records/AccessKey";
const char *const kMethod = "pbkdf2-sha256";
// The default key, stored as scripts/set-access-key.sh stores a key.
const char *const kDefaultHashedKey =
    "pbkdf2-sha256$20000$a3d43996501bf014$"
    "245c161b205b7bba3fb834fb0aa22c4988f1c29d4a542a44f1f14cf45759e73d";

QString &settingsFile()
{
    static QString path;
    return path;
}

#ifndef Q_OS_WIN
// The user's own settings file, where QSettings keeps TAVRIN/tavrin and
// the key script writes. The fall-back files QSettings would also read are
// left alone: the key lives in this one file.
QString settingsPath()
{
    if (!settingsFile().isEmpty())
        return settingsFile();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QLatin1String("/TAVRIN/tavrin.conf");
}
#endif

// The bytes of the settings file at `path`: empty when nothing is there,
// none when what is there is not a regular file this user can read. It is
// opened without waiting, as a named pipe would wait for a writer for ever,
// and what was opened is judged, not the name: neither a link nor a file
// turned into a pipe meanwhile can make it wait.
std::optional<QByteArray> settingsFileBytes(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int openError = errno;
        struct stat st {};
        // A link to nothing, or a folder that cannot be searched, is not a
        // fresh install.
        if (openError == ENOENT && ::lstat(name.constData(), &st) != 0 && errno == ENOENT)
            return QByteArray();
        return std::nullopt;
    }
    QFile file;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return QByteArray();
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
#endif
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// The stored entry, the default when there is none; none when the settings
// cannot be read or parsed.
std::optional<QString> storedEntry()
{
    const QString name = QLatin1String(kSettingName);
    const QString defaultEntry = QLatin1String(kDefaultHashedKey);
#ifdef Q_OS_WIN
    if (settingsFile().isEmpty()) { // the registry
        const QSettings registry(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("TAVRIN"),
                                 QStringLiteral("tavrin"));
        if (registry.status() != QSettings::NoError)
            return std::nullopt;
        return registry.value(name, defaultEntry).toString();
    }
    const std::optional<QByteArray> bytes = settingsFileBytes(settingsFile());
#else
    const std::optional<QByteArray> bytes = settingsFileBytes(settingsPath());
#endif
    if (!bytes)
        return std::nullopt;
    if (bytes->isEmpty())
        return defaultEntry;
    // QSettings keeps a file it has read and tells of a parse error only
    // the first time; so each time it parses a fresh copy of these bytes,
    // and never opens the settings file itself.
    QTemporaryFile copy;
    if (!copy.open() || copy.write(*bytes) != bytes->size() || !copy.flush())
        return std::nullopt;
    copy.close();
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    return settings.value(name, defaultEntry).toString();
}

// PBKDF2 (RFC 8018) with HMAC-SHA256, one 32-byte block: the cipher key
// that "openssl enc -aes-256-cbc -pbkdf2 -md sha256 -iter <rounds>
// -S <salt hex> -P -pass stdin" prints for the key, which is how
// scripts/set-access-key.sh makes an entry.
QByteArray digest(const QByteArray &key, const QByteArray &salt, int rounds)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
    mac.addData(salt + QByteArray("\0\0\0\1", 4));
    QByteArray u = mac.result();
    QByteArray sum = u;
    for (int i = 1; i < rounds; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype j = 0; j < sum.size(); ++j)
            sum[j] = char(sum.at(j) ^ u.at(j));
    }
    return sum;
}

// Hex digits only, in pairs; anything else reads as nothing.
QByteArray fromHex(const QString &text)
{
    if (text.size() % 2 != 0)
        return {};
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return {};
    }
    return QByteArray::fromHex(text.toLatin1());
}

// Every byte is looked at, whatever the first difference.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

// Plain decimal digits only ("+20", " 20" and "2e4" are not); 0, which no
// entry may have, for anything else.
int roundsOf(const QString &text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    return text.toInt(); // 0 when empty or too large
}

} // namespace

bool isAccessKey(const QString &typed)
{
    const std::optional<QString> stored = storedEntry();
    if (!stored)
        return false;
    const QStringList parts = stored->trimmed().split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String(kMethod))
        return false;
    const int rounds = roundsOf(parts[1]);
    const QByteArray salt = fromHex(parts[2]);
    if (rounds < 1 || rounds > kMaxRounds || salt.isEmpty())
        return false;
    // A hash of the wrong length never matches.
    return sameBytes(digest(typed.toUtf8(), salt, rounds), fromHex(parts[3]));
}

void setSettingsFileForTests(const QString &path) { settingsFile() = path; }

} // namespace tav::accesskey
