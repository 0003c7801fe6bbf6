// The frame every method screen shares: its pad, its answers, its hand-off to the steps screen.

#include "engine/UniversalEngineVC.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/StoryboardSegue.h"
#include "screens/Zavontile_Binomial_VC.h"
#include "screens/Zavontile_Quadratic_Inspection_Practice_VC.h"
#include "screens/Zavontile_Quadratic_Inspection_abc_VC.h"
#include "screens/Zavontile_Quadratic_Practice_VC.h"
#include "screens/Zavontile_Quadratic_VC.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// One method screen seen through the frame's members, whatever its pad.
struct ScreenUnderTest {
    std::string name;
    std::string segue;
    // Owns the screen; the lambdas below capture its raw address, which stays valid when this
    // struct is moved, because moving the unique_ptr does not move the screen.
    std::unique_ptr<platform::ViewController> controller;
    std::function<model::Zavontile_Quadratic_Model&()> model;
    std::function<platform::View&()> pad;
    std::function<bool()> padAnswersToScreen;
    std::function<std::int64_t()> maximumEntryLength;
    std::function<bool()> allowsSignChange;
    std::function<void(const pads::EntryList&, const pads::TextLists&)> submit;
};

// Builds one row, with every accessor bound to the same new screen.
template <class Screen> ScreenUnderTest make(const std::string& name, const std::string& segue) {
    auto screen = std::make_unique<Screen>();
    Screen* raw = screen.get();
    ScreenUnderTest s;
    s.name = name;
    s.segue = segue;
    s.controller = std::move(screen);
    s.model = [raw]() -> model::Zavontile_Quadratic_Model& { return raw->theModel; };
    s.pad = [raw]() -> platform::View& { return raw->thePadView(); };
    s.padAnswersToScreen = [raw] {
        using DataSource = std::remove_pointer_t<decltype(raw->thePadView().dataSource())>;
        return raw->thePadView().dataSource() == static_cast<DataSource*>(raw) &&
               raw->thePadView().delegate() == static_cast<pads::IntegerDelegate*>(raw);
    };
    s.maximumEntryLength = [raw] { return raw->maximumEntryLength(); };
    s.allowsSignChange = [raw] { return raw->allowsSignChange(); };
    s.submit = [raw](const pads::EntryList& inputs, const pads::TextLists& multiLine) {
        // Passes an empty list as the middle argument; only entries and text lists matter to these
        // tests.
        raw->entriesSubmitted(inputs, {}, multiLine);
    };
    return s;
}

// Each call builds five fresh screens, so no test sees state that another left behind.
std::vector<ScreenUnderTest> allScreens() {
    std::vector<ScreenUnderTest> screens;
    screens.push_back(make<screens::Zavontile_Quadratic_VC>("quadratic", "Zavontile_Quadratic_Segue"));
    screens.push_back(make<screens::Zavontile_Binomial_VC>("binomial", "Zavontile_Binomial_Segue"));
    screens.push_back(make<screens::Zavontile_Quadratic_Inspection_abc_VC>(
        "inspection", "Zavontile_Quadratic_Inspection_abc_Segue"));
    screens.push_back(
        make<screens::Zavontile_Quadratic_Practice_VC>("practice", "Zavontile_Quadratic_Practice_Segue"));
    screens.push_back(make<screens::Zavontile_Quadratic_Inspection_Practice_VC>(
        "inspection practice", "Zavontile_Quadratic_Inspection_Practice_Segue"));
    return screens;
}

// Counts the segues a screen asks for, in place of a storyboard.
struct SegueRecorder {
    std::vector<std::string> performed;
    void install(platform::ViewController& controller) {
        // The performer records the identifier and reports success, so no storyboard is needed. It
        // keeps a pointer to this recorder, so the recorder must stay alive while the screen can
        // still segue.
        controller.setSeguePerformer(
            [this](platform::ViewController&, const std::string& identifier, platform::Object*) {
                performed.push_back(identifier);
                return true;
            });
    }
};

