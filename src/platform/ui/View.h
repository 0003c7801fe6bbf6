#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/ui/LayoutAnchor.h"
#include "platform/ui/Responder.h"
#include "platform/ui/Touch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform {

class ViewController;

// A rectangle on the screen that draws itself and takes touches.
//
// Geometry: `frame` places the view in its superview's coordinates (y grows downward);
// `bounds` is the same rectangle in the view's own coordinates, always at (0, 0).
//
// Tree: a view owns the subviews it was given with addSubview (std::unique_ptr) and keeps
// them in z-order, the last one frontmost. addBorrowedSubview shows a view that someone
// else owns (a view controller's root view inside a container); it leaves the tree by
// itself when it is destroyed.
//
// Drawing: drawHierarchy paints the background colour (when set), then calls drawRect,
// then draws each visible subview under save, translate to its origin, clip to its bounds,
// restore. A setter that receives the value it already holds does nothing; a real change
// of something drawn calls setNeedsDisplay once.
//
// Layout: a view whose translatesAutoresizingMaskIntoConstraints is false gets its frame
// from the active constraints of its tree (LayoutSolver); any other view keeps the frame
// it was given, relative to its superview. Layout is lazy: changes mark the tree's root,
// and layoutIfNeeded (which drawHierarchy calls) solves the whole tree at once and then
// calls layoutSubviews on every view, parents first.
class View : public Responder {
public:
    // A dimension without a natural size (see intrinsicContentSize).
    static constexpr double noIntrinsicMetric = -1;

    explicit View(Rect frame = {});
    ~View() override;

    // Geometry.
    const Rect& frame() const { return frame_; }
    void setFrame(const Rect& frame);
    Rect bounds() const { return Rect{Point{}, frame_.size}; }
    // Converts a point in this view's bounds to `other`'s bounds, or from them; nullptr
    // stands for the root of the tree. Both views must be in one tree.
    Point convertPointToView(Point point, const View* other) const;
    Point convertPointFromView(Point point, const View* other) const;
    // The frame in the coordinates of the tree's root.
    Rect frameInRoot() const;

    // Appearance.
    const std::optional<Color>& backgroundColor() const { return backgroundColor_; }
    // nullopt: no background is painted (the default).
    void setBackgroundColor(std::optional<Color> color);
    bool isHidden() const { return hidden_; }
    // A hidden view and its subviews are neither drawn nor touched.
    void setHidden(bool hidden);
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    // Off: touches pass through the view and its subviews to whatever lies behind.
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    std::int64_t tag() const { return tag_; }
    void setTag(std::int64_t tag) { tag_ = tag; }
    // This view when it carries the tag, else the first view carrying it in a depth-first
    // walk of the subviews in z-order; nullptr when none does.
    View* viewWithTag(std::int64_t tag);
    const View* viewWithTag(std::int64_t tag) const;

    // Tree.
    View* superview() const { return superview_; }
    const std::vector<View*>& subviews() const { return subviews_; }
    // Adds a view this view will own, in front of the others; returns it. A view that
    // already has a superview is not added (it is destroyed with the pointer).
    template <class T> T* addSubview(std::unique_ptr<T> view) {
        static_assert(std::is_base_of_v<View, T>);
        T* raw = view.get();
        return adoptSubview(std::unique_ptr<View>(std::move(view))) ? raw : nullptr;
    }
    // Adds a view that its owner keeps; does nothing when the view already has a superview.
    void addBorrowedSubview(View& view);
    // Leaves the superview. Returns the view when the superview owned it (the caller now
    // does), nullptr otherwise. Constraints tying this subtree to views outside it end.
    std::unique_ptr<View> removeFromSuperview();
    bool isDescendantOfView(const View* view) const;
    // The topmost ancestor (this view when it has no superview).
    View* rootView();
    const View* rootView() const;
    // The view controller whose root view this is, or nullptr.
    ViewController* viewController() const { return viewController_; }

    // Drawing.
    // Marks the view as needing to be drawn again.
    virtual void setNeedsDisplay() { needsDisplay_ = true; }
    bool needsDisplay() const { return needsDisplay_; }
    // Whether this view or a visible view below it needs drawing (for hosts that redraw on
    // demand). A hidden view needs nothing until it is shown again.
    bool subtreeNeedsDisplay() const;
    // Lays the tree out if needed, then draws this view and its subviews into the context,
    // with this view's top-left corner at the context's origin. The context is made current
    // while drawing, so drawRect code can use currentContext().
    void drawHierarchy(GraphicsContext& context);

