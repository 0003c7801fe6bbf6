/*
 * Checks the entry grid, which makes one key and one face for each value of a pad's entry lists
 * and choice lists. Each key's title is a kind letter followed by a number, and each key has tag
 * 0. The matching face carries that number as its tag, so the tests find keys by title and faces
 * by tag. The cases pin down the numbering, the starting face colours, the frames for a given size
 * and the font sizes for each device. They also check that every press reaches the delegate
 * unchanged.
 */
#include "PadTestSupport.h"

#include "pads/UniversalIntegerIOView.h"
#include "platform/graphics/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using pads::UniversalIntegerIOView;
using padtest::EntryList;
using padtest::faceColour;
using padtest::faceText;
using padtest::Host;
using padtest::IndexLists;
using padtest::press;
using platform::Button;
using platform::Label;
using platform::Rect;

// The tables below write every list in order, the prompt lines (which the grid does not read) first.
using GridLists = pads::EntryPadLists;

std::unique_ptr<UniversalIntegerIOView> makeGrid(const GridLists& lists) {
    return std::make_unique<UniversalIntegerIOView>(lists);
}

// Only the polynomials and the method choices are filled. That gives one row of three coefficients
// plus a marker, and two rows of methods: seven keys in all.
const GridLists quadraticGrid = {{}, {}, padtest::quadraticPolynomials, {}, {}, {}, padtest::methodChoices};

// Keeps each sender handed to keyPressed, in arrival order.
class KeyRecorder : public pads::PadDataEntryDelegate {
public:
    void keyPressed(platform::Object* sender) override { senders.push_back(sender); }
    std::vector<platform::Object*> senders;
};

TEST(UniversalIntegerIOViewTest, TheQuadraticScreensGridHasItsKeysFacesTagsAndColours) {
    // The profile is in force while the grid is built, so the fonts below are the phone's 30
    // points. The iPad case at the end expects 32.
    platform::ScopedDeviceProfile phone(platform::DeviceProfile::iPhone());
    auto grid = makeGrid(quadraticGrid);
    EXPECT_FALSE(grid->translatesAutoresizingMaskIntoConstraints());
    EXPECT_EQ(grid->backgroundColor(), platform::Color::clearColor());
    EXPECT_EQ(grid->delegate(), nullptr);

    // All seven keys first, then the seven faces over them.
    const std::vector<std::string> titles = {"M3073", "M3074", "M3137",       "P1025",
                                             "P1026", "P1027", "P_option1028"};
    const std::vector<std::tuple<std::string, std::int64_t, std::string>> faces = {
        {" grid or box ", 3073, "green"},
        {" group ", 3074, "white"},
        {" guess and check ", 3137, "white"},
        {"0", 1025, "green"},
        {"0", 1026, "white"},
        {"0", 1027, "white"},
        {"➘", 1028, "cyan"}};
    // Seven keys come first, then seven faces in the same order, so face n belongs to key n.
    ASSERT_EQ(grid->subviews().size(), 14u);
    for (std::size_t n = 0; n < titles.size(); ++n) {
        auto* key = dynamic_cast<Button*>(grid->subviews()[n]);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->currentTitle(), titles[n]);
        EXPECT_EQ(key->tag(), 0);
        EXPECT_EQ(key->backgroundColor(), platform::Color::clearColor());
        EXPECT_EQ(key->titleColorForState(platform::ControlStates::normal), platform::Color::blackColor());
        EXPECT_EQ(key->titleLabel()->font(), platform::Font::systemFont(30));
        EXPECT_TRUE(key->titleLabel()->adjustsFontSizeToFitWidth());
        ASSERT_EQ(key->targetActions().size(), 1u);
        // With a null target, the action travels along the responder chain rather than to a fixed
        // object.
        EXPECT_EQ(key->targetActions()[0].target, nullptr);
        EXPECT_EQ(key->targetActions()[0].action, "keyPressedWithSender:");

        auto* label = dynamic_cast<Label*>(grid->subviews()[titles.size() + n]);
        ASSERT_NE(label, nullptr);
        const auto& [text, tag, colour] = faces[n];
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->tag(), tag);
        EXPECT_EQ(faceColour(*grid, tag), colour);
        EXPECT_EQ(label->font(), platform::Font::systemFont(30, 0.1));
        EXPECT_EQ(label->textAlignment(), platform::TextAlignment::center);
        EXPECT_EQ(label->baselineAdjustment(), platform::BaselineAdjustment::alignBaselines);
        EXPECT_TRUE(label->adjustsFontSizeToFitWidth());
        EXPECT_EQ(label->numberOfLines(), 1);
    }
}

