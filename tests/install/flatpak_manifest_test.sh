#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Flatpak manifest as flatpak-builder reads it (runtimes cannot be fetched here, so it is
# not built): KDE's Qt 6 runtime; Wayland with X11 as a fallback, IPC and PulseAudio, and no
# network, no file system, no other device or bus; every downloaded source pinned by its
# checksum; and an app id and command that match the menu entry and the AppStream
# description the build installs.
#   bash tests/install/flatpak_manifest_test.sh MANIFEST DESKTOP METAINFO
set -euo pipefail
usage="usage: flatpak_manifest_test.sh MANIFEST DESKTOP METAINFO"
manifest="${1:?$usage}"
desktop="${2:?$usage}"
metainfo="${3:?$usage}"

# flatpak-builder keeps its state in the folder it runs in: a scratch one.
manifest="$(cd "$(dirname "$manifest")" && pwd)/$(basename "$manifest")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
json="$(cd "$scratch" && flatpak-builder --show-manifest "$manifest")"
failed=0
fail() {
  echo "$*" >&2
  failed=1
}
value() { sed -n "s/^  \"$1\" : \"\\(.*\\)\",\\?$/\\1/p" <<< "$json"; }

[[ "$(value runtime)" == org.kde.Platform ]] || fail "the runtime is not org.kde.Platform"
[[ "$(value sdk)" == org.kde.Sdk ]] || fail "the SDK is not org.kde.Sdk"
[[ "$(value runtime-version)" == 6.* ]] || fail "the runtime is not a Qt 6 one"

# The permissions, exactly.
finish_args="$(sed -n '/"finish-args" : \[/,/\]/p' <<< "$json" | sed -n 's/^ *"\(--[^"]*\)",\?$/\1/p' | sort)"
expected="$(printf '%s\n' --share=ipc --socket=fallback-x11 --socket=pulseaudio --socket=wayland)"
if [[ "$finish_args" != "$expected" ]]; then
  fail "the finish-args are not exactly Wayland, fallback X11, IPC and PulseAudio:" $finish_args
fi

# Each source fetched from the network names its checksum.
urls="$(grep -c '"url" :' <<< "$json" || true)"
sums="$(grep -c '"sha256" : "[0-9a-f]\{64\}"' <<< "$json" || true)"
((urls > 0 && urls == sums)) || fail "$sums of the $urls downloaded sources are pinned by sha256"
grep -q '"name" : "nlohmann-json"' <<< "$json" || fail "no nlohmann-json module"

id="$(value id)"
[[ "$(basename "$desktop" .desktop)" == "$id" ]] || fail "the menu entry is not $id.desktop"
grep -qF "<id>$id</id>" "$metainfo" || fail "the AppStream description's id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the AppStream description does not launch $id.desktop"
command="$(value command)"
[[ "$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")" == "$command" ]] ||
  fail "the menu entry does not run the manifest's command $command"
grep -qF "<binary>$command</binary>" "$metainfo" ||
  fail "the AppStream description does not provide $command"
exit "$failed"
