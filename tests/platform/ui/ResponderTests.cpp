/*
 * Checks how actions and touches travel through the view tree. A button with no target sends its
 * action up the responder chain to the nearest responder that registered a handler. An explicit
 * target receives the action only if it handles it. Hit-testing skips hidden or non-interactive
 * views and lands on a button under a label. KeyTree builds the shared four-level tree, and
 * KeyReceiver records each sender so tests can count deliveries per responder. The last test has a
 * view controller standing between its root view and the next responder: its navigation controller
 * at first, then the view's superview once it has one.
 */
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Button;
namespace ControlEvent = platform::ControlEvent;
using platform::Object;
using platform::Rect;
using platform::TouchDispatch;
using platform::View;

// One string shared by every registration and target, colon included, since the handler lookup is
// by exact action name.
const std::string keyAction = "keyPressedWithSender:";

// A view that handles the key action and remembers who sent what.
class KeyReceiver : public View {
public:
    // The handler is registered at construction, so every receiver handles keyAction from the
    // start.
    explicit KeyReceiver(Rect frame = {}) : View(frame) {
        registerAction(keyAction, [this](Object* sender) { keyPressed(sender); });
    }
    void keyPressed(Object* sender) { senders.push_back(sender); }
    std::vector<Object*> senders;
};

// pad (handles the action) > grid (handles it) > row (does not) > key (no target)
struct KeyTree {
    // Geometry: pad 200×200, grid on its top half, row at y 50 to 100 within the grid, key at x 10
    // to 90 of the row. The pad point (20, 60) therefore falls on the key at (10, 10).
    KeyReceiver pad{Rect{0, 0, 200, 200}};
    KeyReceiver* grid;
    View* row;
    Button* key;
    KeyTree() {
        grid = pad.addSubview(std::make_unique<KeyReceiver>(Rect{0, 0, 200, 100}));
        row = grid->addSubview(std::make_unique<View>(Rect{0, 50, 200, 50}));
        key = row->addSubview(std::make_unique<Button>(platform::ButtonType::system, Rect{10, 0, 80, 50}));
        key->setTitle("7");
        // A null target makes the key send its action up the responder chain instead of to a fixed
        // object.
        key->addTarget(nullptr, keyAction, ControlEvent::touchUpInside);
    }
};

TEST(ResponderChainTest, AButtonWithNoTargetReachesTheNearestAncestorThatHandlesTheAction) {
    KeyTree tree;
    View* hit = TouchDispatch::tap(tree.pad, platform::Point{20, 60});
    EXPECT_EQ(hit, tree.key);
    ASSERT_EQ(tree.grid->senders.size(), 1u);
    EXPECT_EQ(tree.grid->senders[0], tree.key);
    // The grid handles the action first, so the climb stops there.
    EXPECT_TRUE(tree.pad.senders.empty()) << "only the nearest handler hears of the key";

    // Without the grid's handler in the way, the key climbs on to the pad.
    auto row = tree.row->removeFromSuperview();
    tree.pad.addSubview(std::move(row));
    TouchDispatch::tap(tree.pad, platform::Point{20, 60});
    ASSERT_EQ(tree.pad.senders.size(), 1u);
    EXPECT_EQ(tree.pad.senders[0], tree.key);
}

TEST(ResponderChainTest, AnActionNobodyHandlesIsDropped) {
    View root(Rect{0, 0, 100, 100});
    Button* key =
        root.addSubview(std::make_unique<Button>(platform::ButtonType::system, Rect{0, 0, 100, 100}));
    key->addTarget(nullptr, "tapWithSender:", ControlEvent::touchUpInside);
    TouchDispatch::tap(root, platform::Point{50, 50}); // nothing to see, nothing breaks
    // sendAction returns false when no responder on the chain handles the action.
    EXPECT_FALSE(platform::Responder::sendAction("tapWithSender:", nullptr, key, key));
}

TEST(ResponderChainTest, AnExplicitTargetGetsTheActionOnlyWhenItHandlesIt) {
    KeyTree tree;
    KeyReceiver elsewhere;
    View bystander;
    // The key now has three registrations: the null target, elsewhere, and the bystander, which
    // registered no handler. Only elsewhere and the grid hear the key.
    tree.key->addTarget(&elsewhere, keyAction, ControlEvent::touchUpInside);
    tree.key->addTarget(&bystander, keyAction, ControlEvent::touchUpInside);
    TouchDispatch::tap(tree.pad, platform::Point{20, 60});
    ASSERT_EQ(elsewhere.senders.size(), 1u);
    EXPECT_EQ(elsewhere.senders[0], tree.key);
    EXPECT_EQ(tree.grid->senders.size(), 1u) << "the registration with no target still climbs the chain";
}

