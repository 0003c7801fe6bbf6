/*
 * Tests text measuring and drawing under the fixed-metrics text backend, where each size is a
 * simple fraction of the font size so that results can be written down exactly. It also tests
 * AttributedString, which keeps runs of attributes over byte ranges. Drawing goes to the context
 * set by ScopedCurrentContext, here a RecordingContext whose texts() the tests read back.
 */
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/RecordingContext.h"
#include "platform/text/AttributedString.h"
#include "platform/text/StringDrawing.h"
#include "platform/text/TextBackend.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class FixedMetricsText : public ::testing::Test {
protected:
    // The backend is switched for each test of the fixture. The last test shows that such a switch
    // ends with its scope.
    ScopedTextBackend fixed{TextBackend::fixedMetrics};
};

} // namespace

TEST_F(FixedMetricsText, MetricsAreBinaryFractionsOfTheSize) {
    const FontMetrics m = Font::monospacedDigitSystemFont(32, FontWeight::medium).metrics();
    // All six values are multiples of an eighth of 32: 24 is three quarters, -8 a quarter below,
    // and 40 five quarters, the height each line takes in the sizes below.
    EXPECT_EQ(m, (FontMetrics{32, 24, -8, 20, 16, 40}));
}

TEST_F(FixedMetricsText, AdvancesFollowTheTable) {
    struct Case {
        const char* text;
        Font font;
        double width;
    };
    // At 16 points, digits and x advance 8, a space, i and l advance 4, W advances 12 and H 10,
    // and the minus and the emoji each take a full 16. In the monospaced font each of the five
    // characters, the space included, takes 8.
    const Case cases[] = {
        {"", Font::systemFont(16), 0},
        {"0123456789", Font::systemFont(16), 80},
        {"x + 2", Font::systemFont(16), 8 + 4 + 8 + 4 + 8},
        {"Wil", Font::systemFont(16), 12 + 4 + 4},
        {"H", Font::systemFont(16), 10},
        {"\xE2\x88\x92"
         "1",
         Font::systemFont(16), 16 + 8}, // U+2212 minus is one character
        {"🤔", Font::systemFont(16), 16},
        {"Wil 🤔", Font::monospacedSystemFont(16), 5 * 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lineWidth(c.text, c.font), c.width) << c.text;
    }
}

TEST_F(FixedMetricsText, SizeIsTheWidestLineByTheNumberOfLines) {
    const TextAttributes attributes{Font::systemFont(8), {}, {}};
    // At 8 points letters advance 4, so the widest line, abcd, is 16 wide, and three lines of 10
    // make 30. The empty string still measures as one line.
    EXPECT_EQ(sizeWithAttributes("ab\nabcd\nc", attributes), (Size{16, 30}));
    EXPECT_EQ(sizeWithAttributes("", attributes), (Size{0, 10}));
    // Without a font the system font of 12 points measures.
    EXPECT_EQ(sizeWithAttributes("ab", {}), (Size{12, 15}));
}

TEST_F(FixedMetricsText, DrawingRecordsTheTopLeftPointFontAndColours) {
    RecordingContext context;
    ScopedCurrentContext current(context);
    const Font font = Font::monospacedSystemFont(20, FontWeight::bold);
    drawAtPoint("12\n3", {5, 7}, TextAttributes{font, Color::redColor(), Color::whiteColor()});

    const auto texts = context.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "12\n3");
    EXPECT_EQ(texts[0].point, (Point{5, 7}));
    EXPECT_EQ(texts[0].font, font.description());
    EXPECT_EQ(texts[0].foreground, Color::redColor());
    EXPECT_EQ(texts[0].background, Color::whiteColor());
    // In monospaced 20, "12" is 2 x 10 wide, and two lines of 25 make 50 high.
    EXPECT_EQ(texts[0].size, (Size{20, 50}));
    EXPECT_EQ(texts[0].ascender, 15); // the first baseline lies at y 22
}

TEST_F(FixedMetricsText, DrawingWithoutAContextDoesNothing) {
    ASSERT_EQ(currentContext(), nullptr);
    // Both calls must simply return without drawing or failing.
    drawAtPoint("nothing to draw on", {0, 0}, {});
    AttributedString("nor here").drawAtPoint({0, 0});
}

TEST(AttributedString, AddingAttributesSplitsAndMergesRuns) {
    const TextAttributes red{{}, Color::redColor(), {}};
    const TextAttributes big{Font::systemFont(40), {}, {}};
    AttributedString string("abcdef");
    // A range is a location and a length, so {2, 2} covers bytes 2 and 3 and splits abcdef into
    // three runs.
    string.addAttributes(red, {2, 2});
    ASSERT_EQ(string.runs().size(), 3u);
    EXPECT_EQ(string.runs()[1].range, (TextRange{2, 2}));
    EXPECT_EQ(string.attributesAt(3), red);
    string.addAttributes(big, {3, 10}); // clipped to the end of the string
    // Byte 3 keeps red and gains the large font, while bytes 4 and 5 get only the font.
    EXPECT_EQ(string.attributesAt(3), red.merged(big));
    EXPECT_EQ(string.attributesAt(5), big);
    string.setAttributes({}, {0, 6});
    // Setting attributes over the whole string replaces every run with a single one.
    EXPECT_EQ(string.runs().size(), 1u);
}

TEST(AttributedString, RangesWidenToWholeCharacters) {
    AttributedString string("a\xE2\x88\x92"
                            "b"); // a − b: the minus takes bytes 1..3
    string.addAttributes(TextAttributes{{}, Color::blueColor(), {}}, {2, 1});
    ASSERT_EQ(string.runs().size(), 3u);
    // {2, 1} falls inside the minus, which spans bytes 1 to 3, so the run widens to cover all
    // three.
    EXPECT_EQ(string.runs()[1].range, (TextRange{1, 3}));
}

TEST_F(FixedMetricsText, AttributedRunsShareTheBaselineOfTheirLine) {
    AttributedString string("x", TextAttributes{Font::systemFont(16), {}, {}});
    string.append("2", TextAttributes{Font::systemFont(32), Color::redColor(), {}});
    string.append("\ny", TextAttributes{Font::systemFont(16), {}, {}});
    // Line 1: ascender 24 (the larger font), below the baseline 16; line 2: 20.
    EXPECT_EQ(string.size(), (Size{8 + 16, 40 + 20}));

    RecordingContext context;
    ScopedCurrentContext current(context);
    string.drawAtPoint({10, 100});
    const auto texts = context.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].point, (Point{10, 112})); // baseline 124 less its ascender 12
    EXPECT_EQ(texts[1].point, (Point{18, 100}));
    EXPECT_EQ(texts[1].foreground, Color::redColor());
    EXPECT_EQ(texts[2].text, "y");
    EXPECT_EQ(texts[2].point, (Point{10, 140}));
}

TEST(TextBackend, ScopedSwitchRestoresTheRealFonts) {
    // Outside any ScopedTextBackend the backend is pango, and the end of the scope brings it back.
    EXPECT_EQ(textBackend(), TextBackend::pango);
    {
        ScopedTextBackend fixed(TextBackend::fixedMetrics);
        // 7.5 is three quarters of 10, the same fraction that 24 is of 32.
        EXPECT_EQ(Font::systemFont(10).ascender(), 7.5);
    }
    EXPECT_EQ(textBackend(), TextBackend::pango);
}
