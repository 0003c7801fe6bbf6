/*
 * Pins the one-line text that support::flatten writes for display items, which the other display
 * tests also use to check what they build. Brackets and prefixes appear as written. Binary
 * operators get a space on each side, except juxtaposition. ⟨⟩ marks an implicit group, ⟦⟧ marks a
 * wrapper, and {colour:text} marks runs in colours other than black. The items come from the
 * builders in ItemBuilders, FractionItems and FontBlockRationalItems and are compared as whole
 * strings, so any change to spacing or grouping shows here. flattenStep is checked to give one
 * string per line of a step.
 */
#include "support/Flatten.h"

#include "display/FontBlockRationalItems.h"
#include "display/FractionItems.h"
#include "display/ItemBuilders.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using algebra::Color;
using support::flatten;

// Each case wraps the same leaf, and the message after EXPECT_EQ names the operator so a failure
// says which one. Root signs take their radicand in ⟨⟩, and prefixes such as "= " keep their own
// trailing space.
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
    // A coloured bracket pair marks each written glyph on its own and leaves the black operand
    // unmarked.
    EXPECT_EQ(flatten(unaryItem("()", x, Color::invisible)), "{invisible:(}x{invisible:)}");
}

TEST(Flatten, JoinOperatorsAndGrouping) {
    const DisplayItem a = messageItem("a");
    const DisplayItem b = messageItem("b");
    const DisplayItem sum = joinItems("+", a, b);
    // Juxtaposition writes its operands with nothing between them.
    EXPECT_EQ(flatten(joinItems("🖇", a, b)), "ab");
    for (const char* op : {"+", "−", "×", "÷", "=", "<", ">", "≤", "≥", "➩", "∙", "±", "?"}) {
        EXPECT_EQ(flatten(joinItems(op, a, b)), std::string("a ") + op + " b");
    }
    // A sum used as a numerator is grouped with ⟨⟩.
    EXPECT_EQ(flatten(joinItems("/", sum, integerItem(3))), "⟨a + b⟩/3");
    // A juxtaposed numerator is not grouped, and only the red bar gets a mark.
    EXPECT_EQ(flatten(joinItems("/", joinItems("🖇", a, b), integerItem(3), Color::red)), "ab{red:/}3");
    // A base already in brackets needs no group, but a compound exponent does.
    EXPECT_EQ(flatten(joinItems("^", unaryItem("()", sum), integerItem(2))), "(a + b)^2");
    EXPECT_EQ(flatten(joinItems("^", a, joinItems("−", integerItem(1), b))), "a^⟨1 − b⟩");
}

TEST(Flatten, ColourMarks) {
    const DisplayItem line = joinItems("+", messageItem("x", Color::light_gray),
                                       joinItems("🖇", messageItem("2", Color::clear), messageItem("y")));
    // Black, the default colour of messageItem, carries no mark; clear and light gray do.
    EXPECT_EQ(flatten(line), "{light gray:x} + {clear:2}y");
    // When the join and both operands share red, the whole span is one mark; with a black join, as
    // in the next check, the operator splits it into two marks.
    EXPECT_EQ(flatten(joinItems("+", messageItem("x", Color::red), messageItem("2", Color::red), Color::red)),
              "{red:x + 2}");
    EXPECT_EQ(flatten(joinItems("+", messageItem("x", Color::red), messageItem("2", Color::red))),
              "{red:x} + {red:2}");
    // A trailing space stays outside the mark, and an empty coloured message writes nothing rather
    // than an empty mark.
    EXPECT_EQ(flatten(messageItem("so ", Color::blue)), "{blue:so} ");
    EXPECT_EQ(flatten(messageItem("", Color::blue)), "");
}

TEST(Flatten, NumberKinds) {
    // Numbers use the fraction slash ⁄, not the / that a "/" join writes.
    EXPECT_EQ(flatten(signedRationalItem(-3, 4)), "-3⁄4");
    // Red, the first colour, appears nowhere because a positive sign is not written; the numerator
    // and denominator take blue and the bar takes green.
    EXPECT_EQ(flatten(signedRationalItem(3, 4, Color::red, Color::blue, Color::blue, Color::green)),
              "{blue:3}{green:⁄}{blue:4}");
    EXPECT_EQ(flatten(integerItem(-12)), "-12");
    EXPECT_EQ(flatten(rationalItem(-3, 4)), "-3⁄4");
    EXPECT_EQ(flatten(wholeItem(7)), "7");
    // A whole part with a fraction flattens as a mixed number, with a space between whole and
    // fraction.
    EXPECT_EQ(flatten(numberItem(2, 3, 4)), "2 3⁄4");
}

TEST(Flatten, WrappersAndSteps) {
    const DisplayItem sum = joinItems("=", joinItems("+", wholeItem(1), wholeItem(2)), wholeItem(3));
    EXPECT_EQ(flatten(blockItem(sum)), "⟦block: 1 + 2 = 3⟧");
    EXPECT_EQ(flatten(fontItem(algebra::Font::monospaced_system, sum)),
              "⟦font monospaced system: 1 + 2 = 3⟧");
    // blankItems(1)[0] is one blank line, which flattenStep writes as an empty string in its
    // place.
    StepItems step{messageItem("first"), blankItems(1)[0],
                   joinItems("🖇", messageItem("x"), integerItem(2))};
    EXPECT_EQ(support::flattenStep(step), (std::vector<std::string>{"first", "", "x2"}));
}

