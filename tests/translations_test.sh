#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every text of the sources is translated in every committed .ts file, and no translation is
# left for a text the sources no longer have. lupdate brings a copy of each file up to date
# with the sources in a folder of the build; the check reads the copy, so the committed files
# stay as they are. Prints the texts at fault and fails if there are any.
#   translations_test.sh LUPDATE WORK_DIR "OPTION;OPTION..." TS_FILE... -- SOURCE...
set -euo pipefail
lupdate="$1"
work="$2"
IFS=";" read -r -a options <<<"$3"
shift 3
ts_files=()
while [[ $# -gt 0 && "$1" != "--" ]]; do
  ts_files+=("$1")
  shift
done
shift
sources=("$@")

# Texts the sources dropped must show up, not be dropped quietly.
kept=()
for option in "${options[@]}"; do
  [[ "$option" == "-no-obsolete" ]] || kept+=("$option")
done

mkdir -p "$work"
status=0
for ts in "${ts_files[@]}"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" "${kept[@]}" "${sources[@]}" -ts "$copy" >/dev/null
  # The source of each entry that lupdate marked unfinished or vanished.
  faults="$(awk '
    /<source>/ { source = $0; sub(/.*<source>/, "", source); open = ($0 !~ /<\/source>/) ; next }
    open { source = source "\\n" $0; if ($0 ~ /<\/source>/) open = 0; next }
    /<translation type="(unfinished|vanished|obsolete)"/ {
      kind = $0; sub(/.*type="/, "", kind); sub(/".*/, "", kind)
      sub(/<\/source>.*/, "", source); print kind ": " source }
  ' "$copy")"
  if [[ -n "$faults" ]]; then
    echo "$(basename "$ts"): texts without a current translation (update it with the target"
    echo "update_translations, then translate the unfinished entries):"
    echo "$faults"
    status=1
  fi
done
exit "$status"
