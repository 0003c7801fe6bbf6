#!/usr/bin/env bash
# Writes docs/window/ipad-on-1920x1080.png and ipad-on-1920x1080-after-click.png: the iPad profile's
# window on a 1920 × 1080 virtual display, whole, then after a mouse click on the menu's
# "Guide: ax² + bx" at the display's pixel where the window draws it. Each picture is taken once the
# window shows it steadily; a window that does not show the menu, or still shows it after the click,
# within WINDOW_SHOT_TIMEOUT seconds (default 60) fails the run and leaves docs/window as it was.
# Usage: tools/display_shot/window-on-display.sh [BUILD_FOLDER]   (default build/run, as scripts/run builds it)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/run}
if [ ! -d "$build" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAVONTILE_TESTS=OFF -DZAVONTILE_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target zavontile display_shot >/dev/null
mkdir -p docs/window
# The pictures are made in a folder of their own and copied into docs/window only when both are right,
# so a failed run leaves the pictures there as they were.
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
export APP="$build/src/screens/zavontile" SHOT="$build/tools/display_shot/display_shot" SHOTS="$shots"
# How long each wait may take, in seconds: a loaded machine may take several to start the application.
export WAIT=${WINDOW_SHOT_TIMEOUT:-60}
# SDL and the X libraries keep caches for the life of the process; a sanitized build need not list them.
export ASAN_OPTIONS=detect_leaks=0
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
    set -euo pipefail
    fail() {
        echo "window-on-display.sh: $1" >&2
        exit 1
    }
    "$APP" --device iPad &
    app=$!
    trap "kill $app 2>/dev/null; wait $app 2>/dev/null || true" EXIT
    "$SHOT" wait Zavontile "$WAIT" || fail "no window of the application showed within $WAIT s"
    # A mapped window is not yet a drawn one, and a click before the application reads its events is
    # lost: wait until the window shows a steady picture (the menu) before taking it and clicking.
    "$SHOT" settle Zavontile "$WAIT" || fail "the window did not show the menu within $WAIT s"
    "$SHOT" shot "$SHOTS/menu.png"
    read -r left top width height < <("$SHOT" where Zavontile)
    echo "window at ($left, $top), $width × $height pixels for 820 × 1180 points"
    # "Guide: ax² + bx" is centred at (410, 638) points on the iPad menu.
    x=$(( left + 410 * width / 820 ))
    y=$(( top + 638 * height / 1180 ))
    echo "click at display pixel ($x, $y)"
    "$SHOT" click Zavontile "$x" "$y"
    "$SHOT" changed Zavontile "$SHOTS/menu.png" "$WAIT" ||
        fail "the window still showed the menu $WAIT s after the click on \"Guide: ax² + bx\""
    "$SHOT" shot "$SHOTS/after-click.png"
'
cp "$shots/menu.png" docs/window/ipad-on-1920x1080.png
cp "$shots/after-click.png" docs/window/ipad-on-1920x1080-after-click.png
echo "wrote docs/window/ipad-on-1920x1080.png and docs/window/ipad-on-1920x1080-after-click.png"
