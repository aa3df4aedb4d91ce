#!/usr/bin/env bash
# Sets the access key of the user record window for the current user on
# Linux. Asks for the key (or reads one line from standard input) and
# writes its salted hash to ~/.config/TAVRIN/tavrin.conf, or to
# $XDG_CONFIG_HOME/TAVRIN/tavrin.conf when that is set, as
#
#   [Records]
#   AccessKey=pbkdf2-sha256$<rounds>$<salt hex>$<hash hex>
#
# Needs openssl (Debian package "openssl") and coreutils.
set -euo pipefail

command -v openssl >/dev/null || { echo "openssl is needed: apt-get install openssl" >&2; exit 1; }

if [ -t 0 ]; then
    read -rsp "New access key: " key; echo
    read -rsp "The same key again: " again; echo
    [ "$key" = "$again" ] || { echo "The two keys differ; nothing was changed." >&2; exit 1; }
else
    IFS= read -r key || true
fi
if [ -z "$key" ] || [ ${#key} -gt 64 ]; then
    echo "A key has 1 to 64 characters; nothing was changed." >&2
    exit 1
fi

rounds=20000
salt=$(openssl rand -hex 8)
# PBKDF2-HMAC-SHA256 as openssl's enc derives a cipher key from a password:
# its 32-byte key is the hash. The key goes in on standard input, never on
# a command line, where other users could see it.
hash=$(printf '%s\n' "$key" |
       openssl enc -aes-256-cbc -pbkdf2 -md sha256 -iter "$rounds" -S "$salt" -P -pass stdin |
       sed -n 's/^key=//p' | tr 'A-F' 'a-f')
[ ${#hash} -eq 64 ] || { echo "openssl gave no key; nothing was changed." >&2; exit 1; }

dir="${XDG_CONFIG_HOME:-$HOME/.config}/TAVRIN"
mkdir -p "$dir"
umask 077
printf '[Records]\nAccessKey=pbkdf2-sha256$%s$%s$%s\n' "$rounds" "$salt" "$hash" >"$dir/tavrin.conf"
echo "The access key is set in $dir/tavrin.conf"
