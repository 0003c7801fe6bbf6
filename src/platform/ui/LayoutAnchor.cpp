/*
 * Turns anchor pairs into shared constraint objects and moves them on and off the views they tie.
 * A new constraint starts inactive and affects nothing until setActive(true) records it with its
 * views and asks them to lay out again. Activation also stamps it from a file-wide counter, which
 * LayoutSolver sorts by so that results do not depend on which view holds a constraint.
 */
#include "platform/ui/LayoutAnchor.h"

#include "platform/ui/View.h"

namespace platform {

namespace {

// Pre-incremented before use, so the first activation gets 1 and an activationOrder of 0 means
// never activated.
std::uint64_t nextActivationOrder = 0;

ConstraintHandle makeConstraint(const LayoutAnchor& first, std::optional<LayoutAnchor> second,
                                double multiplier, double constant) {
    return std::make_shared<LayoutConstraint>(first, std::move(second), multiplier, constant);
}

} // namespace

ConstraintHandle LayoutXAxisAnchor::constraintEqualToAnchor(const LayoutXAxisAnchor& other,
                                                            double constant) const {
    return makeConstraint(*this, other, 1, constant);
}

ConstraintHandle LayoutYAxisAnchor::constraintEqualToAnchor(const LayoutYAxisAnchor& other,
                                                            double constant) const {
    return makeConstraint(*this, other, 1, constant);
}

ConstraintHandle LayoutDimension::constraintEqualToAnchor(const LayoutDimension& other,
                                                          double constant) const {
    return makeConstraint(*this, other, 1, constant);
}

ConstraintHandle LayoutDimension::constraintEqualToAnchorWithMultiplier(const LayoutDimension& other,
                                                                        double multiplier,
                                                                        double constant) const {
    return makeConstraint(*this, other, multiplier, constant);
}

ConstraintHandle LayoutDimension::constraintEqualToConstant(double constant) const {
    // There is no second anchor, so the row is just first = constant; the solver only reads the
    // multiplier when a second anchor exists.
    return makeConstraint(*this, std::nullopt, 0, constant);
}

LayoutConstraint::LayoutConstraint(LayoutAnchor first, std::optional<LayoutAnchor> second, double multiplier,
                                   double constant)
    : first_(first), second_(std::move(second)), multiplier_(multiplier), constant_(constant) {}

LayoutConstraint::~LayoutConstraint() = default;

void LayoutConstraint::setConstant(double constant) {
    // An unchanged constant requests no layout.
    if (constant == constant_) {
        return;
    }
    constant_ = constant;
    if (active_) {
        // An inactive constraint is not in any tree's equations, so changing it needs no new
        // layout pass.
        first_.view()->setNeedsLayout();
    }
}

void LayoutConstraint::setActive(bool active) {
    if (active == active_) {
        return;
    }
    // Keeps this constraint alive while the views let go of it.
    ConstraintHandle self = shared_from_this();
    // Read before active_ changes; removal goes by raw pointer, and `self` keeps the object alive
    // if the views held its last references.
    View* firstView = first_.view();
    View* secondView = second_ ? second_->view() : nullptr;
    active_ = active;
    if (active) {
        // Reactivating takes a fresh number, so the constraint sorts after every constraint
        // activated in the meantime.
        activationOrder_ = ++nextActivationOrder;
        firstView->addConstraintRecord(self);
        // A constraint tying a view to itself or to its own guide is recorded only once.
        if (secondView != nullptr && secondView != firstView) {
            secondView->addConstraintRecord(self);
        }
    } else {
        firstView->removeConstraintRecord(this);
        if (secondView != nullptr && secondView != firstView) {
            secondView->removeConstraintRecord(this);
        }
    }
    firstView->setNeedsLayout();
    if (secondView != nullptr) {
        secondView->setNeedsLayout();
    }
}

void LayoutConstraint::activateConstraints(const std::vector<ConstraintHandle>& constraints) {
    for (const ConstraintHandle& constraint : constraints) {
        constraint->setActive(true);
    }
}

void LayoutConstraint::deactivateConstraints(const std::vector<ConstraintHandle>& constraints) {
    for (const ConstraintHandle& constraint : constraints) {
        constraint->setActive(false);
    }
}

Rect LayoutGuide::layoutFrame() const {
    // This is the same rectangle LayoutSolver builds for guide anchors from the left, top, right
    // and bottom insets.
    return owningView_.bounds().inset(owningView_.safeAreaInsets());
}

} // namespace platform
