/*
 * Tests the drawing layer. RecordingContext keeps each drawn path with the state then in force,
 * and a dump of the save, restore and transform calls. The current-context stack nests through
 * scoped guards. ImageSurface rasterises into pixels at a scale, PdfSurface writes pages to a
 * file, and a scoped device profile changes the reported device and screen. Pixel checks use
 * coordinates in pixels, which equal points times the surface's scale.
 */
#include "platform/graphics/CairoContext.h"
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/RecordingContext.h"
#include "platform/graphics/Screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

using namespace platform;

// The stroke colour, fill colour and line width set before drawPath are stored with the path.
TEST(RecordingContext, RecordsPathsWithTheStateInForce) {
    RecordingContext context;
    context.setStrokeColor(Color::redColor());
    context.setFillColor(Color::clearColor());
    context.setLineWidth(2.5);
    context.moveTo({1, 2});
    context.addLineTo({3, 4});
    context.drawPath(PathDrawingMode::fillStroke);
    // Drawing consumes the current path, so the second call has no path and adds no record.
    context.drawPath(PathDrawingMode::stroke); // the path was used up: nothing more is drawn

    const auto paths = context.paths();
    ASSERT_EQ(paths.size(), 1u);
    const RecordedPath& path = paths[0];
    EXPECT_EQ(path.path.points(), (std::vector<Point>{{1, 2}, {3, 4}}));
    EXPECT_EQ(path.mode, PathDrawingMode::fillStroke);
    EXPECT_EQ(path.strokeColor, Color::redColor());
    EXPECT_EQ(path.fillColor, Color::clearColor());
    EXPECT_EQ(path.lineWidth, 2.5);
}

// ScopedGState saves on construction and restores on leaving the block. The restore brings back
// colours, line width and transform, so the width goes back to its default of 1.
TEST(RecordingContext, SaveAndRestoreBringBackColoursWidthAndTransform) {
    RecordingContext context;
    context.setStrokeColor(Color::blueColor());
    {
        ScopedGState saved(context);
        context.setStrokeColor(Color::greenColor());
        context.setLineWidth(7);
        context.translateBy(10, 20);
        context.scaleBy(2, 2);
        // The scale applies to user space first, then the translation: (1, 1) scales to (2, 2) and
        // moves to (12, 22).
        EXPECT_EQ(context.currentTransform().apply({1, 1}), (Point{12, 22}));
    }
    EXPECT_EQ(context.strokeColor(), Color::blueColor());
    EXPECT_EQ(context.lineWidth(), 1);
    EXPECT_TRUE(context.currentTransform().isIdentity());
    context.restoreGState(); // nothing saved: no effect
    EXPECT_EQ(context.strokeColor(), Color::blueColor());
    // The dump lists only saves, restores and transform concatenations. Colour and width changes
    // do not appear in it.
    EXPECT_EQ(context.dump(), "save\nconcat [1 0 0 1 10 20]\nconcat [2 0 0 2 0 0]\nrestore\n");
}

// Four concatenations leave rounding error behind, so the result is compared within a tolerance
// rather than for exact identity.
TEST(RecordingContext, ConcatenatingAMapAndItsInverseLeavesTheTransform) {
    RecordingContext context;
    const auto translate = AffineTransform::translation(5, 6);
    const auto rotate = AffineTransform::rotation(-std::numbers::pi / 3);
    context.concatenateCTM(translate);
    context.concatenateCTM(rotate);
    context.concatenateCTM(*rotate.inverted());
    context.concatenateCTM(*translate.inverted());
    const auto t = context.currentTransform();
    EXPECT_NEAR(t.a, 1, 1e-15);
    EXPECT_NEAR(t.b, 0, 1e-15);
    EXPECT_NEAR(t.tx, 0, 1e-14);
    EXPECT_NEAR(t.ty, 0, 1e-14);
}

