#include "platform/ui/NavigationController.h"

#include "platform/graphics/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace platform {

namespace {

const Color barColor = Color::rgba(0.97, 0.97, 0.97);
const Color barTint = Color::rgba(0, 0.478, 1);
const Color barLine = Color::rgba(0.8, 0.8, 0.8);
constexpr double barMargin = 8;
constexpr double barButtonGap = 12;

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
    title->setFont(Font::systemFont(17, FontWeight::semibold));
    title->setTextAlignment(TextAlignment::center);
    title->setAdjustsFontSizeToFitWidth(true);
    title->setMinimumScaleFactor(0.5);
    titleLabel_ = bar->addSubview(std::move(title));

    auto back = std::make_unique<Button>(ButtonType::system);
    back->titleLabel()->setFont(Font::systemFont(17));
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
    titleLabel_->setText(top ? top->navigationItem().title() : std::nullopt);

    const bool canGoBack = stack_.size() > 1;
    backButton_->setHidden(!canGoBack);
    if (canGoBack) {
        const auto& previous = stack_[stack_.size() - 2]->navigationItem().title();
        backButton_->setTitle("‹ " + (previous && !previous->empty() ? *previous : std::string("Back")));
    }
    if (top) {
        const auto& items = top->navigationItem().rightBarButtonItems();
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto button = std::make_unique<Button>(ButtonType::system);
            button->setTitle(items[i]->title());
            button->titleLabel()->setFont(Font::systemFont(17));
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

    // The bar's row: back button at the left, items from the right edge inwards, the title
    // centred in what is left.
    const double rowTop = screenInsets.top;
    double left = screenInsets.left + barMargin;
    double right = bounds.size.width - screenInsets.right - barMargin;
    if (!backButton_->isHidden()) {
        double width = std::min(backButton_->intrinsicContentSize().width, bounds.size.width / 3);
        backButton_->setFrame(Rect(left, rowTop, width, barHeight));
        left += width + barButtonGap;
    }
    for (Button* button : rightButtons_) {
        double width = button->intrinsicContentSize().width;
        right -= width;
        button->setFrame(Rect(right, rowTop, width, barHeight));
        right -= barButtonGap;
    }
    const double side = std::max(left, bounds.size.width - right);
    titleLabel_->setFrame(Rect(side, rowTop, std::max(0.0, bounds.size.width - 2 * side), barHeight));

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
