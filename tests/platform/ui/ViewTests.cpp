/*
 * Tests the view tree: how tag lookup is ordered, that setters ask for a redraw only when a value
 * really changes, and the order in which drawing reaches a recording context. They also cover how
 * borrowed and owned subviews leave the tree and how points convert between views. CountingLabel
 * counts redraw requests. Marker strokes a short line so its place in the drawing order shows.
 * kind() reduces each recorded operation to a short string that is compared against an expected
 * list.
 */
#include "platform/graphics/CurrentContext.h"
#include "platform/graphics/RecordingContext.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <variant>
#include <vector>

namespace {

using platform::Color;
using platform::Rect;
using platform::View;

TEST(ViewTest, ViewWithTagLooksAtTheViewFirstThenDepthFirst) {
    View root;
    View* first = root.addSubview(std::make_unique<View>());
    View* deep = first->addSubview(std::make_unique<View>());
    View* second = root.addSubview(std::make_unique<View>());
    deep->setTag(7);
    second->setTag(7);
    first->setTag(3);
    // deep wins over second, which has the same tag, because first's whole subtree is searched
    // before any later sibling.
    EXPECT_EQ(root.viewWithTag(7), deep) << "the first subtree is searched to the bottom first";
    EXPECT_EQ(root.viewWithTag(3), first);
    // root was never tagged, yet it matches 0, so an untouched view's tag is 0 and a view is
    // checked before its subviews.
    EXPECT_EQ(root.viewWithTag(0), &root) << "a view matches its own tag first";
    EXPECT_EQ(second->viewWithTag(7), second);
    EXPECT_EQ(root.viewWithTag(99), nullptr);
}

// Counts the requests to draw again.
class CountingLabel : public platform::Label {
public:
    void setNeedsDisplay() override {
        ++requests;
        // Calling the base keeps the label's own redraw marking; the override only counts.
        Label::setNeedsDisplay();
    }
    int requests = 0;
};

TEST(ViewTest, ASetterMarksTheViewForDrawingOnlyOnARealChange) {
    struct Case {
        std::string name;
        std::function<void(CountingLabel&)> change;
    };
    const std::vector<Case> cases = {
        {"background", [](CountingLabel& l) { l.setBackgroundColor(Color::greenColor()); }},
        {"text", [](CountingLabel& l) { l.setText("42"); }},
        {"text colour", [](CountingLabel& l) { l.setTextColor(Color::redColor()); }},
        {"font", [](CountingLabel& l) { l.setFont(platform::Font::systemFont(30, 0.1)); }},
        {"alignment", [](CountingLabel& l) { l.setTextAlignment(platform::TextAlignment::center); }},
        {"shrinking", [](CountingLabel& l) { l.setAdjustsFontSizeToFitWidth(true); }},
        {"frame size",
         [](CountingLabel& l) {
             l.setFrame(Rect{0, 0, 40, 20});
         }},
        {"hidden", [](CountingLabel& l) { l.setHidden(true); }},
    };
    for (const Case& c : cases) {
        CountingLabel label;
        c.change(label);
        // The counter is reset after the first change so only the repeated change is measured.
        label.requests = 0;
        c.change(label);
        EXPECT_EQ(label.requests, 0) << c.name << ": the same value again changes nothing";
        CountingLabel fresh;
        // Reset again so any request made during construction is not counted.
        fresh.requests = 0;
        c.change(fresh);
        EXPECT_EQ(fresh.requests, 1) << c.name << ": a real change asks once";
    }
}

// A view that draws a short stroke so that its place in the drawing order shows.
class Marker : public View {
public:
    using View::View;

protected:
    void drawRect(const Rect&) override {
        platform::GraphicsContext* context = platform::currentContext();
        // If there is no current context, ASSERT_NE returns from drawRect before anything is
        // drawn.
        ASSERT_NE(context, nullptr);
        context->moveTo({0, 0});
        context->addLineTo({1, 1});
        context->strokePath();
    }
};

// Each alternative in the recorded variant becomes a short string. A transform gives its offsets
// as integers, so a child at (10,20) gives "translate 10,20". A clip gives its size, such as "clip
// 30x40". A fill adds its colour's description. Any other alternative gives "text".
std::string kind(const platform::RecordedOperation& operation) {
    return std::visit(
        [](const auto& op) -> std::string {
            using T = std::decay_t<decltype(op)>;
            if constexpr (std::is_same_v<T, platform::RecordedSave>) {
                return "save";
            } else if constexpr (std::is_same_v<T, platform::RecordedRestore>) {
                return "restore";
            } else if constexpr (std::is_same_v<T, platform::RecordedTransform>) {
                return "translate " + std::to_string(int(op.transform.tx)) + "," +
                       std::to_string(int(op.transform.ty));
            } else if constexpr (std::is_same_v<T, platform::RecordedClip>) {
                return "clip " + std::to_string(int(op.rect.width())) + "x" +
                       std::to_string(int(op.rect.height()));
            } else if constexpr (std::is_same_v<T, platform::RecordedPath>) {
                return op.mode == platform::PathDrawingMode::fill ? "fill " + op.fillColor.description()
                                                                  : "stroke";
            } else {
                return "text";
            }
        },
        operation);
}

TEST(ViewTest, DrawingPaintsBackgroundThenContentThenEachVisibleChildUnderSaveTranslateClipRestore) {
    Marker root(Rect{0, 0, 100, 100});
    root.setBackgroundColor(Color::whiteColor());
    Marker* child = root.addSubview(std::make_unique<Marker>(Rect{10, 20, 30, 40}));
    child->setBackgroundColor(Color::redColor());
    Marker* hidden = root.addSubview(std::make_unique<Marker>(Rect{0, 0, 5, 5}));
    hidden->setHidden(true);
    View* clear = root.addSubview(std::make_unique<View>(Rect{50, 50, 10, 10}));
    clear->setBackgroundColor(Color::clearColor());

    platform::RecordingContext context;
    root.drawHierarchy(context);
    std::vector<std::string> order;
    for (const auto& operation : context.operations()) {
        order.push_back(kind(operation));
    }
    // The root paints its background and content with no save of its own. Each visible child is
    // wrapped in save, a translate by its frame origin, a clip to its frame size, its own drawing
    // and a restore. The hidden child adds nothing at all. The clear plain View gets the wrapper
    // but neither a fill nor a stroke.
    const std::vector<std::string> expected = {
        "fill white", "stroke",                                                         // the root
        "save",       "translate 10,20", "clip 30x40", "fill red", "stroke", "restore", // the child
        "save",       "translate 50,50", "clip 10x10", "restore", // clear: nothing painted
    };
    EXPECT_EQ(order, expected);
    // Drawing the hierarchy leaves no view in the tree still marked as needing display.
    EXPECT_FALSE(root.subtreeNeedsDisplay());
    EXPECT_EQ(platform::currentContext(), nullptr) << "the context is current only while drawing";
}

TEST(ViewTest, ABorrowedViewLeavesTheTreeWhenItsOwnerLetsItGo) {
    View container;
    {
        View shown;
        container.addBorrowedSubview(shown);
        EXPECT_EQ(shown.superview(), &container);
        // The container does not own a borrowed view, so removing it hands nothing back.
        EXPECT_EQ(shown.removeFromSuperview(), nullptr) << "a borrowed view is not handed out";
        // The view is added again so that its destruction at the end of this block, rather than
        // the removal, is what takes it out of the tree.
        container.addBorrowedSubview(shown);
    }
    EXPECT_TRUE(container.subviews().empty());

    // Owned views go with their superview; a view is never added twice.
    auto owner = std::make_unique<View>();
    View* child = owner->addSubview(std::make_unique<View>());
    // addSubview returns the added view; the owned child moves along with owner.
    EXPECT_EQ(container.addSubview(std::move(owner))->subviews().front(), child);
    View other;
    // child already has a superview, so borrowing it into other leaves it where it was.
    other.addBorrowedSubview(*child);
    EXPECT_EQ(child->superview(), container.subviews().front());
}

TEST(ViewTest, PointsConvertBetweenViewsOfOneTree) {
    View root(Rect{0, 0, 300, 300});
    View* a = root.addSubview(std::make_unique<View>(Rect{10, 20, 100, 100}));
    View* b = a->addSubview(std::make_unique<View>(Rect{5, 5, 50, 50}));
    View* c = root.addSubview(std::make_unique<View>(Rect{100, 100, 50, 50}));
    // Passing nullptr converts to the root: 1 + 5 + 10 = 16 and 2 + 5 + 20 = 27. Toward c, its
    // origin (100,100) is subtracted: 16 − 100 = −84 and 27 − 100 = −73.
    EXPECT_EQ(b->convertPointToView({1, 2}, nullptr), (platform::Point{16, 27}));
    EXPECT_EQ(b->convertPointToView({1, 2}, c), (platform::Point{-84, -73}));
    EXPECT_EQ(c->convertPointFromView({1, 2}, b), (platform::Point{-84, -73}));
    // The origin adds b's and a's offsets, (5 + 10, 5 + 20) = (15, 25), and the size is b's own.
    EXPECT_EQ(b->frameInRoot(), (Rect{15, 25, 50, 50}));
}

} // namespace
