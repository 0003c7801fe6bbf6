/*
 * Builds the view hosts, key pressing, face reading and screen doubles the pad tests use. Host
 * makes a root view and pins the pad with four constraints, either to the root's edges or 5 points
 * inside the main screen's safe area. Button lookup walks the view tree depth-first. press lays
 * the tree out, finds a button by title under the given view and taps its centre at the root
 * through TouchDispatch, so hit testing picks the receiver. Face readers find labels by tag and
 * turn a missing label or text into marker strings, and PrintTo formats a Submission for gtest
 * messages.
 */
#include "PadTestSupport.h"

#include "platform/ui/Touch.h"

#include <gtest/gtest.h>

namespace padtest {

using platform::Button;
using platform::Label;
using platform::Rect;
using platform::View;

// The four constraints make the pad fill the root; they take effect only on a layout pass, which
// frameOf and press force.
Host::Host(platform::Size size, std::unique_ptr<View> view) {
    root_ = std::make_unique<View>(Rect{0, 0, size.width, size.height});
    view_ = root_->addSubview(std::move(view));
    view_->topAnchor().constraintEqualToAnchor(root_->topAnchor())->setActive(true);
    view_->bottomAnchor().constraintEqualToAnchor(root_->bottomAnchor())->setActive(true);
    view_->leadingAnchor().constraintEqualToAnchor(root_->leadingAnchor())->setActive(true);
    view_->trailingAnchor().constraintEqualToAnchor(root_->trailingAnchor())->setActive(true);
}

// Uses the private default constructor so the root can take the screen's bounds and safe-area
// insets instead of a given size.
Host Host::screen(std::unique_ptr<View> view) {
    Host host;
    const platform::Screen& screen = platform::mainScreen();
    host.root_ = std::make_unique<View>(screen.bounds);
    host.root_->setSafeAreaInsets(screen.safeAreaInsets);
    host.view_ = host.root_->addSubview(std::move(view));
    const platform::LayoutGuide& guide = host.root_->safeAreaLayoutGuide();
    // Positive top and leading constants with negative bottom and trailing constants all move the
    // pad 5 points inward from the safe area.
    host.view_->topAnchor().constraintEqualToAnchor(guide.topAnchor(), 5)->setActive(true);
    host.view_->bottomAnchor().constraintEqualToAnchor(guide.bottomAnchor(), -5)->setActive(true);
    host.view_->leadingAnchor().constraintEqualToAnchor(guide.leadingAnchor(), 5)->setActive(true);
    host.view_->trailingAnchor().constraintEqualToAnchor(guide.trailingAnchor(), -5)->setActive(true);
    return host;
}

Rect Host::frameOf(const View& view) {
    // Forces pending layout so the frame reflects the current constraints and not a stale one.
    root_->layoutIfNeeded();
    return view.frameInRoot();
}

namespace {

// Pre-order walk: a button is recorded before its own subviews, and subviews in subviews() order;
// this order decides which button buttonTitled finds first and the order buttonTitles reports.
void collectButtons(View& view, std::vector<Button*>& found) {
    if (auto* button = dynamic_cast<Button*>(&view)) {
        found.push_back(button);
    }
    for (View* child : view.subviews()) {
        collectButtons(*child, found);
    }
}

} // namespace

Button* buttonTitled(View& root, const std::string& title) {
    std::vector<Button*> buttons;
    collectButtons(root, buttons);
    for (Button* button : buttons) {
        // currentTitle is optional; an empty optional never equals a string, so an untitled button
        // never matches.
        if (button->currentTitle() == title) {
            return button;
        }
    }
    return nullptr;
}

std::vector<std::string> buttonTitles(View& root) {
    std::vector<Button*> buttons;
    collectButtons(root, buttons);
    std::vector<std::string> titles;
    for (Button* button : buttons) {
        // An untitled button is reported as an empty string, so the result still has one entry per
        // button.
        titles.push_back(button->currentTitle().value_or(""));
    }
    return titles;
}

void press(View& view, const std::string& title) {
    // The button is searched only under view, but the tap goes to the root of the whole tree, so a
    // view covering the key from outside view still catches the tap.
    View& root = *view.rootView();
    root.layoutIfNeeded();
    Button* button = buttonTitled(view, title);
    ASSERT_NE(button, nullptr) << "no key titled " << title;
    const Rect frame = button->frameInRoot();
    View* hit = platform::TouchDispatch::tap(root, frame.center());
    // Hit testing decides where the tap lands; a key that is covered, clipped or not where its
    // frame says fails here.
    ASSERT_EQ(hit, button) << "the tap on " << title << " landed elsewhere";
}

// ASSERT failures in press return from press only, so pressAll goes on to the next title after a
// failed one.
void pressAll(View& view, const std::vector<std::string>& titles) {
    for (const std::string& title : titles) {
        press(view, title);
    }
}

Label* face(View& root, std::int64_t tag) {
    // Null both when no view carries the tag and when the tagged view is not a Label.
    return dynamic_cast<Label*>(root.viewWithTag(tag));
}

std::string faceText(View& root, std::int64_t tag) {
    Label* label = face(root, tag);
    // Separate markers tell a missing face apart from a face with no text.
    return label == nullptr ? "<no face>" : label->text().value_or("<no text>");
}

std::string faceColour(View& root, std::int64_t tag) {
    Label* label = face(root, tag);
    if (label == nullptr) {
        return "<no face>";
    }
    return label->backgroundColor() ? label->backgroundColor()->description() : "<none>";
}

namespace {

void printTexts(const std::vector<std::string>& texts, std::ostream& out) {
    out << "[";
    for (std::size_t n = 0; n < texts.size(); ++n) {
        out << (n > 0 ? ", " : "") << '"' << texts[n] << '"';
    }
    out << "]";
}

void printLists(const TextLists& lists, std::ostream& out) {
    out << "[";
    for (std::size_t n = 0; n < lists.size(); ++n) {
        out << (n > 0 ? ", " : "");
        printTexts(lists[n], out);
    }
    out << "]";
}

} // namespace

// Output is the inputs lists, then " | " and the options, then " | " and the multi-line choice.
void PrintTo(const Submission& submission, std::ostream* out) {
    *out << "[";
    for (std::size_t n = 0; n < submission.inputs.size(); ++n) {
        *out << (n > 0 ? ", " : "");
        printLists(submission.inputs[n], *out);
    }
    *out << "] | ";
    printLists(submission.options, *out);
    *out << " | ";
    printLists(submission.multiLine, *out);
}

std::int64_t PracticeScreenDouble::maximumEntryLength() {
    // Counts each question so tests can check the practice pad never asks it; the answer is always
    // 2.
    ++lengthQuestions;
    return 2;
}

bool PracticeScreenDouble::allowsSignChange() {
    ++signQuestions;
    return true;
}

pads::Example PracticeScreenDouble::newExample(std::int64_t level, const TextLists& options,
                                               const TextLists& multiLine) {
    // The request is recorded before answering, so requests.size() is this request's 1-based
    // number.
    requests.push_back({level, options, multiLine});
    const std::size_t n = requests.size();
    // Request n takes answers[n - 1] while prepared answers last; with two prepared, the third
    // request falls through to a generated example.
    if (n <= answers.size()) {
        return answers[n - 1];
    }
    // The third request, for example, gets the text "example 3" and one entry row {"3", "3", "3",
    // "➘"}, which tests read back through inputs() and face 6145.
    const std::string number = std::to_string(n);
    return {{platform::AttributedString("example " + number)}, {{{number, number, number, "➘"}}}};
}

void PracticeScreenDouble::entriesSubmitted(const EntryList& inputs, const TextLists& options,
                                            const TextLists& multiLine) {
    submissions.push_back({inputs, options, multiLine});
}

} // namespace padtest
