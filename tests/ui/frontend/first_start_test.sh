#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole program's first start in a fresh installation, ended after its first frame: it
# succeeds and leaves the per-user cache folder empty.
#   bash tests/frontend/first_start_test.sh PROGRAM
set -euo pipefail
program="${1:?usage: first_start_test.sh PROGRAM}"
folders="$(mktemp -d)"
trap 'rm -rf "$folders"' EXIT
mkdir -p "$folders/cache" "$folders/config" "$folders/data" "$folders/runtime"
chmod 700 "$folders/runtime"

if ! KESTRELVAINE_EXIT_AFTER_FIRST_FRAME=1 XDG_RUNTIME_DIR="$folders/runtime" \
  XDG_CACHE_HOME="$folders/cache" \
  XDG_CONFIG_HOME="$folders/config" XDG_DATA_HOME="$folders/data" \
  timeout 60 "$program" > /dev/null; then
  echo "the program did not end cleanly after its first frame" >&2
  exit 1
fi
written="$(cd "$folders/cache" && find . -mindepth 1)"
if [[ -n "$written" ]]; then
  echo "written to the cache folder:" >&2
  echo "$written" >&2
  exit 1
fi
