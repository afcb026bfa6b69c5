#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The newest release in the software-centre description, the first one listed, is the
# version the build gives the game.
#   bash tests/install/metainfo_release_test.sh METAINFO VERSION
set -euo pipefail
metainfo="${1:?usage: metainfo_release_test.sh METAINFO VERSION}"
version="${2:?usage: metainfo_release_test.sh METAINFO VERSION}"
latest="$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -n 1 |
  sed 's/.*version="\([^"]*\)"/\1/')"
if [[ "$latest" != "$version" ]]; then
  echo "the latest release listed is \"$latest\", the game's version is $version" >&2
  exit 1
fi
