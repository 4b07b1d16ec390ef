#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game with
# the arguments given (for example: ./play.sh --level 3, ./play.sh --headless --frames 120).
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
gloam_install_deps >&2
if [ ! -f build/release/build.ninja ]; then
  cmake --preset release >/dev/null
fi
cmake --build build/release --target gloamreach >&2
headless=0
for a in "$@"; do
  case "$a" in --headless|--help|-h|--version|--list-samples|--list-probes|--lint-assets|--check-levels|--scenario|--render-sound) headless=1 ;; esac
done
if [ "$headless" = 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play.sh: no display found; try ./play.sh --headless --frames 120" >&2
  exit 1
fi
exec ./build/release/gloamreach "$@"
