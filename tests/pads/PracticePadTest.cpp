/*
 * Tests the integer practice pad and its grid: button titles and frames at fixed sizes, face
 * colours that mark selections, and what level, method, option and submit keys ask of and send to
 * a PracticeScreenDouble. PracticeGridTest fixes the iPhone profile and the fixed-metrics text
 * backend, so the frames can be checked as exact numbers. FiveLevelPadTest adds a screen-sized
 * Host with the double as both data source and delegate. Keys are pressed through real taps, and
 * the number in a key's title matches the tag of the face in the same cell, as the frame checks
 * show.
 */
#include "PadTestSupport.h"

#include "pads/UniversalInfoView.h"
#include "pads/UniversalIntegerPracticeIOView.h"
#include "pads/UniversalIntegerPracticePadView.h"
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"

#include <gtest/gtest.h>

namespace {

using pads::UniversalIntegerPracticeIOView;
using pads::UniversalIntegerPracticePadView;
using padtest::EntryList;
using padtest::faceColour;
using padtest::Host;
using padtest::IndexLists;
using padtest::PracticeScreenDouble;
using padtest::press;
using padtest::pressAll;
using padtest::Submission;
using padtest::TextLists;
using platform::AttributedString;
using platform::Rect;

const std::vector<std::string> threeLevels = {"😀", "🙂", "😐"};
const std::vector<std::string> fiveLevelPrompts = {"select level 😀 ...", "select method", "🤔 for steps"};
const std::vector<std::string> inspectionPrompts = {"select level 😀 ...", "🤔 for steps"};
// One list with one row: three numbers and a ➘ cell, the entries of the first example.
const EntryList firstEntries = {{{"2", "-7", "3", "➘"}}};

std::vector<AttributedString> lines(const std::vector<std::string>& texts) {
    return pads::plainLines(texts);
}

std::string exampleText(platform::View& pad, std::int64_t tag) {
    platform::Label* label = padtest::face(pad, tag);
    if (label == nullptr || !label->attributedText()) {
        return "<none>";
    }
    return label->attributedText()->string();
}

using PracticeLists = pads::PracticePadLists;

std::unique_ptr<UniversalIntegerPracticePadView> makePad(const PracticeLists& l) {
    return std::make_unique<UniversalIntegerPracticePadView>(l);
}

// Positional order of the lists: prompts, method choices, options, option selections, flush rules,
// levels, example lines, entries.
const PracticeLists fiveLevelPad = {fiveLevelPrompts,    padtest::methodChoices,  {},          {}, {},
                                    padtest::fiveLevels, lines({"2x² − 7x + 3"}), firstEntries};
const PracticeLists inspectionPad = {
    inspectionPrompts, {}, {}, {}, {}, threeLevels, lines({"x² + 5x + 6"}), {{{"1", "5", "6", "➘"}}}};

// Every title must be present: buttonTitled's result is dereferenced without a check.
std::vector<Rect> keyFrames(Host& host, const std::vector<std::string>& titles) {
    std::vector<Rect> frames;
    for (const std::string& title : titles) {
        frames.push_back(host.frameOf(*padtest::buttonTitled(host.root(), title)));
    }
    return frames;
}

class PracticeGridTest : public ::testing::Test {
protected:
    platform::ScopedDeviceProfile phone{platform::DeviceProfile::iPhone()};
    // The text backend is fixed here, unlike the pango backend used for the pictures, so that text
    // measurement does not move the frames checked below.
    platform::ScopedTextBackend fixed{platform::TextBackend::fixedMetrics};
};

// The examples come as plain text; each line is shown as written, with no attribute runs.
TEST(PracticeExampleLines, PlainLinesCarryTheirTextAndNoAttributes) {
    // An empty string still yields a line, so the count of lines matches the count of texts.
    const auto shown = pads::plainLines({"2x² − 7x + 3", ""});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].string(), "2x² − 7x + 3");
    EXPECT_EQ(shown[1].string(), "");
    for (const auto& line : shown)
        EXPECT_TRUE(line.runs().size() <= 1u);
}

