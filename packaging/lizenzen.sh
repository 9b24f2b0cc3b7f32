#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Das Quadrelwerk-Team <quadrelwerk@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the licence of every file of the source tree with reuse.
#   lizenzen.sh SOURCE-DIR WORK-DIR
# reuse leaves out what git ignores, but only in a git checkout; a tree from
# a source archive has no .git. So it lints a copy of the tree without its
# build trees (every folder that holds a CMakeCache.txt) and version control.
set -euo pipefail
source=$(cd "$1" && pwd) work=$2

rm -rf "$work"
mkdir -p "$work"
ausnahmen=(--exclude=./.git)
while IFS= read -r -d '' cache; do
    ausnahmen+=("--exclude=./$(dirname "${cache#"$source"/}")")
done < <(find "$source" -mindepth 2 -name CMakeCache.txt -print0)
tar -C "$source" "${ausnahmen[@]}" -cf - . | tar -C "$work" -xf -
reuse --root "$work" lint
