/*
 * Routes touches from a host into a view tree: touchDown lays the tree out, hit-tests the point
 * and keeps the view it landed on, and touchUp sends touchesEnded to that kept view.
 */
#include "platform/ui/Touch.h"

#include "platform/ui/View.h"

namespace platform {

Point Touch::locationInView(const View* target) const {
    if (target == nullptr) {
        return location;
    }
    return target->convertPointFromView(location, nullptr);
}

View* TouchDispatch::touchDown(Point location) {
    // Layout comes first, so hit-testing sees the frames the next draw will use.
    root_.layoutIfNeeded();
    View* hit = root_.hitTest(location);
    tracked_ = hit;
    if (hit != nullptr) {
        hit->touchesBegan(TouchSet{Touch{root_.convertPointToView(location, nullptr), hit}});
    }
    return hit;
}

void TouchDispatch::touchUp(Point location) {
    View* view = tracked_;
    tracked_ = nullptr;
    if (view != nullptr) {
        view->touchesEnded(TouchSet{Touch{root_.convertPointToView(location, nullptr), view}});
    }
}

View* TouchDispatch::tap(View& root, Point location) {
    TouchDispatch dispatch(root);
    View* hit = dispatch.touchDown(location);
    dispatch.touchUp(location);
    return hit;
}

} // namespace platform
