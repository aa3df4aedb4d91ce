#include "app/accesskey.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSettings>

#include <memory>

namespace tav::accesskey {

namespace {

const char *const kSettingName = "Records/AccessKey";
// The default key, hashed the same way as a stored one.
const char *const kDefaultHashedKey =
    "e9c2a4d155f518d1225297e8aad96641$"
    "2ce41558dac32d7600097451409c12914a00199167f859f27d21d6b9ff11458a";
// Many rounds make trying every short key from a copied setting slow.
constexpr int kRounds = 20000;
constexpr int kSaltBytes = 16;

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

QByteArray digest(const QByteArray &key, const QByteArray &salt)
{
    QByteArray h = QCryptographicHash::hash(salt + key, QCryptographicHash::Sha256);
    for (int i = 1; i < kRounds; ++i)
        h = QCryptographicHash::hash(h + salt + key, QCryptographicHash::Sha256);
    return h;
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

QString hashedKey(const QString &key, const QByteArray &salt)
{
    return QString::fromLatin1(salt.toHex() + '$' + digest(key.toUtf8(), salt).toHex());
}

bool isAccessKey(const QString &typed)
{
    const QString stored =
        openSettings()->value(QLatin1String(kSettingName), QLatin1String(kDefaultHashedKey)).toString();
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 2)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts[0].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[1].toLatin1());
    if (salt.isEmpty() || expected.size() != QCryptographicHash::hashLength(QCryptographicHash::Sha256))
        return false;
    return sameBytes(digest(typed.toUtf8(), salt), expected);
}

void setAccessKey(const QString &key)
{
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()),
                                          kSaltBytes / int(sizeof(quint32)));
    openSettings()->setValue(QLatin1String(kSettingName), hashedKey(key, salt));
}

void resetAccessKey() { openSettings()->remove(QLatin1String(kSettingName)); }

void setSettingsFileForTests(const QString &path) { settingsFile() = path; }

} // namespace tav::accesskey
