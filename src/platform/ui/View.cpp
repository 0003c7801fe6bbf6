/*
 * Implements the view tree: owned_ holds the subviews this view owns, subviews_ holds every
 * subview in z-order, and points are converted by summing frame origins up to the root. Layout
 * state lives only in the root's needsLayout_, which every setNeedsLayout sets and layoutIfNeeded
 * consumes by solving the whole tree and then running the layoutSubviews hooks, repeating while a
 * hook asks again. Constraints are recorded on each view they tie, and leaving a subtree or being
 * destroyed deactivates those that would reach outside it.
 */
#include "platform/ui/View.h"

#include "platform/graphics/CurrentContext.h"
#include "platform/ui/LayoutSolver.h"
#include "platform/ui/ViewController.h"

#include <algorithm>
#include <unordered_set>

namespace platform {

namespace {

// How many times one layoutIfNeeded may solve the tree again because layoutSubviews moved
// a view that constraints depend on. Beyond it the frames stay as they are.
constexpr int maximumLayoutRounds = 4;

// Adds the view and all its descendants, depth-first, so anchors can be checked against a subtree
// that is leaving its parent.
void collectSubtree(View& view, std::unordered_set<const View*>& into) {
    into.insert(&view);
    for (View* child : view.subviews()) {
        collectSubtree(*child, into);
    }
}

} // namespace

View::View(Rect frame) : frame_(frame) {}

View::~View() {
    // Constraints first, while the tree around this view is still whole.
    std::vector<ConstraintHandle> constraints = constraints_;
    // Walks a copy, so a deactivation that edits constraints_ cannot invalidate the loop.
    for (const ConstraintHandle& constraint : constraints) {
        constraint->setActive(false);
    }
    for (View* child : subviews_) {
        child->superview_ = nullptr;
    }
    subviews_.clear();
    // Owned children are destroyed here; their superview_ is already null, so each skips the
    // removal block below.
    owned_.clear();
    if (superview_ != nullptr) {
        // A borrowed view whose owner destroys it while it is shown.
        View* parent = superview_;
        superview_ = nullptr;
        std::erase(parent->subviews_, this);
        parent->setNeedsDisplay();
        parent->setNeedsLayout();
    }
}

// A move alone redraws only the parent; a size change also redraws this view. Any change asks for
// layout, since constraints may depend on this frame.
void View::setFrame(const Rect& frame) {
    if (frame == frame_) {
        return;
    }
    bool resized = frame.size != frame_.size;
    frame_ = frame;
    if (resized) {
        setNeedsDisplay();
    }
    if (superview_ != nullptr) {
        superview_->setNeedsDisplay();
    }
    setNeedsLayout();
}

// Unlike setFrame it neither marks the parent nor calls setNeedsLayout, so applying solver results
// inside runLayout does not start another round.
void View::applyLayoutFrame(const Rect& frame) {
    if (frame == frame_) {
        return;
    }
    if (frame.size != frame_.size) {
        setNeedsDisplay();
    }
    frame_ = frame;
}

// The root contributes its bounds, so its own frame origin is ignored. Example: a child at (10,20)
// and its child at (5,5) sized 30×30 give (15,25,30,30).
Rect View::frameInRoot() const {
    if (superview_ == nullptr) {
        return bounds();
    }
    Rect parent = superview_->frameInRoot();
    return Rect{Point{parent.x() + frame_.x(), parent.y() + frame_.y()}, frame_.size};
}

// Goes through root coordinates: adds this view's root origin, then subtracts the other's. With
// the example above, (1,1) in the grandchild becomes (16,26) in the root.
Point View::convertPointToView(Point point, const View* other) const {
    Rect mine = frameInRoot();
    Point inRoot{point.x + mine.x(), point.y + mine.y()};
    if (other == nullptr) {
        return inRoot;
    }
    Rect theirs = other->frameInRoot();
    return Point{inRoot.x - theirs.x(), inRoot.y - theirs.y()};
}

// The inverse: the point is brought into root coordinates first (taken as is when other is
// nullptr), then this view's root origin is subtracted.
Point View::convertPointFromView(Point point, const View* other) const {
    Point inRoot = other == nullptr ? point : other->convertPointToView(point, nullptr);
    Rect mine = frameInRoot();
    return Point{inRoot.x - mine.x(), inRoot.y - mine.y()};
}

void View::setBackgroundColor(std::optional<Color> color) {
    if (color == backgroundColor_) {
        return;
    }
    backgroundColor_ = color;
    setNeedsDisplay();
}

void View::setHidden(bool hidden) {
    if (hidden == hidden_) {
        return;
    }
    hidden_ = hidden;
    setNeedsDisplay();
    if (superview_ != nullptr) {
        superview_->setNeedsDisplay();
    }
}

View* View::viewWithTag(std::int64_t tag) {
    return const_cast<View*>(static_cast<const View*>(this)->viewWithTag(tag));
}

// Pre-order search, so a descendant of a back subview wins over a front sibling carrying the same
// tag.
const View* View::viewWithTag(std::int64_t tag) const {
    if (tag_ == tag) {
        return this;
    }
    for (const View* child : subviews_) {
        if (const View* found = child->viewWithTag(tag)) {
            return found;
        }
    }
    return nullptr;
}

// Refuses null, a view already in a tree, this view, and any ancestor of this view (a cycle); a
// refused pointer is destroyed on return, taking its view with it.
bool View::adoptSubview(std::unique_ptr<View> view) {
    if (!view || view->superview_ != nullptr || view.get() == this || isDescendantOfView(view.get())) {
        return false;
    }
    // The reference is taken before the move into owned_ empties `view`.
    View& child = *view;
    owned_.push_back(std::move(view));
    attach(child);
    return true;
}

// Same checks as adoptSubview, but silent; the view is listed only in subviews_, so removing or
// destroying this view never destroys it.
void View::addBorrowedSubview(View& view) {
    if (view.superview_ != nullptr || &view == this || isDescendantOfView(&view)) {
        return;
    }
    attach(view);
}

// Appending makes the child frontmost for drawing and hit testing.
void View::attach(View& child) {
    child.superview_ = this;
    subviews_.push_back(&child);
    setNeedsDisplay();
    setNeedsLayout();
}

std::unique_ptr<View> View::removeFromSuperview() {
    if (superview_ == nullptr) {
        return nullptr;
    }
    // Constraints end before unlinking, while the subtree can still be matched against anchors;
    // ownership is handed back only if the parent's owned_ holds this view.
    endConstraintsLeavingSubtree();
    View* parent = superview_;
    std::unique_ptr<View> result;
    auto owned = std::find_if(parent->owned_.begin(), parent->owned_.end(),
                              [this](const std::unique_ptr<View>& child) { return child.get() == this; });
    if (owned != parent->owned_.end()) {
        result = std::move(*owned);
        parent->owned_.erase(owned);
    }
    std::erase(parent->subviews_, this);
    superview_ = nullptr;
    parent->setNeedsDisplay();
    parent->setNeedsLayout();
    // The detached view is now a root of its own and must be laid out before it is drawn.
    setNeedsLayout();
    return result;
}

// A constraint survives only when both its anchors' views lie inside the subtree; one without a
// second anchor needs only the first.
void View::endConstraintsLeavingSubtree() {
    std::unordered_set<const View*> subtree;
    collectSubtree(*this, subtree);
    for (const View* member : subtree) {
        std::vector<ConstraintHandle> constraints = member->constraints_;
        for (const ConstraintHandle& constraint : constraints) {
            bool firstInside = subtree.count(constraint->firstAnchor().view()) != 0;
            bool secondInside =
                !constraint->secondAnchor() || subtree.count(constraint->secondAnchor()->view()) != 0;
            if (!firstInside || !secondInside) {
                constraint->setActive(false);
            }
        }
    }
}

// Starts at this view, so a view counts as its own descendant.
bool View::isDescendantOfView(const View* view) const {
    for (const View* current = this; current != nullptr; current = current->superview_) {
        if (current == view) {
            return true;
        }
    }
    return false;
}

View* View::rootView() {
    return const_cast<View*>(static_cast<const View*>(this)->rootView());
}

const View* View::rootView() const {
    const View* current = this;
    while (current->superview_ != nullptr) {
        current = current->superview_;
    }
    return current;
}

// Stops at hidden views without looking below them, as drawTree skips them.
bool View::subtreeNeedsDisplay() const {
    if (hidden_) {
        return false; // drawn when shown again
    }
    if (needsDisplay_) {
        return true;
    }
    return std::any_of(subviews_.begin(), subviews_.end(),
                       [](const View* child) { return child->subtreeNeedsDisplay(); });
}

// An already current context is used as is rather than wrapped in another ScopedCurrentContext.
void View::drawHierarchy(GraphicsContext& context) {
    layoutIfNeeded();
    if (currentContext() == &context) {
        drawTree(context);
        return;
    }
    ScopedCurrentContext current(context);
    drawTree(context);
}

// needsDisplay_ clears once this view's own content is drawn; each visible child then draws in its
// own saved state, translated to its frame origin and clipped to its bounds.
void View::drawTree(GraphicsContext& context) {
    if (hidden_) {
        return;
    }
    if (backgroundColor_ && !backgroundColor_->isClear()) {
        context.setFillColor(*backgroundColor_);
        context.fillRect(bounds());
    }
    drawRect(bounds());
    needsDisplay_ = false;
    for (View* child : subviews_) {
        if (child->hidden_) {
            continue;
        }
        ScopedGState saved(context);
        context.translateBy(child->frame_.x(), child->frame_.y());
        context.clipToRect(child->bounds());
        child->drawTree(context);
    }
}

View* View::hitTest(Point point) {
    // A rejected point rejects the whole subtree, so the caller's loop falls through to siblings
    // behind.
    if (hidden_ || !userInteractionEnabled_ || !pointInside(point)) {
        return nullptr;
    }
    // Frontmost child first, with the point moved into its bounds: (15,25) over a child at (10,20)
    // becomes (5,5). A point no child takes hits this view.
    for (auto child = subviews_.rbegin(); child != subviews_.rend(); ++child) {
        Point inChild{point.x - (*child)->frame_.x(), point.y - (*child)->frame_.y()};
        if (View* hit = (*child)->hitTest(inChild)) {
            return hit;
        }
    }
    return this;
}

void View::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    if (translates == translatesAutoresizingMask_) {
        return;
    }
    translatesAutoresizingMask_ = translates;
    setNeedsLayout();
}

