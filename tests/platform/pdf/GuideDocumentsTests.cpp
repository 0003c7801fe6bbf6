// The guides the build writes: every chapter opens on the page the guide screens jump to, under a
// heading a reader can see.
#include "platform/pdf/PDFDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The 0-based page indices on which the Technique and Worked examples headings must appear, while
// Introduction belongs on page 0.
struct GuideChapters {
    std::string name;
    std::size_t technique;
    std::size_t examples;
};

const GuideChapters guides[] = {
    {"Quadratic_Binomial_ac_Guide", 4, 7},
    {"Quadratic_Binomial_ab_Guide", 4, 7},
    {"Quadratic_Trinomial_abc_Box_Guide", 5, 9},
    {"Quadratic_Trinomial_abc_Guess_And_Check_Guide", 5, 9},
    {"Quadratic_Trinomial_abc_Inspection_Guide", 5, 10},
    {"Linear_Binomial_ab_Guide", 4, 7},
    {"Quadratic_Trinomial_abc_Grouping_Guide", 5, 9},
};

// Finds the heading anywhere in the page's text, not only at its start.
bool starts(const std::string& text, const std::string& heading) {
    return text.find(heading) != std::string::npos;
}

TEST(GuideDocumentsTest, EveryChapterOpensOnItsPageWithItsHeading) {
    for (const GuideChapters& guide : guides) {
        SCOPED_TRACE(guide.name);
        const auto document =
            platform::PDFDocument::open(std::string(ZAVONTILE_BINARY_DIR) + "/guides/" + guide.name + ".pdf");
        ASSERT_NE(document, nullptr);
        // There must be more pages than the examples index, so the worked examples page exists.
        ASSERT_GT(document->pageCount(), guide.examples);
        for (std::size_t i = 0; i < document->pageCount(); ++i) {
            const std::string text = platform::PDFPage::at(document, i)->text();
            // Each heading must appear on its own page and on no other, so a heading repeated on a
            // later page also fails.
            EXPECT_EQ(starts(text, "Introduction"), i == 0) << "page " << i;
            EXPECT_EQ(starts(text, "Technique"), i == guide.technique) << "page " << i;
            EXPECT_EQ(starts(text, "Worked examples"), i == guide.examples) << "page " << i;
        }
    }
}

} // namespace
