// A step of each multiplication diagram and of the prime tree, each joined to a message, drawn by
// the steps screen with the real fonts into PNG files under the build folder, for a person to look
// at (docs/diagrams holds a copy of each, named after its diagram).

#include "PlugInTestSupport.h"

#include "algebra/PrimeFactors.h"
#include "display/ItemBuilders.h"
#include "support/RenderedSteps.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace diagrams::testing {
namespace {

using algebra::Color;
using display::DisplayItem;

const std::filesystem::path outputFolder = std::filesystem::path(ZAVONTILE_BINARY_DIR) / "diagram-steps";

// 123 × 45 with the partial products and the product shown.
DisplayItem lattice() {
    DisplayItem item = latticeOf(123, 45, "lattice");
    std::vector<std::string> partialColors;
    for (const char* name : {"black", "clear", "black", "clear"}) {
        const std::vector<std::string> part = repeated(6, name);
        partialColors.insert(partialColors.end(), part.begin(), part.end());
    }
    // The band of the tens, shaded: the upper triangle of row 1, column 2 (1 of 15) and the lower
    // triangles of row 0, column 2 (2 of 12) and row 1, column 1 (0 of 10); 1 + 2 + 0 = 3 is the
    // product's tens digit, drawn red.
    partialColors[6 + 5] = "light gray";
    partialColors[18 + 2] = "light gray";
    partialColors[18 + 4] = "light gray";
    std::vector<std::string> productColors = repeated(5, "black");
    productColors[3] = "red";
    const std::vector<std::string> backgrounds = repeated(5, "clear");
    productColors.insert(productColors.end(), backgrounds.begin(), backgrounds.end());
    recolorLatticeMultiply(item, {}, {}, productColors, partialColors, "lattice");
    return item;
}

DisplayItem grid() {
    DisplayItem item = gridOf(23, 45, "grid");
    std::vector<std::string> partialColors = repeated(4, "black");
    for (const char* fill : {"light gray", "clear", "clear", "clear"}) {
        partialColors.emplace_back(fill);
    }
    recolorGridMultiply(item, {}, partialColors, "grid");
    return item;
}

// The tree of 60 as the algebra splits it: 60 at the top (beside an invisible 1), then 2 and 30, 2
// and 15, 3 and 5, each prime in the colour of its kind.
DisplayItem tree() {
    return primeTreeItem("tree", algebra::primeTreePairs(60, algebra::primeFactors(60).value(), true));
}

DisplayItem withMessage(const std::string& text, const DisplayItem& diagram) {
    return display::joinItems("🖇", display::messageItem(text), diagram);
}

// Steps 1 to 4: the lattice, the grid, the tree, and all three on one page. A diagram stands on its
// own line under its question: an "=" beside it would stand against its first row's header and read
// as "23 × 45 = 40".
TEST(RenderedDiagramsTest, EachDiagramInAStepUnderItsQuestion) {
    display::StepData data;
    data.detailSteps = {
        {display::messageItem("123 × 45"), lattice(), display::messageItem("= 5535", Color::red)},
        {display::messageItem("23 × 45"), grid(), display::messageItem("= 800 + 120 + 100 + 15 = 1035")},
        {withMessage("split 60: ", tree()), display::blankItems(1)[0], display::blankItems(1)[0],
         display::blankItems(1)[0], display::messageItem("60 = 2 × 2 × 3 × 5")},
        {display::messageItem("123 × 45 = 5535"), lattice(), display::messageItem("23 × 45 = 1035"), grid(),
         withMessage("split 60: ", tree()), display::blankItems(1)[0], display::blankItems(1)[0]},
    };
    data.detailComments = {{"lattice"}, {"grid"}, {"prime tree"}, {"all three"}};
    data.detailParameters = {"NA"};
    support::renderEveryStep(data, outputFolder, "diagrams");
}

} // namespace
} // namespace diagrams::testing
