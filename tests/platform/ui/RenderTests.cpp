/*
 * Builds a small scene of a label, a system button and a custom-drawn zig-zag view, all laid out
 * by constraints. The scene is rendered to a PNG at scale 2 with the Pango text backend, then
 * drawn again at scale 1 into an image surface whose pixels can be read. Frames are checked after
 * the PNG render, and pixel positions come from the frames derived from the constraints. A second
 * test checks that a view with no area produces no file.
 */
#include "platform/graphics/CairoContext.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/text/TextBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewRendering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

using platform::Color;
using platform::Rect;

// A view that strokes a zig-zag across itself.
class Zigzag : public platform::View {
public:
    using View::View;

protected:
    // Strokes a 4-wide magenta line from the lower left through six segments spaced evenly across
    // the width less 20. Odd points lie at y 10 and even points at height less 10. For the 210 by
    // 160 view this starts at (10, 150) and steps 190/6 ≈ 31.67 in x, so the first point is
    // (41.67, 10). Nothing is drawn when there is no current context.
    void drawRect(const Rect& rect) override {
        platform::GraphicsContext* context = platform::currentContext();
        if (context == nullptr) {
            return;
        }
        platform::Path path;
        path.moveTo({10, rect.height() - 10});
        for (int i = 1; i <= 6; ++i) {
            path.addLineTo({10 + i * (rect.width() - 20) / 6, i % 2 == 1 ? 10.0 : rect.height() - 10});
        }
        context->setStrokeColor(Color::magentaColor());
        context->setLineWidth(4);
        context->addPath(path);
        context->strokePath();
    }
};

// A small scene: a prompt label, a key and a stroked path, laid out by constraints.
struct Scene {
    // A 320 by 240 root; the constraint constants below are measured against it.
    platform::View root{Rect{0, 0, 320, 240}};
    platform::Label* label;
    platform::Button* key;
    Zigzag* zigzag;

    Scene() {
        root.setBackgroundColor(Color::lightGrayColor());
        auto prompt = std::make_unique<platform::Label>();
        prompt->setTranslatesAutoresizingMaskIntoConstraints(false);
        prompt->setText("🤔 for steps: 2x² − 7x + 3");
        prompt->setFont(platform::Font::systemFont(30, 0.1));
        prompt->setBackgroundColor(Color::whiteColor());
        prompt->setTextAlignment(platform::TextAlignment::center);
        // The long prompt has to fit the 300-point width left between the 10-point margins, so the
        // font may shrink to fit it.
        prompt->setAdjustsFontSizeToFitWidth(true);
        prompt->setBaselineAdjustment(platform::BaselineAdjustment::alignCenters);
        label = root.addSubview(std::move(prompt));

        auto button = platform::Button::buttonWithType(platform::ButtonType::system);
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        button->setTitle("DEL");
        button->setTitleColor(Color::blackColor());
        button->titleLabel()->setFont(platform::Font::systemFont(30));
        button->setBackgroundColor(Color::greenColor());
        key = root.addSubview(std::move(button));

        auto path = std::make_unique<Zigzag>();
        path->setTranslatesAutoresizingMaskIntoConstraints(false);
        path->setBackgroundColor(Color::whiteColor());
        zigzag = root.addSubview(std::move(path));

        // Each constraint is activated as soon as it is made; an inactive one would take no part
        // in the layout.
        auto pin = [](const platform::ConstraintHandle& c) { c->setActive(true); };
        pin(label->topAnchor().constraintEqualToAnchor(root.topAnchor(), 10));
        pin(label->leadingAnchor().constraintEqualToAnchor(root.leadingAnchor(), 10));
        pin(label->trailingAnchor().constraintEqualToAnchor(root.trailingAnchor(), -10));
        pin(label->heightAnchor().constraintEqualToConstant(50));
        pin(key->topAnchor().constraintEqualToAnchor(label->bottomAnchor(), 10));
        pin(key->leadingAnchor().constraintEqualToAnchor(root.leadingAnchor(), 10));
        // The key is a quarter of the root's width: 320 × 0.25 = 80.
        pin(key->widthAnchor().constraintEqualToAnchorWithMultiplier(root.widthAnchor(), 0.25));
        pin(key->bottomAnchor().constraintEqualToAnchor(root.bottomAnchor(), -10));
        pin(zigzag->topAnchor().constraintEqualToAnchor(key->topAnchor()));
        pin(zigzag->bottomAnchor().constraintEqualToAnchor(key->bottomAnchor()));
        pin(zigzag->leadingAnchor().constraintEqualToAnchor(key->trailingAnchor(), 10));
        // Trace: the label spans y 10 to 60, so the key's top is 70 and its bottom is 240 − 10 =
        // 230, a height of 160. The zig-zag starts at 10 + 80 + 10 = 100 and ends at 310, a width
        // of 210.
        pin(zigzag->trailingAnchor().constraintEqualToAnchor(root.trailingAnchor(), -10));
    }
};

TEST(RenderTest, ALabelAButtonAndAStrokedPathRenderToAPngWithCairoAndPango) {
    platform::ScopedTextBackend real(platform::TextBackend::pango);
    Scene scene;
    const std::string path = std::string(ZAVONTILE_BINARY_DIR) + "/ui-render-sample.png";
    // Removing any earlier file first means the existence check can only pass on a file written by
    // this run.
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::renderViewToPNG(scene.root, path, 2));
    ASSERT_TRUE(std::filesystem::exists(path));
    // More than 1000 bytes: the file holds a real image, not just a header.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    EXPECT_EQ(scene.key->frame(), (Rect{10, 70, 80, 160}));
    EXPECT_EQ(scene.zigzag->frame(), (Rect{100, 70, 210, 160}));

    // The same drawing on a surface we can read back.
    platform::ImageSurface image(scene.root.bounds().size, 1);
    // At scale 1, pixel coordinates are root points.
    scene.root.drawHierarchy(image.context());
    // The root's background pixel is compared with full alpha.
    EXPECT_EQ(image.pixel(2, 2), Color::lightGrayColor().withAlpha(1)) << "the root's background";
    EXPECT_EQ(image.pixel(15, 75), Color::greenColor()) << "the key's background";
    // The zig-zag's first segment leaves (110, 150) in the path view, (210, 220) in the root.
    Color stroke = image.pixel(110, 219);
    EXPECT_GT(stroke.red, 0.8);
    EXPECT_LT(stroke.green, 0.3);
    EXPECT_GT(stroke.blue, 0.8);
    // Some ink of the label's text: a dark pixel in the label's band.
    bool ink = false;
    // Scans the label's band, x 10 to 309 and y 10 to 59, for any dark pixel against the label's
    // white background, and stops at the first one found.
    for (int x = 10; x < 310 && !ink; ++x) {
        for (int y = 10; y < 60 && !ink; ++y) {
            Color c = image.pixel(x, y);
            ink = c.red < 0.3 && c.green < 0.3 && c.blue < 0.3;
        }
    }
    EXPECT_TRUE(ink);
}

TEST(RenderTest, AViewWithNoAreaIsNotWritten) {
    platform::View empty;
    // A default-constructed view has no area, and renderViewToPNG refuses it with false.
    EXPECT_FALSE(platform::renderViewToPNG(empty, std::string(ZAVONTILE_BINARY_DIR) + "/ui-empty.png"));
}

} // namespace
