#pragma once

#include <QString>

// The access key that guards the user record window. It is kept in the
// program's settings as a salted hash (setting "Records/AccessKey", value
// "<salt hex>$<hash hex>"); without that setting the program's default
// key applies. A stored value that cannot be read refuses every key.
namespace tav::accesskey {

// The longest key the access-key box takes (a set key should be shorter).
constexpr int kMaxKeyLength = 64;

// Whether the typed text is the key: the whole text, case-sensitive,
// nothing trimmed.
bool isAccessKey(const QString &typed);

// Store a new key under a fresh salt; resetAccessKey() brings the default
// back.
void setAccessKey(const QString &key);
void resetAccessKey();

// The stored form of a key under a salt.
QString hashedKey(const QString &key, const QByteArray &salt);

// Tests only: keep the setting in this INI file; empty restores the
// program's own settings.
void setSettingsFileForTests(const QString &path);

} // namespace tav::accesskey
