#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of a build tree with cpack, as a person would, and
# has lintian judge it: any error or warning fails; informational tags are
# shown, but pass.
#   lintian.sh BUILD-DIR WORK-DIR
# The work folder is made anew each time.
set -euo pipefail
build=$1 work=$2

rm -rf "$work"
if ! log=$(cpack --config "$build/CPackConfig.cmake" -B "$work" 2>&1); then
    echo "$log" >&2
    exit 1
fi
package=$(echo "$work"/*.deb)
[ -f "$package" ] || { echo "cpack made no package in $work" >&2; exit 1; }
echo "$(basename "$package"):"
lintian --fail-on error,warning --display-info --pedantic "$package" 2> >(grep -v 'running with root privileges' >&2)