// The safe-area guide follows these insets, so a change needs layout but not a redraw.
void View::setSafeAreaInsets(const EdgeInsets& insets) {
    if (insets == safeAreaInsets_) {
        return;
    }
    safeAreaInsets_ = insets;
    setNeedsLayout();
}

// Only the root is marked, so any change anywhere leads to one whole-tree solve.
void View::setNeedsLayout() {
    rootView()->needsLayout_ = true;
}

bool View::needsLayout() const {
    return rootView()->needsLayout_;
}

// Works on the root whichever view it is called on.
void View::layoutIfNeeded() {
    View* root = rootView();
    if (root->needsLayout_) {
        root->runLayout();
    }
}

void View::runLayout() {
    // Each round clears the flag first, so only a setNeedsLayout from a hook starts another; after
    // four rounds the flag is cleared anyway and frames stay as the last round left them.
    for (int round = 0; round < maximumLayoutRounds && needsLayout_; ++round) {
        needsLayout_ = false;
        for (const LayoutSolver::Placement& placement : LayoutSolver::solve(*this)) {
            placement.view->applyLayoutFrame(placement.frame);
        }
        // Hooks that move a view other views are tied to ask for another round.
        callLayoutSubviews();
    }
    needsLayout_ = false;
}

// Parents first: this view's hook runs, then the hook of each child still among the subviews after
// the earlier hooks ran.
void View::callLayoutSubviews() {
    layoutSubviews();
    // A copy: a hook may add views; a view no longer among the subviews is skipped.
    std::vector<View*> children = subviews_;
    for (View* child : children) {
        if (std::find(subviews_.begin(), subviews_.end(), child) != subviews_.end()) {
            child->callLayoutSubviews();
        }
    }
}

void View::addConstraintRecord(const ConstraintHandle& constraint) {
    constraints_.push_back(constraint);
}

// Matches by pointer and drops every entry for that constraint.
void View::removeConstraintRecord(const LayoutConstraint* constraint) {
    std::erase_if(constraints_,
                  [constraint](const ConstraintHandle& held) { return held.get() == constraint; });
}

// A controller's root view passes events to its controller; any other view to its superview,
// nullptr at a root.
Responder* View::nextResponder() const {
    if (viewController_ != nullptr) {
        return viewController_;
    }
    return superview_;
}

} // namespace platform
