/*
 * Checks that the model's in-place builders, which take the item they grow as a temporary, give
 * items equal to those the display builders make from copies, across a few sample items and each
 * operator shown.
 */
#include "ModelTestSupport.h"

#include "display/ItemBuilders.h"
#include "display/ItemWalker.h"
#include "model/StepLines.h"

#include <gtest/gtest.h>

// The model grows unary and join items in place from temporaries; they must be exactly the items the
// display builders make from copies.
namespace {

using algebra::Color;
using display::DisplayItem;
using modeltest::typed;

// The samples mix a message, a coloured integer, a polynomial line, a join holding a unary item,
// and a recoloured line.
std::vector<DisplayItem> samples() {
    return {display::messageItem("x"), display::integerItem(-7, Color::red),
            model::polynomialLine(typed(6, -5, -6)),
            display::joinItems("🖇", display::messageItem("2"),
                               display::unaryItem("√", display::integerItem(3))),
            display::recolorItem(model::polynomialLine(typed(1, 2, 1)), Color::blue, "start")};
}

TEST(StepLines, InPlaceItemsEqualTheBuilders) {
    for (const auto& left : samples()) {
        // DisplayItem(left) makes the temporary that the model builder consumes, so left stays
        // intact for the display builder and later rounds.
        for (const auto& op : {"()", "= ", "-", "√"}) {
            EXPECT_EQ(model::unaryItem(op, DisplayItem(left), Color::red),
                      display::unaryItem(op, left, Color::red));
        }
        EXPECT_EQ(model::equalsLine(DisplayItem(left)), display::equalsItem(left));
        for (const auto& right : samples()) {
            for (const auto& op : {"🖇", "−", "^", "="}) {
                EXPECT_EQ(model::joinItems(op, DisplayItem(left), right, Color::clear),
                          display::joinItems(op, left, right, Color::clear));
            }
        }
    }
    const auto pieces = samples();
    EXPECT_EQ(model::joinedLine(pieces), *display::joinAllItems(pieces));
    // An empty DisplayItem at the front of joinedLine leaves only the other item: the result
    // equals pieces[0].
    EXPECT_EQ(model::joinedLine({DisplayItem{}, pieces[0]}), pieces[0]);
}

} // namespace
