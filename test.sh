#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer preset and runs every test
# (unit tests, scenarios, level check, asset lint), then builds the release preset
# and runs the level solver's checks on it (a search under the sanitizers is too
# slow). Exit code: 0 when both passed.
set -uo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
gloam_install_deps || { echo "test.sh: could not install the build dependencies" >&2; exit 1; }
cmake --preset debug-asan >/dev/null || exit 1
cmake --build build/debug-asan -j"$(nproc)" || exit 1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cmake --preset release >/dev/null || exit 1
cmake --build build/release -j"$(nproc)" || exit 1
(cd build/debug-asan && ctest --output-on-failure -j"$(nproc)" "$@")
rc=$?
(cd build/release && ctest --output-on-failure -j"$(nproc)" -L solver "$@")
rc2=$?
[ "$rc" = 0 ] && [ "$rc2" = 0 ]