TEST(MethodScreenFrame, ANewScreenHoldsTheDefaultModelItsSegueAndAnUnattachedPad) {
    for (auto& s : allScreens()) {
        SCOPED_TRACE(s.name);
        // Compared with a freshly made model: one term, with coefficient numerator 0.
        const model::Zavontile_Quadratic_Model fresh;
        EXPECT_EQ(s.model().method, fresh.method);
        EXPECT_EQ(s.model().style, fresh.style);
        ASSERT_EQ(s.model().polynomial.terms.size(), 1u);
        ASSERT_EQ(s.model().polynomial.terms[0].size(), 1u);
        EXPECT_EQ(s.model().polynomial.terms[0][0].monomial.coefficient.numerator, 0);
        EXPECT_FALSE(s.controller->isViewLoaded());
        EXPECT_EQ(s.pad().superview(), nullptr);
        EXPECT_FALSE(s.padAnswersToScreen());
        // Checked before the view loads, so these values do not depend on the pad being attached.
        EXPECT_EQ(s.maximumEntryLength(), 2);
        EXPECT_TRUE(s.allowsSignChange());
    }
}

TEST(MethodScreenFrame, TheLoadedViewShowsThePadFivePointsInsideTheSafeArea) {
    for (const auto& profile : {platform::DeviceProfile::iPhone(), platform::DeviceProfile::iPad()}) {
        platform::ScopedDeviceProfile scope(profile);
        for (auto& s : allScreens()) {
            SCOPED_TRACE(s.name + " on " + profile.device.model);
            platform::View* root = s.controller->view();
            root->layoutIfNeeded();
            EXPECT_TRUE(s.padAnswersToScreen());
            EXPECT_EQ(s.pad().superview(), root);
            const platform::EdgeInsets insets = profile.screen.safeAreaInsets;
            const platform::Size size = root->bounds().size;
            // The pad sits 5 points in from each safe-area edge: with no insets and a width of
            // 390, it starts at x = 5 and is 380 wide.
            EXPECT_EQ(s.pad().frame(), platform::Rect(insets.left + 5, insets.top + 5,
                                                      size.width - insets.left - insets.right - 10,
                                                      size.height - insets.top - insets.bottom - 10));
        }
    }
}

TEST(MethodScreenFrame, PrepareHandsTheStepsOnlyForItsOwnSegueToAStepsScreen) {
    for (auto& s : allScreens()) {
        SCOPED_TRACE(s.name);
        // The expected steps come from the screen's current model, here the default one, which
        // must give a non-empty list.
        const display::StepData expected = s.model().detailedSolution();

        engine::UniversalEngineVC steps;
        platform::StoryboardSegue own(s.segue, *s.controller, steps);
        s.controller->prepareForSegue(own, s.controller.get());
        EXPECT_EQ(steps.detailSteps(), expected.detailSteps);
        EXPECT_EQ(steps.detailComments(), expected.detailComments);
        EXPECT_EQ(steps.detailParameters(), expected.detailParameters);
        EXPECT_FALSE(steps.detailSteps().empty());

        // Another identifier, no identifier at all, and an empty one must each leave the
        // destination untouched.
        for (std::optional<std::string> identifier :
             {std::optional<std::string>("Zavontile_Other_Segue"), std::optional<std::string>(),
              std::optional<std::string>("")}) {
            engine::UniversalEngineVC untouched;
            platform::StoryboardSegue other(identifier, *s.controller, untouched);
            s.controller->prepareForSegue(other, nullptr);
            EXPECT_TRUE(untouched.detailSteps().empty());
            EXPECT_TRUE(untouched.detailComments().empty());
            EXPECT_TRUE(untouched.detailParameters().empty());
        }

        platform::ViewController plain;
        platform::StoryboardSegue elsewhere(s.segue, *s.controller, plain);
        s.controller->prepareForSegue(elsewhere, nullptr);
        // A destination that is not a steps screen gets nothing, and its view is not even loaded.
        EXPECT_FALSE(plain.isViewLoaded());
    }
}

