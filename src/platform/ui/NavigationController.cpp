#include "platform/ui/NavigationController.h"

#include "platform/graphics/Screen.h"
#include "platform/text/StringDrawing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace platform {

namespace {

const Color barColor = Color::rgba(0.97, 0.97, 0.97);
const Color barTint = Color::rgba(0, 0.478, 1);
const Color barLine = Color::rgba(0.8, 0.8, 0.8);
constexpr double barMargin = 8;
constexpr double barButtonGap = 12;
constexpr double titleMinimumScale = 0.5;
const std::string backChevron = "‹";

const Font& barButtonFont() {
    static const Font font = Font::systemFont(17);
    return font;
}

const Font& barTitleFont() {
    static const Font font = Font::systemFont(17, FontWeight::semibold);
    return font;
}

// What the back button shows in `room` points: "‹ " and the previous screen's title when it fits,
// else "‹ Back", else "Back" cut short with "…", else the chevron alone (always shown).
std::string backButtonTitle(const std::string& previous, double room) {
    const Font& font = barButtonFont();
    const std::string lead = backChevron + " ";
    for (const std::string& title : {previous, std::string("Back")}) {
        if (!title.empty() && lineWidth(lead + title, font) <= room) {
            return lead + title;
        }
    }
    std::string cut = lead + truncatedTail("Back", font, room - lineWidth(lead, font));
    return lineWidth(cut, font) <= room ? cut : backChevron;
}

// A bar button's or the title's text in `room` points: itself when it fits, else cut short
// with "…"; nothing when not even "…" fits.
std::string fittedBarText(const std::string& text, const Font& font, double room) {
    std::string fitted = truncatedTail(text, font, room);
    return lineWidth(fitted, font) <= room ? fitted : std::string();
}

} // namespace

// The controller's root view: places the bar and the content area whenever it is laid out.
class NavigationController::RootView : public View {
public:
    explicit RootView(NavigationController& owner, Rect frame) : View(frame), owner_(owner) {}

protected:
    void layoutSubviews() override { owner_.layoutContent(); }

private:
    NavigationController& owner_;
};

NavigationController::NavigationController() {
    registerAction("navigationBackWithSender:", [this](Object*) { backPressed(); });
    registerAction("navigationItemWithSender:", [this](Object* sender) { rightItemPressed(sender); });
}

NavigationController::NavigationController(std::unique_ptr<ViewController> root) : NavigationController() {
    if (root) {
        pushViewController(std::move(root));
    }
}

NavigationController::~NavigationController() {
    if (shown_) {
        shown_->removeFromSuperview();
    }
}

void NavigationController::loadView() {
    auto root = std::make_unique<RootView>(*this, mainScreen().bounds);
    root->setBackgroundColor(Color::whiteColor());

    auto bar = std::make_unique<View>();
    bar->setBackgroundColor(barColor);
    auto line = std::make_unique<View>();
    line->setBackgroundColor(barLine);
    line->setTag(-1);
    bar->addSubview(std::move(line));

    auto title = std::make_unique<Label>();
    title->setFont(barTitleFont());
    title->setTextAlignment(TextAlignment::center);
    title->setAdjustsFontSizeToFitWidth(true);
    title->setMinimumScaleFactor(titleMinimumScale);
    titleLabel_ = bar->addSubview(std::move(title));

    auto back = std::make_unique<Button>(ButtonType::system);
    back->titleLabel()->setFont(barButtonFont());
    back->addTarget(this, "navigationBackWithSender:", ControlEvent::touchUpInside);
    backButton_ = bar->addSubview(std::move(back));

    bar_ = root->addSubview(std::move(bar));
    content_ = root->addSubview(std::make_unique<View>());
    setView(std::move(root));
}

void NavigationController::viewDidLoad() {
    showTop();
}

void NavigationController::pushViewController(std::unique_ptr<ViewController> controller) {
    if (!controller) {
        return;
    }
    retired_.reset();
    controller->setNavigationController(this);
    stack_.push_back(std::move(controller));
    if (isViewLoaded()) {
        showTop();
    }
}

ViewController* NavigationController::popViewController() {
    if (stack_.size() < 2) {
        return nullptr;
    }
    if (shown_) {
        shown_->removeFromSuperview();
        shown_ = nullptr;
    }
    retired_ = std::move(stack_.back());
    stack_.pop_back();
    if (isViewLoaded()) {
        showTop();
    }
    return retired_.get();
}

ViewController* NavigationController::topViewController() const {
    return stack_.empty() ? nullptr : stack_.back().get();
}

std::vector<ViewController*> NavigationController::viewControllers() const {
    std::vector<ViewController*> result;
    for (const auto& controller : stack_) {
        result.push_back(controller.get());
    }
    return result;
}