// The stack is empty outside any guard. Each ScopedCurrentContext pushes on construction and pops
// on leaving its block, so the inner guard's end returns to `outer`.
TEST(CurrentContext, MayBeEmptyAndNests) {
    EXPECT_EQ(currentContext(), nullptr);
    RecordingContext outer;
    RecordingContext inner;
    {
        ScopedCurrentContext a(outer);
        EXPECT_EQ(currentContext(), &outer);
        {
            ScopedCurrentContext b(inner);
            EXPECT_EQ(currentContext(), &inner);
        }
        EXPECT_EQ(currentContext(), &outer);
    }
    EXPECT_EQ(currentContext(), nullptr);
    popContext(); // popping an empty stack is harmless
    EXPECT_EQ(currentContext(), nullptr);
}

// At scale 2, 20 × 10 points become 40 × 20 pixels. Pixel (10, 4) is point (5, 2), inside the red
// square. Pixel (24, 4) is point 12, inside the 10–15 clip. Pixel (34, 4) is point 17, past the
// clip. Pixel (34, 18) is point (17, 9), on the 2-wide line covering y 8–10.
TEST(ImageSurface, FillsStrokesAndClipsInPointsAtItsScale) {
    ImageSurface image({20, 10}, 2);
    EXPECT_EQ(image.pixelWidth(), 40);
    EXPECT_EQ(image.pixelHeight(), 20);
    GraphicsContext& context = image.context();
    context.setFillColor(Color::redColor());
    context.fillRect({0, 0, 10, 10});
    {
        ScopedGState saved(context);
        context.clipToRect({10, 0, 5, 10});
        context.setFillColor(Color::blueColor());
        context.fillRect({10, 0, 10, 10}); // only its left half survives the clip
    }
    context.setStrokeColor(Color::greenColor());
    context.setLineWidth(2);
    context.moveTo({0, 9});
    context.addLineTo({20, 9});
    context.strokePath();

    EXPECT_EQ(image.pixel(10, 4), Color::redColor());
    EXPECT_EQ(image.pixel(24, 4), Color::blueColor());
    EXPECT_EQ(image.pixel(34, 4), Color::clearColor());
    EXPECT_EQ(image.pixel(34, 18), Color::greenColor());
}

// A zero, negative or NaN width yields a one-pixel surface, and drawing on it still works.
TEST(ImageSurface, NonsenseSizesGiveOnePixel) {
    for (Size size : {Size{0, 0}, Size{-5, 3}, Size{std::nan(""), 1e300}}) {
        ImageSurface image(size);
        EXPECT_EQ(image.pixelWidth(), 1);
        image.context().fillRect({0, 0, 1, 1});
    }
}

// Pixel (1, 1) is about 12.7 from the centre, well past the radius of 8.
TEST(ImageSurface, CirclesFillByArcs) {
    ImageSurface image({20, 20});
    Path circle;
    circle.addArc({10, 10}, 8, 0, 2 * std::numbers::pi, true);
    circle.closeSubpath();
    image.context().setFillColor(Color::magentaColor());
    image.context().addPath(circle);
    image.context().fillPath();
    EXPECT_EQ(image.pixel(10, 10), Color::magentaColor());
    EXPECT_EQ(image.pixel(1, 1), Color::clearColor());
}

// The page size can change between pages. The surface is closed when the inner block ends, before
// the file is read back for its PDF header.
TEST(PdfSurface, WritesPagesOfTheirOwnSize) {
    const std::string path = std::string(ZAVONTILE_BINARY_DIR) + "/platform_graphics_pages.pdf";
    {
        PdfSurface pdf(path, {200, 100});
        ASSERT_TRUE(pdf.ok());
        pdf.context().fillRect({10, 10, 50, 50});
        pdf.newPage({100, 200});
        EXPECT_EQ(pdf.pageSize(), (Size{100, 200}));
        pdf.context().strokeRect({10, 10, 50, 50});
        EXPECT_TRUE(pdf.finish());
    }
    std::ifstream file(path, std::ios::binary);
    std::string head(5, '\0');
    file.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
}

