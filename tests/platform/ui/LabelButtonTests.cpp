/*
 * Tests Label and Button by recording drawn text instead of rasterising it. Each test builds a
 * view, draws its hierarchy into a RecordingContext, and checks the recorded strings, points,
 * fonts, colours and sizes. The fixture switches the text backend to fixed metrics for its whole
 * lifetime, so placements and shrunk point sizes can be compared exactly. The tests cover
 * alignment, shrinking to fit under each baseline adjustment and a minimum scale, the line limit,
 * attributed runs that inherit the label's font and colour, and per-state button titles.
 */
#include "platform/graphics/RecordingContext.h"
#include "platform/text/TextBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::BaselineAdjustment;
using platform::Color;
using platform::Font;
using platform::Label;
using platform::Rect;

// Labels are measured with the fixed-metrics font: digits are half the size wide, the
// ascender is 0.75 and the line 1.25 times the size, so every placement is exact.
class LabelTest : public ::testing::Test {
protected:
    // The backend switch lasts only as long as this member, so each test gets fixed metrics and
    // the previous backend returns afterwards.
    platform::ScopedTextBackend fixed{platform::TextBackend::fixedMetrics};

    // Each call draws into a fresh recording, so drawing the same view twice does not accumulate
    // texts.
    std::vector<platform::RecordedText> draw(platform::View& view) {
        platform::RecordingContext context;
        view.drawHierarchy(context);
        return context.texts();
    }
};

TEST_F(LabelTest, CentredTextStandsInTheMiddleOfItsBounds) {
    Label label(Rect{0, 0, 100, 50});
    label.setFont(Font::systemFont(20));
    label.setTextAlignment(platform::TextAlignment::center);
    label.setText("42");
    auto texts = draw(label);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "42");
    // 20 wide and 25 high: centred at x = (100 − 20) / 2, y = (50 − 25) / 2.
    EXPECT_EQ(texts[0].point, (platform::Point{40, 12.5}));
    EXPECT_EQ(texts[0].font.pointSize, 20);
    EXPECT_EQ(texts[0].foreground, Color::blackColor());
    // The intrinsic size is the unshrunk text: 2 digits × 10 wide and 1.25 × 20 high.
    EXPECT_EQ(label.intrinsicContentSize(), (platform::Size{20, 25}));
}

TEST_F(LabelTest, ALineTooWideShrinksToTheWidthAndPlacesItsBaselineAsAsked) {
    struct Case {
        BaselineAdjustment adjustment;
        double top;
    };
    // "12345678" at 20 points is 80 wide; in 40 points it is drawn at 10 points, 12.5 high.
    // Unshrunk, its box would start at 12.5 with the baseline at 12.5 + 15.
    const std::vector<Case> cases = {
        {BaselineAdjustment::alignBaselines, 12.5 + 15 - 7.5},
        {BaselineAdjustment::alignCenters, (50 - 12.5) / 2},
        {BaselineAdjustment::none, 12.5},
    };
    // Shrunk ascender is 0.75 × 10 = 7.5, so alignBaselines gives 27.5 − 7.5 = 20, alignCenters
    // gives 18.75, and none keeps 12.5. x stays 0 because the shrunk line is exactly 40 wide.
    for (const Case& c : cases) {
        Label label(Rect{0, 0, 40, 50});
        label.setFont(Font::systemFont(20));
        label.setTextAlignment(platform::TextAlignment::center);
        label.setAdjustsFontSizeToFitWidth(true);
        label.setBaselineAdjustment(c.adjustment);
        label.setText("12345678");
        auto texts = draw(label);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].font.pointSize, 10);
        EXPECT_EQ(texts[0].point, (platform::Point{0, c.top})) << static_cast<int>(c.adjustment);
    }
}

