/*
 * Plays parsed session steps on a SessionHost. Taps and drags reach the window through host.touch,
 * device changes through relaunch, keys through sendPagingAction and screenshots through
 * writeScreenshot, while "texts" writes screenTexts to out followed by "--". A title is found by
 * walking the window's tree for buttons and labels with exactly that text, ranked by findTappable.
 * After each step that succeeds the output is flushed and host.stepDone runs; a failing step
 * returns false at once with "line N: " before its message and skips both.
 */
#include "platform/host/SessionPlayer.h"

#include "platform/host/ScreenTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

#include <filesystem>
#include <sstream>

namespace platform {

namespace {

// True only when the superview chain from the view reaches the window with nothing hidden on the
// way, so a view in a detached tree or under a hidden ancestor counts as not shown.
bool shownInWindow(const View& view, const Window& window) {
    for (const View* v = &view; v; v = v->superview()) {
        if (v->isHidden()) {
            return false;
        }
        if (v == &window) {
            return true;
        }
    }
    return false;
}

// A hidden view cuts off its whole subtree. A title matches only exactly, and a button or label
// with no text never matches; the children of a matching view are searched too.
void collectTitled(View& view, const std::string& title, std::vector<View*>& found) {
    if (view.isHidden()) {
        return;
    }
    if (auto* button = dynamic_cast<Button*>(&view)) {
        if (button->currentTitle() == title) {
            found.push_back(button);
        }
    } else if (auto* label = dynamic_cast<Label*>(&view)) {
        if (label->text() == title) {
            found.push_back(label);
        }
    }
    for (View* child : view.subviews()) {
        collectTitled(*child, title, found);
    }
}

NavigationController* navigationOf(Window& window) {
    return dynamic_cast<NavigationController*>(window.rootViewController());
}

} // namespace

// For example, asking for occurrence 2 of "OK" when one uncovered button and one label read "OK"
// gives the label.
View* SessionPlayer::findTappable(const std::string& title, int occurrence) {
    Window& window = host_.window();
    window.layoutIfNeeded();
    std::vector<View*> found;
    collectTitled(window, title, found);
    // What the learner reads first: buttons showing the title, then labels with the text
    // (a tap on a label reaches the button behind it), then buttons whose title is covered.
    std::vector<View*> buttons, labels, covered;
    for (View* view : found) {
        Rect frame = view->frameInRoot();
        // A view that is not shown in the window, or that has no width or height, cannot be
        // tapped.
        if (!shownInWindow(*view, window) || frame.size.width <= 0 || frame.size.height <= 0) {
            continue;
        }
        // Labels are never tested for cover; only buttons are split by isCovered.
        if (dynamic_cast<Label*>(view)) {
            labels.push_back(view);
        } else if (isCovered(window, *view)) {
            covered.push_back(view);
        } else {
            buttons.push_back(view);
        }
    }
    buttons.insert(buttons.end(), labels.begin(), labels.end());
    buttons.insert(buttons.end(), covered.begin(), covered.end());
    // An occurrence below 1 or past the end of the list gives nullptr rather than an index out of
    // range.
    if (occurrence < 1 || static_cast<std::size_t>(occurrence) > buttons.size()) {
        return nullptr;
    }
    return buttons[static_cast<std::size_t>(occurrence) - 1];
}

// Under a navigation controller the lines start with "screen: " and the top controller's title,
// then a "bar:" line when there are right buttons, and the texts come from the top view only if it
// is loaded; otherwise the texts come from the whole window.
std::vector<std::string> SessionPlayer::screenTexts() {
    Window& window = host_.window();
    std::vector<std::string> lines;
    View* shownView = &window;
    if (auto* navigation = navigationOf(window)) {
        if (ViewController* top = navigation->topViewController()) {
            // A screen with no title prints "screen: " with nothing after it.
            lines.push_back("screen: " + top->navigationItem().title().value_or(""));
            if (View* view = top->viewIfLoaded()) {
                shownView = view;
            }
        }
        // In the navigation item's order: the first stands rightmost.
        if (!navigation->rightButtons().empty()) {
            std::string bar = "bar:";
            for (Button* button : navigation->rightButtons()) {
                bar += " [" + button->currentTitle().value_or("") + "]";
            }
            lines.push_back(bar);
        }
    }
    for (auto& text : visibleTexts(*shownView)) {
        lines.push_back(text);
    }
    return lines;
}

bool SessionPlayer::playStep(const SessionStep& step, std::string& error) {
    const std::string where = "line " + std::to_string(step.line) + ": ";
    Window& window = host_.window();
    switch (step.kind) {
    case SessionStep::Kind::device:
        host_.relaunch(step.text);
        break;
    case SessionStep::Kind::tapTitle: {
        View* button = findTappable(step.text, step.occurrence);
        if (!button) {
            // Occurrence 1 is left out of the message. For example, `tap "OK" 3` with only two of
            // them gives "line N: nothing titled "OK" number 3 on the screen".
            error = where + "nothing titled \"" + excerptForMessage(step.text) + "\"" +
                    (step.occurrence > 1 ? " number " + std::to_string(step.occurrence) : std::string()) +
                    " on the screen";
            return false;
        }
        // The tap goes down and up at the centre of the found view's frame.
        const Point center = button->frameInRoot().center();
        host_.touch(center, center);
        break;
    }
    case SessionStep::Kind::tapPoint:
        host_.touch(Point{step.x, step.y}, Point{step.x, step.y});
        break;
    case SessionStep::Kind::back: {
        auto* navigation = navigationOf(window);
        // Layout runs before the back button is checked and its frame read, so both reflect the
        // current screen.
        window.layoutIfNeeded();
        // No navigation controller, no back button and a back button that is not shown all give
        // the same message.
        if (!navigation || !navigation->backButton() || !shownInWindow(*navigation->backButton(), window)) {
            error = where + "there is no screen to go back to";
            return false;
        }
        const Point center = navigation->backButton()->frameInRoot().center();
        host_.touch(center, center);
        break;
    }
    case SessionStep::Kind::screenshot: {
        // A directory that cannot be made is not reported here; writeScreenshot then fails on the
        // path.
        std::error_code ignored;
        std::filesystem::path path(step.text);
        if (path.has_parent_path()) {
            std::filesystem::create_directories(path.parent_path(), ignored);
        }
        std::string problem;
        if (!host_.writeScreenshot(step.text, problem)) {
            error = where + problem;
            return false;
        }
        // Only a screenshot that was written is reported to out.
        out_ << "screenshot " << step.text << "\n";
        break;
    }
    case SessionStep::Kind::key: {
        // As the window host does with the arrow keys.
        const char* action = step.text == "left"    ? "pageLeftWithSender:"
                             : step.text == "right" ? "pageRightWithSender:"
                             : step.text == "up"    ? "pageUpWithSender:"
                                                    : "pageDownWithSender:";
        sendPagingAction(window, action);
        break;
    }
    case SessionStep::Kind::drag: {
        host_.touch(Point{step.x, step.y}, Point{step.x2, step.y2});
        break;
    }
    case SessionStep::Kind::texts:
        for (const auto& line : screenTexts()) {
            out_ << line << "\n";
        }
        // "--" closes each block, so the output of several texts steps can be told apart.
        out_ << "--\n";
        break;
    }
    // Flushing on each step keeps the output written up to a failure or a closed window.
    out_.flush();
    host_.stepDone();
    return true;
}

// Unlike SdlHost::play, this loop does not check whether the window was closed.
bool SessionPlayer::play(const SessionScript& script, std::string& error) {
    for (const auto& step : script.steps) {
        if (!playStep(step, error)) {
            return false;
        }
    }
    return true;
}

} // namespace platform