// The context of a surface that failed to open still accepts drawing. Only finish() reports the
// failure.
TEST(PdfSurface, ReportsAFileThatCannotBeCreated) {
    PdfSurface pdf("/nonexistent-folder/x.pdf", {10, 10});
    pdf.context().fillRect({0, 0, 1, 1}); // drawing on a failed surface is harmless
    EXPECT_FALSE(pdf.finish());
}

// The default profile is a phone no wider than 428 points. The scoped tablet profile ends with its
// block, and an unknown name falls back to the phone profile.
TEST(DeviceProfile, NarrowPhoneAndWideTablet) {
    EXPECT_EQ(currentDevice().model, "iPhone");
    EXPECT_LE(mainScreen().bounds.width(), 428);
    {
        ScopedDeviceProfile tablet(DeviceProfile::named("iPad"));
        EXPECT_EQ(currentDevice().model, "iPad");
        EXPECT_GT(mainScreen().bounds.width(), 428);
    }
    EXPECT_EQ(currentProfile(), DeviceProfile::iPhone());
    EXPECT_EQ(DeviceProfile::named("Watch"), DeviceProfile::iPhone());
}

// Fill-and-stroke of an open path fills the shape as if it were closed and strokes only the
// segments drawn: the frame of a ten-frame is drawn this way, its border left open at one corner.
TEST(ImageSurface, AnOpenPathFillsClosedAndStrokesOnlyItsSegments) {
    // The path runs (5,5)–(35,5)–(35,35), so the triangle holds the points with y between 5 and x.
    // Pixel (20, 19) lies just under the diagonal, so only fill reaches it.
    ImageSurface image({40, 40});
    GraphicsContext& context = image.context();
    context.setFillColor(Color::blueColor());
    context.setStrokeColor(Color::redColor());
    context.setLineWidth(2);
    context.moveTo({5, 5});
    context.addLineTo({35, 5});
    context.addLineTo({35, 35});
    context.drawPath(PathDrawingMode::fillStroke);
    EXPECT_EQ(image.pixel(30, 10), Color::blueColor()); // inside the triangle
    EXPECT_EQ(image.pixel(34, 20), Color::redColor());  // on a drawn segment
    EXPECT_EQ(image.pixel(20, 4), Color::redColor());
    EXPECT_EQ(image.pixel(20, 19), Color::blueColor()); // beside the closing edge, which is not stroked
    EXPECT_EQ(image.pixel(10, 30), Color::clearColor());
}

// A full circle as one arc, filled and stroked, like a counter: the outline lies on the radius.
TEST(ImageSurface, AFullArcFillsAndStrokesACircle) {
    // Radius 15 with a 3-wide line puts the outline 13.5 to 16.5 from the centre. Pixel (35, 20)
    // has its centre 15.5 away, so it is outline. Pixel (20, 1) is 18.5 away and stays clear.
    ImageSurface image({40, 40});
    GraphicsContext& context = image.context();
    Path circle;
    circle.addArc({20, 20}, 15, 0, 2 * std::numbers::pi, true);
    context.addPath(circle);
    context.setFillColor(Color::redColor());
    context.setStrokeColor(Color::blackColor());
    context.setLineWidth(3);
    context.drawPath(PathDrawingMode::fillStroke);
    EXPECT_EQ(image.pixel(20, 20), Color::redColor());
    EXPECT_EQ(image.pixel(20, 4), Color::blackColor());  // the top of the outline, y 3.5 to 6.5
    EXPECT_EQ(image.pixel(35, 20), Color::blackColor()); // where the arc starts and ends
    EXPECT_EQ(image.pixel(20, 1), Color::clearColor());
    EXPECT_EQ(image.pixel(2, 2), Color::clearColor());
}
