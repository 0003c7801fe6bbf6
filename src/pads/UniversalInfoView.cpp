/*
 * Builds the prompt band: one label per text, each with its top and bottom pinned to its
 * neighbours or to the view's edges, and every height equal to the first label's. So n labels
 * split the view's height evenly; for example, three labels in a 90-point view get 30 points each.
 */
#include "pads/UniversalInfoView.h"

#include "display/drawing/TextFitting.h"
#include "platform/text/Font.h"
#include "platform/ui/Label.h"

namespace pads {

using platform::Color;
using platform::Label;

UniversalInfoView::UniversalInfoView(const std::vector<std::string>& texts, platform::Rect frame)
    : View(frame) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setBackgroundColor(Color::clearColor());
    setHidden(false);

    // One font size serves every line and is read once from the screen; each label then shrinks
    // its text to fit its width.
    const double size = display::screenFontSize();
    std::vector<Label*> labels;
    for (const std::string& text : texts) {
        auto label = std::make_unique<Label>();
        label->setText(text);
        label->setBackgroundColor(Color::whiteColor());
        label->setTextColor(Color::blackColor());
        label->setFont(platform::Font::systemFont(size, 0.1));
        label->setTextAlignment(platform::TextAlignment::center);
        label->setAdjustsFontSizeToFitWidth(true);
        label->setBaselineAdjustment(platform::BaselineAdjustment::alignCenters);
        label->setNumberOfLines(1);
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        // The view takes the label by move; the returned pointer is kept only to build the
        // constraints below.
        labels.push_back(addSubview(std::move(label)));
    }

    // With no texts there are no labels and no constraints, and the view stays empty.
    if (labels.empty()) {
        return;
    }
    const std::size_t last = labels.size() - 1;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Label& label = *labels[i];
        if (i == 0) {
            label.topAnchor().constraintEqualToAnchor(topAnchor())->setActive(true);
        } else {
            label.topAnchor().constraintEqualToAnchor(labels[i - 1]->bottomAnchor())->setActive(true);
        }
        if (i == last) {
            label.bottomAnchor().constraintEqualToAnchor(bottomAnchor())->setActive(true);
        } else {
            label.bottomAnchor().constraintEqualToAnchor(labels[i + 1]->topAnchor())->setActive(true);
        }
        label.leadingAnchor().constraintEqualToAnchor(leadingAnchor())->setActive(true);
        label.trailingAnchor().constraintEqualToAnchor(trailingAnchor())->setActive(true);
        label.heightAnchor().constraintEqualToAnchor(labels[0]->heightAnchor())->setActive(true);
    }
}

} // namespace pads
