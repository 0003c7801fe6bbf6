#pragma once

#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Button;
class Label;

// A stack of screens under a navigation bar. The bar shows the top screen's title, a back
// button while there is a screen to go back to, and the top screen's right-hand bar button
// items (the first item rightmost). A back title that does not fit its room becomes "Back",
// cut short with "…" when even that does not fit; the "‹" always shows. Other bar texts that
// do not fit are cut short with "…". The top screen's root view fills the area below the bar;
// its safe area is the screen's safe area less what the bar covers.
class NavigationController : public ViewController {
public:
    // The height of the bar below the screen's top safe-area inset.
    static constexpr double barHeight = 44;

    NavigationController();
    explicit NavigationController(std::unique_ptr<ViewController> root);
    ~NavigationController() override;

    // Puts a screen on top and shows it; the previous top stays in the stack.
    void pushViewController(std::unique_ptr<ViewController> controller);
    // Takes the top screen off and shows the one below; nothing when only the root is left.
    // The screen taken off lives until the next push or pop, so that the action that asked
    // for it can finish.
    ViewController* popViewController();
    ViewController* topViewController() const;
    std::vector<ViewController*> viewControllers() const;

    // The bar's buttons and title as shown now (for hosts and tests).
    Button* backButton() const { return backButton_; }
    const std::vector<Button*>& rightButtons() const { return rightButtons_; }
    Label* titleLabel() const { return titleLabel_; }
    View* navigationBar() const { return bar_; }
    // Rebuilds the bar from the top screen's navigation item (after it changed its items).
    void updateNavigationBar();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    class RootView;
    void showTop();
    void layoutContent();
    void backPressed();
    void rightItemPressed(Object* sender);

    std::vector<std::unique_ptr<ViewController>> stack_;
    std::unique_ptr<ViewController> retired_;
    View* bar_ = nullptr;
    View* content_ = nullptr;
    Label* titleLabel_ = nullptr;
    Button* backButton_ = nullptr;
    std::vector<Button*> rightButtons_;
    // The texts the bar shows, in full; each is cut to its room when the bar is laid out.
    std::optional<std::string> title_;
    std::string backTitle_;
    std::vector<std::optional<std::string>> rightTitles_;
    View* shown_ = nullptr;
};

} // namespace platform
