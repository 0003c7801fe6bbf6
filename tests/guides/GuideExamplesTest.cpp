// Every worked example of the guides shows what the application shows for the same problem and
// method: the test solves each example the sources name with the model, reads the application's
// steps, and finds their values on the guide's pages, where a learner reads them.
#include "guides/GuideExample.h"
#include "guides/GuideSource.h"

#include "GuidePdf.h"

#include "display/ItemFlatten.h"
#include "model/Zavontile_Quadratic_Model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using guidetest::normalised;

// A flattened line of the steps with its colour marks dropped, its hyphen-minus signs written as
// minus signs and "^2" as "²", and no blanks: the way it reads in a guide's text layer.
std::string asOnPage(const std::string& flattened) {
    std::string out;
    for (std::size_t i = 0; i < flattened.size(); ++i) {
        if (flattened[i] == '{') {
            i = flattened.find(':', i);
            continue;
        }
        if (flattened[i] == '}') {
            continue;
        }
        if (flattened[i] == '-') {
            out += "\u2212";
        } else if (flattened.compare(i, 2, "^2") == 0) {
            out += "\u00B2";
            ++i;
        } else {
            out += flattened[i];
        }
    }
    const std::string equals = "=";
    std::string line = normalised(out);
    return line.rfind(equals, 0) == 0 ? line.substr(equals.size()) : line;
}

std::string inBrackets(const std::string& number) {
    return number.rfind("\u2212", 0) == 0 ? "(" + number + ")" : number;
}

// The entries between "[" and "]" of a flattened box or table, in order.
std::vector<std::string> entriesOf(const std::string& line) {
    std::vector<std::string> entries;
    std::string current;
    for (std::size_t i = line.find('[') + 1; i < line.size() && line[i] != ']'; ++i) {
        if (line[i] == ',' || line[i] == ';') {
            entries.push_back(current);
            current.clear();
        } else {
            current += line[i];
        }
    }
    entries.push_back(current);
    return entries;
}

struct Step {
    std::string title;
    std::vector<std::string> lines; // as on a page
};

std::vector<Step> applicationSteps(const guides::Example& example) {
    model::Zavontile_Quadratic_Model model;
    std::vector<algebra::Term_XL> group;
    const auto terms = guides::parsePolynomial(example.problem);
    EXPECT_TRUE(terms) << example.problem;
    for (const auto& [coefficient, exponent] : terms.value_or(decltype(*terms){})) {
        group.emplace_back(algebra::Monomial(algebra::Rational(coefficient, 1), exponent, 'x'),
                           std::vector<algebra::Factor>{});
    }
    model.polynomial = algebra::Polynomial_XL({group});
    model.method = example.method;
    const display::StepData data = model.detailedSolution();
    std::vector<Step> steps;
    for (std::size_t i = 0; i < data.detailSteps.size(); ++i) {
        Step step{data.detailComments.at(i).at(0), {}};
        for (const std::string& line : display::flattenStep(data.detailSteps[i])) {
            step.lines.push_back(asOnPage(line));
        }
        steps.push_back(step);
    }
    return steps;
}

const Step* titled(const std::vector<Step>& steps, const std::string& title) {
    const auto found =
        std::find_if(steps.begin(), steps.end(), [&](const Step& s) { return s.title == title; });
    return found == steps.end() ? nullptr : &*found;
}

// What a learner must find on the example's pages, read from the application's steps: each entry a
// text that must stand within one line of a page ("" entries are skipped), or, for the rows of the
// box, a whole line.
struct Expected {
    std::vector<std::string> within;
    std::vector<std::string> wholeLines;
    std::vector<std::string> oneOf; // at least one of these stands within a line
    // Candidates tried, each with the x term it gives: a line starts with the candidate and ends with
    // its x term.
    std::vector<std::pair<std::string, std::string>> candidates;
};

