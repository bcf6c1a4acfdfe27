#!/usr/bin/env bash
# Installs what is missing, builds only the game and its data (the tests wait
# for tools/test.sh), and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
echo "Building the game and its data in build/ (the first time takes a minute or two), then starting it."
mkdir -p build
log=build/play-build.log
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build build -j"$(nproc)" --target tillbrook gamedata; } >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "The build failed; the whole report is in $log." >&2
  exit 1
fi
exec build/tillbrook