void NavigationController::showTop() {
    if (shown_) {
        shown_->removeFromSuperview();
        shown_ = nullptr;
    }
    if (ViewController* top = topViewController()) {
        View* shown = top->view();
        content_->addBorrowedSubview(*shown);
        shown_ = shown;
    }
    // Lays the bar and the content out as well.
    updateNavigationBar();
}

void NavigationController::updateNavigationBar() {
    if (!bar_) {
        return;
    }
    for (Button* button : rightButtons_) {
        button->removeFromSuperview();
    }
    rightButtons_.clear();
    ViewController* top = topViewController();
    title_ = top ? top->navigationItem().title() : std::nullopt;
    rightTitles_.clear();

    const bool canGoBack = stack_.size() > 1;
    backButton_->setHidden(!canGoBack);
    backTitle_.clear();
    if (canGoBack) {
        backTitle_ = stack_[stack_.size() - 2]->navigationItem().title().value_or("");
    }
    if (top) {
        const auto& items = top->navigationItem().rightBarButtonItems();
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto button = std::make_unique<Button>(ButtonType::system);
            rightTitles_.push_back(items[i]->title());
            button->titleLabel()->setFont(barButtonFont());
            button->setTag(static_cast<std::int64_t>(i));
            button->addTarget(this, "navigationItemWithSender:", ControlEvent::touchUpInside);
            rightButtons_.push_back(bar_->addSubview(std::move(button)));
        }
    }
    layoutContent();
}

void NavigationController::layoutContent() {
    View* root = viewIfLoaded();
    if (!root || !bar_) {
        return;
    }
    const EdgeInsets screenInsets = root->safeAreaInsets();
    const Rect bounds = root->bounds();
    const double barBottom = screenInsets.top + barHeight;
    bar_->setFrame(Rect(0, 0, bounds.size.width, barBottom));
    if (View* line = bar_->viewWithTag(-1)) {
        line->setFrame(Rect(0, barBottom - 0.5, bounds.size.width, 0.5));
    }
    content_->setFrame(Rect(0, barBottom, bounds.size.width, std::max(0.0, bounds.size.height - barBottom)));

    // The bar's row: back button at the left (at most a third of the bar), items from the right
    // edge inwards in what the buttons before them left, the title centred in what is left.
    // A text that does not fit its room is cut short with "…" rather than clipped.
    const double rowTop = screenInsets.top;
    double left = screenInsets.left + barMargin;
    double right = bounds.size.width - screenInsets.right - barMargin;
    if (!backButton_->isHidden()) {
        const double room = std::max(0.0, std::min(bounds.size.width / 3, right - left));
        backButton_->setTitle(backButtonTitle(backTitle_, room));
        const double width = backButton_->intrinsicContentSize().width;
        backButton_->setFrame(Rect(left, rowTop, width, barHeight));
        left += width + barButtonGap;
    }
    for (std::size_t i = 0; i < rightButtons_.size(); ++i) {
        Button* button = rightButtons_[i];
        const double room = std::max(0.0, right - left);
        const std::optional<std::string>& title = rightTitles_[i];
        button->setTitle(title ? std::optional(fittedBarText(*title, barButtonFont(), room)) : std::nullopt);
        const double width = std::min(room, button->intrinsicContentSize().width);
        right -= width;
        button->setFrame(Rect(right, rowTop, width, barHeight));
        right -= barButtonGap;
    }
    // Centred on the bar while the title fits there (at its smallest); otherwise it takes all
    // the room between the buttons.
    const double side = std::max(left, bounds.size.width - right);
    double titleLeft = side;
    double titleWidth = std::max(0.0, bounds.size.width - 2 * side);
    const double smallestTitleWidth = title_ ? lineWidth(*title_, barTitleFont()) * titleMinimumScale : 0;
    if (titleWidth < smallestTitleWidth && right - left > titleWidth) {
        titleLeft = left;
        titleWidth = right - left;
    }
    titleLabel_->setFrame(Rect(titleLeft, rowTop, titleWidth, barHeight));
    // The label shrinks a long title down to half its size; beyond that it is cut short.
    titleLabel_->setText(
        title_ ? std::optional(fittedBarText(
                     *title_, barTitleFont().withSize(barTitleFont().pointSize() * titleMinimumScale),
                     titleWidth))
               : std::nullopt);

    if (shown_) {
        shown_->setFrame(content_->bounds());
        shown_->setSafeAreaInsets(EdgeInsets{0, screenInsets.left, screenInsets.bottom, screenInsets.right});
    }
}

void NavigationController::backPressed() {
    popViewController();
}

void NavigationController::rightItemPressed(Object* sender) {
    auto* button = dynamic_cast<Button*>(sender);
    ViewController* top = topViewController();
    if (!button || !top) {
        return;
    }
    const auto& items = top->navigationItem().rightBarButtonItems();
    const auto index = static_cast<std::size_t>(button->tag());
    if (index < items.size()) {
        items[index]->sendAction(top);
    }
}

} // namespace platform
