/*
 * Drives the integer pad, which stacks a prompt view, the entry grid and a numeric keypad, and
 * acts as delegate for both the grid and the keypad. It turns their presses into edits of the
 * selected entry value. A screen double serves as data source, answering the digit limit and
 * whether a sign is allowed while counting the questions. As delegate, the double records each
 * submission. The tests cover construction state, the iPhone height split, digit and sign editing,
 * moving selections among values, markers, methods and option cells, and what submit hands over.
 */
#include "PadTestSupport.h"

#include "pads/UniversalInfoView.h"
#include "pads/UniversalIntegerIOView.h"
#include "pads/UniversalIntegerPadView.h"
#include "pads/UniversalNumericPadView.h"
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"

#include <gtest/gtest.h>

namespace {

using pads::UniversalIntegerPadView;
using padtest::EntryList;
using padtest::faceColour;
using padtest::faceText;
using padtest::Host;
using padtest::IndexLists;
using padtest::PadLists;
using padtest::press;
using padtest::pressAll;
using padtest::ScreenDouble;
using padtest::Submission;
using platform::Rect;

// Taking the template's address lets the tests call it like a plain function.
const auto makePad = &padtest::makeEntryPad<UniversalIntegerPadView>;

// The quadratic screen's lists are two prompt lines, one polynomial row of three coefficients, and
// two rows of methods.
const PadLists quadraticPad = {padtest::quadraticTexts, {}, padtest::quadraticPolynomials, {}, {}, {},
                               padtest::methodChoices};

// The quadratic screen's pad, placed on the iPhone as the screen places it, with a screen double
// as its data source and delegate.
class QuadraticPadTest : public ::testing::Test {
protected:
    // The member order matters. pad refers into host, so it is declared after host. The profile
    // and fixed text metrics come first, so they are in force while the pad is built. screen
    // precedes host, so the pad that points at screen is destroyed before screen is.
    QuadraticPadTest() : host(Host::screen(makePad(quadraticPad))), pad(host.as<UniversalIntegerPadView>()) {
        pad.setDataSource(&screen);
        pad.setDelegate(&screen);
    }

