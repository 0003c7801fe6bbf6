#include "platform/host/ScreenTexts.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace platform {

namespace {

std::vector<TextDescriber>& describers() {
    static std::vector<TextDescriber> list;
    return list;
}

void collect(View& view, std::vector<std::string>& texts) {
    if (view.isHidden() || view.frame().size.width <= 0 || view.frame().size.height <= 0) {
        return;
    }
    for (const auto& describer : describers()) {
        if (auto lines = describer(view)) {
            texts.insert(texts.end(), lines->begin(), lines->end());
            return;
        }
    }
    if (auto* button = dynamic_cast<Button*>(&view)) {
        if (auto title = button->currentTitle(); title && !title->empty()) {
            texts.push_back("[" + *title + "]");
        }
    } else if (auto* label = dynamic_cast<Label*>(&view)) {
        if (auto text = label->text(); text && !text->empty()) {
            texts.push_back(*text);
        }
    }
    for (View* child : view.subviews()) {
        collect(*child, texts);
    }
}

} // namespace

void registerTextDescriber(TextDescriber describer) {
    describers().push_back(std::move(describer));
}

void clearTextDescribers() {
    describers().clear();
}

std::vector<std::string> visibleTexts(View& root) {
    root.layoutIfNeeded();
    std::vector<std::string> texts;
    collect(root, texts);
    return texts;
}

} // namespace platform
