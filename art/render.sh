#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders every picture of the game from its SVG source in art/ into images/,
# and builds the contact sheet docs/art.png. The pictures' rows are stored
# uncompressed (art/store_png.py): the game decodes them that much sooner.
#
#   art/render.sh            (from any folder; needs rsvg-convert, Debian librsvg2-bin,
#                             and python3)
#
# The sources share one house style (palette, outline, light) kept in
# art/_defs.txt; each source marks the place for it with <!-- @house-style -->
# inside its <defs>, and this script splices it in before rendering.
set -eu

cd "$(dirname "$0")/.."

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "render.sh: rsvg-convert not found (apt-get install librsvg2-bin)" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

mkdir -p images/enemies docs

# source|picture|size
pictures='mage-blue|images/tesk-mage blue.png|256
mage-red|images/tesk-mage red.png|256
mage-yellow|images/tesk-mage yellow.png|256
enemy-red-bat|images/enemies/tesk-enemy red bat.png|256
enemy-wolf|images/enemies/tesk-enemy wolf.png|256
enemy-green-slime|images/enemies/tesk-enemy green slime.png|256
enemy-purple-slime|images/enemies/tesk-enemy purple slime.png|256
enemy-dwarf|images/enemies/tesk-enemy dwarf.png|256
enemy-kobold|images/enemies/tesk-enemy kobold.png|256
enemy-devil|images/enemies/tesk-enemy devil.png|256
enemy-purple-mage|images/enemies/tesk-enemy purple mage.png|256
enemy-green-witch|images/enemies/tesk-enemy green witch.png|256
enemy-skull-wizard|images/enemies/tesk-enemy skull wizard.png|256
sword|images/tesk-sword_206.png|64
symbol-red|images/Red-Symbol.png|64
symbol-blue|images/Blue-Symbol.png|64
symbol-yellow|images/Yellow-Symbol.png|64
kestrelvaine|images/kestrelvaine.png|256'

# Splice the house style into a source; the result is a standalone SVG.
expand() {
    sed -e '/<!-- @house-style -->/{
r art/_defs.txt
d
}' "art/$1.svg" >"$work/$1.svg"
}

# The smaller sizes the screens draw a picture at, besides the largest above: a party icon
# and a tile at 1280x720 (twice them is the largest, for large and high-DPI windows), and the
# window icon. Each goes beside its picture as NAME@SIDE.png; the game takes the smallest
# that covers what it draws, and only ever scales down.
smaller=$(echo "$pictures" | awk -F'|' '$3 == 256 && $1 != "kestrelvaine" {
        base = substr($2, 1, length($2) - 4)
        print $1 "|" base "@64.png|64"
        print $1 "|" base "@128.png|128"
    }
    $1 == "kestrelvaine" { print $1 "|" substr($2, 1, length($2) - 4) "@64.png|64" }')

printf '%s\n%s\n' "$pictures" "$smaller" | while IFS='|' read -r src out size; do
    expand "$src"
    rsvg-convert --width="$size" --height="$size" --keep-aspect-ratio \
        --output="$out" "$work/$src.svg"
    python3 art/store_png.py "$out"
    echo "  $out"
done

# Contact sheet: every picture at 96 px (as the town and the battle show them)
# and at full size, on the game's background, with its file name.
# colours as in src/frontend/theme.h
bg='#243342'
panel='#2f4256'
text='#e8edf2'
muted='#9fb0c0'
sheet="$work/sheet.svg"
cols=6
cell=150       # grid pitch of the 96 px row
big=272        # grid pitch of the full-size row
width=$((cols * big + 40))

b64() { base64 -w 0 "$1"; }

{
    count=$(echo "$pictures" | wc -l)
    rows96=$(((count + cols - 1) / cols))
    chars=13   # the mages and enemies come first in the list
    rowsbig=$(((chars + cols - 1) / cols))
    height=$((90 + rows96 * (cell + 20) + 56 + rowsbig * (big + 30) + 10))
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">\n' "$width" "$height"
    printf '<rect width="100%%" height="100%%" fill="%s"/>\n' "$bg"
    printf '<g font-family="DejaVu Sans" fill="%s">\n' "$text"
    printf '<text x="20" y="44" font-size="28" font-weight="bold">Kestrelvaine — pictures</text>\n'
    printf '<text x="20" y="72" font-size="15" fill="%s">at 96 px, as the game shows them</text>\n' "$muted"
    i=0
    echo "$pictures" | while IFS='|' read -r src out size; do
        x=$((20 + (i % cols) * (big)))
        y=$((90 + (i / cols) * (cell + 20)))
        s=96
        [ "$size" -lt 96 ] && s=64
        printf '<rect x="%d" y="%d" width="%d" height="%d" rx="10" fill="%s"/>\n' \
            "$x" "$y" "$((big - 16))" "$cell" "$panel"
        printf '<image x="%d" y="%d" width="%d" height="%d" href="data:image/png;base64,%s"/>\n' \
            "$((x + (big - 16 - s) / 2))" "$((y + 10 + (96 - s) / 2))" "$s" "$s" "$(b64 "$out")"
        printf '<text x="%d" y="%d" font-size="12" text-anchor="middle" fill="%s">%s</text>\n' \
            "$((x + (big - 16) / 2))" "$((y + cell - 16))" "$muted" "${out#images/}"
        i=$((i + 1))
    done
    ytop=$((90 + rows96 * (cell + 20) + 20))
    printf '<text x="20" y="%d" font-size="15" fill="%s">full size</text>\n' "$((ytop + 20))" "$muted"
    ytop=$((ytop + 36))
    i=0
    echo "$pictures" | while IFS='|' read -r src out size; do
        if [ "$size" -eq 256 ] && [ "$i" -lt "$chars" ]; then
            x=$((20 + (i % cols) * big))
            y=$((ytop + (i / cols) * (big + 30)))
            printf '<rect x="%d" y="%d" width="256" height="256" rx="12" fill="%s"/>\n' "$x" "$y" "$panel"
            printf '<image x="%d" y="%d" width="256" height="256" href="data:image/png;base64,%s"/>\n' \
                "$x" "$y" "$(b64 "$out")"
            printf '<text x="%d" y="%d" font-size="12" text-anchor="middle" fill="%s">%s</text>\n' \
                "$((x + 128))" "$((y + 274))" "$muted" "${out#images/}"
            i=$((i + 1))
        fi
    done
    # the badges and the icon at full size, after the last character
    x=$((20 + (chars % cols) * big))
    y=$((ytop + (chars / cols) * (big + 30)))
    echo "$pictures" | tail -n "$((count - chars))" | while IFS='|' read -r src out size; do
        printf '<rect x="%d" y="%d" width="%d" height="%d" rx="8" fill="%s"/>\n' \
            "$x" "$y" "$size" "$size" "$panel"
        printf '<image x="%d" y="%d" width="%d" height="%d" href="data:image/png;base64,%s"/>\n' \
            "$x" "$y" "$size" "$size" "$(b64 "$out")"
        x=$((x + size + 22))
    done
    printf '</g>\n</svg>\n'
} >"$sheet"

rsvg-convert --output=docs/art.png "$sheet"
echo "  docs/art.png"
