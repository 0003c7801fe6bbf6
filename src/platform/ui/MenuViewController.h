#pragma once

#include "platform/ui/ViewController.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Button;

// A plain screen made by the storyboard: a column of section headings and buttons, each
// button leading to another screen.
class MenuViewController : public ViewController {
public:
    struct Entry {
        bool isButton = false;
        std::string text;
    };
    // Called with the index of the pressed entry and the button.
    using Chooser = std::function<void(std::size_t entry, Object* sender)>;

    explicit MenuViewController(std::vector<Entry> entries);

    const std::vector<Entry>& entries() const { return entries_; }
    void setChooser(Chooser chooser) { chooser_ = std::move(chooser); }

protected:
    void viewDidLoad() override;

private:
    void choose(Object* sender);

    std::vector<Entry> entries_;
    Chooser chooser_;
};

} // namespace platform
