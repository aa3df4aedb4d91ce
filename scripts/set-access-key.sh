#!/usr/bin/env bash
# Sets the access key of the user record window for the current user on
# Linux. Asks for the key twice on a terminal (or reads one line from
# standard input) and writes its salted hash to ~/.config/TAVRIN/tavrin.conf,
# or to $XDG_CONFIG_HOME/TAVRIN/tavrin.conf when that is set to an absolute
# path (a relative one is ignored, as by the program), as
#
#   [Records]
#   AccessKey=pbkdf2-sha256$<rounds>$<salt hex>$<hash hex>
#
# The file is replaced whole or not at all: a new file is written beside
# it and renamed over it once complete. A symbolic link at its name stays
# and the file it points to is replaced.
#
# The key is kept exactly as typed, blanks at either end included: the
# program compares the whole text. A key the program's key box cannot
# take (too long, a control character in it) is refused. Installed, this
# script is tavrin-set-access-key beside the program.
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
# The key box takes no control character (U+0001 to U+001F, U+007F, and
# U+0080 to U+009F, two bytes in UTF-8), so no one could type such a key:
# one piped from a file with Windows line ends keeps its carriage return.
if LC_ALL=C grep -q $'[\x01-\x1f\x7f]\|\xc2[\x80-\x9f]' <<<"$key"; then
    fail "The key holds a control character (a carriage return or a tab, say), which no one can type into the key box"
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

# A relative XDG_CONFIG_HOME would name a different file from every
# folder the script or the program is started in: the XDG rules say to
# ignore it.
config_home=${XDG_CONFIG_HOME:-}
case $config_home in
/*) ;;
*) config_home=$HOME/.config ;;
esac
dir="$config_home/TAVRIN"
conf="$dir/tavrin.conf"

# A link to a folder that is not there (a share that is not mounted), at
# the TAVRIN folder or at any missing folder above it, leads nowhere.
way=$dir
while [ ! -e "$way" ]; do
    [ ! -L "$way" ] || fail "$way is a link to a folder that is not there: remove it or make that folder"
    way=$(dirname -- "$way")
done
mkdir -p -- "$dir" 2>/dev/null || fail "The folder $dir cannot be made"
# A folder or a named pipe at the file's name (which writing would wait on
# for good) is in the way: the program refuses every key while it is there.
if [ -e "$conf" ] && [ ! -f "$conf" ]; then
    fail "$conf is not a plain file: remove it first"
fi
# Through a link, the file it points to is replaced, so that the link (to
# a shared settings file, say) keeps working.
target=$conf
if [ -L "$conf" ]; then
    target=$(readlink -f -- "$conf") ||
        fail "$conf is a link into a folder that is not there: remove it or make that folder"
fi
target_dir=$(dirname -- "$target")

# A write cut short (file-size limit, full disk, a kill) must leave the old
# file as it was: the new one is written beside it, made safe on disk, and
# only then renamed over it. Past the file-size limit a write fails rather
# than ending the script unannounced.
trap '' XFSZ
tmp=
trap '[ -z "$tmp" ] || rm -f -- "$tmp"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
printf -v content '[Records]\nAccessKey=pbkdf2-sha256$%s$%s$%s\n' "$rounds" "$salt" "$hash"
# mktemp makes it readable and writable by this user only (0600).
tmp=$(mktemp -- "$target_dir/.tavrin.conf.XXXXXX" 2>/dev/null) ||
    fail "No new file can be made in $target_dir"
printf '%s' "$content" 2>/dev/null >"$tmp" &&
    [ "$(wc -c <"$tmp")" -eq "${#content}" ] &&
    sync -- "$tmp" 2>/dev/null &&
    mv -f -T -- "$tmp" "$target" 2>/dev/null ||
    fail "The new key could not be written to $target"
tmp=
# The rename itself is made safe too; the key is set either way.
sync -- "$target_dir" 2>/dev/null || true
echo "The access key is set in $conf"
