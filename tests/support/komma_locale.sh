#!/bin/sh
# Builds the German comma locale (de_DE.UTF-8) into the given folder for the tests that run under it,
# from the C library's locale sources (Debian's package locales): no root needed, and the machine's own
# locales stay as they are. Quick when it is there already.
# Usage: tests/support/komma_locale.sh <folder>
set -eu
ziel=$1/de_DE.UTF-8
[ -f "$ziel/LC_NUMERIC" ] && exit 0
locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' && exit 0  # the machine has one: the test takes that
mkdir -p "$1"
rm -rf "$ziel.neu"
if ! localedef -i de_DE -f UTF-8 "$ziel.neu"; then
  echo "localedef could not build de_DE.UTF-8; its sources come with Debian's package locales" >&2
  exit 1
fi
rm -rf "$ziel"
mv "$ziel.neu" "$ziel"
