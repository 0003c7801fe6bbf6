#include "display/drawing/TextFitting.h"

#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/RecordingContext.h"
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;
using display::FontFit;

namespace {

// The test font: digits are half the size wide, a line is 1.25 times the size tall.
class TextFitting : public ::testing::Test {
protected:
    // Installed for each test's lifetime, so every width and height below is plain arithmetic on
    // the size.
    ScopedTextBackend fixed{TextBackend::fixedMetrics};

    // Attributes in the monospaced-digit font at the given size; the other two members keep their
    // defaults.
    static TextAttributes at(double size) {
        return TextAttributes{Font::monospacedDigitSystemFont(size), {}, {}};
    }
};

// Only the width changes, so the tests can probe the width threshold on an otherwise ordinary
// phone profile.
DeviceProfile profileOfWidth(double width) {
    DeviceProfile profile = DeviceProfile::iPhone();
    profile.screen.bounds.size.width = width;
    return profile;
}

} // namespace

// The switch lies between 428 and 430 points wide, and a tablet profile also gets 32.
TEST(ScreenFontSize, NarrowScreensTake30AndWideOnes32) {
    {
        ScopedDeviceProfile narrow(profileOfWidth(428));
        EXPECT_EQ(display::screenFontSize(), 30);
    }
    {
        ScopedDeviceProfile wide(profileOfWidth(430));
        EXPECT_EQ(display::screenFontSize(), 32);
    }
    ScopedDeviceProfile tablet(DeviceProfile::iPad());
    EXPECT_EQ(display::screenFontSize(), 32);
}

TEST_F(TextFitting, FindsTheFirstSizeOfTheShrinkingSequenceThatFits) {
    // Three lines at 32 stack to 3 × 40 = 120 high, and the widest line is 10 × 16 = 160 wide.
    const std::vector<std::string> tenDigits{"12", "0123456789", "3"}; // 160 wide at 32
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        double start, width, height;
        FontFit expected;
    };
    // Width 159 forces one shrink to 30.4, where the widest line is 152. Three lines at 16 are
    // exactly 60 high, so a fit may be equal to the box. For two shrinks, 20 → 100 wide, 19 → 95
    // and 18.05 → 90.25, which is the box width exactly.
    const Case cases[] = {
        {"no lines keep the starting size", {}, 32, 10, 10, {32, true}},
        {"lines that fit keep the starting size", tenDigits, 32, 160, 120, {32, true}},
        {"just too narrow: one shrink", tenDigits, 32, 159, 120, {32 * 0.95, true}},
        // Three lines whose tallest is 20 points high (size 16) need a box 60 high.
        {"three lines of 20 in 60", {"1", "2", "3"}, 16, 100, 60, {16, true}},
        {"three lines of 20 in 59", {"1", "2", "3"}, 16, 100, 59, {16 * 0.95, true}},
        {"two shrinks", {"0123456789"}, 20, 100 * 0.95 * 0.95, 100, {20 * 0.95 * 0.95, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(display::fitFontSize(c.lines, at(c.start), c.width, c.height), c.expected) << c.what;
    }
    // 32 × 0.95 is compared within floating-point tolerance because the product need not be
    // exactly 30.4.
    EXPECT_DOUBLE_EQ(display::fitFontSize(tenDigits, at(32), 159, 120).size, 30.4);
}

// The widest line is chosen once in the caller's font (the first of equals wins) and then
// measured in the system font: a monospaced "iiii" ties with "mmmm" and is the one measured.
TEST_F(TextFitting, ChoosesTheWidestLineOnceInTheCallersFont) {
    const TextAttributes mono{Font::monospacedSystemFont(20), {}, {}};
    // "iiii" is 20 wide in the system font, "mmmm" 60: a 30-point box fits the one measured.
    EXPECT_EQ(display::fitFontSize({"iiii", "mmmm"}, mono, 30, 100), (FontFit{20, true}));
    // Repeats the shrink as successive multiplications, so the expected double matches the
    // function's bit for bit and EXPECT_EQ can be used: 20, 19, 18.05, … down to the first size at
    // which 3 × size ≤ 30.
    double expected = 20;
    while (3 * expected > 30) { // "mmmm" is three times the size wide
        expected *= 0.95;
    }
    EXPECT_EQ(display::fitFontSize({"mmmm", "iiii"}, mono, 30, 100), (FontFit{expected, true}));
}

// When no box fits, the result is the floor of 1 with fits false. A NaN width fails every
// comparison and lands there too. A width of 5 holds the ten digits exactly at size 1, so that
// case reports true. A starting size already below 1 is returned unchanged.
TEST_F(TextFitting, StopsAtTheSmallestSizeWhenNoSizeFits) {
    struct Case {
        const char* what;
        double start, width, height;
        FontFit expected;
    };
    const Case cases[] = {
        {"no width at all", 32, 0, 100, {1, false}},
        {"negative height", 32, 100, -1, {1, false}},
        {"not a number", 32, std::numeric_limits<double>::quiet_NaN(), 100, {1, false}},
        {"fits only at the floor", 32, 5, 100, {1, true}},
        {"a start below the floor is kept", 0.5, 0, 100, {0.5, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(display::fitFontSize({"0123456789"}, at(c.start), c.width, c.height), c.expected) << c.what;
    }
}

// "0123456789" is 100 wide at 20 and 95 at 19, so one shrink fits every group. An empty group adds
// no limit, and no groups at all keep the starting size.
TEST_F(TextFitting, CommonSizeFitsEveryGroupByItself) {
    const std::vector<std::vector<std::string>> groups{{"0123"}, {"0123456789"}, {}};
    EXPECT_EQ(display::commonFitFontSize(groups, at(20), 95, 100), (FontFit{20 * 0.95, true}));
    EXPECT_EQ(display::commonFitFontSize({}, at(20), 1, 1), (FontFit{20, true}));
    EXPECT_EQ(display::commonFitFontSize(groups, at(20), 0, 100), (FontFit{1, false}));
}

// Centred lines get x + (300 − width) / 2, giving 107 for the 100-wide line and 152 for the
// 10-wide "0". Each next line drops one line height, 25 at size 20. Uncentred lines start at x.
// The text is drawn in the system font at the caller's weight.
TEST_F(TextFitting, DrawsLinesFromTheTopCentredOrFromTheLeft) {
    RecordingContext context;
    ScopedCurrentContext current(context);
    // "0123456789" is 100 wide at 20 points, "0" 10 wide.
    display::drawTextLines({"0123456789", "0"}, true, Color::blackColor(), Color::clearColor(), 7, 11, 300,
                           100, 20, FontWeight::medium);
    display::drawTextLines({"0"}, false, Color::redColor(), Color::whiteColor(), 7, 11, 300, 100, 20,
                           FontWeight::bold);

    const auto texts = context.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].point, (Point{107, 11}));
    EXPECT_EQ(texts[1].point, (Point{152, 36})); // one line height (25) lower
    EXPECT_EQ(texts[0].font, Font::systemFont(20, FontWeight::medium).description());
    EXPECT_EQ(texts[0].foreground, Color::blackColor());
    EXPECT_EQ(texts[0].background, Color::clearColor());
    EXPECT_EQ(texts[2].point, (Point{7, 11}));
    EXPECT_EQ(texts[2].font.weight, FontWeight::bold); // fitted at weight 0.25, drawn at the caller's
    EXPECT_EQ(texts[2].foreground, Color::redColor());
    EXPECT_EQ(texts[2].background, Color::whiteColor());
}

// A 95-wide box fits the ten digits at 19. A 0 × 0 box leaves the floor size 1, where the line is
// 5 wide, and centring gives 0 + (0 − 5) / 2 = −2.5: the text is drawn all the same.
TEST_F(TextFitting, DrawsAtTheFittedSize) {
    RecordingContext context;
    ScopedCurrentContext current(context);
    display::drawTextLines({"0123456789"}, false, Color::blackColor(), Color::clearColor(), 0, 0, 95, 100, 20,
                           FontWeight::medium);
    display::drawTextLines({"0123456789"}, true, Color::blackColor(), Color::clearColor(), 0, 0, 0, 0, 20,
                           FontWeight::medium); // no box: drawn at the smallest size, and it returns
    const auto texts = context.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].font.pointSize, 19);
    EXPECT_EQ(texts[1].font.pointSize, 1);
    EXPECT_EQ(texts[1].point, (Point{-2.5, 0}));
}

