// A learner's sessions through the real storyboard, screens, pads and steps screen, played
// headless.

#include "AppSession.h"

#include "algebra/RandomSource.h"
#include "engine/UniversalEngineVC.h"
#include "model/PracticeTrinomial.h"
#include "pads/UniversalIntegerPracticePadView.h"
#include "platform/foundation/Bundle.h"
#include "platform/text/StringDrawing.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "screens/Zavontile_Binomial_VC.h"
#include "screens/Zavontile_Quadratic_Inspection_Practice_VC.h"
#include "screens/Zavontile_Quadratic_Inspection_abc_VC.h"
#include "screens/Zavontile_Quadratic_Practice_VC.h"
#include "screens/Zavontile_Quadratic_VC.h"
#include "support/Flatten.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using screens_test::AppSession;

// "2x^2 -7x^1 3x^0": the terms of the single group in display order.
std::string terms(const algebra::Polynomial_XL& polynomial) {
    std::string text;
    for (const auto& group : polynomial.terms) {
        for (const auto& term : group) {
            const auto& m = term.monomial;
            if (!text.empty()) {
                text += " ";
            }
            // Each term prints its numerator, then "/denominator" only when that is not 1, then
            // the variable, "^" and the exponent; terms from every group join with single spaces,
            // so one half x squared prints "1/2x^2" and −7x prints "-7x^1".
            text += std::to_string(m.coefficient.numerator) +
                    (m.coefficient.denominator == 1 ? "" : "/" + std::to_string(m.coefficient.denominator)) +
                    std::string(1, m.variable) + "^" + std::to_string(m.exponent);
        }
    }
    return text;
}

// The steps of a model as the steps screen prints them.
std::vector<std::vector<std::string>> expectedSteps(const model::Zavontile_Quadratic_Model& model) {
    display::StepData data = model.detailedSolution();
    std::vector<std::vector<std::string>> steps;
    // Step i pairs detailSteps[i] with detailComments[i], so the comments need an entry for every
    // step.
    for (std::size_t i = 0; i < data.detailSteps.size(); ++i) {
        std::vector<std::string> step;
        // Titles come first with "title: " before them, then the step's flattened lines indented
        // two spaces, the form the steps are compared in.
        for (const auto& title : data.detailComments[i]) {
            step.push_back("title: " + title);
        }
        for (const auto& line : support::flattenStep(data.detailSteps[i])) {
            step.push_back("  " + line);
        }
        steps.push_back(step);
    }
    return steps;
}

// Taps that select each polynomial value in turn, clear it and type it (a leading "-" by "+/-").
std::string typeCoefficients(const std::vector<std::string>& values) {
    std::string script;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Values go to the cells P1025, P1026 and so on by index, and each cell is cleared with C
        // before typing so its old value never mixes in.
        script += "tap \"P" + std::to_string(1025 + i) + "\"\ntap \"C\"\n";
        std::string digits = values[i];
        // A minus sign is not typed as a digit: it is dropped and "+/-" is tapped after the
        // digits, so {"2", "-7"} taps P1025, C, 2, then P1026, C, 7, +/-.
        const bool negative = !digits.empty() && digits[0] == '-';
        if (negative) {
            digits.erase(0, 1);
        }
        for (char digit : digits) {
            script += "tap \"" + std::string(1, digit) + "\"\n";
        }
        if (negative) {
            script += "tap \"+/-\"\n";
        }
    }
    return script;
}

