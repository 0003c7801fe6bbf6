/*
 * Checks the text stack against real system fonts rather than fixed metrics. Font metrics must
 * keep the usual typographic order. Cached metrics and line widths must agree with fresh pango
 * measurements across several sizes and weights. Digit and monospaced faces must keep equal
 * advances, and features and unknown face names must change the face or fall back. Drawing through
 * cairo must leave ink where text, backgrounds, emoji and a stroked path belong. The tests share
 * the weight table and the three-family helper, and drawing tests install a current context
 * because drawAtPoint takes none.
 */
#include "platform/graphics/CairoContext.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/text/StringDrawing.h"
#include "platform/text/TextBackend.h"
#include "platform/text/TextEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Ordered from lightest to heaviest; HeavierWeightsAreWider depends on this order, since it
// compares each width with the one before it.
const double allWeights[] = {FontWeight::light,    FontWeight::regular, FontWeight::medium,
                             FontWeight::semibold, FontWeight::bold,    FontWeight::heavy};

// Gives the proportional, fully monospaced and digit-monospaced system faces at one size and
// weight, so each loop covers all three families alike.
std::vector<Font> familiesAt(double size, double weight) {
    return {Font::systemFont(size, weight), Font::monospacedSystemFont(size, weight),
            Font::monospacedDigitSystemFont(size, weight)};
}

} // namespace

TEST(RealFonts, MetricsAreOrderedAsTypeIs) {
    for (double weight : allWeights) {
        for (const Font& font : familiesAt(30, weight)) {
            const FontMetrics m = font.metrics();
            SCOPED_TRACE(font.description().description());
            EXPECT_EQ(m.pointSize, 30);
            EXPECT_GT(m.xHeight, 0);
            EXPECT_LT(m.xHeight, m.capHeight);
            EXPECT_LT(m.capHeight, m.ascender);
            // Descenders are reported below the baseline as negative values, so ascender minus
            // descender is the full extent.
            EXPECT_LT(m.descender, 0);
            // Line height may add leading on top of that extent, but must stay below twice the
            // point size, here 60.
            EXPECT_GE(m.lineHeight, m.ascender - m.descender);
            EXPECT_LT(m.lineHeight, 2 * 30);
        }
    }
}

// The cache measures each face once and scales; pango measuring afresh at every size must agree.
TEST(RealFonts, MetricsAndWidthsScaleWithSizeAtEveryWeight) {
    for (double weight : allWeights) {
        for (double size : {7.0, 12.0, 30.4, 48.0}) {
            for (const Font& font : familiesAt(size, weight)) {
                SCOPED_TRACE(font.description().description());
                const FontMetrics cached = font.metrics();
                const FontMetrics measured = measuredPangoMetrics(font.description());
                // The tolerance grows with size: 0.014 points at 7 and 0.096 at 48, enough for
                // rounding when cached metrics are scaled.
                const double tolerance = 0.002 * size;
                EXPECT_NEAR(cached.ascender, measured.ascender, tolerance);
                EXPECT_NEAR(cached.descender, measured.descender, tolerance);
                EXPECT_NEAR(cached.lineHeight, measured.lineHeight, tolerance);
                EXPECT_NEAR(cached.capHeight, measured.capHeight, tolerance);
                EXPECT_NEAR(cached.xHeight, measured.xHeight, tolerance);
                // Mixes letters, digits, spaces, brackets and a multibyte UTF-8 character, so the
                // width check covers more than plain ASCII.
                const std::string line = "(x + 12)(3x \xE2\x88\x92 7) = 0";
                EXPECT_NEAR(lineWidth(line, font), measuredPangoLineWidth(line, font.description()),
                            tolerance);
            }
        }
    }
}

TEST(RealFonts, HeavierWeightsAreWider) {
    const std::string line = "factorise 3x\xC2\xB2 + 5x";
    // Starts at zero, so the lightest weight only needs a positive width; every later weight must
    // beat the one before it.
    double previous = 0;
    for (double weight : allWeights) {
        const double width = lineWidth(line, Font::systemFont(30, weight));
        EXPECT_GT(width, previous) << weight;
        previous = width;
    }
}

TEST(RealFonts, DigitsAreEquallyWideInTheMonospacedDigitFont) {
    for (double weight : allWeights) {
        const Font font = Font::monospacedDigitSystemFont(30, weight);
        const double one = lineWidth("1", font);
        EXPECT_GT(one, 0);
        for (const char* digit : {"0", "2", "3", "4", "5", "6", "7", "8", "9"}) {
            // EXPECT_DOUBLE_EQ allows only a few units in the last place, so every digit advance
            // must match the width of 1 exactly.
            EXPECT_DOUBLE_EQ(lineWidth(digit, font), one) << digit << " at weight " << weight;
        }
        // Equal single advances must also hold once digits are combined into four-digit runs.
        EXPECT_DOUBLE_EQ(lineWidth("1111", font), lineWidth("8080", font));
    }
    // The proportional face keeps its proportional digits.
    EXPECT_LT(lineWidth("1", Font::systemFont(30)), lineWidth("0", Font::systemFont(30)));
}

TEST(RealFonts, EveryGlyphIsEquallyWideInTheMonospacedFont) {
    const Font font = Font::monospacedSystemFont(30, FontWeight::medium);
    // Narrow and wide letters take the same advance in this face.
    EXPECT_DOUBLE_EQ(lineWidth("iiii", font), lineWidth("WWWW", font));
    // The spaces count as glyphs, so the five characters make five advances.
    EXPECT_DOUBLE_EQ(lineWidth("x + 1", font), 5 * lineWidth("m", font));
}