// A stacked fraction written straight before a juxtaposed part would be read as reaching over it:
// "8/7(-17/12)" reads 8 over 7·(−17/12). Such a fraction is grouped; nowhere else changes.
TEST(Flatten, AFractionFollowedByAJuxtaposedPartIsGrouped) {
    const DisplayItem x = messageItem("x");
    const DisplayItem eightSevenths = joinItems("/", messageItem("8"), messageItem("7"));
    // The bracketed fraction stands for the juxtaposed part that follows; its own brackets are
    // written as they are.
    const DisplayItem bracketed = unaryItem("()", joinItems("/", messageItem("-17"), messageItem("12")));
    const struct {
        const char* name;
        DisplayItem item;
        const char* text;
    } cases[] = {
        {"the inequality row", joinItems("≤", x, joinItems("🖇", eightSevenths, bracketed)),
         "x ≤ ⟨8/7⟩(-17/12)"},
        {"a letter after it", joinItems("🖇", eightSevenths, x), "⟨8/7⟩x"},
        {"nothing written after it", joinItems("🖇", eightSevenths, messageItem("")), "8/7"},
        {"a word after a blank", joinItems("🖇", eightSevenths, messageItem(" or x")), "8/7 or x"},
        {"a colour run around it",
         joinItems("<", messageItem("x"),
                   joinItems("🖇",
                             joinItems("/", messageItem("-1", Color::red), messageItem("5", Color::red),
                                       Color::red),
                             unaryItem("()", messageItem("23/4"))),
                   Color::red),
         "x {red:< ⟨-1/5}⟩(23/4)"},
        {"the fraction last", joinItems("🖇", x, eightSevenths), "x8/7"},
        {"last of a juxtaposition that is followed",
         joinItems("🖇", joinItems("🖇", x, eightSevenths), x), "x⟨8/7⟩x"},
        {"after a prefix", joinItems("🖇", unaryItem("-", eightSevenths), bracketed), "-⟨8/7⟩(-17/12)"},
        {"inside brackets already", joinItems("🖇", unaryItem("()", eightSevenths), x), "(8/7)x"},
        {"before an operator", joinItems("+", eightSevenths, x), "8/7 + x"},
        {"a grouped numerator", joinItems("🖇", joinItems("/", joinItems("+", x, x), messageItem("3")), x),
         "⟨⟨x + x⟩/3⟩x"},
        {"a coloured bar",
         joinItems("🖇", joinItems("/", messageItem("8"), messageItem("7"), Color::red), x),
         "⟨8{red:/}7⟩x"},
        {"an exponent of it", joinItems("🖇", joinItems("^", eightSevenths, messageItem("2")), x),
         "⟨8/7⟩^2x"},
    };
    // In "nothing written after it" and "a word after a blank" nothing is grouped, because what
    // follows starts with no text or with a space. In "a colour run around it" the group's ⟨ opens
    // inside the red mark and its ⟩ closes after that mark ends.
    for (const auto& c : cases) {
        EXPECT_EQ(flatten(c.item), c.text) << c.name;
    }
}

// Sizes no writer reaches, each flattened whole: the flattening keeps its own stack, so neither the
// length of a sum nor the depth of brackets reaches the program's stack, and its cost grows with the
// rows.
TEST(Flatten, HostileSizesFlattenWhole) {
    // Builds a left-leaning chain: even i joins with "+" and odd i with "−", so sumOf(4) gives "1
    // + 2 − 3 + 4". The expected text is built alongside.
    const auto sumOf = [](int terms) {
        DisplayItem sum = integerItem(1);
        std::string text = "1";
        for (int i = 2; i <= terms; ++i) {
            // The growing sum is moved in so the builder can grow it in place rather than copy it
            // for every term.
            sum = joinItems(i % 2 == 0 ? "+" : "−", std::move(sum), integerItem(i));
            text += (i % 2 == 0 ? " + " : " − ") + std::to_string(i);
        }
        return std::pair{sum, text};
    };
    // Wraps x depth times: nested(2, "()") gives "((x))", and nested(2, "-") gives "--x" with no
    // space after the prefix.
    const auto nested = [](int depth, const std::string& op) {
        DisplayItem item = messageItem("x");
        std::string text = "x";
        for (int i = 0; i < depth; ++i) {
            item = unaryItem(op, std::move(item));
            text = (op == "()" ? "(" + text + ")" : op + text);
        }
        return std::pair{item, text};
    };
    const std::pair<const char*, std::pair<DisplayItem, std::string>> cases[] = {
        {"1,000 terms", sumOf(1000)},
        {"10,000 terms", sumOf(10000)},
        {"brackets 10,000 deep", nested(10000, "()")},
        {"prefixes 10,000 deep", nested(10000, "-")},
    };
    // The pair's first member is the item and its second is the expected text.
    for (const auto& [name, item] : cases) {
        EXPECT_EQ(flatten(item.first), item.second) << name;
    }
}

} // namespace
} // namespace display