TEST(MethodScreenFrame, AnEntryThatIsNoWholeNumberIsIgnored) {
    // A letter, an empty field, a number too long for a 64-bit integer, a row holding only one
    // number, and no rows at all; none of these may segue or change the model.
    const pads::EntryList unreadable[] = {
        {{{"x", "1", "2", "➘"}}},
        {{{"1", "", "2", "➘"}}},
        {{{"1", "99999999999999999999", "2", "➘"}}},
        {{{"1", "➘"}}},
        {},
    };
    for (auto& s : allScreens()) {
        SCOPED_TRACE(s.name);
        SegueRecorder recorder;
        recorder.install(*s.controller);
        const std::string methodBefore = s.model().method;
        for (const auto& inputs : unreadable) {
            s.submit(inputs, {{" group "}});
        }
        EXPECT_TRUE(recorder.performed.empty());
        EXPECT_EQ(s.model().method, methodBefore);
        EXPECT_EQ(s.model().polynomial.terms[0].size(), 1u);

        // A readable one is handed on once, by the screen's own segue.
        s.submit({{{"1", "5", "6", "➘"}}}, {{" group "}});
        // A readable entry segues exactly once, using the screen's own identifier.
        EXPECT_EQ(recorder.performed, std::vector<std::string>{s.segue});
    }
}

TEST(MethodScreenFrame, AMethodScreenWithoutAChosenMethodIgnoresTheSubmission) {
    for (auto& s : allScreens()) {
        SCOPED_TRACE(s.name);
        SegueRecorder recorder;
        recorder.install(*s.controller);
        s.submit({{{"1", "5", "6", "➘"}}}, {});
        // The quadratic, binomial and practice screens take their method from the text lists, so
        // with none they do not segue; the two inspection screens segue without one.
        const bool needsChoice = s.name == "quadratic" || s.name == "binomial" || s.name == "practice";
        EXPECT_EQ(recorder.performed.empty(), needsChoice);
    }
}

TEST(MethodScreenFrame, EachSubmissionWritesItsFieldsAndTwoInARowHandOnEqualSteps) {
    struct Case {
        std::string screen;
        pads::EntryList inputs;
        pads::TextLists multiLine;
        std::string method;
    };
    // The method each screen should store for its input, e.g. the binomial screen with the " ax² +
    // b " list stores "grid or box", and the inspection screen stores " Inspection " with its
    // blanks.
    const Case cases[] = {
        {"quadratic", {{{"2", "-7", "3", "➘"}}}, {{" guess and check "}}, "guess and check"},
        {"binomial", {{{"4", "-9", "➘"}}}, {{" ax² + b "}}, "grid or box"},
        {"inspection", {{{"1", "5", "6", "➘"}}}, {}, " Inspection "},
        {"practice", {{{"1", "5", "6", "➚"}}}, {{" group "}}, "group"},
        {"inspection practice", {{{"6", "5", "1", "➚"}}}, {}, "Inspection"},
    };
    auto screens = allScreens();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // Every case names a screen in the list, so find_if always finds one.
        auto& s = *std::find_if(screens.begin(), screens.end(), [&](auto& x) { return x.name == c.screen; });
        // Set to decimal first, so the next check shows that a submission resets the style to
        // fraction.
        s.model().style = algebra::Style::decimal;
        SegueRecorder recorder;
        recorder.install(*s.controller);
        s.submit(c.inputs, c.multiLine);
        EXPECT_EQ(s.model().method, c.method);
        EXPECT_EQ(s.model().style, algebra::Style::fraction);
        engine::UniversalEngineVC first, second;
        platform::StoryboardSegue a(s.segue, *s.controller, first), b(s.segue, *s.controller, second);
        s.controller->prepareForSegue(a, nullptr);
        s.submit(c.inputs, c.multiLine);
        s.controller->prepareForSegue(b, nullptr);
        // Submitting the same input twice gives the same steps, so one submission's result does
        // not carry over into the next.
        EXPECT_EQ(first.detailSteps(), second.detailSteps());
        EXPECT_EQ(first.detailComments(), second.detailComments());
        EXPECT_EQ(recorder.performed.size(), 2u);
    }
}

} // namespace