    // Touches.
    // The deepest visible view at a point of this view's bounds that takes touches,
    // frontmost first; nullptr when the point is outside or nothing there takes touches.
    View* hitTest(Point point);
    bool pointInside(Point point) const { return bounds().contains(point); }

    // Layout.
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizingMask_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    LayoutXAxisAnchor leadingAnchor() { return {item(), LayoutAttribute::leading}; }
    LayoutXAxisAnchor trailingAnchor() { return {item(), LayoutAttribute::trailing}; }
    LayoutXAxisAnchor centerXAnchor() { return {item(), LayoutAttribute::centerX}; }
    LayoutYAxisAnchor topAnchor() { return {item(), LayoutAttribute::top}; }
    LayoutYAxisAnchor bottomAnchor() { return {item(), LayoutAttribute::bottom}; }
    LayoutYAxisAnchor centerYAnchor() { return {item(), LayoutAttribute::centerY}; }
    LayoutDimension widthAnchor() { return {item(), LayoutAttribute::width}; }
    LayoutDimension heightAnchor() { return {item(), LayoutAttribute::height}; }
    // The bounds less the safe-area insets.
    const LayoutGuide& safeAreaLayoutGuide() const { return safeAreaGuide_; }
    // The parts of the view that bars or the housing hide. A view controller gives its root
    // view the main screen's insets; a container (a navigation controller) may add its bar.
    const EdgeInsets& safeAreaInsets() const { return safeAreaInsets_; }
    void setSafeAreaInsets(const EdgeInsets& insets);
    // The size the content wants when constraints leave a dimension open; noIntrinsicMetric
    // in a dimension without one. Plain views have none; labels and buttons fit their text.
    virtual Size intrinsicContentSize() const { return Size{noIntrinsicMetric, noIntrinsicMetric}; }
    // Called when what intrinsicContentSize answers has changed.
    virtual void invalidateIntrinsicContentSize() { setNeedsLayout(); }
    // The active constraints that tie this view or its guides, in activation order.
    const std::vector<ConstraintHandle>& constraints() const { return constraints_; }
    // Asks for a layout pass of the whole tree before it is next drawn.
    void setNeedsLayout();
    bool needsLayout() const;
    // Lays out the tree this view belongs to now, if anything asked for it.
    void layoutIfNeeded();

    Responder* nextResponder() const override;

protected:
    // Draws the view's content in its bounds (the background is already painted).
    virtual void drawRect(const Rect& rect) { (void)rect; }
    virtual void touchesBegan(const TouchSet& touches) { (void)touches; }
    virtual void touchesEnded(const TouchSet& touches) { (void)touches; }
    // Called after the layout pass has set this view's frame; places subviews that
    // constraints do not place.
    virtual void layoutSubviews() {}

private:
    friend class LayoutConstraint;
    friend class LayoutSolver;
    friend class TouchDispatch;
    friend class ViewController;

    LayoutItem item() { return LayoutItem{this, nullptr}; }
    bool adoptSubview(std::unique_ptr<View> view);
    void attach(View& child);
    void detachFromSuperview();
    void drawTree(GraphicsContext& context);
    void runLayout();
    void callLayoutSubviews();
    // Sets a frame computed by the layout pass without asking for another pass.
    void applyLayoutFrame(const Rect& frame);
    void addConstraintRecord(const ConstraintHandle& constraint);
    void removeConstraintRecord(const LayoutConstraint* constraint);
    void endConstraintsLeavingSubtree();

    Rect frame_;
    std::optional<Color> backgroundColor_;
    bool hidden_ = false;
    bool userInteractionEnabled_ = true;
    std::int64_t tag_ = 0;
    View* superview_ = nullptr;
    std::vector<View*> subviews_;
    std::vector<std::unique_ptr<View>> owned_;
    ViewController* viewController_ = nullptr;
    bool needsDisplay_ = true;
    bool needsLayout_ = true; // meaningful on the root of a tree
    bool translatesAutoresizingMask_ = true;
    EdgeInsets safeAreaInsets_;
    LayoutGuide safeAreaGuide_{*this};
    std::vector<ConstraintHandle> constraints_;
};

} // namespace platform
