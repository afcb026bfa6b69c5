#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every option in the simulator's usage line has its entry in the simulator's manual page.
#   bash tests/install/sim_options_documented_test.sh SIMULATOR PAGE
set -euo pipefail
simulator="${1:?usage: sim_options_documented_test.sh SIMULATOR PAGE}"
page="${2:?usage: sim_options_documented_test.sh SIMULATOR PAGE}"
# Run with no option, the simulator writes its usage line and fails.
usage="$("$simulator" 2>&1 | grep '^usage:' || true)"
options="$(grep -o -- '--[a-z][a-z-]*' <<< "$usage" | sort -u)"
if [[ -z "$options" ]]; then
  echo "no options read from the simulator's usage: $usage" >&2
  exit 1
fi
failed=0
while read -r option; do
  # an option's entry in the page: a tagged paragraph that starts with it
  if ! grep -A1 -x '\.TP' "$page" | grep -qF -- "${option//-/\\-}"; then
    echo "$option is not described in $page" >&2
    failed=1
  fi
done <<< "$options"
exit "$failed"
