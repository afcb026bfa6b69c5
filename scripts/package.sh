#!/usr/bin/env bash
# Builds the game for release and makes its Debian package, build/release/kestrelvaine_*.deb,
# which installs under /usr:  sudo apt-get install ./build/release/kestrelvaine_*.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKV_BUILD_UI=ON -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF
cmake --build "$build"
rm -f "$build"/kestrelvaine_*.deb
# dpkg-shlibdeps reads the package's dependencies off the programs.
(cd "$build" && cpack -G DEB)
ls "$build"/kestrelvaine_*.deb
