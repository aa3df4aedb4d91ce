#pragma once

#include <QString>

// The access key that guards the user record window. It is kept in the
// program's settings as a salted hash, setting "Records/AccessKey" with the
// value "pbkdf2-sha256$<rounds>$<salt hex>$<key hex>": PBKDF2 with
// HMAC-SHA256 over the key's UTF-8 bytes, a 32-byte key, hex digits in
// either case, the rounds in plain decimal digits. Without that setting
// (no settings file, or a readable one without it) the program's default
// key applies; a stored value that cannot be read refuses every key, and so
// does a settings file that is not a regular file this user can read, or
// that QSettings cannot parse. Nothing waits on the file. The program only
// reads the setting: an administrator writes it with
// scripts/set-access-key.sh.
namespace tav::accesskey {

// The longest key the access-key box takes, counted as QString counts
// (UTF-16 units); scripts/set-access-key.sh refuses a longer one.
constexpr int kMaxKeyLength = 64;

// The most rounds a stored value may ask for (every try of a key costs
// them all).
constexpr int kMaxRounds = 1000000;

// Whether the typed text is the key: the whole text, case-sensitive,
// nothing trimmed.
bool isAccessKey(const QString &typed);

// Tests only: keep the setting in this INI file; empty restores the
// program's own settings.
void setSettingsFileForTests(const QString &path);

} // namespace tav::accesskey
