#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The template a new translation starts from holds every text of the sources as they stand,
# and no translation: lupdate, run over a copy, changes nothing, and every entry is empty.
#   translation_template_test.sh LUPDATE WORK_DIR "OPTION;OPTION..." TEMPLATE -- SOURCE...
set -euo pipefail
lupdate="$1"
work="$2"
IFS=";" read -r -a options <<<"$3"
template="$4"
[[ "$5" == "--" ]] || { echo "usage: see the script's head" >&2; exit 2; }
shift 5

mkdir -p "$work"
copy="$work/$(basename "$template")"
cp "$template" "$copy"
"$lupdate" "${options[@]}" "$@" -ts "$copy" > /dev/null
status=0
if ! diff -u "$template" "$copy"; then
  echo "$(basename "$template") is not up to date with the sources: run the target" \
    "update_translations" >&2
  status=1
fi
# Each entry is an unfinished translation with nothing in it (plural entries hold empty
# forms).
if grep -nE '<translation( type="(vanished|obsolete)")?>|<translation[^>]*>[^<[:space:]]|<numerusform>[^<]' \
  "$template"; then
  echo "$(basename "$template") holds translations; a template holds none" >&2
  status=1
fi
exit "$status"
