/*
 * Tests reading the texts a user would see on screen. visibleTexts walks a view tree in order,
 * taking label texts, button titles in brackets and any text a registered describer returns. It
 * leaves out views that are hidden, have no area or are covered. isCovered decides whether a view
 * is fully painted over by opaque views drawn after it, each clipped to the bounds of its
 * containers. Describers are stored globally, so the test clears them before and after use.
 */
#include "platform/host/ScreenTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Rect;

// A view that draws its own text.
class Dial : public platform::View {
public:
    using View::View;
};

// White background, so this label hides whatever lies under its frame.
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

// The Dial's describer takes the place of its subviews, so "inside the dial" is never read. The
// "P1025" button sits under the white "7" label of the same frame and is left out. Subviews 1 and
// 3 are the two buttons.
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

// A button at the top left of a 200 × 200 root and, drawn after it, one arrangement of views
// with a background: whether the button's title still shows depends on what those views paint,
// which drawing clips to the bounds of every view above them.
TEST(ScreenTexts, AButtonIsCoveredOnlyByWhatIsPaintedOverIt) {
    using platform::View;
    // An opaque white view, the only kind of sheet that can cover the button.
    const platform::Color white = platform::Color::whiteColor();
    const auto paper = [&](Rect frame) {
        auto made = std::make_unique<View>(frame);
        made->setBackgroundColor(white);
        return made;
    };
    struct Case {
        const char* name;
        // Adds the views drawn after the button; the button itself is at (0, 0, 100, 40) in `holder`.
        std::function<void(View& root, View& holder)> cover;
        bool covered;
    };
    // One column left bare (width 99) keeps the button uncovered, and so does a clear or hidden
    // sheet. A container clips its sheet: a zero height hides it, a height of 20 leaves half the
    // button showing, and placing it at x 100 puts the visible part beside the button. In the last
    // case the holder itself clips the button to its top 20 points, which the sheet then covers.
    const Case cases[] = {
        {"a sheet over the whole button",
         [&](View& root, View&) { root.addSubview(paper(Rect(0, 0, 100, 40))); }, true},
        {"a sheet over all but its last point",
         [&](View& root, View&) { root.addSubview(paper(Rect(0, 0, 99, 40))); }, false},
        {"a clear sheet",
         [&](View& root, View&) {
             root.addSubview(std::make_unique<View>(Rect(0, 0, 100, 40)))
                 ->setBackgroundColor(platform::Color::clearColor());
         },
         false},
        {"a hidden sheet",
         [&](View& root, View&) { root.addSubview(paper(Rect(0, 0, 100, 40)))->setHidden(true); }, false},
        {"a sheet in a container of no height",
         [&](View& root, View&) {
             root.addSubview(std::make_unique<View>(Rect(0, 0, 100, 0)))
                 ->addSubview(paper(Rect(0, 0, 100, 40)));
         },
         false},
        {"a sheet in a container that shows its top half",
         [&](View& root, View&) {
             root.addSubview(std::make_unique<View>(Rect(0, 0, 100, 20)))
                 ->addSubview(paper(Rect(0, 0, 100, 40)));
         },
         false},
        {"a sheet in a container placed beside the button",
         [&](View& root, View&) {
             root.addSubview(std::make_unique<View>(Rect(100, 0, 100, 40)))
                 ->addSubview(paper(Rect(-100, 0, 200, 40)));
         },
         false},
        {"a sheet over what shows of a button its container clips",
         [&](View&, View& holder) {
             holder.setFrame(Rect(0, 0, 100, 20));
             holder.addSubview(paper(Rect(0, 0, 100, 20)));
         },
         true},
    };
    // Each case builds a fresh tree, and its root is destroyed at the end of the iteration.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View root(Rect(0, 0, 200, 200));
        View* holder = root.addSubview(std::make_unique<View>(Rect(0, 0, 200, 200)));
        auto* go = holder->addSubview(button("Go", Rect(0, 0, 100, 40)));
        c.cover(root, *holder);
        EXPECT_EQ(platform::isCovered(root, *go), c.covered);
        // A covered button drops out of the visible texts, and an uncovered one appears as "[Go]".
        EXPECT_EQ(platform::visibleTexts(root),
                  c.covered ? std::vector<std::string>{} : std::vector<std::string>{"[Go]"});
    }
}

} // namespace
