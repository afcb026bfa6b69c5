#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the game and the simulator make of their command lines: --help and --version are
# answered on standard output with status 0 (the game's without a display, before any
# window), and an unknown option is an error on standard error with status 2.
#   bash tests/ui/frontend/command_line_test.sh GAME SIMULATOR
set -euo pipefail
game="${1:?usage: command_line_test.sh GAME SIMULATOR}"
simulator="${2:?usage: command_line_test.sh GAME SIMULATOR}"
folders="$(mktemp -d)"
trap 'rm -rf "$folders"' EXIT
mkdir -p "$folders/runtime"
chmod 700 "$folders/runtime"
failed=0

# expect STATUS STREAM PATTERN PROGRAM ARGUMENTS...: the program ends with STATUS, PATTERN
# is found on STREAM (out or err), and the other stream stays empty.
expect() {
  local want="$1" stream="$2" pattern="$3"
  shift 3
  local status=0 other=err
  [[ $stream == out ]] || other=out
  # No display at all: nothing of this may need one.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$folders/runtime" \
    XDG_CONFIG_HOME="$folders/config" XDG_DATA_HOME="$folders/data" \
    timeout 30 "$@" > "$folders/out" 2> "$folders/err" || status=$?
  if [[ $status -ne $want ]] || ! grep -qE -- "$pattern" "$folders/$stream" ||
    [[ -s "$folders/$other" ]]; then
    echo "$(basename "$1") ${*:2}: status $status (wanted $want, $pattern on std$stream)" >&2
    echo "-- standard output:" >&2
    cat "$folders/out" >&2
    echo "-- standard error:" >&2
    cat "$folders/err" >&2
    failed=1
  fi
}

expect 0 out '^Usage: kestrelvaine ' "$game" --help
expect 0 out '^Usage: kestrelvaine ' "$game" -h
expect 0 out '^kestrelvaine [0-9]+\.[0-9]+$' "$game" --version
expect 0 out '^kestrelvaine [0-9]+\.[0-9]+$' "$game" -v
expect 0 out '^usage: kestrelvaine-sim ' "$simulator" --help
expect 0 out '^usage: kestrelvaine-sim ' "$simulator" -h
expect 0 out '^kestrelvaine-sim [0-9]+\.[0-9]+$' "$simulator" --version
expect 2 err 'unknown option --nonsense' "$simulator" --nonsense 1
# The game's unknown options are found once Qt has taken its own out, so on a display.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$folders/runtime" timeout 30 "$game" --nonsense \
  > "$folders/out" 2> "$folders/err" && status=0 || status=$?
if [[ $status -ne 2 ]] || ! grep -q "nonsense" "$folders/err" || [[ -s "$folders/out" ]]; then
  echo "kestrelvaine --nonsense: status $status (wanted 2, a line on standard error)" >&2
  cat "$folders/err" >&2
  failed=1
fi
# Qt's own options, -reverse among them, are not the game's -r -e -v ...: the game runs.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$folders/runtime" XDG_CONFIG_HOME="$folders/config" \
  XDG_DATA_HOME="$folders/data" KESTRELVAINE_EXIT_AFTER_FIRST_FRAME=1 timeout 60 "$game" \
  -platform offscreen -reverse > "$folders/out" 2> "$folders/err" && status=0 || status=$?
if [[ $status -ne 0 ]] || [[ -s "$folders/out" ]]; then
  echo "kestrelvaine -platform offscreen -reverse: status $status; Qt's own options are the game's too" >&2
  cat "$folders/out" "$folders/err" >&2
  failed=1
fi
exit "$failed"