// One table row gives the lists to build from, the expected key titles in subview order, and the
// faces whose starting colour is checked. Faces not named are not checked.
struct TagCase {
    const char* name;
    GridLists lists;
    std::vector<std::string> titles;                           // every key, in order
    std::vector<std::pair<std::int64_t, std::string>> colours; // faces and their starting colours
};

// In these cases, the first value of each entry list starts green and the rest start white. Each
// option cell greens its first value unless the chosen-index list names another; for example,
// index 2 gives 4099. Markers start cyan.
class GridTagTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(GridTagTest, TitlesTagsAndStartingColours) {
    const TagCase& c = GetParam();
    auto grid = makeGrid(c.lists);
    EXPECT_EQ(padtest::buttonTitles(*grid), c.titles);
    for (const auto& [tag, colour] : c.colours) {
        EXPECT_EQ(faceColour(*grid, tag), colour) << "face " << tag;
    }
}

// Traced through the rows, a tag is a kind's base plus 64 per row, 8 per cell, and 1 plus the
// value's index. The bases are 0 for inputs, 1024 for polynomials, 2048 for fractions, 3072 for
// methods and 4096 for options. A polynomial row's marker takes the number after its last value.
// For example, the second fraction cell starts at 2048 + 8 + 1 = 2057.
INSTANTIATE_TEST_SUITE_P(
    Tags, GridTagTest,
    ::testing::Values(
        TagCase{"MarkerAfterTwoValues",
                {{}, {}, {{{"1", "2"}}}, {}, {}, {}, {}},
                {"P1025", "P1026", "P_option1027"},
                {{1025, "green"}, {1026, "white"}, {1027, "cyan"}}},
        TagCase{"RowsCountWithinTheirList",
                {{}, {{{"a"}}, {{"b"}}}, {}, {}, {}, {}, {{{"m"}}}},
                {"M3073", "I1", "I65"},
                {{3073, "green"}, {1, "green"}, {65, "white"}}},
        TagCase{"FractionAndOptionCells",
                {{}, {}, {}, {{{"1", "2"}, {"3", "4"}}}, {{{"x", "y", "z"}}}, {}, {}},
                {"O4097", "O4098", "O4099", "F2049", "F2050", "F2057", "F2058"},
                {{4097, "green"}, {4098, "white"}, {4099, "white"}, {2049, "green"}, {2057, "white"}}},
        TagCase{"ChosenOptionValue",
                {{}, {}, {}, {}, {{{"x", "y", "z"}}}, {{2}}, {}},
                {"O4097", "O4098", "O4099"},
                {{4097, "white"}, {4098, "white"}, {4099, "green"}}},
        TagCase{
            "FirstValueOfEachEntryListStartsGreen",
            {{}, {{{"i", "j"}}}, {{{"p"}}}, {{{"n", "d"}}}, {}, {}, {}},
            {"I1", "I2", "P1025", "P_option1026", "F2049", "F2050"},
            {{1, "green"}, {2, "white"}, {1025, "green"}, {1026, "cyan"}, {2049, "green"}, {2050, "white"}}},
        TagCase{"EmptyListsGiveNothing", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Default lists leave every list empty, so neither keys nor faces are made.
TEST(UniversalIntegerIOViewTest, FiveEmptyListsGiveNoSubviews) {
    auto grid = makeGrid({});
    EXPECT_TRUE(grid->subviews().empty());
}

// Frames of the keys, in title order, in a grid of the given size.
std::vector<Rect> keyFrames(Host& host, const std::vector<std::string>& titles) {
    std::vector<Rect> frames;
    for (const std::string& title : titles) {
        frames.push_back(host.frameOf(*padtest::buttonTitled(host.root(), title)));
    }
    return frames;
}

TEST(UniversalIntegerIOViewTest, OrdinaryRowsShareTheHeightAndEachRowTheWidth) {
    // Two methods, one method, three coefficients and the marker in 300 x 100.
    Host host({300, 100}, makeGrid(quadraticGrid));
    // Three rows share (100 - 2 × 5) / 3 = 30 points of height. A row of n keys gives each key
    // (300 - 5(n - 1)) / n, so the two methods are 147.5 wide, the lone method 300, and the four
    // coefficient-row keys 71.25.
    const std::vector<Rect> expected = {
        {0, 0, 147.5, 30},      {152.5, 0, 147.5, 30},  {0, 35, 300, 30},       {0, 70, 71.25, 30},
        {76.25, 70, 71.25, 30}, {152.5, 70, 71.25, 30}, {228.75, 70, 71.25, 30}};
    EXPECT_EQ(keyFrames(host, {"M3073", "M3074", "M3137", "P1025", "P1026", "P1027", "P_option1028"}),
              expected);
    // Every face has exactly its key's frame.
    const std::vector<std::pair<std::int64_t, std::string>> faces = {
        {3073, "M3073"}, {3074, "M3074"}, {3137, "M3137"},       {1025, "P1025"},
        {1026, "P1026"}, {1027, "P1027"}, {1028, "P_option1028"}};
    for (const auto& [tag, title] : faces) {
        EXPECT_EQ(host.frameOf(*padtest::face(host.root(), tag)),
                  host.frameOf(*padtest::buttonTitled(host.root(), title)))
            << title;
    }
}

TEST(UniversalIntegerIOViewTest, CellsStandTenPointsApartAndTheirValuesFive) {
    // One input row has two cells of two values each. Subtracting the gaps 5 + 10 + 5 leaves 70
    // per value, so the second cell starts at 70 + 5 + 70 + 10 = 155.
    Host host({300, 30}, makeGrid({{}, {{{"a", "b"}, {"c", "d"}}}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(keyFrames(host, {"I1", "I2", "I9", "I10"}),
              (std::vector<Rect>{{0, 0, 70, 30}, {75, 0, 70, 30}, {155, 0, 70, 30}, {230, 0, 70, 30}}));
}

TEST(UniversalIntegerIOViewTest, AFractionRowStacksNumeratorsOverDenominators) {
    // The fraction row takes two row units, so each unit is (100 - 10) / 3 = 30. Numerators sit at
    // y 35 and denominators at y 70. The two cells are (300 - 10) / 2 = 145 wide.
    Host host({300, 100}, makeGrid({{}, {{{"0"}}}, {}, {{{"1", "2"}, {"3", "4"}}}, {}, {}, {}}));
    EXPECT_EQ(
        keyFrames(host, {"I1", "F2049", "F2050", "F2057", "F2058"}),
        (std::vector<Rect>{
            {0, 0, 300, 30}, {0, 35, 145, 30}, {0, 70, 145, 30}, {155, 35, 145, 30}, {155, 70, 145, 30}}));
    EXPECT_EQ(host.frameOf(*padtest::face(host.root(), 2058)), (Rect{155, 70, 145, 30}));
}

TEST(UniversalIntegerIOViewTest, AMixedNumberRowIsTwoRowsHighWithTheWholePartBesideTheFraction) {
    // The three-value cell is a mixed number. Each unit is (95 - 5) / 3 = 30. The whole part spans
    // both units (60 high), 5 points beside the fraction, and the fraction's two halves are (60 -
    // 5) / 2 = 27.5 each.
    Host host({300, 95}, makeGrid({{}, {{{"0"}}}, {}, {{{"1", "2", "3"}}}, {}, {}, {}}));
    EXPECT_EQ(
        keyFrames(host, {"I1", "F2049", "F2050", "F2051"}),
        (std::vector<Rect>{
            {0, 0, 300, 30}, {0, 35, 147.5, 60}, {152.5, 35, 147.5, 27.5}, {152.5, 67.5, 147.5, 27.5}}));
}

TEST(UniversalIntegerIOViewTest, FractionRowsAloneSplitTheHeightBetweenNumeratorAndDenominator) {
    // Alone, the fraction row splits (105 - 5) / 2 = 50 between numerator and denominator.
    Host host({300, 105}, makeGrid({{}, {}, {}, {{{"1", "2"}}}, {}, {}, {}}));
    EXPECT_EQ(keyFrames(host, {"F2049", "F2050"}), (std::vector<Rect>{{0, 0, 300, 50}, {0, 55, 300, 50}}));
}

// Rules that contradict each other (a fraction row above another row; fractions and mixed
// numbers in one row) and lines without cells or values still give frames, the same every time.
TEST(UniversalIntegerIOViewTest, ContradictoryOrMissingCellsGiveTheSameFiniteFramesEveryTime) {
    // Three shapes are tried. The first stacks two fraction rows. The second mixes a fraction and
    // a mixed number in one row. The third has empty rows and cells, plus one-value and four-value
    // fraction cells.
    const std::vector<GridLists> shapes = {
        {{}, {{{"0"}}}, {}, {{{"1", "2"}}, {{"3", "4"}}}, {}, {}, {}},
        {{}, {{{"0"}}}, {}, {{{"1", "2"}, {"3", "4", "5"}}}, {}, {}, {}},
        {{}, {{}, {{}, {"a"}}}, {{{}}}, {{{"1"}, {"1", "2", "3", "4"}}}, {}, {}, {{}}},
    };
    for (const GridLists& lists : shapes) {
        // Two independent grids built from the same lists must give equal frames, so layout
        // depends only on the lists and the size.
        Host first({300, 200}, makeGrid(lists));
        Host second({300, 200}, makeGrid(lists));
        const auto titles = padtest::buttonTitles(first.root());
        for (const std::string& title : titles) {
            const Rect a = first.frameOf(*padtest::buttonTitled(first.root(), title));
            const Rect b = second.frameOf(*padtest::buttonTitled(second.root(), title));
            EXPECT_EQ(a, b) << title;
            // These shapes have no expected frames, so only finiteness is checked.
            EXPECT_TRUE(std::isfinite(a.x()) && std::isfinite(a.y()) && std::isfinite(a.width()) &&
                        std::isfinite(a.height()))
                << title;
        }
    }
}

TEST(UniversalIntegerIOViewTest, EveryKeyMarkerIncludedReachesTheDelegateUnchanged) {
    Host host({300, 100}, makeGrid(quadraticGrid));
    KeyRecorder recorder;
    // No delegate yet: the press goes no further than the grid.
    press(host.root(), "P1026");
    host.as<UniversalIntegerIOView>().setDelegate(&recorder);
    const std::vector<std::string> titles = {"M3074", "P1026", "P_option1028"};
    for (const std::string& title : titles) {
        press(host.root(), title);
    }
    // The press made before the delegate was set never arrives. The three later presses arrive in
    // order, each with the key itself as sender.
    ASSERT_EQ(recorder.senders.size(), 3u);
    for (std::size_t n = 0; n < titles.size(); ++n) {
        EXPECT_EQ(recorder.senders[n], padtest::buttonTitled(host.root(), titles[n]));
    }
    EXPECT_EQ(faceText(host.root(), 1028), "➘") << "the grid itself gives no meaning to a key";
}

} // namespace

namespace {

TEST(UniversalIntegerIOViewTest, AWideScreenGivesThirtyTwoPointKeysAndFaces) {
    // On the iPad, key titles and faces grow from 30 to 32 points; faces keep the second font
    // argument 0.1.
    platform::ScopedDeviceProfile pad(platform::DeviceProfile::iPad());
    auto grid = makeGrid(quadraticGrid);
    EXPECT_EQ(padtest::buttonTitled(*grid, "P_option1028")->titleLabel()->font(),
              platform::Font::systemFont(32));
    EXPECT_EQ(padtest::face(*grid, 1028)->font(), platform::Font::systemFont(32, 0.1));
}

} // namespace
