#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything and runs every test: the licences, a normal build with warnings as errors,
# then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, two release builds
# that must be identical, the Debian package where lintian is installed, then each fuzz target
# for a short while when clang is installed. Exits non-zero on any failure, warning or sanitizer
# report.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen

echo "== licences"
# Every file names its licence, in a header or in .reuse/dep5 (the REUSE rules).
(cd "$root" && reuse lint)

echo "== formatting"
mapfile -t sources < <(cd "$root" && git ls-files -- '*.cpp' '*.h' 2>/dev/null || true)
if ((${#sources[@]} > 0)); then
  (cd "$root" && clang-format --dry-run -Werror "${sources[@]}")
fi

run_build() {
  local dir="$1"
  shift
  cmake -S "$root" -B "$dir" -G Ninja -DKV_WARNINGS_AS_ERRORS=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== build and test"
run_build "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_build "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BUILD_BENCH=OFF

echo "== release build: reproducible, no build path in the programs"
bash "$root/tests/install/release_build_test.sh" "$root" "$root/build/release-check" "$jobs"

echo "== Debian package, checked by lintian"
if command -v lintian >/dev/null; then
  KV_JOBS="$jobs" bash "$root/scripts/package.sh"
else
  echo "lintian is not installed: the Debian package is not made and checked"
fi

fuzz_seconds="${KV_FUZZ_SECONDS:-20}"
echo "== fuzz the slot reader and the markup, $fuzz_seconds s each"
if command -v clang++ >/dev/null; then
  fuzz="$root/build/fuzz"
  CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -G Ninja -DKV_WARNINGS_AS_ERRORS=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_BUILD_FUZZ=ON -DKV_BUILD_UI=OFF \
    -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF
  cmake --build "$fuzz" -j "$jobs"
  for target in slot_reader markup; do
    # New inputs go to a working corpus in the build folder; the committed seeds stay as
    # they are.
    mkdir -p "$fuzz/corpus/$target"
    "$fuzz/fuzz/${target}_fuzz" -max_total_time="$fuzz_seconds" -timeout=10 \
      -artifact_prefix="$fuzz/$target-" "$fuzz/corpus/$target" "$root/fuzz/corpus/$target"
  done
else
  echo "clang is not installed: the fuzz targets are skipped"
fi

echo "All tests passed."
