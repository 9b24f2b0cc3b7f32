#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh prefix as `cmake --install` installs it for
# a person, checks that the desktop finds the program, its menu entry and its
# icon there, and then starts and ends the installed program on a screen.
#   installiert.sh BUILD-DIR FIGURE-TOOL
# The prefix is a folder of the build's own, made anew each time.
set -euo pipefail
build=$1 figur=$2
prefix=$build/installiert
here=$(dirname "$0")
id=de.quadrelwerk.Quadrelwerk

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "installed tree: $*" >&2; exit 1; }
entry=$prefix/share/applications/$id.desktop
[ -f "$entry" ] || fail "no desktop entry $id.desktop"
[ -f "$prefix/share/metainfo/$id.metainfo.xml" ] || fail "no AppStream description"
desktop-file-validate "$entry"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$prefix/bin/$program" ] || fail "the entry starts '$program', which is not in bin/"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 22 24 32 48 64 128 256; do
    picture=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$picture" ] || fail "no ${size}x${size} icon '$icon'"
    [ "$(identify -format '%wx%h' "$picture")" = "${size}x${size}" ] || fail "icon $picture is not ${size}x${size}"
done

# One name for the program wherever the desktop shows it: the menu entry, in
# every language, and the software centre's listing. That the running program
# goes by it too, the session below checks: it looks for the program under it.
name=$(sed -n 's/^Name=//p' "$entry")
[ "$(sed -n 's/^Name\[de\]=//p' "$entry")" = "$name" ] || fail "the entry's German name is not '$name'"
grep -q "<name>$name</name>" "$prefix/share/metainfo/$id.metainfo.xml" || fail "the AppStream name is not '$name'"
[ -f "$prefix/share/man/man6/$program.6.gz" ] || fail "no manual page $program(6)"
[ -f "$prefix/share/doc/quadrelwerk/copyright" ] || fail "no copyright file"

exec dbus-run-session -- /usr/bin/python3 "$here/test_am_bildschirm.py" --programm "$prefix/bin/$program" \
    --figur "$figur" --bildschirm 1024x768 AmBildschirm.test_startbildschirm AmBildschirm.test_beenden