TEST_F(LabelTest, ShrinkingStopsAtTheMinimumScaleAndOnlyWhenAsked) {
    Label label(Rect{0, 0, 40, 50});
    label.setFont(Font::systemFont(20));
    label.setTextAlignment(platform::TextAlignment::center);
    label.setText("12345678");
    // Without setAdjustsFontSizeToFitWidth, the 80-wide line keeps 20 points and overflows.
    EXPECT_EQ(draw(label)[0].font.pointSize, 20) << "no shrinking unless asked";
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.75);
    auto texts = draw(label);
    // Fitting 80 into 40 would need a scale of 0.5, but the 0.75 floor stops at 15 points, where
    // the 8 digits are 60 wide.
    EXPECT_EQ(texts[0].font.pointSize, 15);
    // Centring still applies to the overflowing line, so it starts 10 points left of the bounds.
    EXPECT_EQ(texts[0].point.x, (40 - 60) / 2.0);
}

TEST_F(LabelTest, OneLineShowsTheFirstLineOnly) {
    Label label(Rect{0, 0, 100, 50});
    label.setText("ab\ncd");
    auto texts = draw(label);
    // With the default line count, only the text before the newline is drawn.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "ab");
    label.setNumberOfLines(0);
    // Zero lifts the limit, and each line is recorded as a text of its own.
    EXPECT_EQ(draw(label).size(), 2u);
}

TEST_F(LabelTest, AttributedRunsTakeTheLabelsFontAndColourWhereTheyHaveNone) {
    Label label(Rect{0, 0, 200, 50});
    label.setFont(Font::systemFont(20));
    label.setTextColor(Color::blueColor());
    // The first run comes from plain text and carries no attributes, so it inherits the label's
    // font and colour; the appended run brings its own.
    platform::AttributedString text("x");
    text.append("2",
                platform::TextAttributes{Font::monospacedSystemFont(10), Color::redColor(), std::nullopt});
    label.setAttributedText(text);
    // text() joins the characters of all runs.
    EXPECT_EQ(label.text(), "x2");
    auto texts = draw(label);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].font, Font::systemFont(20).description());
    EXPECT_EQ(texts[0].foreground, Color::blueColor());
    EXPECT_EQ(texts[1].font, Font::monospacedSystemFont(10).description());
    EXPECT_EQ(texts[1].foreground, Color::redColor());

    // Plain text replaces the attributed text.
    label.setText("7");
    // setText drops the attributed text, so the next draw uses the label colour again.
    EXPECT_FALSE(label.attributedText().has_value());
    EXPECT_EQ(draw(label)[0].foreground, Color::blueColor());
}

TEST_F(LabelTest, AButtonShowsTheTitleAndColourOfItsState) {
    auto button = platform::Button::buttonWithType(platform::ButtonType::system);
    button->setFrame(Rect{0, 0, 100, 40});
    button->setTitle("P1025");
    button->setTitleColor(Color::blackColor());
    // Only the title is given for the highlighted state; the colour is set for the normal state
    // alone.
    button->setTitle("pressed", platform::ControlStates::highlighted);
    button->titleLabel()->setFont(Font::systemFont(16));
    EXPECT_EQ(button->currentTitle(), "P1025");
    // titleForState reports only a title set for that exact state.
    EXPECT_EQ(button->titleForState(platform::ControlStates::selected), std::nullopt);

    auto texts = draw(*button);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "P1025");
    EXPECT_EQ(texts[0].foreground, Color::blackColor());
    // Centred: 5 characters of 0.5 to 0.625 × 16 points.
    EXPECT_EQ(texts[0].point.y, (40 - 20) / 2.0);

    button->setHighlighted(true);
    EXPECT_EQ(button->currentTitle(), "pressed");
    EXPECT_EQ(button->currentTitleColor(), Color::blackColor()) << "the normal colour stands in";
    button->setHighlighted(false);

    // Shrinking goes through the title label.
    button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    // A 20-wide frame is narrower than "P1025" at 16 points, at least 40, so the title label must
    // shrink.
    button->setFrame(Rect{0, 0, 20, 40});
    texts = draw(*button);
    EXPECT_LT(texts[0].font.pointSize, 16);
    EXPECT_LE(texts[0].size.width, 20);

    // A default-constructed button starts with a white title colour and no title.
    EXPECT_EQ(platform::Button().currentTitleColor(), Color::whiteColor());
    EXPECT_EQ(platform::Button().currentTitle(), std::nullopt);
}

} // namespace
