#pragma once

#include "platform/ui/BarButtonItem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What a navigation bar shows while its view controller is on top: a title and the
// buttons at the right-hand end, the first item of the list standing rightmost.
class NavigationItem {
public:
    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }

    const std::vector<std::unique_ptr<BarButtonItem>>& rightBarButtonItems() const { return rightItems_; }
    void setRightBarButtonItems(std::vector<std::unique_ptr<BarButtonItem>> items) {
        rightItems_ = std::move(items);
    }

private:
    std::optional<std::string> title_;
    std::vector<std::unique_ptr<BarButtonItem>> rightItems_;
};

} // namespace platform