TEST_F(PracticeGridTest, TheFiveLevelGridStacksMethodsLevelsExampleAndSubmitKey) {
    // 400 x 625: three lines, one example and the submit key: rows (625 - 5·5) / 6 = 100 high.
    Host host({400, 625}, std::make_unique<UniversalIntegerPracticeIOView>(
                              pads::PracticePadLists{.multiLine = padtest::methodChoices,
                                                     .levels = padtest::fiveLevels,
                                                     .examples = lines({"2x² − 7x + 3"})}));
    auto& grid = host.as<UniversalIntegerPracticeIOView>();
    // Methods come first, then levels, then the submit key; the example face is a label, not a
    // button, so it is not listed.
    EXPECT_EQ(padtest::buttonTitles(grid),
              (std::vector<std::string>{"M3073", "M3074", "M3137", "L5121", "L5122", "L5123", "L5124",
                                        "L5125", "🤔"}));
    // Two method keys share a row: (400 − 5) / 2 = 197.5 wide, the second at 202.5. Five level
    // keys: (400 − 4·5) / 5 = 76 wide, stepping 81.
    EXPECT_EQ(keyFrames(host, {"M3073", "M3074", "M3137", "L5121", "L5122", "L5123", "L5124", "L5125"}),
              (std::vector<Rect>{{0, 0, 197.5, 100},
                                 {202.5, 0, 197.5, 100},
                                 {0, 105, 400, 100},
                                 {0, 210, 76, 100},
                                 {81, 210, 76, 100},
                                 {162, 210, 76, 100},
                                 {243, 210, 76, 100},
                                 {324, 210, 76, 100}}));
    // The example row starts at 320: the level row ends at 310, and the gap before it is 10, two
    // of the 25 points of spacing.
    EXPECT_EQ(host.frameOf(*padtest::face(grid, 6145)), (Rect{0, 320, 400, 100}));
    EXPECT_EQ(host.frameOf(*padtest::face(grid, 3074)), (Rect{202.5, 0, 197.5, 100}));
    EXPECT_EQ(host.frameOf(*padtest::face(grid, 5125)), (Rect{324, 210, 76, 100}));
    // The submit key starts 5 below the example (420 + 5) and fills the remaining 200 points, two
    // row heights.
    const Rect submit = host.frameOf(*padtest::buttonTitled(grid, "🤔"));
    EXPECT_EQ(submit.y(), 425);
    EXPECT_EQ(submit.height(), 200);
    EXPECT_NEAR(submit.midX(), 200, 1e-6);

    // At construction the first method and the first level are green; every other face checked,
    // the example included, is white.
    for (const auto& [tag, colour] : std::vector<std::pair<std::int64_t, std::string>>{{3073, "green"},
                                                                                       {3074, "white"},
                                                                                       {3137, "white"},
                                                                                       {5121, "green"},
                                                                                       {5122, "white"},
                                                                                       {5125, "white"},
                                                                                       {6145, "white"}}) {
        EXPECT_EQ(faceColour(grid, tag), colour) << tag;
    }
    platform::Label& level = *padtest::face(grid, 5123);
    EXPECT_EQ(level.attributedText(), AttributedString("😐"));
    EXPECT_EQ(level.font(), platform::Font::systemFont(30));
    EXPECT_EQ(level.textAlignment(), platform::TextAlignment::center);
    EXPECT_TRUE(level.adjustsFontSizeToFitWidth());
    EXPECT_EQ(exampleText(grid, 6145), "2x² − 7x + 3");
    platform::Button& submitKey = *padtest::buttonTitled(grid, "🤔");
    EXPECT_EQ(submitKey.titleLabel()->font().pointSize(), 120);
    EXPECT_EQ(submitKey.tag(), 0);
    EXPECT_EQ(submitKey.backgroundColor(), platform::Color::clearColor());
}