// Matches a whole line exactly, not a substring.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(LearnerSession, TrinomialByGroupingFromTheMenuAndAgainInTheOtherOrder) {
    AppSession app;
    EXPECT_TRUE(contains(app.texts(), "[Trinomial ax² + bx + c]"));
    // The method is chosen by tapping " group " with its blanks, the button's title as it stands.
    ASSERT_TRUE(app.play("tap \"Trinomial ax² + bx + c\"\n" + typeCoefficients({"2", "-7", "3"}) +
                         "tap \" group \"\ntap \"🤔\"\n"));

    // 🤔 has pushed the steps screen, so the pad screen is looked up through below(); its model
    // holds what the pad sent.
    auto* screen = dynamic_cast<screens::Zavontile_Quadratic_VC*>(app.below());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(terms(screen->theModel.polynomial), "2x^2 -7x^1 3x^0");
    EXPECT_EQ(screen->theModel.method, "group");
    EXPECT_EQ(screen->theModel.style, algebra::Style::fraction);

    ASSERT_NE(app.topAs<engine::UniversalEngineVC>(), nullptr);
    auto steps = app.readAllSteps();
    // The steps read from the screen must equal the model's own solution, step by step and line by
    // line.
    EXPECT_EQ(steps, expectedSteps(screen->theModel));
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.front(), (std::vector<std::string>{"title: 🤔", "  2x² − 7x + 3"}));
    EXPECT_TRUE(contains(steps[1], "title: product and sum"));
    EXPECT_TRUE(contains(steps.back(), "  = (2x − 1)(x − 3)")) << ::testing::PrintToString(steps.back());

    // Back on the pad the entries are kept; the order marker turns the cell ascending.
    ASSERT_TRUE(app.play("back\ntap \"➘\"\ntap \"🤔\"\n"));
    // The same pad screen is still under the steps, and the stack is menu, pad and steps again:
    // three, not four, so asking again does not pile up a second steps screen.
    EXPECT_EQ(app.below(), screen);
    EXPECT_EQ(app.navigation().viewControllers().size(), 3u);
    // The same entries now take ascending exponents, so 2 goes with x^0 and 3 with x^2.
    EXPECT_EQ(terms(screen->theModel.polynomial), "2x^0 -7x^1 3x^2");
    EXPECT_EQ(screen->theModel.method, "group");
    auto ascending = app.readAllSteps();
    EXPECT_EQ(ascending, expectedSteps(screen->theModel));
    EXPECT_EQ(ascending.front(), (std::vector<std::string>{"title: 🤔", "  2 − 7x + 3x²"}));
}

TEST(LearnerSession, EachMethodChoiceReachesTheModelWithoutItsBlanks) {
    // Button titles carry a blank on each side; the model's method is the same words without them.
    const std::pair<const char*, const char*> choices[] = {
        {" grid or box ", "grid or box"}, {" group ", "group"}, {" guess and check ", "guess and check"}};
    AppSession app;
    // Coefficients are typed once; each pass goes back to the pad, so only the method changes
    // between runs.
    ASSERT_TRUE(app.play("tap \"Trinomial ax² + bx + c\"\n" + typeCoefficients({"1", "5", "6"})));
    for (const auto& [choice, method] : choices) {
        ASSERT_TRUE(app.play(std::string("tap \"") + choice + "\"\ntap \"🤔\"\n"));
        auto* screen = dynamic_cast<screens::Zavontile_Quadratic_VC*>(app.below());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->theModel.method, method);
        EXPECT_EQ(app.readAllSteps(), expectedSteps(screen->theModel)) << method;
        ASSERT_TRUE(app.play("back"));
    }
}

TEST(LearnerSession, ZerosAndNegativeZeroReachTheModelAsZero) {
    AppSession app;
    // Only +/- is tapped on the second cell with no digits, so the pad shows "-0".
    ASSERT_TRUE(
        app.play("tap \"Trinomial ax² + bx + c\"\ntap \"P1026\"\ntap \"+/-\"\ntexts\ntap \"🤔\"\n"));
    EXPECT_TRUE(contains(app.takeOutput(), "-0"));
    auto* screen = dynamic_cast<screens::Zavontile_Quadratic_VC*>(app.below());
    ASSERT_NE(screen, nullptr);
    // Every coefficient reaches the model as 0, the -0 included; no method was tapped, so the
    // model has "grid or box".
    EXPECT_EQ(terms(screen->theModel.polynomial), "0x^2 0x^1 0x^0");
    EXPECT_EQ(screen->theModel.method, "grid or box");
    EXPECT_EQ(app.readAllSteps(), expectedSteps(screen->theModel));
}

