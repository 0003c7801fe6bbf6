/*
 * Checks the real-number entry pad through a test host that sizes it, presses its keys by title
 * and reads back the faces of its cells. Construction is checked for where the selection starts
 * and which option cells start chosen, and layout for the heights the three subviews get. The rest
 * drive key sequences against a RealHostDouble that acts as both data source and delegate: it
 * answers the length and sign questions, counts them and records each submission. The pad has to
 * be given its data source, and for submissions its delegate, before keys are pressed.
 */
#include "PadTestSupport.h"

#include "pads/UniversalIntegerIOView.h"
#include "pads/UniversalNumericPadView.h"
#include "pads/UniversalRealPadView.h"
#include "platform/text/TextBackend.h"

#include <gtest/gtest.h>

namespace {

using pads::UniversalRealPadView;
using padtest::EntryList;
using padtest::faceColour;
using padtest::faceText;
using padtest::Host;
using padtest::IndexLists;
using padtest::PadLists;
using padtest::press;
using padtest::pressAll;
using padtest::RealHostDouble;
using padtest::Submission;
using platform::Rect;

// Each test builds its pad through this one factory. The seven PadLists positions are used in the
// same order in every case.
const auto makePad = &padtest::makeEntryPad<UniversalRealPadView>;

// Expected state of a freshly built pad: the value selected for editing, the selected multi-line
// choice, and the chosen tag in each option group.
struct SelectionCase {
    const char* name;
    PadLists lists;
    std::optional<std::int64_t> selection;
    std::optional<std::int64_t> multiLineSelection;
    IndexLists optionsSelections;
};

// Parameterised over SelectionCase so each construction case shows up under its own name.
class RealSelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(RealSelectionTest, SelectionsAtConstruction) {
    const SelectionCase& c = GetParam();
    auto pad = makePad(c.lists);
    EXPECT_EQ(pad->selection(), c.selection);
    EXPECT_EQ(pad->multiLineSelection(), c.multiLineSelection);
    EXPECT_EQ(pad->optionsSelections(), c.optionsSelections);
    EXPECT_EQ(pad->inputs(), c.lists.inputs);
    EXPECT_EQ(pad->options(), c.lists.options);
    // A new pad has neither a data source nor a delegate until the test sets them.
    EXPECT_EQ(pad->dataSource(), nullptr);
    EXPECT_EQ(pad->delegate(), nullptr);
}

// One option entry with two groups, a/b and c/d. The first group's cells are tagged from 4097 and
// the second group's from 4105, so the default choice is {4097, 4105}.
const EntryList twoCells = {{{"a", "b"}, {"c"}}};

// Going by the expected tags, second-list rows start at 1, third-list rows at 1025 (even a row
// with no cells), fourth-list rows at 2049, seventh-list rows at 3073 and option rows at 4097, 64
// apart. In OptionsFromIndices the indices {1, 0} pick 4097 + 1 in the first group and 4105 + 0 in
// the second. Indices with no options to apply to are dropped.
INSTANTIATE_TEST_SUITE_P(
    Selections, RealSelectionTest,
    ::testing::Values(
        SelectionCase{"Nothing", {}, std::nullopt, std::nullopt, {}},
        SelectionCase{
            "InputsBeforePolynomials", {{}, {{{"0"}}}, {{{"0"}}}, {}, {}, {}, {}}, 1, std::nullopt, {}},
        SelectionCase{"FractionsOnly", {{}, {}, {}, {{{"1", "2"}}}, {}, {}, {}}, 2049, std::nullopt, {}},
        SelectionCase{"ARowWithoutCellsStillCounts", {{}, {}, {{}}, {}, {}, {}, {}}, 1025, std::nullopt, {}},
        SelectionCase{"MultiLineWhateverElse", {{}, {{{"0"}}}, {}, {}, {}, {}, {{{"m"}}}}, 1, 3073, {}},
        SelectionCase{"OptionsFromNoIndices",
                      {{}, {}, {}, {}, twoCells, {}, {}},
                      std::nullopt,
                      std::nullopt,
                      {{4097, 4105}}},
        SelectionCase{"OptionsFromIndices",
                      {{}, {}, {}, {}, twoCells, {{1, 0}}, {}},
                      std::nullopt,
                      std::nullopt,
                      {{4098, 4105}}},
        SelectionCase{"ThreeOptionRows",
                      {{}, {}, {}, {}, {{{"a"}}, {{"b"}}, {{"c"}}}, {}, {}},
                      std::nullopt,
                      std::nullopt,
                      {{4097}, {4161}, {4225}}},
        SelectionCase{"IndicesWithoutOptionsAreDropped",
                      {{}, {}, {}, {}, {}, {{3}}, {}},
                      std::nullopt,
                      std::nullopt,
                      {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Expected heights of the info, grid and keypad subviews when the pad fills a 320 × 600 host.
struct SectionCase {
    const char* name;
    PadLists lists;
    double keypad;
    double info;
    double grid;
};

// Parameterised so each layout case reports under its own name.
class RealSectionTest : public ::testing::TestWithParam<SectionCase> {};

// The three subviews are stacked with 5-point gaps and use the full height, so their heights add
// up to 600 − 10 = 590.
TEST_P(RealSectionTest, TheKeypadTakesWhatIsLeftAndTheOthersAShareOfIt) {
    const SectionCase& c = GetParam();
    Host host({320, 600}, makePad(c.lists));
    auto& pad = host.view();
    // Subview order is fixed: 0 is info, 1 is the grid and 2 is the keypad.
    const Rect info = host.frameOf(*pad.subviews()[0]);
    const Rect grid = host.frameOf(*pad.subviews()[1]);
    const Rect keypad = host.frameOf(*pad.subviews()[2]);
    EXPECT_NEAR(keypad.height(), c.keypad, 0.005);
    EXPECT_NEAR(info.height(), c.info, 0.005);
    EXPECT_NEAR(grid.height(), c.grid, 0.005);
    EXPECT_EQ(info.y(), 0);
    // The 5-point gaps stay even when a section is empty: with nothing at all, the grid sits at y
    // 5 with height 0 and the keypad runs from 10 to 600.
    EXPECT_NEAR(grid.y(), info.maxY() + 5, 1e-6);
    EXPECT_NEAR(keypad.y(), grid.maxY() + 5, 1e-6);
    EXPECT_NEAR(keypad.maxY(), 600, 1e-6);
    EXPECT_EQ(keypad.width(), 320);
}

// In each case the grid gets half the keypad's height. Two prompts give info 89.06, leaving 590 −
// 89.06 = 500.94, split 333.96 and 166.98. One input row plus one fraction row with no prompts
// gives keypad 590 / 1.5 ≈ 393.33 and grid ≈ 196.67.
INSTANTIATE_TEST_SUITE_P(
    Sections, RealSectionTest,
    ::testing::Values(SectionCase{"TwoPromptsOnePolynomialTwoChoices",
                                  {{"a", "b"}, {}, {{{"0"}}}, {}, {}, {}, padtest::methodChoices},
                                  333.96,
                                  89.06,
                                  166.98},
                      SectionCase{"NothingAtAll", {}, 590, 0, 0},
                      SectionCase{"AFractionRowCountsTwice",
                                  {{}, {{{"0"}}}, {}, {{{"1", "2"}}}, {}, {}, {}},
                                  590 / 1.5,
                                  0,
                                  590 / 3.0}),
    [](const auto& info) { return std::string(info.param.name); });

// A key sequence and the text expected on the first input cell afterwards, with the length limit
// and sign permission the host gives.
struct KeyCase {
    const char* name;
    std::vector<std::string> keys;
    std::string shown;
    // The maximum digit count the data source reports. In the cases below neither a leading zero
    // nor the point counts towards it.
    std::int64_t maxLength = 2;
    bool signAllowed = true;
};

// Parameterised so each keying rule is named on its own.
class RealKeyTest : public ::testing::TestWithParam<KeyCase> {
protected:
    // Declared before any host is built so that text is measured with fixed metrics during layout.
    platform::ScopedTextBackend fixed{platform::TextBackend::fixedMetrics};
};

// Edits go only to the selected value, which starts at cell 1, so cell 2 stays at "0".
TEST_P(RealKeyTest, KeysEditTheSelectedValue) {
    const KeyCase& c = GetParam();
    // One prompt and one input row of two cells, so the cells are tagged 1 and 2.
    Host host({320, 600}, makePad({{"prompt"}, {{{"0", "0"}}}, {}, {}, {}, {}, {}}));
    auto& pad = host.as<UniversalRealPadView>();
    RealHostDouble realHost;
    realHost.maxLength = c.maxLength;
    realHost.signAllowed = c.signAllowed;
    pad.setDataSource(&realHost);
    pressAll(pad, c.keys);
    EXPECT_EQ(faceText(pad, 1), c.shown);
    EXPECT_EQ(faceText(pad, 2), "0");
}

// With a limit of 2, "7 5 3" stops at "75" and "5 . 1 2" at "5.1", since both sides of the point
// share the limit. A limit of 0 still lets a digit replace the zero and still accepts a point. DEL
// on a negative value keeps the sign down to "-0". "C" clears the value to "0" without a sign.
INSTANTIATE_TEST_SUITE_P(
    Keys, RealKeyTest,
    ::testing::Values(
        KeyCase{"DigitReplacesZero", {"0", "7"}, "7"}, KeyCase{"TwoDigitsAtMost", {"7", "5", "3"}, "75"},
        KeyCase{"PointAfterTheLimitTakesNoDigit", {"7", "5", ".", "3"}, "75."},
        KeyCase{"LeadingZeroAndPointUncounted", {".", "5", "2", "1"}, "0.52"},
        KeyCase{"NegativeZeroReplaced", {"+/-", "3"}, "-3"},
        KeyCase{"NegativeDecimal", {"+/-", ".", "5", "2", "1"}, "-0.52"},
        KeyCase{"OneDigitAfterTheWholeDigit", {"5", ".", "1", "2"}, "5.1"},
        KeyCase{"LengthZeroReplacesOnly", {"7", "8"}, "7", 0},
        KeyCase{"LengthZeroNegative", {"+/-", "7", "8"}, "-7", 0},
        KeyCase{"LengthZeroStillTakesAPoint", {"7", ".", "8"}, "7.", 0}, KeyCase{"PointOnZero", {"."}, "0."},
        KeyCase{"PointOnNegativeZero", {"+/-", "."}, "-0."},
        KeyCase{"SecondPointIgnored", {".", "5", "."}, "0.5"},
        KeyCase{"DeleteNegativeDigit", {"+/-", "5", "DEL"}, "-0"},
        KeyCase{"DeleteNegativeZero", {"+/-", "DEL"}, "-0"},
        KeyCase{"DeleteNegativeZeroPoint", {"+/-", ".", "DEL"}, "-0"},
        KeyCase{"DeleteAfterPoint", {".", "5", "DEL"}, "0."}, KeyCase{"DeleteZeroPoint", {".", "DEL"}, "0"},
        KeyCase{"DeleteOneDigit", {"7", "DEL"}, "0"},
        KeyCase{"DeleteLastDecimal", {"2", ".", "5", "DEL"}, "2."},
        KeyCase{"SignTwiceRestores", {".", "5", "+/-", "+/-"}, "0.5"},
        KeyCase{"SignOfADecimal", {".", "5", "+/-"}, "-0.5"},
        KeyCase{"SignRefused", {"5", "+/-", "+/-"}, "5", 2, false},
        KeyCase{"ClearANegativeValue", {"+/-", "7", "C"}, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A pad with every kind of entry: one prompt, one input row of two cells, a polynomial row of
// three, a fraction row of two and one option entry with groups a/b and c/d.
class RealPadTest : public ::testing::Test {
protected:
    // The Host owns the pad. `pad` refers into it and stays valid for as long as `host` lives.
    RealPadTest()
        : host({320, 600}, makePad({{"prompt"},
                                    {{{"0", "0"}}},
                                    {{{"0", "0", "0"}}},
                                    {{{"0", "0"}}},
                                    {{{"a", "b"}, {"c", "d"}}},
                                    {},
                                    {}})),
          pad(host.as<UniversalRealPadView>()) {
        // The same double serves as data source and delegate, so one object records both the
        // questions and the submissions.
        pad.setDataSource(&realHost);
        pad.setDelegate(&realHost);
    }
    // Members are built in declaration order, so the fixed text backend is in force before `host`
    // is built, and `realHost` exists before the constructor body hands it to the pad. In
    // destruction, `host` and its pad go before `realHost`.
    platform::ScopedTextBackend fixed{platform::TextBackend::fixedMetrics};
    RealHostDouble realHost;
    // Initialised in the constructor's list but declared after `fixed` and `realHost`, which
    // decides the order above.
    Host host;
    UniversalRealPadView& pad;
};

// For "0 7 +/- 5" the length is asked once for each of the three digit keys and the sign once for
// the single "+/-". The face ends as "-75".
TEST_F(RealPadTest, TheLengthIsAskedAtEveryDigitAndTheSignAtEverySignKey) {
    pressAll(pad, {"0", "7", "+/-", "5"});
    // A question is asked even when the digit only replaces the zero, as the "0" key does here.
    EXPECT_EQ(realHost.lengthQuestions, 3);
    EXPECT_EQ(realHost.signQuestions, 1);
    EXPECT_EQ(faceText(pad, 1), "-75");
}

// Subview 1 is an integer I/O view and subview 2 a numeric keypad. The pad sets itself as delegate
// of both, which is how their key presses reach it.
TEST_F(RealPadTest, SelectionMarkerAndOptionKeys) {
    ASSERT_EQ(pad.subviews().size(), 3u);
    EXPECT_EQ(dynamic_cast<pads::UniversalIntegerIOView&>(*pad.subviews()[1]).delegate(), &pad);
    EXPECT_EQ(dynamic_cast<pads::UniversalNumericPadView&>(*pad.subviews()[2]).delegate(), &pad);

    // Input 1 is already selected, so pressing its key again only confirms the green marker.
    press(pad, "I1"); // the selected value: nothing
    EXPECT_EQ(faceColour(pad, 1), "green");
    // Selecting fraction cell 2050 moves the green marker off cell 1, and the next digit goes to
    // the newly selected cell.
    pressAll(pad, {"F2050", "4"});
    EXPECT_EQ(pad.selection(), 2050);
    EXPECT_EQ(faceColour(pad, 2050), "green");
    EXPECT_EQ(faceColour(pad, 1), "white");
    EXPECT_EQ(faceText(pad, 2050), "4");

    // The option key under a polynomial toggles its face between two arrows and leaves the
    // selected value alone.
    press(pad, "P_option1028");
    EXPECT_EQ(faceText(pad, 1028), "➚");
    press(pad, "P_option1028");
    EXPECT_EQ(faceText(pad, 1028), "➘");
    EXPECT_EQ(pad.selection(), 2050);

    // Choosing the cell that is already chosen changes nothing. Choosing 4106 swaps only the
    // second group's choice (c to d), and the first group keeps 4097.
    press(pad, "O4097");
    EXPECT_EQ(pad.optionsSelections(), (IndexLists{{4097, 4105}}));
    press(pad, "O4106");
    EXPECT_EQ(pad.optionsSelections(), (IndexLists{{4097, 4106}}));
    EXPECT_EQ(faceColour(pad, 4106), "green");
    EXPECT_EQ(faceColour(pad, 4105), "white");
    EXPECT_EQ(faceColour(pad, 4097), "green");
    EXPECT_EQ(pad.selection(), 2050);
}

// Walks every entry kind in one sequence and submits. Input values go out as shown, including
// "-0". Negative zeros in polynomial and fraction cells go out as "0", while "-0.5" keeps its
// sign. Options go out as their chosen texts, here a and d.
TEST_F(RealPadTest, InputsAreSentAsShownAndOtherNegativeZerosAsZero) {
    pressAll(pad, {"+/-", "I2",           "1",     ".",   "5",     "P1025", "2", "P1026", "+/-",   "P1027",
                   "5",   "P_option1028", "F2049", "+/-", "F2050", "+/-",   ".", "5",     "O4106", "🤔"});
    // Exactly one submission is recorded, for the single "🤔" key.
    ASSERT_EQ(realHost.submissions.size(), 1u);
    // A Submission holds the value rows in entry order (inputs, polynomial with its arrow,
    // fraction), then the chosen option texts, then an empty last list.
    EXPECT_EQ(realHost.submissions[0],
              (Submission{{{{"-0", "1.5"}}, {{"2", "0", "5", "➚"}}, {{"0", "-0.5"}}}, {{"a", "d"}}, {}}));
    // Submitting again changes nothing in between, so the second record has to equal the first.
    press(pad, "🤔");
    EXPECT_EQ(realHost.submissions.size(), 2u);
    EXPECT_EQ(realHost.submissions[1], realHost.submissions[0]);
}

// With no fractions and no options, the submission holds just the input row and then the
// polynomial row, and its option and last lists stay empty.
TEST(RealPadSubmissionTest, AnInputRowAndAPolynomialRowAreSubmittedInOrder) {
    platform::ScopedTextBackend fixed{platform::TextBackend::fixedMetrics};
    Host host({320, 600}, makePad({{}, {{{"0", "0"}}}, {{{"0", "0", "0"}}}, {}, {}, {}, {}}));
    auto& pad = host.as<UniversalRealPadView>();
    RealHostDouble realHost;
    pad.setDataSource(&realHost);
    pad.setDelegate(&realHost);
    pressAll(pad, {"+/-", "I2", "1", ".", "5", "P1025", "2", "P1026", "+/-", "P1027", "5", "P_option1028",
                   "🤔"});
    ASSERT_EQ(realHost.submissions.size(), 1u);
    // The "➚" from the toggled option key is sent as the polynomial row's last item.
    EXPECT_EQ(realHost.submissions[0], (Submission{{{{"-0", "1.5"}}, {{"2", "0", "5", "➚"}}}, {}, {}}));
}

// With only options and multi-line choices there is no selected value. Digits, the point, option
// and multi-line keys and "🤔" then leave the defaults as they are and record no submission.
TEST(RealPadFaultTest, WithoutASelectedValueOrAHostKeysDoNothing) {
    platform::ScopedTextBackend fixed{platform::TextBackend::fixedMetrics};
    RealHostDouble realHost;
    Host choices({320, 600}, makePad({{}, {}, {}, {}, twoCells, {}, padtest::methodChoices}));
    auto& bare = choices.as<UniversalRealPadView>();
    bare.setDataSource(&realHost);
    bare.setDelegate(&realHost);
    pressAll(bare, {"7", ".", "O4098", "M3074", "🤔"});
    // 4098 was pressed, yet the first group still holds its default 4097.
    EXPECT_EQ(bare.optionsSelections(), (IndexLists{{4097, 4105}}));
    EXPECT_EQ(bare.multiLineSelection(), 3073);
    EXPECT_TRUE(realHost.submissions.empty());

    // No data source: digits and the sign do nothing; no delegate: "🤔" sends nothing.
    Host host({320, 600}, makePad({{}, {{{"0"}}}, {}, {}, {}, {}, {}}));
    auto& pad = host.as<UniversalRealPadView>();
    // The point needs no data source, so only the "." key takes effect here.
    pressAll(pad, {"7", "+/-", ".", "🤔"});
    // "7" and "+/-" were ignored, and "." turned the zero into "0.".
    EXPECT_EQ(faceText(pad, 1), "0.");
}

} // namespace