// The three level keys are (400 − 10) / 3 = 130 wide at x 0, 135 and 270. The example starts at
// 152.5 + 10 = 162.5, and the submit key starts at 162.5 + 152.5 + 5 = 320 and is 625 − 320 = 305,
// two rows, high.
TEST_F(PracticeGridTest, TheThreeLevelGridHasOneLineOfLevels) {
    // One line, one example: rows (625 - 5·3) / 4 = 152.5 high; levels (400 - 10) / 3 wide.
    Host host({400, 625}, std::make_unique<UniversalIntegerPracticeIOView>(pads::PracticePadLists{
                              .levels = threeLevels, .examples = lines({"x² + 5x + 6"})}));
    EXPECT_EQ(keyFrames(host, {"L5121", "L5122", "L5123"}),
              (std::vector<Rect>{{0, 0, 130, 152.5}, {135, 0, 130, 152.5}, {270, 0, 130, 152.5}}));
    EXPECT_EQ(host.frameOf(*padtest::face(host.root(), 6145)), (Rect{0, 162.5, 400, 152.5}));
    const Rect submit = host.frameOf(*padtest::buttonTitled(host.root(), "🤔"));
    EXPECT_EQ(submit.y(), 320);
    EXPECT_EQ(submit.height(), 305);
}

TEST_F(PracticeGridTest, OptionCellsStartWithTheirChosenValue) {
    const EntryList options = {{{"a", "b", "c"}}};
    // With no selections the first option cell (4097) starts green; the selection {{1}} makes 4098
    // green, so indexes count from 0 and cells are tagged from 4097.
    for (const auto& [selections, green] :
         std::vector<std::pair<IndexLists, std::int64_t>>{{{}, 4097}, {{{1}}, 4098}}) {
        UniversalIntegerPracticeIOView grid(pads::PracticePadLists{.options = options,
                                                                   .optionsSelections = selections,
                                                                   .levels = threeLevels,
                                                                   .examples = lines({"e"})});
        for (std::int64_t tag : {4097, 4098, 4099}) {
            EXPECT_EQ(faceColour(grid, tag), tag == green ? "green" : "white") << tag;
        }
    }
}

// The five-level practice screen's pad, on the iPhone, with a screen double.
class FiveLevelPadTest : public PracticeGridTest {
protected:
    // Members are initialised in declaration order: screen exists before the body hands out its
    // address, and pad binds to the view that host owns. Destruction runs in reverse, so the pad
    // goes before the double it points to.
    FiveLevelPadTest()
        : host(Host::screen(makePad(fiveLevelPad))), pad(host.as<UniversalIntegerPracticePadView>()) {
        pad.setDataSource(&screen);
        pad.setDelegate(&screen);
    }
    PracticeScreenDouble screen;
    Host host;
    UniversalIntegerPracticePadView& pad;
};

TEST_F(FiveLevelPadTest, ConstructionKeepsTheEntriesAndSelectsTheFirstMethodAndLevel) {
    // The first method (3073) and the first level (5121) start selected; there is one example row,
    // with a row tag start of 0.
    EXPECT_EQ(pad.multiLineSelection(), 3073);
    EXPECT_EQ(pad.levelSelection(), 5121);
    EXPECT_TRUE(pad.optionsSelections().empty());
    EXPECT_EQ(pad.inputs(), firstEntries);
    EXPECT_TRUE(pad.flushOptions().empty());
    EXPECT_EQ(pad.exampleRowTagStart(), 0);
    EXPECT_EQ(pad.exampleNumberOfRows(), 1);
    // Exactly two subviews: the prompt view first and the grid second, with the pad as the grid's
    // delegate.
    ASSERT_EQ(pad.subviews().size(), 2u);
    EXPECT_NE(dynamic_cast<pads::UniversalInfoView*>(pad.subviews()[0]), nullptr);
    auto* grid = dynamic_cast<UniversalIntegerPracticeIOView*>(pad.subviews()[1]);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->delegate(), &pad);
}