TEST(LearnerSession, TheBinomialScreenInEachFormAndOrder) {
    // A form button, the coefficients, whether ➘ is tapped for ascending order, and the expected
    // terms and last line of the first step.
    struct Case {
        const char* form;
        std::vector<std::string> coefficients;
        bool ascending;
        const char* polynomial;
        const char* firstLine;
    };
    // With ➘ the same entries take the exponents in reverse: 4 and -9 become 4x^0 -9x^2, printed
    // "4 − 9x²".
    const Case cases[] = {
        {" ax² + b ", {"4", "-9"}, false, "4x^2 -9x^0", "  4x² − 9"},
        {" ax² + b ", {"4", "-9"}, true, "4x^0 -9x^2", "  4 − 9x²"},
        {" ax² + bx ", {"3", "6"}, false, "3x^2 6x^1", "  3x² + 6x"},
        {" ax² + bx ", {"3", "6"}, true, "3x^1 6x^2", "  3x + 6x²"},
        {" ax + b ", {"2", "-4"}, false, "2x^1 -4x^0", "  2x − 4"},
        {" ax + b ", {"2", "-4"}, true, "2x^0 -4x^1", "  2 − 4x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + (c.ascending ? " ascending" : " descending"));
        // A fresh session per case, so no entry or order marker carries over.
        AppSession app;
        ASSERT_TRUE(app.play(std::string("tap \"Binomial ax² + b, ax² + bx, ax + b\"\ntap \"") + c.form +
                             "\"\n" + typeCoefficients(c.coefficients) + (c.ascending ? "tap \"➘\"\n" : "") +
                             "tap \"🤔\"\n"));
        auto* screen = dynamic_cast<screens::Zavontile_Binomial_VC*>(app.below());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(terms(screen->theModel.polynomial), c.polynomial);
        EXPECT_EQ(screen->theModel.method, "grid or box") << "the binomial screen leaves the method alone";
        EXPECT_EQ(screen->theModel.style, algebra::Style::fraction);
        auto steps = app.readAllSteps();
        EXPECT_EQ(steps, expectedSteps(screen->theModel));
        ASSERT_FALSE(steps.empty());
        // The first step ends with the polynomial as entered.
        EXPECT_EQ(steps.front().back(), c.firstLine);
    }
}

TEST(LearnerSession, InspectionOfAMonicTrinomialAndItsRefusalOfAnother) {
    AppSession app;
    ASSERT_TRUE(
        app.play("tap \"Inspection x² + bx + c\"\n" + typeCoefficients({"1", "5", "6"}) + "tap \"🤔\"\n"));
    auto* screen = dynamic_cast<screens::Zavontile_Quadratic_Inspection_abc_VC*>(app.below());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(terms(screen->theModel.polynomial), "1x^2 5x^1 6x^0");
    // Unlike the other method names checked here, this one keeps its blanks.
    EXPECT_EQ(screen->theModel.method, " Inspection ");
    auto steps = app.readAllSteps();
    EXPECT_EQ(steps, expectedSteps(screen->theModel));
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), (std::vector<std::string>{"title: 😎", "  x² + 5x + 6", "  = (x + 2)(x + 3)"}));

    // Back on the same screen, 2, 5, 3 replace the monic entries; inspection refuses the leading
    // 2, and the second step carries the refusal as a line marked red.
    ASSERT_TRUE(app.play("back\n" + typeCoefficients({"2", "5", "3"}) + "tap \"🤔\"\n"));
    EXPECT_EQ(terms(screen->theModel.polynomial), "2x^2 5x^1 3x^0");
    auto refused = app.readAllSteps();
    EXPECT_EQ(refused, expectedSteps(screen->theModel));
    ASSERT_GE(refused.size(), 2u);
    EXPECT_TRUE(contains(refused[1], "  {red:coefficient of x² must be one\nfor inspection}"))
        << ::testing::PrintToString(refused[1]);
}

// Draws from a fixed list, folded into every range asked for, so that a script never runs
// out of range; two sources with the same list draw the same values.
class FoldingSource : public algebra::RandomSource {
public:
    // values must not be empty, since each draw takes its index modulo the list's size.
    explicit FoldingSource(std::vector<std::int64_t> values) : values_(std::move(values)) {}
    // With value 9 and range 1 to 5 the result is 1 + 9 % 5 = 5; values must be non-negative and
    // hi not below lo for the result to stay within lo to hi.
    std::int64_t uniformInt(std::int64_t lo, std::int64_t hi) override {
        const std::int64_t value = values_[next_++ % values_.size()];
        return lo + value % (hi - lo + 1);
    }
    // Booleans share the cursor with integers, so a draw of either kind moves on to the next
    // value; odd values give true.
    bool uniformBool() override { return values_[next_++ % values_.size()] % 2 != 0; }

private:
    std::vector<std::int64_t> values_;
    // Wraps around the list through the modulo, so draws never run out.
    std::size_t next_ = 0;
};

