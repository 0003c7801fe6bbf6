#pragma once

// Helpers of the pad tests: a host view that places a pad as a screen does, pressing keys by
// title with a real tap (hit test, button, responder chain), reading faces by tag, and screen
// doubles that record what the pads ask and submit.

#include "pads/PadProtocols.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace padtest {

using pads::EntryList;
using pads::IndexLists;
using pads::TextLists;

// The quadratic screen's lists.
inline const std::vector<std::string> quadraticTexts = {" ➘ ax² + bx ...  ➚ c + bx ... ", "🤔 for steps"};
inline const EntryList quadraticPolynomials = {{{"0", "0", "0"}}};
inline const EntryList methodChoices = {{{" grid or box ", " group "}}, {{" guess and check "}}};
inline const std::vector<std::string> fiveLevels = {"😀", "🙂", "😐", "🙁", "☹️"};

// A root view standing in for a screen: `area` pinned to the root's edges by constraints, or,
// with `likeAScreen`, 5 points inside the root's safe area as the method screens pin their pad.
class Host {
public:
    // A root of the given size holding `view` pinned to its four edges.
    Host(platform::Size size, std::unique_ptr<platform::View> view);
    // A root the size of the main screen, with its safe-area insets, holding `view` 5 points
    // inside the safe area.
    static Host screen(std::unique_ptr<platform::View> view);

    platform::View& root() { return *root_; }
    platform::View& view() { return *view_; }
    template <class T> T& as() { return dynamic_cast<T&>(*view_); }

    // Lays the tree out and answers the frame of a view in the root's coordinates.
    platform::Rect frameOf(const platform::View& view);

private:
    Host() = default;
    std::unique_ptr<platform::View> root_;
    platform::View* view_ = nullptr;
};

// The first button in the tree whose current title is `title`; nullptr when none.
platform::Button* buttonTitled(platform::View& root, const std::string& title);
// Every button title in the tree, in depth-first z-order.
std::vector<std::string> buttonTitles(platform::View& root);
// Taps the middle of the button titled `title` in the view's tree at the root of that tree
// (laying it out first), so that the touch goes through hit testing to the button and its
// action up the responder chain. Fails the test when there is no such button under `view`
// or the tap lands elsewhere.
void press(platform::View& view, const std::string& title);
void pressAll(platform::View& view, const std::vector<std::string>& titles);

platform::Label* face(platform::View& root, std::int64_t tag);
std::string faceText(platform::View& root, std::int64_t tag);
// "green", "white", "cyan" or the colour's description.
std::string faceColour(platform::View& root, std::int64_t tag);

struct Submission {
    EntryList inputs;
    TextLists options;
    TextLists multiLine;
    friend bool operator==(const Submission&, const Submission&) = default;
};
// Readable test messages: [[["2", "-7", "3", "➚"]]] | [] | [[" group "]]
void PrintTo(const Submission& submission, std::ostream* out);

// A screen (or any host) of an entry pad: answers the length and sign questions and records
// submissions. DataSource and Delegate are the protocols of the pad it stands beside.
template <class DataSource, class Delegate> class EntryScreenDouble : public DataSource, public Delegate {
public:
    std::int64_t maximumEntryLength() override {
        ++lengthQuestions;
        return maxLength;
    }
    bool allowsSignChange() override {
        ++signQuestions;
        return signAllowed;
    }
    void entriesSubmitted(const EntryList& inputs, const TextLists& options,
                          const TextLists& multiLine) override {
        submissions.push_back({inputs, options, multiLine});
    }

    std::int64_t maxLength = 2;
    bool signAllowed = true;
    int lengthQuestions = 0;
    int signQuestions = 0;
    std::vector<Submission> submissions;
};

// A problem screen of the integer pad.
using ScreenDouble = EntryScreenDouble<pads::IntegerDataSource, pads::IntegerDelegate>;
// A host of the real-number pad.
using RealHostDouble = EntryScreenDouble<pads::RealDataSource, pads::RealDelegate>;

// The lists an entry pad (integer or real-number) is made from, in its constructor's order.
using PadLists = pads::EntryPadLists;

// An entry pad of class Pad made from the lists, with an empty frame.
template <class Pad> std::unique_ptr<Pad> makeEntryPad(const PadLists& l) {
    return std::make_unique<Pad>(l);
}

// A practice screen: answers each request for an example with the next prepared answer
// (or, once they run out, with a numbered example) and records requests and submissions.
class PracticeScreenDouble : public pads::IntegerPracticeDataSource, public pads::IntegerDelegate {
public:
    struct Request {
        std::int64_t level = 0;
        TextLists options;
        TextLists multiLine;
        friend bool operator==(const Request&, const Request&) = default;
    };

    std::int64_t maximumEntryLength() override;
    bool allowsSignChange() override;
    pads::Example newExample(std::int64_t level, const TextLists& options,
                             const TextLists& multiLine) override;
    void entriesSubmitted(const EntryList& inputs, const TextLists& options,
                          const TextLists& multiLine) override;

    std::vector<pads::Example> answers;
    std::vector<Request> requests;
    std::vector<Submission> submissions;
    int lengthQuestions = 0;
    int signQuestions = 0;
};

} // namespace padtest