// The pad starts at (5, 52), 5 points inside the safe area, and ends at 805. After the 10-point
// gap, 743 points remain, split 1.5 : 5 (3 : 10): the prompts get 743·3/13 ≈ 171.5 and the grid
// 743·10/13 ≈ 571.5.
TEST_F(FiveLevelPadTest, ThePromptsAndTheGridShareTheHeightOneAndAHalfToFive) {
    const Rect info = host.frameOf(*pad.subviews()[0]);
    const Rect grid = host.frameOf(*pad.subviews()[1]);
    EXPECT_EQ(info, (Rect{5, 52, 380, info.height()}));
    EXPECT_NEAR(info.height(), 743.0 * 3 / 13, 1e-5);
    EXPECT_NEAR(grid.y(), info.maxY() + 10, 1e-5);
    EXPECT_NEAR(grid.height(), info.height() * 5 / 1.5, 1e-5);
    EXPECT_NEAR(grid.maxY(), 805, 1e-5);
}

// The requested level is the key's tag minus 5121: L5123 asks for level 2, with the selected
// method's text and no options. The double's generated example then replaces the entries and the
// example face.
TEST_F(FiveLevelPadTest, ALevelKeySelectsItsFaceAndAlwaysDrawsANewExample) {
    press(pad, "L5123");
    EXPECT_EQ(pad.levelSelection(), 5123);
    EXPECT_EQ(faceColour(pad, 5123), "green");
    EXPECT_EQ(faceColour(pad, 5121), "white");
    ASSERT_EQ(screen.requests.size(), 1u);
    EXPECT_EQ(screen.requests[0], (PracticeScreenDouble::Request{2, {}, {{" grid or box "}}}));
    EXPECT_EQ(pad.inputs(), (EntryList{{{"1", "1", "1", "➘"}}}));
    EXPECT_EQ(exampleText(pad, 6145), "example 1");

    // The selected face again: the colours stay, the example is still replaced.
    press(pad, "L5123");
    EXPECT_EQ(faceColour(pad, 5123), "green");
    ASSERT_EQ(screen.requests.size(), 2u);
    EXPECT_EQ(screen.requests[1].level, 2);
    EXPECT_EQ(pad.inputs(), (EntryList{{{"2", "2", "2", "➘"}}}));
    EXPECT_EQ(exampleText(pad, 6145), "example 2");

    press(pad, "L5121");
    EXPECT_EQ(screen.requests.back().level, 0);
    // The length and sign counters stay at zero across every press above.
    EXPECT_EQ(screen.lengthQuestions + screen.signQuestions, 0) << "the practice pad never asks them";
}

// A method key moves the selection without a request; the choice is only sent with the next
// request or submission.
TEST_F(FiveLevelPadTest, AMethodKeyMovesTheChoiceAndLeavesTheExample) {
    press(pad, "M3137");
    EXPECT_EQ(pad.multiLineSelection(), 3137);
    EXPECT_EQ(faceColour(pad, 3137), "green");
    EXPECT_EQ(faceColour(pad, 3073), "white");
    press(pad, "M3137");
    EXPECT_EQ(faceColour(pad, 3137), "green");
    EXPECT_TRUE(screen.requests.empty());
    EXPECT_EQ(pad.inputs(), firstEntries);
    EXPECT_EQ(exampleText(pad, 6145), "2x² − 7x + 3");

    press(pad, "L5122");
    EXPECT_EQ(screen.requests.back().multiLine, (TextLists{{" guess and check "}}))
        << "a new example is asked with the choice as it is now";
}

// Submit sends the pad's current entries (the constructor's at first, then the drawn example's)
// with the current method text; with no delegate the submit tap is dropped.
TEST_F(FiveLevelPadTest, SubmitSendsTheStoredEntriesAndTheChosenMethod) {
    pressAll(pad, {"M3074", "🤔"});
    ASSERT_EQ(screen.submissions.size(), 1u);
    EXPECT_EQ(screen.submissions[0], (Submission{firstEntries, {}, {{" group "}}}));
    pressAll(pad, {"L5125", "🤔"});
    ASSERT_EQ(screen.submissions.size(), 2u);
    EXPECT_EQ(screen.submissions[1], (Submission{{{{"1", "1", "1", "➘"}}}, {}, {{" group "}}}));

    pad.setDelegate(nullptr);
    press(pad, "🤔");
    EXPECT_EQ(screen.submissions.size(), 2u);
}