// Joins the example's lines with nothing between, the single line the tests look for in the
// printed texts.
std::string exampleText(const model::PracticeExample& example) {
    std::string text;
    for (const auto& line : example.text) {
        text += line;
    }
    return text;
}

// The menu button opening a practice screen, whether its trinomials are monic, its level faces in
// order, and lines its screen must print.
struct PracticeCase {
    const char* menuButton;
    bool monic;
    std::vector<std::string> faces;
    std::vector<std::string> prompt;
};

void playEveryLevel(const PracticeCase& practice) {
    // Twenty fixed draws; both sources below start from the first of them.
    const std::vector<std::int64_t> draws{3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4};
    // What the generator gives for the level-0 example and then each face in turn.
    FoldingSource expectedSource(draws);
    // expected[0] is the example drawn when the practice screen is made and expected[1 + level]
    // the one drawn when that level's face is tapped; the app must draw in this same order for the
    // two to match.
    std::vector<model::PracticeExample> expected;
    {
        // The braces end this scope before the app's own source is put in place.
        algebra::ScopedRandomSource scope(expectedSource);
        expected.push_back(model::randomTrinomial(0, practice.monic));
        for (std::size_t level = 0; level < practice.faces.size(); ++level) {
            expected.push_back(model::randomTrinomial(static_cast<std::int64_t>(level), practice.monic));
        }
    }

    // A second source over the same list, so the app draws the same values from the start.
    FoldingSource appSource(draws);
    // Lives to the end of the function, so every example the app draws during the session comes
    // from appSource.
    algebra::ScopedRandomSource scope(appSource);
    AppSession app;
    ASSERT_TRUE(app.play(std::string("tap \"") + practice.menuButton + "\"\ntexts\n"));
    auto shown = app.takeOutput();
    for (const auto& line : practice.prompt) {
        EXPECT_TRUE(contains(shown, line)) << line;
    }
    EXPECT_TRUE(contains(shown, exampleText(expected[0]))) << ::testing::PrintToString(shown);

    // "🤔" at once factorises the level-0 example drawn when the screen was made.
    ASSERT_TRUE(app.play("tap \"🤔\""));
    auto* screen = dynamic_cast<screens::PracticeScreen*>(app.below());
    ASSERT_NE(screen, nullptr);
    // The first 🤔 comes before any method button, so the screen's first method is used:
    // "Inspection" when monic, "grid or box" otherwise.
    const std::string firstMethod = practice.monic ? "Inspection" : "grid or box";
    EXPECT_EQ(screen->theModel.method, firstMethod);
    EXPECT_EQ(app.readAllSteps(), expectedSteps(screen->theModel));
    ASSERT_TRUE(app.play("back"));

    for (std::size_t level = 0; level < practice.faces.size(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const model::PracticeExample& example = expected[level + 1];
        // The first cell holds a, b, c and the order marker in positions 0 to 3, as read below.
        const auto& cell = example.entry.at(0).at(0);
        ASSERT_TRUE(app.play("tap \"" + practice.faces[level] + "\"\ntexts\n"));
        EXPECT_TRUE(contains(app.takeOutput(), exampleText(example)));
        // The face fills the pad with exactly the drawn example.
        EXPECT_EQ(screen->thePadView().inputs(), example.entry);
        if (!practice.monic) {
            // Non-monic levels alternate methods: even levels tap " group " and odd levels " guess
            // and check ".
            ASSERT_TRUE(app.play(level % 2 ? "tap \" guess and check \"" : "tap \" group \""));
        }
        ASSERT_TRUE(app.play("tap \"🤔\""));
        const char* method = practice.monic ? "Inspection" : (level % 2 ? "guess and check" : "group");
        EXPECT_EQ(screen->theModel.method, method);
        EXPECT_EQ(screen->theModel.style, algebra::Style::fraction);
        // ➘ in position 3 means descending, so cell {"2", "-7", "3", "➘"} gives "2x^2 -7x^1 3x^0";
        // any other marker swaps the outer exponents.
        const bool descending = cell[3] == "➘";
        const std::string expectedTerms = cell[0] + "x^" + (descending ? "2" : "0") + " " + cell[1] + "x^1 " +
                                          cell[2] + "x^" + (descending ? "0" : "2");
        EXPECT_EQ(terms(screen->theModel.polynomial), expectedTerms);
        EXPECT_EQ(app.readAllSteps(), expectedSteps(screen->theModel));
        ASSERT_TRUE(app.play("back"));
    }
}

TEST(LearnerSession, QuadraticPracticeAtEveryLevel) {
    playEveryLevel({"Practice: trinomials",
                    false,
                    {"😀", "🙂", "😐", "🙁", "☹️"},
                    {"select level 😀 ...", "select method", "🤔 for steps", " grid or box ", " group ",
                     " guess and check "}});
}

TEST(LearnerSession, InspectionPracticeAtEveryLevel) {
    playEveryLevel(
        {"Practice: inspection", true, {"😀", "🙂", "😐"}, {"select level 😀 ...", "🤔 for steps"}});
}

TEST(LearnerSession, APracticeExampleStaysUntilAFaceIsTapped) {
    AppSession app;
    ASSERT_TRUE(app.play("tap \"Practice: trinomials\""));
    auto* screen = dynamic_cast<screens::Zavontile_Quadratic_Practice_VC*>(app.top());
    // top() is used because no steps screen has been pushed yet.
    ASSERT_NE(screen, nullptr);
    const auto example = screen->thePadView().inputs();
    // Method taps, 🤔 and back are played; none of them may redraw the example.
    ASSERT_TRUE(app.play("tap \" guess and check \"\ntap \"🤔\"\nback\ntap \" group \"\ntap \"🤔\"\n"));
    EXPECT_EQ(screen->thePadView().inputs(), example);
    // The method tapped last is the one kept.
    EXPECT_EQ(screen->theModel.method, "group");
}

// With the real fonts on a phone, every guide's title shows whole between the back button and the
// three chapter buttons; a title that has to shrink does so only once the back button shows "‹" alone.
TEST(LearnerSession, OnAPhoneEveryGuideTitleShowsWholeBesideItsChapterButtons) {
    const std::pair<const char*, const char*> guides[] = {
        {"Guide: grid or box", "Grid or box"},
        {"Guide: grouping", "Grouping"},
        {"Guide: guess and check", "Guess and check"},
        {"Guide: inspection", "Inspection"},
        {"Guide: ax² + b", "ax² + b"},
        {"Guide: ax² + bx", "ax² + bx"},
        {"Guide: ax + b", "ax + b"},
    };
    AppSession app("iPhone");
    // The storyboard is read; the guides the build wrote are the bundle the guide screens open.
    platform::Bundle::setMainBundlePath(std::string(ZAVONTILE_BINARY_DIR) + "/guides");
    for (const auto& [button, title] : guides) {
        SCOPED_TRACE(title);
        ASSERT_TRUE(app.play(std::string("tap \"") + button + "\""));
        // Layout is forced so the title label and back button have their final frames and titles
        // before they are measured.
        app.window().layoutIfNeeded();
        const platform::Label& shown = *app.navigation().titleLabel();
        EXPECT_EQ(shown.text(), title);
        const std::string back = app.navigation().backButton()->currentTitle().value_or("");
        EXPECT_TRUE(back.starts_with("‹")) << back;
        // lineWidth is the title's natural width in the label's font; when it passes the label's
        // width the title has to shrink.
        if (platform::lineWidth(title, shown.font()) > shown.frame().size.width) {
            EXPECT_EQ(back, "‹") << "the title shrinks only once the back button has given up its text";
        }
        std::vector<std::string> chapters;
        for (platform::Button* chapter : app.navigation().rightButtons()) {
            chapters.push_back(chapter->currentTitle().value_or(""));
        }
        // Chapter titles as they stand, trailing blanks included.
        EXPECT_EQ(chapters, (std::vector<std::string>{"examples", "technique ", "intro "}));
        ASSERT_TRUE(app.play("back"));
    }
    // Set back to the source resources so later sessions in this process open the usual bundle.
    platform::Bundle::setMainBundlePath(std::string(ZAVONTILE_SOURCE_DIR) + "/resources");
}

TEST(LearnerSession, EveryMenuEntryOpensItsScreen) {
    const std::pair<const char*, const char*> entries[] = {
        {"Trinomial ax² + bx + c", "Trinomial"},
        {"Binomial ax² + b, ax² + bx, ax + b", "Binomial"},
        {"Inspection x² + bx + c", "Inspection"},
        {"Practice: trinomials", "Practice"},
        {"Practice: inspection", "Inspection practice"},
        {"Guide: grid or box", "Grid or box"},
        {"Guide: grouping", "Grouping"},
        {"Guide: guess and check", "Guess and check"},
        {"Guide: inspection", "Inspection"},
        {"Guide: ax² + b", "ax² + b"},
        {"Guide: ax² + bx", "ax² + bx"},
        {"Guide: ax + b", "ax + b"},
    };
    // One session serves every entry, so each is opened from the menu left by the previous back.
    AppSession app;
    for (const auto& [button, title] : entries) {
        ASSERT_TRUE(app.play(std::string("tap \"") + button + "\""));
        EXPECT_EQ(app.top()->title(), title);
        // The first printed line names the screen by that same title.
        EXPECT_EQ(app.texts().front(), std::string("screen: ") + title);
        ASSERT_TRUE(app.play("back"));
        // Back returns to the menu alone, one view controller.
        EXPECT_EQ(app.navigation().viewControllers().size(), 1u);
    }
}

TEST(LearnerSession, ADeviceStepStartsOverOnThatProfile) {
    AppSession app;
    // The device step comes after a screen is opened, so a stack of one shows the session started
    // over.
    ASSERT_TRUE(app.play("tap \"Trinomial ax² + bx + c\"\ndevice iPad\ntexts\n"));
    EXPECT_EQ(platform::currentDevice().model, "iPad");
    // The window takes the new profile's screen size.
    EXPECT_EQ(app.window().bounds().size, platform::mainScreen().bounds.size);
    EXPECT_EQ(app.navigation().viewControllers().size(), 1u);
    EXPECT_EQ(app.takeOutput().front(), "screen: Zavontile");
}

// The menu reads the same however the learner came to it: every heading and every button, in
// order, as the session prints it.
TEST(LearnerSession, TheMenuReadsAsEveryHeadingAndButton) {
    // The menu as texts prints it, in order, ending in a "--" line.
    const std::vector<std::string> menu = {
        "screen: Zavontile",
        "Factorise",
        "[Trinomial ax² + bx + c]",
        "[Binomial ax² + b, ax² + bx, ax + b]",
        "[Inspection x² + bx + c]",
        "Practise",
        "[Practice: trinomials]",
        "[Practice: inspection]",
        "Guides",
        "[Guide: grid or box]",
        "[Guide: grouping]",
        "[Guide: guess and check]",
        "[Guide: inspection]",
        "[Guide: ax² + b]",
        "[Guide: ax² + bx]",
        "[Guide: ax + b]",
        "--",
    };
    // Each script ends on the menu after device changes, a guide or a steps screen; the output
    // must equal the menu exactly, so taps, back and device add no lines and only texts prints.
    const char* const scripts[] = {
        "texts\n",
        "device iPhone\ntexts\n",
        "device iPad\ntexts\n",
        "device iPad\ndevice iPhone\ntexts\n",
        "tap \"Guide: ax + b\"\nback\ntexts\n",
        "tap \"Trinomial ax² + bx + c\"\ntap \"🤔\"\nback\nback\ntexts\n",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        // A fresh session per script.
        AppSession app;
        ASSERT_TRUE(app.play(script));
        EXPECT_EQ(app.takeOutput(), menu);
    }
}

TEST(LearnerSession, TheIpadProfileShowsTheSameSteps) {
    // Starts on the iPad profile instead of switching to it with a device step.
    AppSession app("iPad");
    EXPECT_EQ(platform::currentDevice().model, "iPad");
    ASSERT_TRUE(
        app.play("tap \"Inspection x² + bx + c\"\n" + typeCoefficients({"1", "5", "6"}) + "tap \"🤔\"\n"));
    auto* screen = dynamic_cast<screens::Zavontile_Quadratic_Inspection_abc_VC*>(app.below());
    ASSERT_NE(screen, nullptr);
    // The iPad profile changes nothing in the steps read back.
    EXPECT_EQ(app.readAllSteps(), expectedSteps(screen->theModel));
}

} // namespace
