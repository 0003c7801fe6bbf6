#include "platform/host/ScreenTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace {

using platform::Rect;

// A view that draws its own text.
class Dial : public platform::View {
public:
    using View::View;
};

std::unique_ptr<platform::Label> label(const std::string& text, Rect frame) {
    auto made = std::make_unique<platform::Label>(frame);
    made->setText(text);
    made->setBackgroundColor(platform::Color::whiteColor());
    return made;
}

std::unique_ptr<platform::Button> button(const std::string& title, Rect frame) {
    auto made = std::make_unique<platform::Button>(platform::ButtonType::system, frame);
    made->setTitle(title);
    return made;
}

TEST(ScreenTexts, ReadsLabelsButtonsAndDescribedViewsInTreeOrder) {
    platform::clearTextDescribers();
    platform::registerTextDescriber([](platform::View& view) -> std::optional<std::vector<std::string>> {
        if (dynamic_cast<Dial*>(&view)) {
            return std::vector<std::string>{"dial at 3"};
        }
        return std::nullopt;
    });
    platform::View root(Rect(0, 0, 200, 200));
    root.addSubview(label("Prompt", Rect(0, 0, 200, 20)));
    // A key whose code title a value label covers: the learner sees the value only.
    root.addSubview(button("P1025", Rect(0, 20, 50, 20)));
    root.addSubview(label("7", Rect(0, 20, 50, 20)));
    root.addSubview(button("🤔", Rect(50, 20, 50, 20)));
    auto* dial = root.addSubview(std::make_unique<Dial>(Rect(0, 50, 100, 100)));
    dial->addSubview(label("inside the dial", Rect(0, 0, 50, 20)));
    root.addSubview(label("hidden", Rect(0, 160, 50, 20)))->setHidden(true);
    root.addSubview(label("no area", Rect(0, 180, 0, 20)));

    EXPECT_EQ(platform::visibleTexts(root), (std::vector<std::string>{"Prompt", "7", "[🤔]", "dial at 3"}));
    EXPECT_TRUE(platform::isCovered(root, *root.subviews()[1]));
    EXPECT_FALSE(platform::isCovered(root, *root.subviews()[3]));
    platform::clearTextDescribers();
}

} // namespace