// keyPressed is called directly, bypassing hit testing: an empty title, a wrong letter, a letter
// alone, a non-numeric tag and a P key, which this grid does not have, all change nothing, and
// neither does a null sender.
TEST_F(FiveLevelPadTest, TitlesNoGridKeyCarriesDoNothing) {
    for (const char* title : {"", "X5122", "L", "Lxyz", "P1025"}) {
        platform::Button stray;
        stray.setTitle(std::string(title));
        pad.keyPressed(&stray);
    }
    pad.keyPressed(nullptr);
    EXPECT_TRUE(screen.requests.empty());
    EXPECT_TRUE(screen.submissions.empty());
    EXPECT_EQ(pad.levelSelection(), 5121);
}

// With no methods there is no multi-line selection; the prompt view and the grid split the 615
// points left after the gap in the ratio 1 : 3, and requests carry an empty multi-line choice.
TEST_F(PracticeGridTest, TheInspectionPadSendsNoMultiLineChoiceAndItsGridIsThreePromptsTall) {
    Host host({400, 625}, makePad(inspectionPad));
    auto& pad = host.as<UniversalIntegerPracticePadView>();
    PracticeScreenDouble screen;
    pad.setDataSource(&screen);
    pad.setDelegate(&screen);
    EXPECT_FALSE(pad.multiLineSelection());
    const Rect info = host.frameOf(*pad.subviews()[0]);
    const Rect grid = host.frameOf(*pad.subviews()[1]);
    EXPECT_NEAR(info.height(), 615.0 / 4, 1e-5);
    EXPECT_NEAR(grid.height(), 3 * info.height(), 1e-5);

    pressAll(pad, {"L5122", "🤔"});
    ASSERT_EQ(screen.requests.size(), 1u);
    EXPECT_EQ(screen.requests[0], (PracticeScreenDouble::Request{1, {}, {}}));
    ASSERT_EQ(screen.submissions.size(), 1u);
    EXPECT_EQ(screen.submissions[0], (Submission{{{{"1", "1", "1", "➘"}}}, {}, {}}));
}

// The flush rule is compared exactly: only "YES" draws a new example, for the selected level.
TEST_F(PracticeGridTest, AnOptionDrawsANewExampleOnlyWhereItsRuleIsExactlyYes) {
    // Three option groups, with cells tagged from 4097 in steps of 8 per group, as the starting
    // selections 4097, 4105 and 4113 show. The flush rules are "YES", "yes" and "", so only the
    // first group's rule is exactly "YES".
    Host host({400, 700}, makePad({{"prompt"},
                                   {},
                                   {{{"a", "b"}, {"c", "d"}, {"e"}}},
                                   {},
                                   {{"YES", "yes", ""}},
                                   threeLevels,
                                   lines({"e"}),
                                   firstEntries}));
    auto& pad = host.as<UniversalIntegerPracticePadView>();
    PracticeScreenDouble screen;
    pad.setDataSource(&screen);
    EXPECT_EQ(pad.optionsSelections(), (IndexLists{{4097, 4105, 4113}}));

    // Request 1 comes from L5122; O4098 in the first group then asks again for level 1, with the
    // chosen value of each group: b, c, e.
    pressAll(pad, {"L5122", "O4098"});
    ASSERT_EQ(screen.requests.size(), 2u);
    EXPECT_EQ(screen.requests[1], (PracticeScreenDouble::Request{1, {{"b", "c", "e"}}, {}}));
    EXPECT_EQ(faceColour(pad, 4098), "green");
    EXPECT_EQ(faceColour(pad, 4097), "white");
    press(pad, "O4098"); // already chosen: no move, still a new example
    EXPECT_EQ(screen.requests.size(), 3u);
    // O4106 and O4113 lie in groups whose rules are not exactly "YES": their selections move, but
    // no example is requested.
    pressAll(pad, {"O4106", "O4113"});
    EXPECT_EQ(screen.requests.size(), 3u);
    EXPECT_EQ(pad.optionsSelections(), (IndexLists{{4098, 4106, 4113}}));
}

