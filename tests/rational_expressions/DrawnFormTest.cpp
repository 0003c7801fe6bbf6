// The drawn-form checker reads a closing as a learner sees it: closings a learner would accept pass,
// and each fault is named with the part of the text that shows it.

#include "DrawnForm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ratexpr_test {
namespace {

// Every row here should pass; the reading names the accepted shape each one tests, and it is
// printed with any failure.
TEST(DrawnForm, ClosingsInTheSimplestFormPass) {
    struct Case {
        const char* row;
        const char* reading;
    };
    const std::vector<Case> cases{
        {"= 0", "the closing 0"},
        {"= -1", "a number"},
        {"= 2x + 1", "a sum over 1"},
        {"= x/2", "x over 2, or the term x/2 over 1"},
        {"= -3x²/4", "a term over a number"},
        {"= ⟨x − 1⟩/2", "a sum over a number"},
        {"= 3(x + 1)/2", "3(x + 1) over 2"},
        {"= (x + 1)^2/2", "a power of a bracket over a number"},
        {"= -(x + 2)/⟨x + 5⟩", "a product led by a minus sign over a sum"},
        {"= (2x − 5)(x + 1)(3x − 4)/10x²(x + 2)^2", "products on both sides"},
        {"= 3x/2(x + 1)", "a term over a product"},
        {"= -1/27(16x... − 160x⁹ + 1)", "a power past 9, drawn \"...\""},
        {"= {red:2x}/⟨{blue:x + 1}⟩", "colours marked"},
        {"-x(x − 1)^3/⟨x² + 1⟩", "no \"= \""},
    };
    // An empty answer means no fault. Streaming the row and its reading makes a failing case name
    // itself.
    for (const Case& c : cases)
        EXPECT_EQ(drawnFormFault(c.row), "") << c.row << ": " << c.reading;
}

TEST(DrawnForm, EachFaultIsNamedWithItsPart) {
    struct Case {
        std::string row;
        std::string fault;
    };
    // Each expected answer is the whole text: the fault's name, then after ": " the part of the
    // row that breaks it. For unreadable rows the answer instead quotes the text from where
    // reading stopped, cut with "…" when long, as the case of 101 nested brackets shows.
    const std::vector<Case> cases{
        {"= x/-2", "a denominator drawn with a minus sign: -2"},
        {"= 3/⟨-x + 1⟩", "a denominator drawn with a minus sign: -x + 1"},
        {"= (4x)(x + 1)", "a bracket of one term: (4x)"},
        {"= 2((x + 1) + 2)", "a bracket inside a bracket: ((x + 1) + 2)"},
        {"= x + 2(x + 1)", "a bracket or product inside a sum: x + 2(x + 1)"},
        {"= x² + x + x²", "like terms in a sum: x² + x + x²"},
        {"= ⟨3 + x + 1⟩/x", "like terms in a sum: 3 + x + 1"},
        {"= (x + 0)(x + 1)", "a term 0: x + 0"},
        {"= 0/⟨x + 1⟩", "a numerator 0 over a denominator: 0/⟨x + 1⟩"},
        {"= 5(2x − 4)(x + 1)/2", "a fraction before brackets whose terms are whole: 5(2x − 4)(x + 1)/2"},
        {"= ⟨3(x + 1)/2⟩/x", "a fraction before brackets whose terms are whole: 3(x + 1)/2"},
        {"= 4/2", "a coefficient not in lowest terms: 4/2"},
        {"= ⟨4x/2 + 1⟩/x", "a coefficient not in lowest terms: 4x/2"},
        {"= ⟨x/1 + 1⟩/x", "a coefficient not in lowest terms: x/1"},
        {"= ⟨3x + 3⟩/1", "a denominator 1 drawn: ⟨3x + 3⟩/1"},
        {"= x/0", "a denominator 0: x/0"},
        {"= (x + 1)^0", "a bracket to the power 0: (x + 1)^0"},
        {"= x/2 + 1", "a fraction inside a side: x/2 + 1"},
        {"= ⟨x + 1⟩", "a grouping around the whole: ⟨x + 1⟩"},
        {"= 1/2x²(x/2 − 6)", "a fraction inside a bracket: x/2 − 6"},
        {"= 6/4x", "a common whole number: 6/4x"},
        {"= x(x + 1)/x²(x − 1)", "a common power of the letter: x(x + 1)/x²(x − 1)"},
        {"= 1(x + 1)", "a coefficient 1 drawn: 1(x + 1)"},
        {"= 0(x + 1)", "a product worth 0: 0(x + 1)"},
        {"= x − -3", "two signs in a row: x − -3"},
        {"= 2y + x", "two letters: 2y + x"},
        {"= x + ", "unreadable: a term expected at the end"},
        {"= x ∙ 2", "unreadable: \" ∙ 2\""},
        {"= ⟨x + 1⟩/x/2", "unreadable: a second bar with no grouping at \"/2\""},
        {"= " + std::string(101, '(') + "x" + std::string(101, ')'),
         "unreadable: brackets nested past 100 levels at \"x)))))))))))))))))))))))…\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawnFormFault(c.row), c.fault) << c.row;
}

// Any text is answered: every cut of a closing, and bytes no drawing holds.
TEST(DrawnForm, AnyTextIsAnswered) {
    // The closing has a leading minus, a colour mark, a bracket power, a grouping and a "..."
    // power, so its byte prefixes cut through each of these. Some cuts fall inside multibyte UTF-8
    // glyphs such as ⟨ and ².
    const std::string closing = "= -{red:(2x − 5)}(x + 1)^2/⟨10x² + x...⟩";
    // Running n up to size() inclusive reads both the empty text and the whole closing. The
    // answers are dropped, so the loop only checks that neither call throws or crashes.
    for (std::size_t n = 0; n <= closing.size(); ++n) {
        (void)drawnFormFault(closing.substr(0, n));
        (void)drawnValue(closing.substr(0, n));
    }
    // The length 3 keeps the zero byte that a C string would end at. rfind(…, 0) == 0 checks that
    // the answer starts with "unreadable: ".
    for (const std::string& text : {std::string("x\0y", 3), std::string("\xff\xfe"), std::string("\xe2\x9f")})
        EXPECT_EQ(drawnFormFault(text).rfind("unreadable: ", 0), 0u);
    // Twenty digits pass the largest int64, which has 19 digits, so the number is refused rather
    // than wrapped.
    EXPECT_EQ(drawnFormFault("= 99999999999999999999x"),
              "unreadable: a number past 64 bits at \"99999999999999999999x\"");
}

TEST(DrawnForm, TheValueDrawnIsReadExactly) {
    struct Case {
        std::string row;
        std::optional<DrawnQuotient> value;
    };
    // Two absent values count as equal. Two present values compare their numerator and denominator
    // coefficient vectors exactly.
    const auto equal = [](const std::optional<DrawnQuotient>& a, const std::optional<DrawnQuotient>& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->numerator == b->numerator && a->denominator == b->denominator));
    };
    // Coefficients are (numerator, denominator) pairs, lowest power first. So -(x + 2) is
    // {-2,1},{-1,1}, and x/2 − 3x²/4 + 1 is 1, 1/2, -3/4 over 1. 5(2x − 4)/2 keeps its top-level
    // bar: 10x − 20 over 2, not reduced. The absent cases show a "..." power, a square past 2^63 −
    // 1 (3037000500² is just above it), and x/x dividing below a bar.
    const std::vector<Case> cases{
        {"= -(x + 2)/⟨x + 5⟩", DrawnQuotient{{{-2, 1}, {-1, 1}}, {{5, 1}, {1, 1}}}},
        {"= x/2 − 3x²/4 + 1", DrawnQuotient{{{1, 1}, {1, 2}, {-3, 4}}, {{1, 1}}}},
        {"= 5(2x − 4)/2", DrawnQuotient{{{-20, 1}, {10, 1}}, {{2, 1}}}},
        {"= 0", DrawnQuotient{{}, {{1, 1}}}},
        {"= 1/27(x... + 1)", std::nullopt},
        {"= (x + 3037000500)^2", std::nullopt},
        {"= (x + 1)/⟨x/x⟩", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(equal(drawnValue(c.row), c.value)) << c.row;
}

TEST(DrawnForm, EachStepStartsFromWhatTheStepBeforeShowed) {
    using Steps = std::vector<std::vector<std::string>>;
    // The problem comes first, then each step's before and after rows. The last step is the
    // closing, so the indices of the steps match the vector.
    const Steps chain{{"⟨2x − 4⟩/2"},
                      {"⟨{red:2x − 4}⟩/2", "= {red:2(x − 2)}/2"},
                      {"{red:2}(x − 2)/{blue:2}", "= x − 2"},
                      {"⟨2x − 4⟩/2", "= x − 2"}};
    EXPECT_EQ(stepChainFault(chain), "");
    Steps skipped = chain;
    // Changing step 2's before row breaks its link to step 1's after row, which read without "= "
    // and colours is "2(x − 2)/2".
    skipped[2][0] = "2(x − 2)/1";
    EXPECT_EQ(stepChainFault(skipped),
              "step 2 starts from \"2(x − 2)/1\", the step before showed \"2(x − 2)/2\"");
    Steps restated = chain;
    // A closing that does not restate the problem is named as "(the closing)" and compared with
    // the problem row.
    restated[3][0] = "2x − 4/2";
    EXPECT_EQ(stepChainFault(restated),
              "step 3 (the closing) restates \"2x − 4/2\", the problem being \"⟨2x − 4⟩/2\"");
    Steps first = chain;
    // Step 1's before row is compared with the problem row itself.
    first[1][0] = "2x − 4";
    EXPECT_EQ(stepChainFault(first), "step 1 starts from \"2x − 4\", the step before showed \"⟨2x − 4⟩/2\"");
}

} // namespace
} // namespace ratexpr_test
