#!/usr/bin/env bash
# Builds everything and runs every test: a normal build with warnings as errors, then the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer. Exits non-zero on any
# failure, warning or sanitizer report.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen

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
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_build "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BUILD_BENCH=OFF

echo "All tests passed."
