#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the application icon for the desktop's icon theme: art/icon-small.svg (drawn on
# the 16 px grid) for the small sizes, art/icon.svg for the others, into
# data/icons/hicolor/SIZExSIZE/apps/. art/icon.svg itself is installed as the scalable icon.
#
#   art/icons.sh             (from any folder; needs rsvg-convert, Debian librsvg2-bin)
set -eu

cd "$(dirname "$0")/.."

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "icons.sh: rsvg-convert not found (apt-get install librsvg2-bin)" >&2
    exit 1
fi

id=io.github.kestrelvaine.Kestrelvaine

for size in 16 22 24 32 48 64 128 256; do
    source=art/icon.svg
    [ "$size" -le 32 ] && source=art/icon-small.svg
    folder="data/icons/hicolor/${size}x${size}/apps"
    mkdir -p "$folder"
    rsvg-convert --width="$size" --height="$size" --output="$folder/$id.png" "$source"
    echo "  $folder/$id.png"
done
