#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game started where no display can be opened, with DISPLAY unset and with DISPLAY naming
# a display that is not there: it says plainly that no display could be opened and which one
# it tried, and ends with status 1 (Qt alone would abort, 134, and advise a reinstall).
#   bash tests/ui/frontend/no_display_test.sh PROGRAM
set -euo pipefail
program="${1:?usage: no_display_test.sh PROGRAM}"
folders="$(mktemp -d)"
trap 'rm -rf "$folders"' EXIT
mkdir -p "$folders/runtime"
chmod 700 "$folders/runtime"
failed=0
# A display number no X server of this machine answers on.
unreachable=":$((RANDOM % 1000 + 5000))"
for display in "" "$unreachable"; do
  status=0
  if [[ -z "$display" ]]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$folders/runtime" \
      XDG_CONFIG_HOME="$folders/config" XDG_DATA_HOME="$folders/data" \
      timeout 60 "$program" > /dev/null 2> "$folders/said" || status=$?
    named="DISPLAY is not set"
  else
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" \
      XDG_RUNTIME_DIR="$folders/runtime" XDG_CONFIG_HOME="$folders/config" \
      XDG_DATA_HOME="$folders/data" timeout 60 "$program" > /dev/null 2> "$folders/said" ||
      status=$?
    named="\"$display\""
  fi
  if [[ $status -ne 1 ]] || ! grep -q "no display could be opened" "$folders/said" ||
    ! grep -qF "$named" "$folders/said" || grep -qi "reinstall" "$folders/said"; then
    echo "with DISPLAY='$display': status $status (wanted 1, naming $named):" >&2
    cat "$folders/said" >&2
    failed=1
  fi
done
exit "$failed"
