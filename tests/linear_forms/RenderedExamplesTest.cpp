// Extended examples drawn with the real fonts, for a person to look at (docs/linear-forms holds a copy):
// a level-2 and a level-3 display text with their fractions set diagonally, and every step of solving
// the level-3 example drawn by the steps screen.

#include "LinearFormsTestSupport.h"

#include "algebra/RandomSource.h"
#include "linear_forms/LinearExampleExtended.h"
#include "linear_forms/drawing/ExampleText.h"
#include "platform/graphics/CairoContext.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"
#include "support/RenderedSteps.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path outputFolder = std::filesystem::path(ZAVONTILE_BINARY_DIR) / "linear-forms";

linear_forms::Example scripted(std::int64_t level, const std::string& relation,
                               std::vector<std::int64_t> draws) {
    algebra::ScriptedRandomSource script(std::move(draws));
    algebra::ScopedRandomSource scope(script);
    return linear_forms::linearExampleExtended(level, relation);
}

// The text as a label shows it: its own fraction runs over the label's font (the system font at the
// screen's size). Below it, for comparison, the same text without the fraction feature.
void drawExample(const platform::AttributedString& text, const std::filesystem::path& file) {
    const platform::Font base = platform::Font::systemFont(linear_forms::fractionFont().pointSize());
    platform::AttributedString shown(text.string(), formstest::fontOnly(base));
    for (const auto& run : text.runs()) {
        if (run.attributes.font)
            shown.addAttributes(run.attributes, run.range);
    }
    const platform::AttributedString plain(text.string(), formstest::fontOnly(base));
    const platform::Size size = plain.size(); // the wider of the two
    const platform::Rect page{0, 0, size.width + 40, 2 * size.height + 60};
    platform::ImageSurface image({page.size.width, page.size.height}, 2);
    platform::GraphicsContext& context = image.context();
    context.setFillColor(platform::Color::whiteColor());
    context.fillRect(page);
    platform::ScopedCurrentContext current(context);
    shown.drawAtPoint({20, 20});
    plain.drawAtPoint({20, 40 + size.height});
    ASSERT_TRUE(image.writePNG(file.string())) << file;
    // Diagonal fractions set the three characters of a fraction narrower than three glyphs.
    EXPECT_LT(shown.size().width, plain.size().width);
}

TEST(RenderedExamplesTest, DisplayTextsWithDiagonalFractions) {
    platform::ScopedTextBackend backend{platform::TextBackend::pango};
    platform::ScopedDeviceProfile profile{platform::DeviceProfile::iPhone()};
    std::filesystem::create_directories(outputFolder);
    // ( 3/4 )x − 2/5 = ( 1/2 )x + 5/7
    drawExample(linear_forms::attributedText(scripted(2, "=", {3, 4, -2, 5, 1, 2, 5, 7, 0}).first.front()),
                outputFolder / "level2-fractions.png");
    // -3/4(2x − 5) ≤ ( 5/3 )x − 1/2
    drawExample(linear_forms::attributedText(scripted(3, "≤", {2, -3, 4, 2, -5, 5, 3, -1, 2}).first.front()),
                outputFolder / "level3-bracketed-fractions.png");
}

TEST(RenderedExamplesTest, EveryStepOfSolvingALevelThreeExample) {
    platform::ScopedTextBackend backend{platform::TextBackend::pango};
    platform::ScopedDeviceProfile profile{platform::DeviceProfile::iPhone()};
    const auto example = scripted(3, "≤", {2, -3, 4, 2, -5, 5, 3, -1, 2});
    const linear_forms::LinearEquationModel model =
        formstest::fillModel(formstest::flatList(example), "≤", algebra::Style::rational_fraction);
    algebra::SeededRandomSource seeded(1); // the smart method's offer to exchange sides
    algebra::ScopedRandomSource scope(seeded);
    const display::StepData data = model.solve();
    ASSERT_GE(data.detailSteps.size(), 4u);

    support::renderEveryStep(data, outputFolder, "level3");
}

} // namespace
