#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs whatever the game and its tests need that this Debian 12 machine lacks. With
# --package, also what the Debian package is made and checked with (scripts/package.sh).
set -euo pipefail

packages=(
  g++ cmake ninja-build
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  clang-format
  clang libclang-rt-14-dev
  xvfb time dbus-daemon valgrind
  librsvg2-bin
  appstream desktop-file-utils groff-base dpkg-dev
  reuse flatpak-builder
)
if [[ "${1:-}" == --package ]]; then
  packages+=(debhelper fakeroot lintian)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
