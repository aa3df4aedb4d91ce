#pragma once

#include <QString>

// The access key that guards the user record window. It is kept in the
// program's settings as a salted hash, entry AccessKey under [Records],
// with the value "pbkdf2-sha256$<rounds>$<salt hex>$<key hex>": PBKDF2 with
// HMAC-SHA256 over the key's UTF-8 bytes, a 32-byte key, hex digits in
// either case, the rounds in plain decimal digits. The program's default
// key applies only while nothing at all stands on the settings file's way,
// at its name or at a missing folder above it (on Windows, while the
// registry has no such value). Anything else that keeps the entry from
// being read refuses every key: a link on the way that leads nowhere, a
// settings file that is not a regular file this user can read, larger
// than 64 KiB, empty, damaged, or without the entry, and a stored value
// that cannot be read.
// Nothing waits on the file, and the check reads that one file and writes
// nothing. The program only reads the setting: an administrator writes it
// with scripts/set-access-key.sh.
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

// Tests only: keep the setting in this file; empty restores the program's
// own settings.
void setSettingsFileForTests(const QString &path);

} // namespace tav::accesskey
