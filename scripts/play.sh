#!/usr/bin/env bash
# Sets up, builds and plays Quillimo in a window. Without a display it says so and runs a
# short headless demo that writes screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
echo "play: configuring (preset default)"
cmake --preset default >/dev/null
echo "play: building"
cmake --build --preset default
game=build/default/platform/desktop/quillimo
if [ ! -x "$game" ]; then
  echo "play: the game binary is not built yet ($game)" >&2
  exit 1
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  out=build/default/demo
  mkdir -p "$out"
  echo "play: no display found; running the headless demo instead"
  script=$(pwd)/platform/desktop/demo.script
  # The demo sends no analytics hits: an empty endpoint sends nothing.
  (cd "$out" && "../platform/desktop/quillimo" --headless --script "$script" --writable writable \
    --events events.jsonl --analytics-endpoint "" "$@")
  echo "play: screenshots and the event log are in $out/"
  exit 0
fi
exec "$game" "$@"
