#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# kestrelvaine-sim --review prints a row for every action of a recorded battle, each with a
# grade the review knows, and each mage's accuracy; a damaged journal fails with its reason.
#   bash tests/tools/sim_review_test.sh SIMULATOR FIXTURES
set -euo pipefail
simulator="${1:?usage: sim_review_test.sh SIMULATOR FIXTURES}"
fixtures="${2:?usage: sim_review_test.sh SIMULATOR FIXTURES}"
journal="$fixtures/journals/green_slime.json"
table="$("$simulator" --review "$journal")"
actions="$(grep -o '"action":' "$journal" | wc -l)"
rows="$(grep -cE '^[0-9]+ ' <<< "$table")"
if [[ "$rows" != "$actions" ]]; then
  echo "$rows rows for $actions actions:" >&2
  echo "$table" >&2
  exit 1
fi
if grep -E '^[0-9]+ ' <<< "$table" | grep -vqE ' (best|good|inaccuracy|mistake|blunder) '; then
  echo "a row without a grade:" >&2
  echo "$table" >&2
  exit 1
fi
for mage in "Blue Mage" "Red Mage" "Yellow Mage"; do
  grep -q "^$mage *accuracy" <<< "$table" || { echo "no accuracy for $mage" >&2; exit 1; }
done
damaged="$(mktemp)"
trap 'rm -f "$damaged"' EXIT
head -c 200 "$journal" > "$damaged"
if "$simulator" --review "$damaged" 2> "$damaged.err"; then
  echo "a cut journal was reviewed" >&2
  exit 1
fi
grep -q "is damaged" "$damaged.err" || { cat "$damaged.err" >&2; exit 1; }
rm -f "$damaged.err"