Expected expectedOnPage(const std::vector<Step>& steps) {
    Expected expected;
    // The answer, every form of it.
    if (const Step* answer = titled(steps, "😎")) {
        for (std::size_t i = 1; i < answer->lines.size(); ++i) {
            expected.within.push_back(answer->lines[i]);
        }
    }
    // The two integers of the product-sum methods, named m and n, or their sum written out.
    if (const Step* productSum = titled(steps, "product and sum")) {
        const std::string& product = productSum->lines.at(productSum->lines.size() - 2); // "(m)(n)=ac"
        const std::string& sum = productSum->lines.back();                               // "(m)+(n)=b"
        const auto close = product.find(")(");
        const std::string m = product.substr(1, close - 1);
        const std::string n = product.substr(close + 2, product.find(")=") - close - 2);
        const std::string b = sum.substr(sum.find(")=") + 2);
        expected.oneOf = {"m=" + m + ",n=" + n, "m=" + m + "andn=" + n,
                          inBrackets(m) + "+" + inBrackets(n) + "=" + b};
    }
    // The table of factor pairs of the inspection method, each pair "i · j".
    if (titled(steps, "read off the factors") == nullptr && titled(steps, "rewrite the x term") == nullptr) {
        if (const Step* table = titled(steps, "tabulate (optional)")) {
            for (const std::string& line : table->lines) {
                if (line.rfind("box_table", 0) == 0) {
                    const std::vector<std::string> entries = entriesOf(line);
                    for (std::size_t i = 0; i + 1 < entries.size(); i += 2) {
                        expected.within.push_back(inBrackets(entries[i]) + "·" + inBrackets(entries[i + 1]));
                    }
                }
            }
        }
    }
    // The box: its top edge, and each row with its factor, cell by cell as the application draws them.
    if (const Step* readOff = titled(steps, "read off the factors")) {
        for (const std::string& line : readOff->lines) {
            if (line.rfind("box_grid", 0) == 0) {
                const std::vector<std::string> c = entriesOf(line);
                expected.wholeLines = {c.at(1) + c.at(2), c.at(3) + c.at(4) + c.at(5),
                                       c.at(6) + c.at(7) + c.at(8)};
            }
        }
    }
    // The group method's forms.
    if (const Step* common = titled(steps, "factor out common factor")) {
        for (std::size_t i = 1; i < common->lines.size(); ++i) {
            expected.within.push_back(common->lines[i]);
        }
    }
    // Every candidate the guess-and-check steps try, each with the x term it gives.
    for (const Step& step : steps) {
        if (step.title != "check") {
            continue;
        }
        for (std::size_t i = 0; i + 1 < step.lines.size(); ++i) {
            const std::string& check = step.lines[i + 1];
            if (step.lines[i].rfind("(", 0) == 0 && (check.rfind("🚫", 0) == 0 || check.rfind("😀", 0) == 0)) {
                expected.candidates.emplace_back(step.lines[i] + ":", check.substr(check.rfind('=') + 1));
            }
        }
    }
    return expected;
}

bool standsWithin(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(GuideExamples, EveryWorkedExampleShowsTheApplicationsSteps) {
    int guidesRead = 0;
    std::set<std::string> methods;
    for (const auto& entry : fs::directory_iterator(guidetest::sourcesDir())) {
        if (entry.path().extension() != ".guide") {
            continue;
        }
        guides::Guide guide;
        ASSERT_TRUE(guides::readSource(entry.path(), guidetest::sourcesDir(), guide, 0)) << entry.path();
        ASSERT_TRUE(guides::resolveExamples(guide)) << entry.path();
        const guidetest::Document document =
            guidetest::openGuide(guidetest::guidesDir() / (entry.path().stem().string() + ".pdf"));
        ASSERT_TRUE(document) << entry.path();
        ++guidesRead;

        // The text of the pages on which each example is in force, chapter by chapter: an example the
        // technique works through and again among the worked examples is checked in both places.
        std::map<std::pair<std::string, std::string>, std::vector<std::string>> pagesOf;
        int examplesChapterExamples = 0;
        bool inExamples = false;
        std::string chapter;
        for (std::size_t index = 0; index < guide.pages.size(); ++index) {
            chapter = guide.pages[index].chapter.empty() ? chapter : guide.pages[index].chapter;
            inExamples = chapter == "examples";
            std::set<std::string> here;
            for (const guides::Block& block : guide.pages[index].blocks) {
                if (!block.example.empty()) {
                    here.insert(block.example);
                }
            }
            examplesChapterExamples += inExamples ? static_cast<int>(here.size()) : 0;
            for (const std::string& example : here) {
                const auto lines = guidetest::pageLines(document.get(), static_cast<int>(index));
                auto& text = pagesOf[{chapter, example}];
                text.insert(text.end(), lines.begin(), lines.end());
            }
        }
        EXPECT_EQ(examplesChapterExamples, 3)
            << entry.path().filename() << ": every worked example comes from the app";

        for (const auto& [place, lines] : pagesOf) {
            const std::string& name = place.second;
            const auto example = guides::parseExample(name);
            ASSERT_TRUE(example) << name;
            methods.insert(example->method);
            const Expected expected = expectedOnPage(applicationSteps(*example));
            const std::string where =
                entry.path().filename().string() + ", " + place.first + " \"" + name + "\": ";
            EXPECT_FALSE(expected.within.empty() && expected.candidates.empty()) << where;
            for (const std::string& text : expected.within) {
                EXPECT_TRUE(standsWithin(lines, text)) << where << "the app shows \"" << text << "\"";
            }
            for (const std::string& row : expected.wholeLines) {
                EXPECT_TRUE(std::find(lines.begin(), lines.end(), row) != lines.end())
                    << where << "the app's box has the row \"" << row << "\"";
            }
            for (const auto& [candidate, term] : expected.candidates) {
                EXPECT_TRUE(
                    std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) {
                                    return line.rfind(candidate, 0) == 0 && line.size() > term.size() &&
                                           line.compare(line.size() - term.size(), term.size(), term) == 0 &&
                                           std::string_view(":=").find(line[line.size() - term.size() - 1]) !=
                                               std::string_view::npos;
                                }))
                    << where << "the app tries " << candidate << " " << term;
            }
            if (!expected.oneOf.empty()) {
                EXPECT_TRUE(std::any_of(expected.oneOf.begin(), expected.oneOf.end(),
                                        [&](const std::string& text) { return standsWithin(lines, text); }))
                    << where << "the app's two integers are " << expected.oneOf.front();
            }
        }
    }
    EXPECT_EQ(guidesRead, 7);
    EXPECT_EQ(methods, (std::set<std::string>{"grid or box", "group", "guess and check", "inspection",
                                              "common factor", "difference of squares"}));
}

