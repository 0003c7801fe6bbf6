/*
 * Renders two pads at the iPhone device profile with the pango text backend and writes each as a
 * PNG for a person to look at. Each test builds a Host pinned the way a screen pins its pad and
 * may drive the pad with real taps first. expectPicture then deletes any earlier file, renders the
 * root at scale 2 and checks that the new file is larger than 1000 bytes.
 */
#include "PadTestSupport.h"

#include "pads/UniversalIntegerPadView.h"
#include "pads/UniversalIntegerPracticePadView.h"
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"
#include "platform/ui/ViewRendering.h"

#include <gtest/gtest.h>

#include <filesystem>

// Pictures of the pads at the iPhone size, drawn with the real fonts, for a person to look at:
// <build dir>/pictures/pads/*.png.
namespace {

using padtest::Host;

// Creates the pictures/pads folder on every call, so the first picture of a run does not fail for
// lack of a folder.
std::string picturePath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(ZAVONTILE_BINARY_DIR) / "pictures" / "pads";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

void expectPicture(Host& host, const std::string& name) {
    const std::string path = picturePath(name);
    // Removing the old file first means the size check below measures this render, not a file left
    // from an earlier run.
    std::filesystem::remove(path);
    ASSERT_TRUE(platform::renderViewToPNG(host.root(), path, 2)) << path;
    // A loose lower bound on size, not a comparison of pixels: a person judges the picture itself.
    EXPECT_GT(std::filesystem::file_size(path), 1000u) << path;
}

TEST(PadPicturesTest, TheQuadraticScreensPadWithATypedTrinomial) {
    platform::ScopedDeviceProfile phone(platform::DeviceProfile::iPhone());
    platform::ScopedTextBackend real(platform::TextBackend::pango);
    Host host = Host::screen(std::make_unique<pads::UniversalIntegerPadView>(
        pads::EntryPadLists{.texts = padtest::quadraticTexts,
                            .polynomials = padtest::quadraticPolynomials,
                            .multiLine = padtest::methodChoices}));
    padtest::ScreenDouble screen;
    auto& pad = host.as<pads::UniversalIntegerPadView>();
    pad.setDataSource(&screen);
    // Drives the keys by title with real taps; the check below expects the face tagged 1026 to
    // read "-7" after its sign key and 7 were pressed.
    padtest::pressAll(pad, {"2", "P1026", "+/-", "7", "P1027", "3", "M3074"});
    EXPECT_EQ(padtest::faceText(pad, 1026), "-7");
    expectPicture(host, "quadratic-pad.png");
}

TEST(PadPicturesTest, TheFiveLevelPracticePad) {
    platform::ScopedDeviceProfile phone(platform::DeviceProfile::iPhone());
    platform::ScopedTextBackend real(platform::TextBackend::pango);
    Host host = Host::screen(std::make_unique<pads::UniversalIntegerPracticePadView>(pads::PracticePadLists{
        .texts = {"select level 😀 ...", "select method", "🤔 for steps"},
        .multiLine = padtest::methodChoices,
        .levels = padtest::fiveLevels,
        .examples = {platform::AttributedString("2x² - 7x + 3")},
        .inputs = {{{"2", "-7", "3", "➘"}}},
    }));
    expectPicture(host, "practice-pad.png");
}

} // namespace
