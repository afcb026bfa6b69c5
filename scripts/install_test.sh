#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian package into a clean Debian 12 root made by mmdebstrap, as a player's
# `apt-get install ./kestrelvaine_*.deb` would; starts the game there past its first frame
# until its sound is set up, in English and in German, where it must take its pictures,
# sounds and translations from /usr/share/kestrelvaine and miss none; then purges the
# package and checks that nothing of it is left. Run by hand, as root, where a Debian
# mirror can be reached (the test command needs no second root):
#   sudo bash scripts/install_test.sh [PACKAGE.deb]     # after bash scripts/package.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deb="${1:-$(ls "$root"/build/debian/kestrelvaine_*.deb | grep -v dbgsym | head -n 1)}"
mirror="${KV_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
deb="$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")"

if ! command -v mmdebstrap > /dev/null; then
  apt-get install -y -q --no-install-recommends mmdebstrap
fi

# Run inside the root, while mmdebstrap has /proc, /sys and /dev mounted for its hooks.
cat > "${TMPDIR:-/tmp}/kestrelvaine-install-test.sh" <<'INSIDE'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
listing() {
  find /usr /etc /var/lib/dpkg/info -xdev \( -type f -o -type l \) 2> /dev/null |
    grep -v -e '^/etc/ld.so.cache$' -e '^/usr/lib/python3' -e '\.pyc$' -e '/__pycache__/' |
    sort
}
listing > /tmp/before
apt-get install -y -q "/tmp/kestrelvaine.deb"

failed=0
for language in en de; do
  log="/tmp/start-$language.log"
  mkdir -p /tmp/run && chmod 700 /tmp/run
  if ! env -i PATH=/usr/games:/usr/bin:/bin HOME=/tmp/run XDG_RUNTIME_DIR=/tmp/run \
    LANG=C.UTF-8 LANGUAGE="$language" QT_QPA_PLATFORM=offscreen \
    KESTRELVAINE_EXIT_AFTER_SOUND=1 \
    QT_LOGGING_RULES="kestrelvaine.paths.info=true;kestrelvaine.translations.info=true" \
    QT_MESSAGE_PATTERN="%{category}: %{message}" timeout 120 kestrelvaine > "$log" 2>&1; then
    echo "$language: the game did not reach its first frame" >&2
    failed=1
  fi
  for folder in images sounds translations; do
    if ! grep -qxF "kestrelvaine.paths: $folder: /usr/share/kestrelvaine/$folder" "$log"; then
      echo "$language: $folder not taken from /usr/share/kestrelvaine/$folder" >&2
      failed=1
    fi
  done
  german="kestrelvaine.translations: loaded /usr/share/kestrelvaine/translations/kestrelvaine_de.qm"
  if [[ "$language" == de ]] && ! grep -qxF "$german" "$log"; then
    echo "de: the German translation was not loaded" >&2
    failed=1
  fi
  if [[ "$language" == en ]] && grep -q '^kestrelvaine.translations: loaded' "$log"; then
    echo "en: a translation was loaded for English" >&2
    failed=1
  fi
  if grep -i -e 'missing' -e 'cannot' -e 'could not' -e 'failed' "$log"; then
    echo "$language: the start reported a missing file" >&2
    failed=1
  fi
  sed "s/^/$language: /" "$log"
done
test -s /usr/share/kestrelvaine/translations/kestrelvaine_de.qm || failed=1

apt-get purge -y -q kestrelvaine
apt-get autoremove --purge -y -q
listing > /tmp/after
if ! diff /tmp/before /tmp/after; then
  echo "the purged package left files behind, or took some away" >&2
  failed=1
fi
exit "$failed"
INSIDE

status=0
mmdebstrap --variant=apt --mode=root --quiet \
  --customize-hook="copy-in '$deb' /tmp" \
  --customize-hook="mv \"\$1/tmp/$(basename "$deb")\" \"\$1/tmp/kestrelvaine.deb\"" \
  --customize-hook="copy-in '${TMPDIR:-/tmp}/kestrelvaine-install-test.sh' /tmp" \
  --customize-hook='chroot "$1" bash /tmp/kestrelvaine-install-test.sh' \
  bookworm /dev/null "$mirror" || status=$?
rm -f "${TMPDIR:-/tmp}/kestrelvaine-install-test.sh"
if ((status == 0)); then
  echo "installed, started in English and German, and removed cleanly"
fi
exit "$status"
