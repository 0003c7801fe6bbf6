#pragma once

#include "platform/ui/View.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Describes a view that shows more than labels and buttons (a view that draws its own
// content) as lines of text; nothing for a view it does not know.
using TextDescriber = std::function<std::optional<std::vector<std::string>>(View& view)>;

// Adds a describer that visibleTexts asks before it looks at a view's labels and buttons.
// The application registers one for each of its views that draws text itself.
void registerTextDescriber(TextDescriber describer);
void clearTextDescribers();

// The texts a learner sees in a view tree, front to back in tree order: the lines of a
// described view (its subviews are not looked at), a label's text, a button's title in
// brackets ("[🤔]"). Hidden views, views of no area and buttons whose title is covered (a
// button under a value label) are skipped.
std::vector<std::string> visibleTexts(View& root);

// Whether a view drawn after `view` in the tree of `root` (and not one of its ancestors or
// descendants) covers all of it with a background that is not clear. Both are taken as far
// as drawing shows them, clipped by the views above them: a view sticking out of a smaller or
// collapsed container covers nothing beyond it.
bool isCovered(View& root, View& view);

} // namespace platform
