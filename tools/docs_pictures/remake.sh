#!/usr/bin/env bash
# Remakes every picture under docs/ from what draws it and copies the fresh ones in:
#   - the engines' steps and the diagrams, drawn to PNG with the real fonts by their tests
#     (tests/support/RenderedSteps.h and the diagrams' picture tests);
#   - docs/guides/, pages of the built PDF guides, drawn by the guides' tests;
#   - docs/steps-screen.png and docs/guide-screen-iphone.png, screenshots of the session scripts
#     scripts/session.txt and tools/docs_pictures/guide-screen-iphone.txt played headless;
#   - docs/window/, the window on a virtual display (tools/display_shot/window-on-display.sh).
# Everything is built into an optimised build folder of its own (default build/docs-pictures; JOBS sets
# the parallel build jobs, default all cores). A picture whose drawing has not changed is written again
# byte for byte, so a second run changes nothing; the end of the run names the pictures that changed.
# Usage: tools/docs_pictures/remake.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
build=${1:-build/docs-pictures}
jobs=${JOBS:-$(nproc)}

bash scripts/setup
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAVONTILE_TESTS=ON -DZAVONTILE_SWEEPS=OFF \
    -DZAVONTILE_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target zavontile display_shot solvers_tests rational_expressions_tests \
    linear_forms_tests diagrams_tests guides_tests
build=$(cd "$build" && pwd)

# The pictures' own folders under the build folder are emptied first, so that a picture the run does not
# draw again is never copied stale.
for folder in bracketed-solver-steps quadratic-formula-steps quadratic-steps rational-expression-steps \
    linear-forms diagram-steps column-diagram-steps diagrams docs-shots; do
    rm -rf "${build:?}/$folder"
done
scratch=$build/docs-shots
mkdir -p "$scratch/guides" "$scratch/session"

# fontconfig and pango keep their caches for the life of the process; the sanitizers are off here anyway.
export ASAN_OPTIONS=detect_leaks=0
tests() {
    local executable=$1 filter=$2
    (cd "$scratch" && "$build/tests/$executable/${executable}_tests" --gtest_brief=1 --gtest_filter="$filter")
}
tests solvers 'RenderedBracketedStepsTest.*:RenderedFormulaSteps.*:CompletingSquareRenderedSteps.*'
tests rational_expressions 'RenderedSteps.*'
tests linear_forms 'RenderedExamplesTest.*'
tests diagrams 'RenderedDiagramsTest.*:RenderedColumnDiagramsTest.*:BrickTowersPictures.*:TenFramesPictures.*'
# The guides' pages are written where the test runs.
(cd "$scratch/guides" && "$build/tests/guides/guides_tests" --gtest_brief=1 \
    --gtest_filter='GuideFormulas.DrawsThePagesThatOnceBrokeAFormula')
# A session's screenshots are written under out/, relative to where it is played.
for session in scripts/session.txt tools/docs_pictures/guide-screen-iphone.txt; do
    (cd "$scratch/session" && "$build/src/screens/zavontile" --headless "$root/$session" >/dev/null)
done

