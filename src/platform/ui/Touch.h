#pragma once

#include "platform/graphics/Geometry.h"

#include <vector>

namespace platform {

class View;

// One finger (or mouse press) on the screen.
struct Touch {
    // Where the touch is, in the coordinates of the root of the view tree it landed in
    // (the window's coordinates once there is a window).
    Point location;
    // The view the touch landed on, or nullptr when it landed on none.
    View* view = nullptr;

    // The location in the bounds of `view` (the root's coordinates when `view` is nullptr).
    // The view must be in the same tree as the view the touch landed on.
    Point locationInView(const View* view) const;
};

// The touches of one event, first touch first.
using TouchSet = std::vector<Touch>;

// Feeds touches from a host (a window, a headless script, a test) into a view tree: a
// touch goes to the deepest visible view under it that takes touches, which receives
// touchesBegan and, when the finger lifts, touchesEnded. Views that take no touches
// (labels, hidden views, views with user interaction off) are passed through, so a tap
// on a label that lies over a button reaches the button.
class TouchDispatch {
public:
    // `root` is the view whose coordinates the host's points are in (usually the root of
    // its tree). The view a touch begins on must live until the touch ends or is cancelled.
    explicit TouchDispatch(View& root) : root_(root) {}

    // Begins a touch at a point in the root's coordinates; returns the view it landed on.
    View* touchDown(Point location);
    // Ends the touch begun by touchDown at a point in the root's coordinates. The view the
    // touch began on gets touchesEnded even when the finger has moved off it (a button then
    // knows the touch ended outside). Does nothing without a touch under way.
    void touchUp(Point location);
    // Cancels the touch under way without telling its view, for a host whose tree is about
    // to lose that view.
    void cancel() { tracked_ = nullptr; }

    // A touch down and up at one point; returns the view it landed on.
    static View* tap(View& root, Point location);

private:
    View& root_;
    View* tracked_ = nullptr;
};

} // namespace platform
