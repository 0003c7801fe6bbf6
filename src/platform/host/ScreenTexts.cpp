#include "platform/host/ScreenTexts.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace platform {

namespace {

std::vector<TextDescriber>& describers() {
    static std::vector<TextDescriber> list;
    return list;
}

bool containsRect(const Rect& outer, const Rect& inner) {
    return inner.origin.x >= outer.origin.x && inner.origin.y >= outer.origin.y &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height;
}

// The part of a view's frame (in the root's coordinates) that drawing can reach: each view is
// drawn clipped to the bounds of every view above it, so a view that sticks out of a smaller
// or collapsed container paints nothing beyond it.
Rect paintedArea(const View& view) {
    Rect area = view.frameInRoot();
    for (const View* above = view.superview(); above != nullptr; above = above->superview()) {
        area = area.intersection(above->frameInRoot());
    }
    return area;
}

// Walks the tree in drawing order; true once a view drawn after `target` paints over all of
// `targetArea`. `clip` is what the views above `view` let through.
bool coveredAfter(View& view, View& target, const Rect& targetArea, const Rect& clip, bool& seen) {
    if (view.isHidden()) {
        return false;
    }
    if (&view == &target) {
        seen = true;
        return false;
    }
    const Rect painted = view.frameInRoot().intersection(clip);
    if (seen && !target.isDescendantOfView(&view) && view.backgroundColor() &&
        !view.backgroundColor()->isClear() && containsRect(painted, targetArea)) {
        return true;
    }
    for (View* child : view.subviews()) {
        if (coveredAfter(*child, target, targetArea, painted, seen)) {
            return true;
        }
    }
    return false;
}

void collect(View& root, View& view, std::vector<std::string>& texts) {
    // Asked as "more than nothing" so that a size that is not a number counts as no area too.
    if (view.isHidden() || !(view.frame().size.width > 0) || !(view.frame().size.height > 0)) {
        return;
    }
    for (const auto& describer : describers()) {
        if (auto lines = describer(view)) {
            texts.insert(texts.end(), lines->begin(), lines->end());
            return;
        }
    }
    if (auto* button = dynamic_cast<Button*>(&view)) {
        if (auto title = button->currentTitle(); title && !title->empty() && !isCovered(root, *button)) {
            texts.push_back("[" + *title + "]");
        }
    } else if (auto* label = dynamic_cast<Label*>(&view)) {
        if (auto text = label->text(); text && !text->empty()) {
            texts.push_back(*text);
        }
    }
    for (View* child : view.subviews()) {
        collect(root, *child, texts);
    }
}

} // namespace

void registerTextDescriber(TextDescriber describer) {
    describers().push_back(std::move(describer));
}

void clearTextDescribers() {
    describers().clear();
}

std::vector<std::string> visibleTexts(View& root) {
    root.layoutIfNeeded();
    std::vector<std::string> texts;
    collect(root, root, texts);
    return texts;
}

bool isCovered(View& root, View& view) {
    bool seen = false;
    // What shows of the view; a view clipped away entirely is judged by its whole frame.
    Rect area = paintedArea(view);
    if (area.isEmpty()) {
        area = view.frameInRoot();
    }
    const Rect rootClip = root.superview() != nullptr ? paintedArea(*root.superview()) : root.frameInRoot();
    return coveredAfter(root, view, area, rootClip, seen);
}

} // namespace platform