TEST_F(PracticeGridTest, WithFlushRulesButNoLevelsAnOptionAsksForLevelMinus5121) {
    // The selection {{1}} starts the only group on its second cell, 4098.
    Host host({400, 700},
              makePad({{"prompt"}, {}, {{{"a", "b"}}}, {{1}}, {{"YES"}}, {}, lines({"e"}), firstEntries}));
    auto& pad = host.as<UniversalIntegerPracticePadView>();
    PracticeScreenDouble screen;
    pad.setDataSource(&screen);
    EXPECT_EQ(pad.levelSelection(), 0);
    EXPECT_EQ(pad.optionsSelections(), (IndexLists{{4098}}));
    press(pad, "O4097");
    ASSERT_EQ(screen.requests.size(), 1u);
    // With no levels the level selection stays 0, so the level sent is 0 − 5121 = −5121.
    EXPECT_EQ(screen.requests[0].level, -5121);
    EXPECT_EQ(screen.requests[0].options, (TextLists{{"a"}}));
}

TEST_F(PracticeGridTest, ExampleLabelsShowAsManyLinesAsTheyWereMadeFor) {
    // Two example lines at construction fix the example rows at two, tagged 6145 and 6146; the
    // screen's prepared answers are then used in order.
    Host host({400, 700},
              makePad({{"prompt"}, {}, {}, {}, {}, threeLevels, lines({"one", "two"}), firstEntries}));
    auto& pad = host.as<UniversalIntegerPracticePadView>();
    PracticeScreenDouble screen;
    screen.answers = {{lines({"short"}), {{{"1"}}}}, {lines({"a", "b", "c"}), {{{"2"}}}}};
    pad.setDataSource(&screen);
    EXPECT_EQ(pad.exampleNumberOfRows(), 2);

    // An answer with fewer lines: the line it lacks is shown empty, not left from before.
    press(pad, "L5122");
    EXPECT_EQ(exampleText(pad, 6145), "short");
    EXPECT_EQ(exampleText(pad, 6146), "");
    EXPECT_EQ(pad.inputs(), (EntryList{{{"1"}}}));

    // An answer with more lines: only the first two are shown.
    press(pad, "L5123");
    EXPECT_EQ(exampleText(pad, 6145), "a");
    EXPECT_EQ(exampleText(pad, 6146), "b");
    EXPECT_EQ(padtest::face(pad, 6147), nullptr);
    EXPECT_EQ(pad.exampleNumberOfRows(), 2);
}

// Without a data source there is nothing to ask, so only the level face moves; the entries and the
// example stay.
TEST_F(PracticeGridTest, WithoutADataSourceALevelKeyMovesTheFaceAndKeepsTheExample) {
    Host host({400, 625}, makePad(inspectionPad));
    auto& pad = host.as<UniversalIntegerPracticePadView>();
    press(pad, "L5123");
    EXPECT_EQ(pad.levelSelection(), 5123);
    EXPECT_EQ(pad.inputs(), inspectionPad.inputs);
    EXPECT_EQ(exampleText(pad, 6145), "x² + 5x + 6");
}

// With no prompt lines the prompt view is 0 high, but the 10-point gap remains: the grid starts at
// 10 and is 615 high, and the level row is (615 − 15) / 4 = 150.
TEST_F(PracticeGridTest, WithoutPromptLinesThePromptViewTakesNoHeight) {
    Host host({400, 625}, makePad({{}, {}, {}, {}, {}, threeLevels, lines({"e"}), firstEntries}));
    auto& pad = host.as<UniversalIntegerPracticePadView>();
    const Rect info = host.frameOf(*pad.subviews()[0]);
    const Rect grid = host.frameOf(*pad.subviews()[1]);
    EXPECT_EQ(info.height(), 0);
    EXPECT_EQ(grid, (Rect{0, 10, 400, 615}));
    EXPECT_EQ(host.frameOf(*padtest::buttonTitled(pad, "L5121")).height(), (615.0 - 15) / 4);
}

} // namespace
