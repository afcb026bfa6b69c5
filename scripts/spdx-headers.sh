#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every tracked file that can carry a comment the SPDX header of its licence, in the
# comment syntax of its kind: the code GPL-3.0-or-later, the AppStream description CC0-1.0.
# Files that cannot carry one (pictures, sounds, translations, seeds) are covered by
# .reuse/dep5 and left alone. A file that already names its licence is left as it is, so the
# script may be run again at any time:  bash scripts/spdx-headers.sh && reuse lint
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

holder="2026 The Kestrelvaine developers"
# The tags spelt in two pieces, so that reuse does not read this script's own lines as tags.
copyright_tag="SPDX-FileCopyright""Text:"
licence_tag="SPDX-License""-Identifier:"

# Writes the two header lines, each between `open` and `close`, at line `at` (1 = the top).
add_header() {
  local file="$1" licence="$2" open="$3" close="$4" at="$5"
  local header scratch
  header="${open}${copyright_tag} ${holder}${close}
${open}${licence_tag} ${licence}${close}"
  scratch="$(mktemp)"
  {
    head -n "$((at - 1))" "$file"
    printf '%s\n' "$header"
    # A blank line below it; a manual page would print one, so it gets none.
    [[ "$open" == '.\" ' ]] || printf '\n'
    tail -n "+$at" "$file"
  } > "$scratch"
  # Keep the file's mode (scripts stay executable).
  cat "$scratch" > "$file"
  rm -f "$scratch"
}

# Line at which a header goes: below a first line that must stay first.
after_first_line_if() {
  local file="$1" pattern="$2"
  if head -n 1 "$file" | grep -qE "$pattern"; then echo 2; else echo 1; fi
}

# Read whole before it runs: the script gives itself a header when it has none.
main() {
  while IFS= read -r -d '' file; do
    [[ -f "$file" && ! -L "$file" ]] || continue
    if head -n 12 "$file" | grep -qF "$licence_tag"; then
      continue
    fi
    licence=GPL-3.0-or-later
    case "$file" in
      *.metainfo.xml | *.metainfo.xml.in) licence=CC0-1.0 ;;
    esac
    case "$file" in
      # Covered by .reuse/dep5.
      LICENSES/* | .reuse/* | *.png | *.wav | *.svg | *.ts | art/_defs.txt | fuzz/corpus/* | \
        tests/fixtures/*) ;;
      # Debian's own formats, covered by .reuse/dep5 as debian/copyright covers them.
      debian/*) ;;
      *.cpp | *.h | *.cpp.in | *.h.in)
        add_header "$file" "$licence" "// " "" 1 ;;
      *.md)
        add_header "$file" "$licence" "<!-- " " -->" 1 ;;
      *.xml | *.xml.in)
        add_header "$file" "$licence" "<!-- " " -->" "$(after_first_line_if "$file" '^<\?xml')" ;;
      *.6)
        add_header "$file" "$licence" '.\" ' "" 1 ;;
      *.sh | *.py | .ci/run | debian/rules | *.yml | *.yaml | *.cmake | */CMakeLists.txt | \
        CMakeLists.txt | *.supp | .gitignore | .clang-format | *.desktop | *.desktop.in)
        add_header "$file" "$licence" "# " "" "$(after_first_line_if "$file" '^#!')" ;;
      *)
        echo "no header for $file: give it one or cover it in .reuse/dep5" >&2 ;;
    esac
  done < <(git ls-files -z)
}
main "$@"
exit