TEST(TouchTest, ATapOnALabelOverAButtonReachesTheButton) {
    KeyTree tree;
    auto face = std::make_unique<platform::Label>(tree.key->frame());
    face->setText("0");
    face->setBackgroundColor(platform::Color::greenColor());
    platform::Label* label = tree.row->addSubview(std::move(face));
    // Added last, the label is the row's topmost subview and covers the key's frame exactly.
    EXPECT_EQ(tree.row->subviews().back(), label) << "the label lies above the key";

    View* hit = TouchDispatch::tap(tree.pad, platform::Point{30, 70});
    EXPECT_EQ(hit, tree.key);
    ASSERT_EQ(tree.grid->senders.size(), 1u);
    EXPECT_EQ(tree.grid->senders[0], tree.key);
}

TEST(TouchTest, HiddenOrInertViewsTakeNoTouches) {
    KeyTree tree;
    tree.key->setHidden(true);
    // With the key hidden, the same point hits the row.
    EXPECT_EQ(TouchDispatch::tap(tree.pad, platform::Point{20, 60}), tree.row);
    tree.key->setHidden(false);
    tree.row->setUserInteractionEnabled(false);
    // With the row inert, the row and the key inside it are both passed over and the grid is hit,
    // but a tap on the grid sends nothing.
    EXPECT_EQ(TouchDispatch::tap(tree.pad, platform::Point{20, 60}), tree.grid);
    EXPECT_TRUE(tree.grid->senders.empty());
    // y 150 lies below the grid's 100-point height, so only the pad is hit; x 250 lies outside the
    // pad, so nothing is.
    EXPECT_EQ(TouchDispatch::tap(tree.pad, platform::Point{20, 150}), &tree.pad);
    EXPECT_EQ(TouchDispatch::tap(tree.pad, platform::Point{250, 50}), nullptr);
}

TEST(TouchTest, AButtonSendsItsActionOnlyWhenTheTouchEndsInsideIt) {
    KeyTree tree;
    TouchDispatch dispatch(tree.pad);
    EXPECT_EQ(dispatch.touchDown(platform::Point{20, 60}), tree.key);
    EXPECT_TRUE(tree.key->isHighlighted());
    // x 150 is past the key's right edge at 90: the highlight clears and no action is sent.
    dispatch.touchUp(platform::Point{150, 60}); // slid off the key
    EXPECT_FALSE(tree.key->isHighlighted());
    EXPECT_TRUE(tree.grid->senders.empty());

    tree.key->setEnabled(false);
    TouchDispatch::tap(tree.pad, platform::Point{20, 60});
    EXPECT_TRUE(tree.grid->senders.empty()) << "a disabled key sends nothing";
}

TEST(TouchTest, ATouchCarriesItsLocationInAnyViewOfTheTree) {
    struct Spot : View {
        using View::View;
        void touchesBegan(const platform::TouchSet& touches) override {
            seen = touches.front().locationInView(this);
        }
        platform::Point seen;
    };
    View root(Rect{0, 0, 300, 300});
    View* middle = root.addSubview(std::make_unique<View>(Rect{100, 50, 200, 200}));
    Spot* spot = middle->addSubview(std::make_unique<Spot>(Rect{10, 20, 50, 50}));
    TouchDispatch::tap(root, platform::Point{115, 75});
    // The spot's origin in the root is 100 + 10, 50 + 20 = (110, 70), so the tap at (115, 75) is
    // (5, 5) in the spot.
    EXPECT_EQ(spot->seen, (platform::Point{5, 5}));
}

TEST(ResponderChainTest, AViewControllerStandsBetweenItsRootViewAndTheSuperview) {
    struct Screen : platform::ViewController {
        Screen() {
            registerAction("tapWithSender:", [this](Object* sender) { senders.push_back(sender); });
        }
        std::vector<Object*> senders;
    };
    Screen screen;
    platform::ViewController navigation;
    // While the root view has no superview, the screen's next responder is its navigation
    // controller.
    screen.setNavigationController(&navigation);
    View* root = screen.view();
    EXPECT_EQ(root->nextResponder(), &screen);
    EXPECT_EQ(screen.nextResponder(), &navigation);
    View container;
    // The container takes the root view without owning it, and from then on the screen's next
    // responder is the container.
    container.addBorrowedSubview(*root);
    EXPECT_EQ(screen.nextResponder(), &container);

    Button* chapter = root->addSubview(std::make_unique<Button>());
    // A null target climbs from the button to the root view and then to the screen, which handles
    // the action.
    EXPECT_TRUE(platform::Responder::sendAction("tapWithSender:", nullptr, chapter, chapter));
    ASSERT_EQ(screen.senders.size(), 1u);
    EXPECT_EQ(screen.senders[0], chapter);

    // A bar button item sends itself to its target.
    platform::BarButtonItem item("intro ", platform::BarButtonItemStyle::plain, &screen, "tapWithSender:");
    // A bar button item sends itself as the sender to its explicit target.
    EXPECT_TRUE(item.sendAction());
    ASSERT_EQ(screen.senders.size(), 2u);
    EXPECT_EQ(screen.senders[1], &item);
    EXPECT_EQ(dynamic_cast<platform::BarButtonItem*>(screen.senders[1])->title(), "intro ");
}

} // namespace
