#include "app/accesskey.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSettings>

#include <memory>

namespace tav::accesskey {

namespace {

const char *const kSettingName = "Records/AccessKey";
const char *const kMethod = "pbkdf2-sha256";
// The default key, hashed the same way as a stored one.
const char *const kDefaultHashedKey =
    "pbkdf2-sha256$20000$31500c1c8c89f099c29f05a1d89b1c97$"
    "2fa2624ab0623576a0299e1476bd2af1378d1b09c47263d0cfcebc9c4fe3d092";
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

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

// PBKDF2 (RFC 8018) with HMAC-SHA256, one block: what "openssl kdf ...
// PBKDF2" gives, so that an administrator can make an entry by hand.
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

} // namespace

QString hashedKey(const QString &key, const QByteArray &salt, int rounds)
{
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kMethod), QString::number(rounds), QString::fromLatin1(salt.toHex()),
             QString::fromLatin1(digest(key.toUtf8(), salt, rounds).toHex()));
}

bool isAccessKey(const QString &typed)
{
    const QString stored =
        openSettings()->value(QLatin1String(kSettingName), QLatin1String(kDefaultHashedKey)).toString();
    const QStringList parts = stored.trimmed().split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String(kMethod))
        return false;
    bool isNumber = false;
    const int rounds = parts[1].toInt(&isNumber);
    const QByteArray salt = fromHex(parts[2]);
    const QByteArray expected = fromHex(parts[3]);
    if (!isNumber || rounds < 1 || rounds > kMaxRounds || salt.isEmpty() || expected.size() != kKeyBytes)
        return false;
    return sameBytes(digest(typed.toUtf8(), salt, rounds), expected);
}

void setAccessKey(const QString &key)
{
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()),
                                          kSaltBytes / int(sizeof(quint32)));
    openSettings()->setValue(QLatin1String(kSettingName), hashedKey(key, salt, kRounds));
}

void resetAccessKey() { openSettings()->remove(QLatin1String(kSettingName)); }

void setSettingsFileForTests(const QString &path) { settingsFile() = path; }

} // namespace tav::accesskey
