#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The menu entry and the AppStream description speak every language the game ships: for each
# kestrelvaine_<language>.qm, the desktop file has Name, GenericName, Comment and Keywords in
# that language, and the description has each of its summary, paragraphs, list items,
# keywords and screenshot captions in it too.
#   bash tests/install/store_entry_languages_test.sh DESKTOP METAINFO QM...
set -euo pipefail
usage="usage: store_entry_languages_test.sh DESKTOP METAINFO QM..."
desktop="${1:?$usage}"
metainfo="${2:?$usage}"
shift 2
(($# > 0)) || { echo "$usage" >&2; exit 2; }

failed=0
for qm in "$@"; do
  name="$(basename "$qm" .qm)"
  language="${name#kestrelvaine_}"
  for key in Name GenericName Comment Keywords; do
    if ! grep -q "^$key\[$language\]=." "$desktop"; then
      echo "$language: the menu entry has no $key[$language]" >&2
      failed=1
    fi
  done
  for tag in summary p li keyword caption; do
    english="$(grep -c "^[[:space:]]*<$tag>" "$metainfo" || true)"
    translated="$(grep -c "^[[:space:]]*<$tag xml:lang=\"$language\">." "$metainfo" || true)"
    if ((english != translated)); then
      echo "$language: $translated of the description's $english <$tag> elements translated" >&2
      failed=1
    fi
  done
done
exit "$failed"