TEST(RealFonts, EmojiAndSymbolsAreMeasured) {
    // Foreground and background are left empty; only the font matters when measuring.
    const TextAttributes attributes{Font::monospacedDigitSystemFont(30), {}, {}};
    for (const char* text : {"🤔", "😎", "➘", "➚", "\xE2\x88\x9A", "\xE2\x88\x92"}) {
        const Size size = sizeWithAttributes(text, attributes);
        EXPECT_GT(size.width, 0) << text;
        EXPECT_GT(size.height, 0) << text;
    }
    // The emoji must measure wider than a single digit of the same font.
    EXPECT_GT(sizeWithAttributes("🤔", attributes).width, sizeWithAttributes("1", attributes).width);
}

TEST(RealFonts, FeaturesChangeTheFace) {
    const Font plain = Font::systemFont(30);
    const Font fractions = plain.withFeature("frac");
    // withFeature yields a distinct font value that compares unequal to the plain face.
    EXPECT_NE(plain, fractions);
    // Diagonal fractions set "1/2" much narrower than three full glyphs.
    EXPECT_LT(lineWidth("1/2", fractions), lineWidth("1/2", plain));
}

TEST(RealFonts, AnUnknownNamedFaceFallsBackToTheSystemFace) {
    const Font named = Font::named("No Such Face Anywhere", 20);
    // The 1e-9 tolerance means the fallback must measure exactly like the system face, not merely
    // close to it.
    EXPECT_NEAR(lineWidth("abc", named), lineWidth("abc", Font::systemFont(20)), 1e-9);
}

// Draws text and a stroked path with cairo and pango, writes a PNG that a person can open, and
// checks that ink landed where the text and the path are.
TEST(RealFonts, RendersTextAndAPathToAPng) {
    // 360 by 160 points at scale 2, so pixel coordinates below are twice the point coordinates.
    ImageSurface image({360, 160}, 2);
    GraphicsContext& context = image.context();
    context.setFillColor(Color::whiteColor());
    // A white background lets the pixel checks tell drawn ink from the empty canvas.
    context.fillRect({0, 0, 360, 160});

    // drawAtPoint draws into the context installed here until the end of the test.
    ScopedCurrentContext current(context);
    const Font font = Font::monospacedDigitSystemFont(30, FontWeight::medium);
    drawAtPoint("(x + 2)(x \xE2\x88\x92 3) 🤔", {10, 10}, TextAttributes{font, Color::blueColor(), {}});
    drawAtPoint(
        "factorise", {10, 60},
        TextAttributes{Font::systemFont(24, FontWeight::bold), Color::blackColor(), Color::cyanColor()});
    {
        // The saved state is restored when the block ends, so the translation and the rotation by
        // a sixth of pi affect only the rotated text and not the stroke after it.
        ScopedGState saved(context);
        context.translateBy(250, 110);
        context.rotateBy(-std::numbers::pi / 6);
        drawAtPoint("rotated", {0, -10}, TextAttributes{Font::systemFont(16), Color::magentaColor(), {}});
    }
    context.setStrokeColor(Color::redColor());
    context.setLineWidth(2.5);
    context.moveTo({10, 140});
    context.addLineTo({200, 140});
    context.addLineTo({220, 100});
    context.strokePath();

    const std::string path = std::string(ZAVONTILE_BINARY_DIR) + "/platform_text_sample.png";
    // A failed write stops the test here, with the path in the message.
    ASSERT_TRUE(image.writePNG(path)) << path;

    // The stroke.
    EXPECT_EQ(image.pixel(200, 280), Color::redColor());
    // Some blue ink inside the first line's box, and the cyan background behind "factorise".
    const double ascender = font.ascender();
    // Scans device pixels down to twice the baseline depth: the line's box starts at y 10 and its
    // baseline lies an ascender lower, so at scale 2 the limit is 2 × (10 + ascender). The loops
    // stop at the first strongly blue pixel.
    bool blue = false;
    for (int x = 20; x < 300 && !blue; ++x) {
        for (int y = 20; y < static_cast<int>(2 * (10 + ascender)) && !blue; ++y) {
            const Color c = image.pixel(x, y);
            blue = c.blue > 0.9 && c.red < 0.3 && c.green < 0.3;
        }
    }
    EXPECT_TRUE(blue);
    // Pixel (22, 122) is point (11, 61), just inside the box drawn from (10, 60), so it shows the
    // cyan background. Likewise, pixel (200, 280) above is point (100, 140) on the horizontal
    // stroke.
    EXPECT_EQ(image.pixel(22, 122), Color::cyanColor());
}

// Emoji draw in their own colours whatever the text colour, an emoji with a presentation selector
// ("☘️") included, also when the face asked for by name does not exist.
TEST(RealFonts, EmojiDrawInColour) {
    // Each emoji is drawn in white text colour into its own 60 by 60 surface, through a face name
    // that does not exist.
    for (const char* emoji : {"🍄", "☘️", "🌵"}) {
        SCOPED_TRACE(emoji);
        ImageSurface image({60, 60});
        ScopedCurrentContext current(image.context());
        drawAtPoint(emoji, {5, 5},
                    TextAttributes{Font::named("No Such Face Anywhere", 40), Color::whiteColor(), {}});
        int colourful = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 60; ++x) {
                const Color c = image.pixel(x, y);
                // The spread between the largest and smallest channel is zero for white or grey
                // ink, so only coloured pixels count.
                const double spread = std::max({c.red, c.green, c.blue}) - std::min({c.red, c.green, c.blue});
                colourful += c.alpha > 0.5 && spread > 0.25 ? 1 : 0;
            }
        }
        // Requires more than 200 such pixels, a small share of the 3600, so the check does not
        // hang on the exact glyph size.
        EXPECT_GT(colourful, 200);
    }
}
