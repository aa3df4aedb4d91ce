#pragma once

#include <QString>

// The access key that guards the user record window. It is kept in the
// program's settings as a salted hash, setting "Records/AccessKey" with the
// value "pbkdf2-sha256$<rounds>$<salt hex>$<key hex>": PBKDF2 with
// HMAC-SHA256 over the key's UTF-8 bytes, a 32-byte key, hex digits in
// either case. Without that setting the program's default key applies; a
// stored value that cannot be read refuses every key.
namespace tav::accesskey {

// The longest key the access-key box takes (a set key should be shorter).
constexpr int kMaxKeyLength = 64;

// The rounds of a key the program stores, and the most a stored value may
// ask for (every try of a key costs them all).
constexpr int kRounds = 20000;
constexpr int kMaxRounds = 1000000;

// Whether the typed text is the key: the whole text, case-sensitive,
// nothing trimmed.
bool isAccessKey(const QString &typed);

// Store a new key under a fresh salt; resetAccessKey() brings the default
// back.
void setAccessKey(const QString &key);
void resetAccessKey();

// The stored form of a key under a salt.
QString hashedKey(const QString &key, const QByteArray &salt, int rounds = kRounds);

// Tests only: keep the setting in this INI file; empty restores the
// program's own settings.
void setSettingsFileForTests(const QString &path);

} // namespace tav::accesskey
