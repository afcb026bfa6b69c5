#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Each manual page formats without a single groff warning.
#   bash tests/install/man_pages_test.sh PAGE...
set -euo pipefail
failed=0
for page in "$@"; do
  warnings="$(groff -man -Tutf8 -ww -z "$page" 2>&1)"
  if [[ -n "$warnings" ]]; then
    echo "$page:" >&2
    echo "$warnings" >&2
    failed=1
  fi
done
exit "$failed"
