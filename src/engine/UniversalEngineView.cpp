/*
 * Draws one step as three stacked bands: title lines, the fitted display lines and the navigator.
 * Each drawing pulls the step count and the current step from the data source. Taps near the
 * bottom move the current step and ask for a redraw. The touch handling relies on totalSteps_,
 * which is refreshed on each drawing.
 */
#include "engine/UniversalEngineView.h"

#include "algebra/Vocabulary.h"
#include "display/drawing/TextFitting.h"
#include "engine/LineSizing.h"
#include "platform/graphics/FontDescription.h"

namespace engine {

const char UniversalEngineView::navigatorLine[] = " \xF0\x9F\x91\x88\xF0\x9F\x8F\xBD  prior                  "
                                                  "          next  \xF0\x9F\x91\x89\xF0\x9F\x8F\xBD ";

// Auto-resizing is off because the owner positions the view with constraints.
UniversalEngineView::UniversalEngineView(platform::Rect frame) : platform::View(frame) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setBackgroundColor(platform::Color::clearColor());
}

void UniversalEngineView::drawRect(const platform::Rect&) {
    if (!dataSource_) {
        return;
    }
    // An absent count leaves the whole view blank.
    const std::optional<std::int64_t> count = dataSource_->numberOfSteps();
    if (!count) {
        return;
    }
    // A step outside the steps (none written, or fewer than the step shown) leaves the step area
    // empty and the title band blank; the data source is asked only for steps that exist.
    static const display::StepItems noItems;
    static const std::vector<std::string> noComments;
    // With 3 steps and step_ set to 3, nothing is held, so the title and the step area stay empty.
    const bool held = step_ >= 0 && step_ < *count;
    const display::StepItems& items = held ? dataSource_->items(step_) : noItems;
    const std::vector<std::string>& comments = held ? dataSource_->comments(step_) : noComments;
    // Taps read this stored count, so a tap before the first drawing sees 0 and is ignored.
    totalSteps_ = *count;

    const Bands parts = bands(bounds().size);
    const double baseSize = display::screenFontSize();
    const double weight = platform::FontWeight::medium;

    const platform::Rect& title = parts.title;
    display::drawTextLines(comments, true, platform::Color::blackColor(), platform::Color::clearColor(),
                           title.x(), title.y(), title.width(), title.height(), baseSize, weight);

    const platform::Rect& step = parts.step;
    // The line sizes are fitted to the step band's width and height before drawing.
    const std::vector<LineSize> sizes = fitLineSizes(items, step.width(), step.height(), baseSize, weight);
    drawLines(items, sizes, step.x(), step.y());

    // With a single step there is nowhere to move, so the navigator line is left out.
    if (totalSteps_ > 1) {
        const platform::Rect& navigator = parts.navigator;
        display::drawTextLines({navigatorLine}, true, tiktok_navigator_color, platform::Color::clearColor(),
                               navigator.x(), navigator.y(), navigator.width(), navigator.height(), baseSize,
                               weight);
    }
}

UniversalEngineView::Bands UniversalEngineView::bands(platform::Size size) {
    using algebra::kLayOut;
    const double width = size.width - (tiktok_lead + tiktok_trail);
    // The usable height is what remains after two gaps and the top and bottom insets. The three
    // bands take fixed fractions of it.
    const double height = size.height - 2 * kLayOut::gap - (tiktok_top + tiktok_bottom);
    const double titleHeight = kLayOut::titleBandFraction * height;
    const double stepHeight = kLayOut::stepAreaFraction * height;
    // Each band starts one gap below the end of the band above. With a title height of 20 and a
    // gap of 5, the step band starts at 25.
    const double stepTop = tiktok_top + (titleHeight + kLayOut::gap);
    const double navigatorTop = stepTop + (stepHeight + kLayOut::gap);
    return {.title = {tiktok_lead, tiktok_top, width, titleHeight},
            .step = {tiktok_lead, stepTop, width, stepHeight},
            .navigator = {tiktok_lead, navigatorTop, width, kLayOut::navigatorFraction * height}};
}

void UniversalEngineView::touchesBegan(const platform::TouchSet& touches) {
    if (totalSteps_ <= 0 || touches.empty()) {
        return;
    }
    const platform::Point location = touches.front().locationInView(this);
    const platform::Rect box = bounds();
    // Only taps below 0.9 of the height, less the bottom inset, are handled. Taps anywhere higher
    // do nothing.
    if (!(location.y > 0.9 * box.height() - tiktok_bottom)) {
        return;
    }
    const double middle = tiktok_lead + (box.width() - (tiktok_lead + tiktok_trail)) * 0.5;
    // The split is at the middle of the inset width. A tap exactly on the middle goes back.
    if (location.x > middle) {
        step_ += 1;
        // Moving forward from the last step wraps round to step 0. Moving back from step 0 wraps
        // to the last step.
        if (step_ == totalSteps_) {
            step_ = 0;
        }
    } else {
        step_ -= 1;
        if (step_ == -1) {
            step_ = totalSteps_ - 1;
        }
    }
    setNeedsDisplay();
}

} // namespace engine