// With no current context the call has to return without drawing anything.
TEST_F(TextFitting, DrawingWithoutAContextDoesNothing) {
    ASSERT_EQ(currentContext(), nullptr);
    display::drawTextLines({"x"}, true, Color::blackColor(), Color::clearColor(), 0, 0, 10, 10, 20, 0);
}

// One two-point path drawn in fillStroke mode with the same colour for stroke and fill, and the
// width passed in. A null context records nothing.
TEST(DrawLine, StrokesAndFillsOneSegmentInTheColour) {
    RecordingContext context;
    display::drawLine(&context, Color::blueColor(), {1, 2}, {30, 2}, 2.5);
    const auto paths = context.paths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].path.points(), (std::vector<Point>{{1, 2}, {30, 2}}));
    EXPECT_EQ(paths[0].mode, PathDrawingMode::fillStroke);
    EXPECT_EQ(paths[0].strokeColor, Color::blueColor());
    EXPECT_EQ(paths[0].fillColor, Color::blueColor());
    EXPECT_EQ(paths[0].lineWidth, 2.5);
    display::drawLine(nullptr, Color::blueColor(), {0, 0}, {1, 1}, 1); // no context: nothing happens
}

// The int64 minimum has no positive counterpart in int64, yet it must still count 19 digits like
// the maximum.
TEST(DigitCount, CountsDecimalDigitsWithoutTheSign) {
    const std::pair<std::int64_t, std::int64_t> table[] = {
        {0, 1},
        {7, 1},
        {-9, 1},
        {10, 2},
        {-12345, 5},
        {std::numeric_limits<std::int64_t>::max(), 19},
        {std::numeric_limits<std::int64_t>::min(), 19},
    };
    for (const auto& [n, digits] : table) {
        EXPECT_EQ(display::digitCount(n), digits) << n;
    }
}