    platform::ScopedDeviceProfile phone{platform::DeviceProfile::iPhone()};
    platform::ScopedTextBackend fixed{platform::TextBackend::fixedMetrics};
    ScreenDouble screen;
    Host host;
    UniversalIntegerPadView& pad;
};

TEST_F(QuadraticPadTest, ConstructionSelectsTheFirstCoefficientAndTheFirstMethod) {
    // The first value of the first list with rows becomes the entry selection, and the first
    // method becomes the multi-line selection.
    EXPECT_EQ(pad.selection(), 1025);
    EXPECT_EQ(pad.multiLineSelection(), 3073);
    EXPECT_TRUE(pad.optionsSelections().empty());
    EXPECT_FALSE(pad.translatesAutoresizingMaskIntoConstraints());
    EXPECT_EQ(pad.backgroundColor(), platform::Color::clearColor());

    // The sections are prompt view, grid and keypad, in that order; the layout test indexes them
    // this way.
    ASSERT_EQ(pad.subviews().size(), 3u);
    EXPECT_NE(dynamic_cast<pads::UniversalInfoView*>(pad.subviews()[0]), nullptr);
    auto* grid = dynamic_cast<pads::UniversalIntegerIOView*>(pad.subviews()[1]);
    auto* keypad = dynamic_cast<pads::UniversalNumericPadView*>(pad.subviews()[2]);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(keypad, nullptr);
    // The pad makes itself delegate of both grid and keypad, so presses from either reach it.
    EXPECT_EQ(grid->delegate(), &pad);
    EXPECT_EQ(keypad->delegate(), &pad);
    EXPECT_EQ(faceText(pad, 1028), "➘");
    EXPECT_EQ(faceColour(pad, 1025), "green");
    EXPECT_EQ(faceColour(pad, 3073), "green");
}

TEST_F(QuadraticPadTest, OnTheIPhoneTheThreeSectionsShareTheSafeAreaLessFivePoints) {
    // 390 x 844 less the insets 47 and 34 and 5 points all round: 380 x 753 at (5, 52).
    EXPECT_EQ(host.frameOf(pad), (Rect{5, 52, 380, 753}));
    // All heights follow the keypad height K. The prompt view is K × 2 / 7.5 for its two lines and
    // the grid is K × 0.5 for its three rows. With two 5 point gaps, K = 743 / 1.7667, about
    // 420.6.
    const double keypadHeight = (753.0 - 10) / (1 + 2 / 7.5 + 0.5);
    const double infoHeight = keypadHeight * 2 / 7.5;
    const double gridHeight = keypadHeight * 0.5;
    const Rect info = host.frameOf(*pad.subviews()[0]);
    const Rect grid = host.frameOf(*pad.subviews()[1]);
    const Rect keypad = host.frameOf(*pad.subviews()[2]);
    for (const Rect& section : {info, grid, keypad}) {
        EXPECT_EQ(section.x(), 5);
        EXPECT_EQ(section.width(), 380);
    }
    EXPECT_EQ(info.y(), 52);
    EXPECT_NEAR(info.height(), infoHeight, 1e-5);
    EXPECT_NEAR(grid.y(), info.maxY() + 5, 1e-5);
    EXPECT_NEAR(grid.height(), gridHeight, 1e-5);
    EXPECT_NEAR(keypad.y(), grid.maxY() + 5, 1e-5);
    EXPECT_NEAR(keypad.height(), keypadHeight, 1e-5);
    EXPECT_NEAR(keypad.maxY(), 805, 1e-5);

    // The prompt lines share the prompt view equally.
    const Rect first = host.frameOf(*pad.subviews()[0]->subviews()[0]);
    const Rect second = host.frameOf(*pad.subviews()[0]->subviews()[1]);
    EXPECT_NEAR(first.height(), infoHeight / 2, 1e-5);
    EXPECT_NEAR(second.height(), infoHeight / 2, 1e-5);
    EXPECT_NEAR(second.y(), first.maxY(), 1e-5);

    // Keypad rows (K - 3) / 4 high; keys (380 - 3) / 4 wide; "0" (380 - 2) / 2, "." and "🤔" (380 - 2) / 4.
    const double rowHeight = (keypadHeight - 3) / 4;
    const std::vector<std::pair<std::string, double>> keyWidths = {
        {"7", 94.25}, {"+/-", 94.25}, {"C", 94.25}, {"DEL", 94.25}, {"0", 189}, {".", 94.5}, {"🤔", 94.5}};
    for (const auto& [title, width] : keyWidths) {
        const Rect key = host.frameOf(*padtest::buttonTitled(pad, title));
        EXPECT_NEAR(key.width(), width, 1e-5) << title;
        EXPECT_NEAR(key.height(), rowHeight, 1e-5) << title;
    }
    // The submit key ends flush with the pad's right edge, at 5 + 380.
    EXPECT_NEAR(host.frameOf(*padtest::buttonTitled(pad, "🤔")).maxX(), 385, 1e-5);
    // "1" is in the third row, two rows plus two 1 point gaps below the keypad's top.
    EXPECT_NEAR(host.frameOf(*padtest::buttonTitled(pad, "1")).y(), keypad.y() + 2 * (rowHeight + 1), 1e-5);

    // Grid rows (G - 10) / 3 high: two methods, one method, three coefficients and the marker.
    const double gridRow = (gridHeight - 10) / 3;
    // Each tuple is title, x, row index and width. The two methods are (380 - 5) / 2 = 187.5 wide
    // and the four coefficient keys (380 - 15) / 4 = 91.25. x starts at the pad's 5.
    const std::vector<std::tuple<std::string, double, double, double>> values = {
        {"M3073", 5, 0, 187.5},
        {"M3074", 197.5, 0, 187.5},
        {"M3137", 5, 1, 380},
        {"P1025", 5, 2, 91.25},
        {"P1026", 101.25, 2, 91.25},
        {"P1027", 197.5, 2, 91.25},
        {"P_option1028", 293.75, 2, 91.25}};
    for (const auto& [title, x, row, width] : values) {
        const Rect key = host.frameOf(*padtest::buttonTitled(pad, title));
        EXPECT_NEAR(key.x(), x, 1e-5) << title;
        EXPECT_NEAR(key.width(), width, 1e-5) << title;
        EXPECT_NEAR(key.y(), grid.y() + row * (gridRow + 5), 1e-5) << title;
        EXPECT_NEAR(key.height(), gridRow, 1e-5) << title;
    }
}

// One editing run on the first coefficient: the keys pressed, the text expected afterwards, the
// expected number of length questions, and the screen's answers for the digit limit and for
// whether a sign is allowed.
struct KeyCase {
    const char* name;
    std::vector<std::string> keys;
    std::string shown;   // the first coefficient afterwards
    int lengthQuestions; // how often the screen was asked for the length
    std::int64_t maxLength = 2;
    bool signAllowed = true;
};

class IntegerKeyTest : public QuadraticPadTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(IntegerKeyTest, KeysEditTheSelectedValue) {
    const KeyCase& c = GetParam();
    screen.maxLength = c.maxLength;
    screen.signAllowed = c.signAllowed;
    pressAll(pad, c.keys);
    EXPECT_EQ(faceText(pad, 1025), c.shown);
    EXPECT_EQ(screen.lengthQuestions, c.lengthQuestions);
    EXPECT_EQ(faceText(pad, 1026), "0") << "only the selected value changes";
}

// Traced through these cases, the length is asked only when a digit is appended to a value other
// than 0 or -0. So 7, 3, 5 asks twice and stops at "73", while a first digit replaces zero without
// asking. A limit of 0 still lets "8" replace zero but refuses "9". DEL on a single digit leaves
// "0" or "-0", and C clears to "0".
INSTANTIATE_TEST_SUITE_P(
    Keys, IntegerKeyTest,
    ::testing::Values(KeyCase{"DigitsUpToTheLimit", {"7", "3", "5"}, "73", 2},
                      KeyCase{"SignDoesNotCount", {"+/-", "4", "2", "1"}, "-42", 2},
                      KeyCase{"ZeroIsReplacedNotExtended", {"0", "0"}, "0", 0},
                      KeyCase{"NegativeZeroKeepsItsSign", {"+/-", "0"}, "-0", 0},
                      KeyCase{"DeleteOneDigit", {"+/-", "4", "2", "DEL"}, "-4", 1},
                      KeyCase{"DeleteKeepsTheSign", {"+/-", "4", "2", "DEL", "DEL", "DEL"}, "-0", 1},
                      KeyCase{"DeleteTheLastDigit", {"7", "DEL"}, "0", 0},
                      KeyCase{"SignOfANegativeValue", {"+/-", "4", "2", "+/-"}, "42", 1},
                      KeyCase{"SignTwiceOnZero", {"+/-", "+/-"}, "0", 0},
                      KeyCase{"Clear", {"+/-", "4", "2", "C"}, "0", 1},
                      KeyCase{"PointDoesNothing", {"5", "."}, "5", 0},
                      KeyCase{"ThreeDigitsWhenTheScreenSaysThree", {"+/-", "1", "2", "3", "4"}, "-123", 3, 3},
                      KeyCase{"SignRefused", {"5", "+/-"}, "5", 0, 2, false},
                      KeyCase{"LengthZeroStillReplacesZero", {"8", "9"}, "8", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit is read at each digit, not kept, so raising it from 1 to 3 lets the next "2" append.
// Only "+/-" asks about the sign.
TEST_F(QuadraticPadTest, TheLengthIsAskedAfreshAtEveryDigit) {
    screen.maxLength = 1;
    pressAll(pad, {"1", "2"});
    EXPECT_EQ(faceText(pad, 1025), "1");
    screen.maxLength = 3;
    press(pad, "2");
    EXPECT_EQ(faceText(pad, 1025), "12");
    EXPECT_EQ(screen.signQuestions, 0);
    press(pad, "+/-");
    EXPECT_EQ(screen.signQuestions, 1);
}

// A value key moves the green face and redirects later digits. Pressing the key that is already
// selected changes nothing.
TEST_F(QuadraticPadTest, SelectingAValueMovesTheGreenMarkAndTheNextDigitEditsIt) {
    press(pad, "P1026");
    EXPECT_EQ(pad.selection(), 1026);
    EXPECT_EQ(faceColour(pad, 1026), "green");
    EXPECT_EQ(faceColour(pad, 1025), "white");
    press(pad, "4");
    EXPECT_EQ(faceText(pad, 1026), "4");
    EXPECT_EQ(faceText(pad, 1025), "0");

    press(pad, "P1026"); // the selected value again: nothing
    EXPECT_EQ(pad.selection(), 1026);
    EXPECT_EQ(faceColour(pad, 1026), "green");
    press(pad, "P1025");
    EXPECT_EQ(faceColour(pad, 1025), "green");
    EXPECT_EQ(faceColour(pad, 1026), "white");
}

// The marker toggles between its two arrows and stays cyan without taking the selection, so the
// next digit still edits 1025.
TEST_F(QuadraticPadTest, TheMarkerFlipsAndTheSelectionStays) {
    press(pad, "P_option1028");
    EXPECT_EQ(faceText(pad, 1028), "➚");
    EXPECT_EQ(faceColour(pad, 1028), "cyan");
    EXPECT_EQ(pad.selection(), 1025);
    press(pad, "P_option1028");
    EXPECT_EQ(faceText(pad, 1028), "➘");
    press(pad, "7");
    EXPECT_EQ(faceText(pad, 1025), "7");
}

// Both method rows form one group, so choosing 3137 in the second row turns 3073 white. Method
// choices do not move the entry selection.
TEST_F(QuadraticPadTest, OneMultiLineChoiceSpansBothRows) {
    press(pad, "M3137");
    EXPECT_EQ(pad.multiLineSelection(), 3137);
    EXPECT_EQ(faceColour(pad, 3137), "green");
    EXPECT_EQ(faceColour(pad, 3073), "white");
    press(pad, "M3137");
    EXPECT_EQ(faceColour(pad, 3137), "green");
    press(pad, "M3074");
    EXPECT_EQ(pad.multiLineSelection(), 3074);
    EXPECT_EQ(faceColour(pad, 3074), "green");
    EXPECT_EQ(faceColour(pad, 3137), "white");
    press(pad, "6");
    EXPECT_EQ(faceText(pad, 1025), "6") << "digits still edit the selected entry value";
}

TEST_F(QuadraticPadTest, SubmitHandsTheScreenTheCoefficientsTheMarkerAndTheMethod) {
    // The coefficients become 2, -7 and 3, the marker flips to ➚, and the second method is chosen.
    // The submission lists the entry values with the marker last, has no option values, and gives
    // the method's face text with its spaces.
    pressAll(pad, {"2", "P1026", "+/-", "7", "P1027", "3", "P_option1028", "M3074", "🤔"});
    const Submission expected{{{{"2", "-7", "3", "➚"}}}, {}, {{" group "}}};
    ASSERT_EQ(screen.submissions.size(), 1u);
    EXPECT_EQ(screen.submissions[0], expected);
    press(pad, "🤔");
    ASSERT_EQ(screen.submissions.size(), 2u);
    EXPECT_EQ(screen.submissions[1], expected) << "a submission changes nothing";
}

// Only the submitted copy loses the sign of -0; the face keeps showing it.
TEST_F(QuadraticPadTest, ANegativeZeroIsSentAsZeroAndStillShown) {
    pressAll(pad, {"+/-", "🤔"});
    ASSERT_EQ(screen.submissions.size(), 1u);
    EXPECT_EQ(screen.submissions[0], (Submission{{{{"0", "0", "0", "➘"}}}, {}, {{" grid or box "}}}));
    EXPECT_EQ(faceText(pad, 1025), "-0");
}

TEST_F(QuadraticPadTest, WithoutADelegateSubmitSendsNothing) {
    pad.setDelegate(nullptr);
    press(pad, "🤔");
    EXPECT_TRUE(screen.submissions.empty());
}

TEST(IntegerPadTest, EverySectionIsSubmittedInOrderWithTheChosenOptions) {
    platform::ScopedTextBackend fixed{platform::TextBackend::fixedMetrics};
    // One prompt line; an input row with cells of one and two values; a polynomial row of two
    // values plus a marker; a fraction row; and one option cell of two values.
    Host host(
        {380, 700},
        makePad({{"prompt"}, {{{"0"}, {"0", "0"}}}, {{{"0", "0"}}}, {{{"1", "2"}}}, {{{"a", "b"}}}, {}, {}}));
    ScreenDouble screen;
    auto& pad = host.as<UniversalIntegerPadView>();
    pad.setDataSource(&screen);
    pad.setDelegate(&screen);
    EXPECT_EQ(pad.selection(), 1);
    // "+/-" makes I1 "-0", which is sent as "0". I9 then gets 5, marker 1027 flips, and option
    // 4098 ("b") is chosen. Inputs, polynomials and fractions go out together in list order.
    pressAll(pad, {"+/-", "I9", "5", "P_option1027", "O4098", "🤔"});
    ASSERT_EQ(screen.submissions.size(), 1u);
    EXPECT_EQ(screen.submissions[0],
              (Submission{{{{"0"}, {"5", "0"}}, {{"0", "0", "➚"}}, {{"1", "2"}}}, {{"b"}}, {}}));
}

TEST(IntegerPadTest, OptionChoicesMoveWithinTheirCellOnly) {
    const EntryList options = {{{"a", "b", "c"}}, {{"x", "y"}, {"z"}}};
    {
        // The chosen indexes {2} and {1, 0} become tags: 4096 + 3, then 4096 + 64 + 2 and 4096 +
        // 64 + 8 + 1. The block ends this pad's life before the hosted one is built.
        auto pad = makePad({{}, {{{"0"}}}, {}, {}, options, {{2}, {1, 0}}, {}});
        EXPECT_EQ(pad->optionsSelections(), (IndexLists{{4099}, {4162, 4169}}));
    }
    Host host({380, 700}, makePad({{}, {{{"0"}}}, {}, {}, options, {}, {}}));
    auto& pad = host.as<UniversalIntegerPadView>();
    // Without chosen indexes, each cell starts on its first value.
    EXPECT_EQ(pad.optionsSelections(), (IndexLists{{4097}, {4161, 4169}}));
    press(pad, "O4098");
    EXPECT_EQ(pad.optionsSelections(), (IndexLists{{4098}, {4161, 4169}}));
    EXPECT_EQ(faceColour(pad, 4098), "green");
    EXPECT_EQ(faceColour(pad, 4097), "white");
    press(pad, "O4098");
    EXPECT_EQ(faceColour(pad, 4098), "green");
    press(pad, "O4162");
    EXPECT_EQ(pad.optionsSelections(), (IndexLists{{4098}, {4162, 4169}}));
    EXPECT_EQ(faceColour(pad, 4161), "white");
    EXPECT_EQ(faceColour(pad, 4169), "green") << "the other cell keeps its choice";
    EXPECT_EQ(pad.selection(), 1) << "choices never move the entry selection";
}

struct SelectionCase {
    const char* name;
    PadLists lists;
    std::optional<std::int64_t> selection;
    std::optional<std::int64_t> multiLineSelection;
};

class IntegerSelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(IntegerSelectionTest, TheFirstValueOfTheFirstListWithRowsIsSelected) {
    const SelectionCase& c = GetParam();
    auto pad = makePad(c.lists);
    EXPECT_EQ(pad->selection(), c.selection);
    EXPECT_EQ(pad->multiLineSelection(), c.multiLineSelection);
    EXPECT_EQ(pad->dataSource(), nullptr);
    EXPECT_EQ(pad->delegate(), nullptr);
}

// Inputs win over polynomials. Fractions alone select 2049. Methods alone give no entry selection,
// only a multi-line one.
INSTANTIATE_TEST_SUITE_P(
    Selections, IntegerSelectionTest,
    ::testing::Values(
        SelectionCase{"Nothing", {}, std::nullopt, std::nullopt},
        SelectionCase{"InputsFirst", {{}, {{{"0"}}}, {{{"0"}}}, {}, {}, {}, {}}, 1, std::nullopt},
        SelectionCase{"FractionsOnly", {{}, {}, {}, {{{"1", "2"}}}, {}, {}, {}}, 2049, std::nullopt},
        SelectionCase{"ChoicesOnly", {{}, {}, {}, {}, {}, {}, padtest::methodChoices}, std::nullopt, 3073}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IntegerPadTest, AFractionRowCountsTwiceAndNoPromptLinesTakeNoHeight) {
    // The quadratic grid was K × 0.5 for three rows, so K / 6 per row. The fraction row counts
    // twice, giving K / 3. With the prompt view at 0 height, the inner 390 is split as K × (1 +
    // 1/3), so K is 292.5.
    Host host({300, 400}, makePad({{}, {}, {}, {{{"1", "2"}}}, {}, {}, {}}));
    auto& pad = host.as<UniversalIntegerPadView>();
    const Rect info = host.frameOf(*pad.subviews()[0]);
    const Rect grid = host.frameOf(*pad.subviews()[1]);
    const Rect keypad = host.frameOf(*pad.subviews()[2]);
    EXPECT_EQ(info.height(), 0);
    EXPECT_EQ(grid.y(), 5);
    EXPECT_NEAR(keypad.height(), 390 / (1 + 1.0 / 3), 1e-5);
    EXPECT_NEAR(grid.height(), keypad.height() / 3, 1e-5);
}

// A key can only act on the face of the selected entry value: with no entry value, or with a
// selection whose face is missing, every key is ignored, "🤔" and the choice keys included.
TEST(IntegerPadTest, WithoutASelectedFaceNoKeyHasAnyEffect) {
    platform::ScopedTextBackend fixed{platform::TextBackend::fixedMetrics};
    ScreenDouble screen;
    // With only method choices there is no entry value, so even M3137 and submit do nothing.
    Host choicesOnly({380, 700}, makePad({{"prompt"}, {}, {}, {}, {}, {}, padtest::methodChoices}));
    auto& bare = choicesOnly.as<UniversalIntegerPadView>();
    bare.setDataSource(&screen);
    bare.setDelegate(&screen);
    pressAll(bare, {"7", "+/-", "DEL", "C", "M3137", "🤔"});
    EXPECT_EQ(bare.multiLineSelection(), 3073);
    EXPECT_EQ(faceColour(bare, 3137), "white");
    EXPECT_TRUE(screen.submissions.empty());

    Host host({380, 700}, makePad(quadraticPad));
    auto& pad = host.as<UniversalIntegerPadView>();
    pad.setDataSource(&screen);
    pad.setDelegate(&screen);
    // 999 names no face, so none of the keys below edits, selects or submits, and no length
    // question is asked.
    pad.setSelection(999);
    pressAll(pad, {"7", "P1026", "M3074", "🤔"});
    EXPECT_EQ(faceText(pad, 1025), "0");
    EXPECT_EQ(faceColour(pad, 1026), "white");
    EXPECT_EQ(pad.multiLineSelection(), 3073);
    EXPECT_TRUE(screen.submissions.empty());
    EXPECT_EQ(screen.lengthQuestions, 0);
}

TEST(IntegerPadTest, WithoutADataSourceNothingIsAppendedAndTheSignStays) {
    Host host({380, 700}, makePad(quadraticPad));
    auto& pad = host.as<UniversalIntegerPadView>();
    pressAll(pad, {"4", "2", "+/-"});
    EXPECT_EQ(faceText(pad, 1025), "4") << "a digit over 0 needs no answer; appending and the sign do";
}

} // namespace
