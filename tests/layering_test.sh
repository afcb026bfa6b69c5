#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two layers and the widget folders stay in their order: the rules include no widget and
# no Qt; a shared widget part includes no screen; a screen includes no screen beside or above
# it. Prints every include that runs the wrong way and fails if there is one.
set -euo pipefail
src="$1"
status=0

check() {
  local folder="$1" pattern="$2" why="$3"
  local hits
  hits="$(grep -rnE "$pattern" "$src/$folder" --include='*.h' --include='*.cpp' || true)"
  if [[ -n "$hits" ]]; then
    echo "$why:"
    echo "$hits"
    status=1
  fi
}

check rules '#include ["<](ui/|Q)' "the rules include widgets or Qt"
check ui/kit '#include "ui/(library|battle|story|frontend)/' "a shared widget part includes a screen"
check ui/library '#include "ui/(battle|story|frontend)/' "the library includes a screen above it"
check ui/battle '#include "ui/(story|frontend)/' "the battle includes a screen beside or above it"
check ui/story '#include "ui/(battle|frontend)/' "the town includes a screen beside or above it"
exit "$status"
