#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game with its console piped to a reader that has gone: its console lines are lost, the
# game is not. It walks itself through a single fight, whose enemy turns write their trace,
# and on to a new story's town, and ends as the walk ends, with status 0 (not 141, SIGPIPE).
#   bash tests/ui/frontend/closed_pipe_test.sh PROGRAM
set -euo pipefail
program="${1:?usage: closed_pipe_test.sh PROGRAM}"
folders="$(mktemp -d)"
trap 'rm -rf "$folders"' EXIT
mkdir -p "$folders/cache" "$folders/config" "$folders/data" "$folders/runtime"
chmod 700 "$folders/runtime"
mkfifo "$folders/go"

# The reader closes its end of the pipe and only then lets the game start, so the game's
# first console line already meets a pipe that nobody reads.
set +e
{
  read -r _ < "$folders/go"
  KESTRELVAINE_SCRIPTED_WALK=1 XDG_RUNTIME_DIR="$folders/runtime" \
    XDG_CACHE_HOME="$folders/cache" XDG_CONFIG_HOME="$folders/config" \
    XDG_DATA_HOME="$folders/data" timeout 60 "$program" 2> "$folders/said"
  echo $? > "$folders/status"
} | {
  exec 0<&-
  echo > "$folders/go"
}
set -e
status="$(cat "$folders/status")"
if [[ "$status" != 0 ]]; then
  echo "the game ended with status $status once its console had no reader:" >&2
  cat "$folders/said" >&2
  exit 1
fi
