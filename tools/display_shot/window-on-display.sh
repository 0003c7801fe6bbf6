#!/usr/bin/env bash
# Writes docs/window/ipad-on-1920x1080.png and ipad-on-1920x1080-after-click.png: the iPad profile's
# window on a 1920 × 1080 virtual display, whole, then after a mouse click on the menu's
# "Guide: ax² + bx" at the display's pixel where the window draws it.
# Usage: tools/display_shot/window-on-display.sh [BUILD_FOLDER]   (default build/run, as scripts/run builds it)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/run}
if [ ! -d "$build" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAVONTILE_TESTS=OFF -DZAVONTILE_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target zavontile display_shot >/dev/null
mkdir -p docs/window
export APP="$build/src/screens/zavontile" SHOT="$build/tools/display_shot/display_shot"
# SDL and the X libraries keep caches for the life of the process; a sanitized build need not list them.
export ASAN_OPTIONS=detect_leaks=0
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
    set -euo pipefail
    "$APP" --device iPad &
    app=$!
    trap "kill $app 2>/dev/null; wait $app 2>/dev/null || true" EXIT
    "$SHOT" wait Zavontile
    sleep 1
    "$SHOT" shot docs/window/ipad-on-1920x1080.png
    read -r left top width height < <("$SHOT" where Zavontile)
    echo "window at ($left, $top), $width × $height pixels for 820 × 1180 points"
    # "Guide: ax² + bx" is centred at (410, 638) points on the iPad menu.
    x=$(( left + 410 * width / 820 ))
    y=$(( top + 638 * height / 1180 ))
    echo "click at display pixel ($x, $y)"
    "$SHOT" click Zavontile "$x" "$y"
    sleep 1
    "$SHOT" shot docs/window/ipad-on-1920x1080-after-click.png
'
echo "wrote docs/window/ipad-on-1920x1080.png and docs/window/ipad-on-1920x1080-after-click.png"
