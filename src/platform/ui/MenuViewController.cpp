/*
 * Builds a vertical column of tappable buttons and grey headings from the entry list, and reports
 * which button was pressed through the chooser callback. The constructor registers the
 * "menuEntryWithSender:" action, and every button targets that action with its entry index stored
 * in its tag, so choose can read the index back. Each row is pinned with constraints below the row
 * placed before it and inset from the safe area's sides.
 */
#include "platform/ui/MenuViewController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace platform {

namespace {

constexpr double rowHeight = 40;
constexpr double headingHeight = 30;
constexpr double gap = 4;
constexpr double inset = 16;

} // namespace

MenuViewController::MenuViewController(std::vector<Entry> entries) : entries_(std::move(entries)) {
    // Registered in the constructor so the action exists before any button made in viewDidLoad can
    // send it.
    registerAction("menuEntryWithSender:", [this](Object* sender) { choose(sender); });
}

void MenuViewController::viewDidLoad() {
    View& root = *view();
    const LayoutGuide& guide = root.safeAreaLayoutGuide();
    View* above = nullptr;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        std::unique_ptr<View> row;
        if (entry.isButton) {
            auto button = std::make_unique<Button>(ButtonType::system);
            button->setTitle(entry.text);
            button->titleLabel()->setFont(Font::systemFont(19));
            button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
            button->titleLabel()->setMinimumScaleFactor(0.5);
            button->setBackgroundColor(Color::rgba(0.93, 0.95, 1));
            // The tag is the index into entries_, headings included, so choose can hand it to the
            // chooser unchanged.
            button->setTag(static_cast<std::int64_t>(i));
            button->addTarget(this, "menuEntryWithSender:", ControlEvent::touchUpInside);
            row = std::move(button);
        } else {
            auto heading = std::make_unique<Label>();
            heading->setText(entry.text);
            heading->setFont(Font::systemFont(15, FontWeight::semibold));
            heading->setTextColor(Color::grayColor());
            row = std::move(heading);
        }
        // Without this, an autoresizing-mask frame would compete with the constraints below.
        row->setTranslatesAutoresizingMaskIntoConstraints(false);
        View* placed = root.addSubview(std::move(row));
        // The first row has no row above it, so it sits inset / 2 = 8 points below the safe area's
        // top; each later row sits gap = 4 points below the row before.
        const double top = above ? gap : inset / 2;
        LayoutConstraint::activateConstraints({
            above ? placed->topAnchor().constraintEqualToAnchor(above->bottomAnchor(), top)
                  : placed->topAnchor().constraintEqualToAnchor(guide.topAnchor(), top),
            placed->leadingAnchor().constraintEqualToAnchor(guide.leadingAnchor(), inset),
            placed->trailingAnchor().constraintEqualToAnchor(guide.trailingAnchor(), -inset),
            placed->heightAnchor().constraintEqualToConstant(entry.isButton ? rowHeight : headingHeight),
        });
        above = placed;
    }
}

void MenuViewController::choose(Object* sender) {
    auto* button = dynamic_cast<Button*>(sender);
    // Presses are dropped when no chooser has been set yet or when the sender is not a button.
    if (!button || !chooser_) {
        return;
    }
    chooser_(static_cast<std::size_t>(button->tag()), sender);
}

} // namespace platform
