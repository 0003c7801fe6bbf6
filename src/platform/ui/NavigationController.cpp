#include "platform/ui/NavigationController.h"

#include "platform/graphics/Screen.h"
#include "platform/text/StringDrawing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <vector>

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

// What the back button may show within `room` points, longest first: "‹ " and the previous
// screen's title, "‹ Back", "Back" cut short with "…", and last the chevron alone (always shown).
std::vector<std::string> backButtonTitles(const std::string& previous, double room) {
    const Font& font = barButtonFont();
    const std::string lead = backChevron + " ";
    std::vector<std::string> titles;
    for (const std::string& title : {previous, std::string("Back")}) {
        if (!title.empty() && lineWidth(lead + title, font) <= room) {
            titles.push_back(lead + title);
        }
    }
    const std::string cut = lead + truncatedTail("Back", font, room - lineWidth(lead, font));
    if (titles.empty() && lineWidth(cut, font) <= room) {
        titles.push_back(cut);
    }
    titles.push_back(backChevron);
    return titles;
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

    // The bar's row: the back button at the left (at most a third of the bar), the items from the
    // right edge inwards, the title centred in what is left. The title has the first claim on the
    // room: the back button gives up its text, down to the chevron alone, before the title shrinks
    // (to half its size at most) or is cut short with "…". The items keep the room the chevron
    // leaves them.
    const double rowTop = screenInsets.top;
    const double left = screenInsets.left + barMargin;
    double right = bounds.size.width - screenInsets.right - barMargin;
    std::vector<std::string> backTitles;
    if (!backButton_->isHidden()) {
        backTitles =
            backButtonTitles(backTitle_, std::max(0.0, std::min(bounds.size.width / 3, right - left)));
    }
    const auto backWidth = [&](const std::string& title) {
        backButton_->setTitle(title);
        return backButton_->intrinsicContentSize().width;
    };
    const double leftOfItems = backTitles.empty() ? left : left + backWidth(backTitles.back()) + barButtonGap;
    for (std::size_t i = 0; i < rightButtons_.size(); ++i) {
        Button* button = rightButtons_[i];
        const double room = std::max(0.0, right - leftOfItems);
        const std::optional<std::string>& title = rightTitles_[i];
        button->setTitle(title ? std::optional(fittedBarText(*title, barButtonFont(), room)) : std::nullopt);
        const double width = std::min(room, button->intrinsicContentSize().width);
        right -= width;
        button->setFrame(Rect(right, rowTop, width, barHeight));
        right -= barButtonGap;
    }
    // The title's room beside a back button ending at `titleStart`: centred on the bar while it
    // holds the title at `width`, else everything between the buttons.
    const auto titleRoom = [&](double titleStart, double width) {
        const double side = std::max(titleStart, bounds.size.width - right);
        const double centred = std::max(0.0, bounds.size.width - 2 * side);
        if (centred >= width || right - titleStart <= centred) {
            return Rect(side, rowTop, centred, barHeight);
        }
        return Rect(titleStart, rowTop, std::max(0.0, right - titleStart), barHeight);
    };
    const double fullTitleWidth = title_ ? lineWidth(*title_, barTitleFont()) : 0;
    double titleStart = left;
    for (const std::string& title : backTitles) {
        titleStart = left + backWidth(title) + barButtonGap;
        if (titleRoom(titleStart, fullTitleWidth).size.width >= fullTitleWidth) {
            break;
        }
    }
    if (!backTitles.empty()) {
        backButton_->setFrame(Rect(left, rowTop, titleStart - barButtonGap - left, barHeight));
    }
    const Rect titleFrame = titleRoom(titleStart, fullTitleWidth * titleMinimumScale);
    titleLabel_->setFrame(titleFrame);
    // The label shrinks a long title down to half its size; beyond that it is cut short.
    titleLabel_->setText(
        title_ ? std::optional(fittedBarText(
                     *title_, barTitleFont().withSize(barTitleFont().pointSize() * titleMinimumScale),
                     titleFrame.size.width))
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