// The values a source may name, read from the application's steps for the box guide's example.
TEST(GuideExamples, TheValuesOfAnExampleAreTheApplicationsOwn) {
    const auto data = guides::solveExample({"grid or box", "6x² − 5x − 6"});
    ASSERT_TRUE(data);
    const std::map<std::string, std::string> values = guides::exampleValues(guides::exampleSteps(*data));
    const std::map<std::string, std::string> expected = {
        {"problem", "6x² − 5x − 6"},
        {"answer", "(3x + 2)(2x − 3)"},
        {"m", "4"},
        {"n", "−9"},
        {"ac", "−36"},
        {"b", "−5"},
        {"product", "4 · (−9) = −36"},
        {"sum", "4 + (−9) = −5"},
        {"cells", "6x² | +4x | −9x | −6"},
        {"box", "6x² | +4x | −9x | −6 ; 2x | −3 ; 3x | +2"},
        {"mx", "4x"},
        {"nx", "−9x"},
        {"row 1", "2x"},
        {"row 2", "−3"},
        {"column 1", "3x"},
        {"column 2", "2"},
        {"corner sum", "(+4x) + (−9x) = −5x"},
    };
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(values.count(name) ? values.at(name) : "⟦none⟧", value) << name;
    }

    const auto guess = guides::solveExample({"guess and check", "4x² + 4x − 3"});
    ASSERT_TRUE(guess);
    const auto tries = guides::exampleValues(guides::exampleSteps(*guess));
    EXPECT_EQ(tries.at("tries"), "4");
    EXPECT_EQ(tries.at("candidate 3"), "(2x + 1)(2x − 3)");
    EXPECT_EQ(tries.at("verdict 3"), "rejected");
    EXPECT_EQ(tries.at("candidate 4"), "(2x − 1)(2x + 3)");
    EXPECT_EQ(tries.at("check 4"), "2x(3) − 1(2x)");
    EXPECT_EQ(tries.at("sum 4"), "4x");
    EXPECT_EQ(tries.at("swapped 4"), "yes");
    EXPECT_EQ(tries.at("verdict 4"), "accepted");
}

TEST(GuideMaker, RefusesAnExampleItCannotSolveAndAValueTheApplicationDoesNotShow) {
    struct Case {
        std::string source;
        std::string message; // empty: the guide is written
    };
    const std::vector<Case> cases = {
        {"example: group: x² + 5x + 6\np: {m} and {n}, {split}, {answer}.\n", ""},
        {"example: group: x² + 5x + 6\np: the box {box}.\n", "no value \"box\""},
        {"example: group: x squared\np: {m}.\n", "is not a method and a polynomial"},
        {"p: {m} with no example.\n", "names a value outside an example"},
    };
    for (const Case& c : cases) {
        std::string output;
        const int status = guidetest::makeGuides("guide: T\nchapter: intro 0\n" + c.source, output);
        if (c.message.empty()) {
            EXPECT_EQ(status, 0) << c.source << output;
        } else {
            EXPECT_NE(status, 0) << c.source;
            EXPECT_NE(output.find(c.message), std::string::npos) << c.source << output;
        }
    }
}

TEST(GuideExamples, ReadsAPolynomialAsTheGuidesWriteIt) {
    using Terms = std::vector<std::pair<std::int64_t, std::uint64_t>>;
    EXPECT_EQ(guides::parsePolynomial("6x² − 5x − 6"), (Terms{{6, 2}, {-5, 1}, {-6, 0}}));
    EXPECT_EQ(guides::parsePolynomial("−9 + 4x²"), (Terms{{-9, 0}, {4, 2}}));
    EXPECT_EQ(guides::parsePolynomial("x² − x"), (Terms{{1, 2}, {-1, 1}}));
    EXPECT_EQ(guides::parsePolynomial("2x 3"), std::nullopt);
    EXPECT_EQ(guides::parsePolynomial(""), std::nullopt);
    EXPECT_EQ(guides::parsePolynomial("x squared"), std::nullopt);
}

} // namespace
