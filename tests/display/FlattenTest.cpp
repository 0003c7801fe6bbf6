#include "support/Flatten.h"

#include "display/FontBlockRationalItems.h"
#include "display/FractionItems.h"
#include "display/ItemBuilders.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using algebra::Color;
using support::flatten;

TEST(Flatten, UnaryOperators) {
    const DisplayItem x = messageItem("x");
    const struct {
        const char* op;
        const char* text;
    } cases[] = {
        {"()", "(x)"},   {"[]", "[x]"}, {"{}", "{x}"},   {"||", "|x|"}, {"(]", "(x]"},
        {"[)", "[x)"},   {"[[", "[x["}, {"]]", "]x]"},   {"][", "]x["}, {"√", "√⟨x⟩"},
        {"√3", "√3⟨x⟩"}, {"= ", "= x"}, {"so ", "so x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flatten(unaryItem(c.op, x)), c.text) << c.op;
    }
    EXPECT_EQ(flatten(unaryItem("()", x, Color::invisible)), "{invisible:(}x{invisible:)}");
}

TEST(Flatten, JoinOperatorsAndGrouping) {
    const DisplayItem a = messageItem("a");
    const DisplayItem b = messageItem("b");
    const DisplayItem sum = joinItems("+", a, b);
    EXPECT_EQ(flatten(joinItems("🖇", a, b)), "ab");
    for (const char* op : {"+", "−", "×", "÷", "=", "<", ">", "≤", "≥", "➩", "∙", "±", "?"}) {
        EXPECT_EQ(flatten(joinItems(op, a, b)), std::string("a ") + op + " b");
    }
    EXPECT_EQ(flatten(joinItems("/", sum, integerItem(3))), "⟨a + b⟩/3");
    EXPECT_EQ(flatten(joinItems("/", joinItems("🖇", a, b), integerItem(3), Color::red)), "ab{red:/}3");
    EXPECT_EQ(flatten(joinItems("^", unaryItem("()", sum), integerItem(2))), "(a + b)^2");
    EXPECT_EQ(flatten(joinItems("^", a, joinItems("−", integerItem(1), b))), "a^⟨1 − b⟩");
}

TEST(Flatten, ColourMarks) {
    const DisplayItem line = joinItems("+", messageItem("x", Color::light_gray),
                                       joinItems("🖇", messageItem("2", Color::clear), messageItem("y")));
    EXPECT_EQ(flatten(line), "{light gray:x} + {clear:2}y");
    EXPECT_EQ(flatten(joinItems("+", messageItem("x", Color::red), messageItem("2", Color::red), Color::red)),
              "{red:x + 2}");
    EXPECT_EQ(flatten(joinItems("+", messageItem("x", Color::red), messageItem("2", Color::red))),
              "{red:x} + {red:2}");
    EXPECT_EQ(flatten(messageItem("so ", Color::blue)), "{blue:so} ");
    EXPECT_EQ(flatten(messageItem("", Color::blue)), "");
}

TEST(Flatten, NumberKinds) {
    EXPECT_EQ(flatten(signedRationalItem(-3, 4)), "-3⁄4");
    EXPECT_EQ(flatten(signedRationalItem(3, 4, Color::red, Color::blue, Color::blue, Color::green)),
              "{blue:3}{green:⁄}{blue:4}");
    EXPECT_EQ(flatten(integerItem(-12)), "-12");
    EXPECT_EQ(flatten(rationalItem(-3, 4)), "-3⁄4");
    EXPECT_EQ(flatten(wholeItem(7)), "7");
    EXPECT_EQ(flatten(numberItem(2, 3, 4)), "2 3⁄4");
}

TEST(Flatten, WrappersAndSteps) {
    const DisplayItem sum = joinItems("=", joinItems("+", wholeItem(1), wholeItem(2)), wholeItem(3));
    EXPECT_EQ(flatten(blockItem(sum)), "⟦block: 1 + 2 = 3⟧");
    EXPECT_EQ(flatten(fontItem(algebra::Font::monospaced_system, sum)),
              "⟦font monospaced system: 1 + 2 = 3⟧");
    StepItems step{messageItem("first"), blankItems(1)[0],
                   joinItems("🖇", messageItem("x"), integerItem(2))};
    EXPECT_EQ(support::flattenStep(step), (std::vector<std::string>{"first", "", "x2"}));
}

} // namespace
} // namespace display
