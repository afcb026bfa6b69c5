#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two real copies of the game for one user: the second start shows the first one's window and
# ends with status 0, leaving the first one's files alone (a save's temporary file among
# them); once the first copy has been killed, the next start takes its lock over and runs.
#   bash tests/ui/frontend/single_instance_test.sh PROGRAM
set -euo pipefail
program="${1:?usage: single_instance_test.sh PROGRAM}"
folders="$(mktemp -d)"
first=""
cleanup() {
  if [[ -n "$first" ]]; then
    kill -KILL "$first" 2> /dev/null || true
    wait "$first" 2> /dev/null || true
  fi
  rm -rf "$folders"
}
trap cleanup EXIT
mkdir -p "$folders/cache" "$folders/config" "$folders/data/kestrelvaine" "$folders/runtime"
chmod 700 "$folders/runtime"
export XDG_RUNTIME_DIR="$folders/runtime" XDG_CACHE_HOME="$folders/cache"
export XDG_CONFIG_HOME="$folders/config" XDG_DATA_HOME="$folders/data"
export QT_LOGGING_RULES="kestrelvaine.instance.info=true"
fail() {
  echo "$1" >&2
  echo "-- the first copy said:" >&2
  cat "$folders/first.err" >&2 || true
  exit 1
}

"$program" > /dev/null 2> "$folders/first.err" &
first=$!
# The first copy listens once it holds the lock.
for _ in $(seq 300); do
  [[ -S "$folders/runtime/kestrelvaine.socket" ]] && break
  kill -0 "$first" 2> /dev/null || fail "the first copy ended on its own"
  sleep 0.1
done
[[ -S "$folders/runtime/kestrelvaine.socket" ]] || fail "the first copy never listened"

# A save of the first copy under way, as the second one starts.
temporary="$folders/data/kestrelvaine/kestrelvaine_save_0.json.Ab12Cd"
echo '{"empty": true}' > "$temporary"
status=0
timeout 30 "$program" > /dev/null 2> "$folders/second.err" || status=$?
[[ $status -eq 0 ]] || fail "the second start ended with status $status: $(cat "$folders/second.err")"
[[ -e "$temporary" ]] || fail "the second start removed the first copy's temporary file"
grep -q "shown for a later start" "$folders/first.err" ||
  fail "the first copy was not asked to show its window"
kill -0 "$first" 2> /dev/null || fail "the first copy did not outlive the second start"

# Killed, the first copy leaves its lock behind; the next start takes it over, runs as the
# game, and clears the temporary files of saves cut short.
kill -KILL "$first"
wait "$first" 2> /dev/null || true
first=""
[[ -e "$folders/runtime/kestrelvaine.lock" ]] || fail "the killed copy left no lock to take over"
status=0
KESTRELVAINE_EXIT_AFTER_FIRST_FRAME=1 timeout 60 "$program" > /dev/null \
  2> "$folders/third.err" || status=$?
[[ $status -eq 0 ]] || fail "the start after the kill ended with status $status: $(cat "$folders/third.err")"
[[ ! -e "$temporary" ]] || fail "the start after the kill did not take the lock over"
