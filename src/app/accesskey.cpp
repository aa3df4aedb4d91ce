#include "app/accesskey.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMessageAuthenticationCode>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tav::accesskey {

namespace {

const char *const kSection = "Records";
const char *const kEntryName = "AccessKey";
// Far more than the key script writes; a larger file is not one it wrote.
constexpr qsizetype kMaxSettingsBytes = 64 * 1024;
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
// The user's own settings file, where the key script writes. A relative
// XDG_CONFIG_HOME counts as unset, as the XDG rules ask: read from
// wherever the program happens to start, it could name any file.
QString settingsPath()
{
    if (!settingsFile().isEmpty())
        return settingsFile();
    QString configHome = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    if (!configHome.startsWith(QLatin1Char('/')))
        configHome = QDir::homePath() + QLatin1String("/.config");
    return configHome + QLatin1String("/TAVRIN/tavrin.conf");
}
#endif

// What stands at the settings file's name.
struct SettingsFile {
    enum State { Missing, Unusable, Read } state;
    QByteArray bytes; // when Read
};

#ifdef Q_OS_UNIX
// Whether nothing at all stands on the way to `file`: not at its name (not
// even a link), nor at any missing folder above it, up to the first that
// is there, which must be a folder. A link on the way that leads nowhere
// (to a share that is not mounted, say) is no fresh install.
bool nothingOnTheWay(const QByteArray &file)
{
    QByteArray path = file;
    struct stat st {};
    while (::lstat(path.constData(), &st) != 0) {
        const int error = errno;
        const qsizetype slash = path.lastIndexOf('/');
        if (error != ENOENT || slash < 0 || path == "/")
            return false;
        path.truncate(slash > 0 ? slash : 1);
    }
    return path != file && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}
#endif

// Reads the settings file at `path`. Missing only when nothing at all
// stands on its way; Unusable when what is there is not a regular file
// this user can read, or larger than kMaxSettingsBytes. It is opened
// without waiting, as a named pipe would wait for a writer for ever, and
// what was opened is judged, not the name: neither a link nor a file
// turned into a pipe meanwhile can make it wait. At most one byte past the
// limit is read, so that neither a huge file nor one that never ends (a
// file growing as it is read, a kernel file) holds the window up.
SettingsFile readSettingsFile(const QString &path)
{
    // Unbuffered: a buffer would read on past what is asked for.
    constexpr QIODevice::OpenMode kReading = QIODevice::ReadOnly | QIODevice::Unbuffered;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A link to nothing, or a folder that cannot be searched, is not a
        // fresh install.
        if (errno == ENOENT && nothingOnTheWay(name))
            return {SettingsFile::Missing, {}};
        return {SettingsFile::Unusable, {}};
    }
    QFile file;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || !file.open(fd, kReading, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {SettingsFile::Unusable, {}};
    }
#else
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {SettingsFile::Missing, {}};
    QFile file(path);
    if (!info.isFile() || !file.open(kReading))
        return {SettingsFile::Unusable, {}};
#endif
    QByteArray bytes = file.read(kMaxSettingsBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxSettingsBytes)
        return {SettingsFile::Unusable, {}};
    return {SettingsFile::Read, bytes};
}

// The value of the entry in a settings file, read strictly; none for
// anything this reading does not take, since a file the program cannot
// fully understand must never pass for one without a key:
// - printable ASCII and tabs only, lines ending in LF or CR LF (a damaged
//   file, or one in UTF-16, is never guessed at);
// - blanks and tabs at either end of a line do not count; blank lines and
//   comments (';' or '#' first) are passed over;
// - "[name]" starts a section, "name=value" is an entry (QSettings' quoting
//   and escapes are not understood, so not taken);
// - under [Records] the one entry is "AccessKey=value", exactly once (any
//   other line there refuses the file); blanks and tabs on either side of
//   the '=' are passed over, as INI files have them, and the value must
//   then be the whole stored hash; other sections, and entries before the
//   first section, are let be.
std::optional<QString> entryInSettings(const QByteArray &bytes)
{
    std::optional<QString> entry;
    bool inRecords = false;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        for (const char c : line) {
            const auto u = static_cast<unsigned char>(c);
            if (u != '\t' && (u < 0x20 || u > 0x7E))
                return std::nullopt;
        }
        line = line.trimmed(); // only blanks and tabs are left to trim
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const QByteArray section = line.mid(1, line.size() - 2);
            if (!line.endsWith(']') || section.isEmpty() || section.contains('[') || section.contains(']'))
                return std::nullopt;
            inRecords = section == kSection;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 1)
            return std::nullopt;
        if (inRecords) {
            if (line.left(equals).trimmed() != kEntryName || entry)
                return std::nullopt;
            entry = QString::fromLatin1(line.mid(equals + 1).trimmed());
        }
    }
    return entry;
}

// The stored entry, the default when nothing stands at the settings file's
// name; none when the settings cannot be read or hold no entry.
std::optional<QString> storedEntry()
{
    const QString defaultEntry = QLatin1String(kDefaultHashedKey);
#ifdef Q_OS_WIN
    if (settingsFile().isEmpty()) { // the registry
        const QSettings registry(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("TAVRIN"),
                                 QStringLiteral("tavrin"));
        if (registry.status() != QSettings::NoError)
            return std::nullopt;
        return registry.value(QStringLiteral("Records/AccessKey"), defaultEntry).toString().trimmed();
    }
    const SettingsFile file = readSettingsFile(settingsFile());
#else
    const SettingsFile file = readSettingsFile(settingsPath());
#endif
    switch (file.state) {
    case SettingsFile::Missing:
        return defaultEntry;
    case SettingsFile::Read:
        return entryInSettings(file.bytes);
    case SettingsFile::Unusable:
        break;
    }
    return std::nullopt;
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
    const QStringList parts = stored->split(QLatin1Char('$'));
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
