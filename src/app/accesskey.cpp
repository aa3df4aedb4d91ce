#include "app/accesskey.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QSettings>

#include <memory>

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

std::unique_ptr<QSettings> openSettings()
{
    if (!settingsFile().isEmpty())
        return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("TAVRIN"), QStringLiteral("tavrin"));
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
    const QString stored =
        openSettings()->value(QLatin1String(kSettingName), QLatin1String(kDefaultHashedKey)).toString();
    const QStringList parts = stored.trimmed().split(QLatin1Char('$'));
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
