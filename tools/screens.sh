#!/usr/bin/env bash
# Shoots every screen and popup of the game at 1366, 1280 and 1024 wide into
# build/screens/ (NAME-WIDTH.png) and makes one contact sheet per screen
# (NAME.png, the three widths side by side at half size), so that whoever
# changes a picture looks at every place the game shows it: the splash pages
# and the loading screen, the menu and its popups, the high scores, the
# trophy room with every trophy, the map, the stage popup, the farm with every
# building and its popups, the game screen of one level per stage with every
# power-up charged, the task clipboard, the in-game menu, the win and the
# story scenes.
#
# The shots are taken by the test program's disabled ScreenShots test, which
# plays the game headless on the generated data (one process per width, run
# side by side), then ScreenSheets puts the sheets together.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${JOBS:-4}" --target tillbrook-tests gamedata >/dev/null
rm -rf build/screens
mkdir -p build/screens
pids=()
for w in 1366 1280 1024; do
  TILLBROOK_SCREENS_WIDTH=$w build/tillbrook-tests --gtest_also_run_disabled_tests \
    --gtest_filter='ScreensTest.DISABLED_ScreenShots' >build/screens/shots-$w.log 2>&1 &
  pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
build/tillbrook-tests --gtest_also_run_disabled_tests \
  --gtest_filter='ScreensTest.DISABLED_ScreenSheets' >build/screens/sheets.log 2>&1 || status=1
if [ "$status" -ne 0 ]; then
  echo "Some shots failed; see build/screens/*.log." >&2
fi
echo "$(ls build/screens/*-1366.png | wc -l) screens shot; contact sheets in build/screens/NAME.png."
exit "$status"