changed=()
made=()
# copy FROM TO: TO (under docs/) takes FROM's bytes when they differ.
copy() {
    local from=$1 to=docs/$2
    made+=("$to")
    if [ ! -f "$from" ]; then
        echo "remake.sh: $from was not drawn" >&2
        exit 1
    fi
    mkdir -p "$(dirname "$to")"
    if ! cmp -s "$from" "$to"; then
        cp "$from" "$to"
        changed+=("$to")
    fi
}
steps() { # steps FOLDER STEM TO-FOLDER N...: the named steps of one drawn solution
    local folder=$1 stem=$2 to=$3
    shift 3
    for n in "$@"; do
        copy "$build/$folder/$stem-step$n.png" "$to/$stem-step$n.png"
    done
}
steps bracketed-solver-steps half-x-plus-3 bracketed-solver 1 2 3 4 5 6 7
steps quadratic-formula-steps 2x2-3x-5 quadratic-formula 1 2 3 4
steps quadratic-steps completing-square quadratic-steps 1 2 3 4 5
steps quadratic-steps factorisation quadratic-steps 1 2 3 4 5
steps rational-expression-steps 6x3-over-4x rational-expressions 1
steps rational-expression-steps minus-x-minus-1-over-3 rational-expressions 1
steps rational-expression-steps x-plus-1-x-plus-2-over-minus-x-plus-1 rational-expressions 1
steps rational-expression-steps x2-plus-3x-plus-2-over-x2-minus-1 rational-expressions 1 2 3 4
steps rational-expression-steps 3-x-plus-2-plus-x-over-x-plus-1 rational-expressions 2
steps rational-expression-steps x-x-plus-1-plus-x-over-x-plus-1 rational-expressions 2 4
for derivation in common-factor factorize; do
    copy "$build/rational-expression-steps/2x-plus-4-over-x2-minus-1-$derivation-step1.png" \
        "rational-expressions/2x-plus-4-over-x2-minus-1-$derivation.png"
done
steps linear-forms level3 linear-forms 1 2 4 7
copy "$build/linear-forms/level2-fractions.png" linear-forms/level2-fractions.png
copy "$build/linear-forms/level3-bracketed-fractions.png" linear-forms/level3-bracketed-fractions.png
copy "$build/diagram-steps/diagrams-step1.png" diagrams/lattice-123-times-45.png
copy "$build/diagram-steps/diagrams-step2.png" diagrams/grid-23-times-45.png
copy "$build/diagram-steps/diagrams-step3.png" diagrams/prime-tree-60.png
copy "$build/diagram-steps/diagrams-step4.png" diagrams/all-three.png
copy "$build/column-diagram-steps/column-diagrams-step1.png" diagrams/column-addition-456-plus-378.png
copy "$build/column-diagram-steps/column-diagrams-step2.png" diagrams/tableau-503-minus-278-and-47-times-36.png
copy "$build/column-diagram-steps/column-diagrams-step3.png" diagrams/long-division-940-by-7-phases.png
copy "$build/column-diagram-steps/column-diagrams-step4.png" diagrams/partial-quotients-940-by-7-phases.png
copy "$build/column-diagram-steps/column-diagrams-step5.png" diagrams/count-on-and-down-347-602.png
for drawing in count-on-worked double-minus-one-worked make-a-double-worked make-a-ten-question; do
    copy "$build/diagrams/$drawing.png" "diagrams/$drawing.png"
done
copy "$scratch/session/out/guide-screen-iphone.png" guide-screen-iphone.png
for page in Quadratic_Binomial_ab_Guide-page-5 Quadratic_Binomial_ac_Guide-page-4 \
    Quadratic_Binomial_ac_Guide-page-7 Quadratic_Trinomial_abc_Grouping_Guide-page-9; do
    copy "$scratch/guides/$page.png" "guides/$page.png"
done
copy "$scratch/session/out/steps-2.png" steps-screen.png

# The window pictures are written into docs/window by their own script; compare them with the ones before.
mkdir -p "$scratch/window-before"
cp docs/window/*.png "$scratch/window-before/" 2>/dev/null || true
bash tools/display_shot/window-on-display.sh "$build"
for picture in docs/window/*.png; do
    made+=("$picture")
    if ! cmp -s "$picture" "$scratch/window-before/$(basename "$picture")"; then
        changed+=("$picture")
    fi
done

# A picture under docs/ that nothing above draws would go stale unseen.
unmade=$(comm -23 <(find docs -name '*.png' | sort) <(printf '%s\n' "${made[@]}" | sort -u))
if [ -n "$unmade" ]; then
    echo "remake.sh: no command here draws these pictures:" >&2
    echo "$unmade" >&2
    exit 1
fi

if [ ${#changed[@]} -eq 0 ]; then
    echo "Every picture under docs/ was drawn again and none changed."
else
    echo "Pictures that changed:"
    printf '  %s\n' "${changed[@]}"
fi
