#!/usr/bin/env bash
# Sets the access key of the user record window for the current user on
# Linux. Asks for the key twice on a terminal (or reads one line from
# standard input) and writes its salted hash to ~/.config/TAVRIN/tavrin.conf,
# or to $XDG_CONFIG_HOME/TAVRIN/tavrin.conf when that is set, as
#
#   [Records]
#   AccessKey=pbkdf2-sha256$<rounds>$<salt hex>$<hash hex>
#
# The key is kept exactly as typed, blanks at either end included: the
# program compares the whole text. Installed, this script is
# tavrin-set-access-key beside the program.
# Needs openssl (Debian package "openssl"), iconv (libc-bin) and coreutils.
set -euo pipefail

# The longest key the program's key box takes, in UTF-16 units as the box
# counts them (kMaxKeyLength in src/app/accesskey.h).
max_units=64

fail() {
    echo "$1; nothing was changed." >&2
    exit 1
}

command -v openssl >/dev/null || fail "openssl is needed (apt-get install openssl)"

# IFS= keeps blanks at either end, -r keeps backslashes.
if [ -t 0 ]; then
    IFS= read -rsp "New access key: " key || true
    echo >&2
    IFS= read -rsp "The same key again: " again || true
    echo >&2
    [ "$key" = "$again" ] || fail "The two keys differ"
else
    IFS= read -r key || true
fi

# Counted as the key box counts, whatever the locale; text that is not
# UTF-8 could never be typed into the box.
utf16_bytes=$(printf '%s' "$key" | iconv -f UTF-8 -t UTF-16LE 2>/dev/null | wc -c) ||
    fail "The key is not UTF-8 text"
units=$((utf16_bytes / 2))
if [ "$units" -eq 0 ] || [ "$units" -gt "$max_units" ]; then
    fail "A key has 1 to $max_units characters (a character beyond U+FFFF counts as two)"
fi

rounds=20000
salt=$(openssl rand -hex 8)
# PBKDF2-HMAC-SHA256 as openssl's enc derives a cipher key from a password:
# its 32-byte key is the hash. The key goes in on standard input, never on
# a command line, where other users could see it.
hash=$(printf '%s\n' "$key" |
       openssl enc -aes-256-cbc -pbkdf2 -md sha256 -iter "$rounds" -S "$salt" -P -pass stdin |
       sed -n 's/^key=//p' | tr 'A-F' 'a-f')
[ ${#hash} -eq 64 ] || fail "openssl gave no key"

dir="${XDG_CONFIG_HOME:-$HOME/.config}/TAVRIN"
conf="$dir/tavrin.conf"
mkdir -p "$dir"
# A folder or a named pipe at the file's name (which writing would wait on
# for good) is in the way: the program refuses every key while it is there.
if [ -e "$conf" ] && [ ! -f "$conf" ]; then
    fail "$conf is not a plain file: remove it first"
fi
umask 077
printf '[Records]\nAccessKey=pbkdf2-sha256$%s$%s$%s\n' "$rounds" "$salt" "$hash" >"$conf"
echo "The access key is set in $conf"
