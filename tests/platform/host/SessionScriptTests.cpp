/*
 * Checks how SessionScript turns a text of one step per line into SessionStep values, and how it
 * refuses what it cannot read. parse takes the text and an error string that it fills on failure,
 * and returns something that tests false; load does the same from a path. Refusals while parsing
 * take the form "line N: reason: excerpt", where excerptForMessage escapes control bytes and cuts
 * long text. Limits are tested per line through maxLineBytes and per script through
 * maxScriptBytes.
 */
#include "platform/host/SessionScript.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using platform::SessionScript;
using platform::SessionStep;
using Kind = platform::SessionStep::Kind;

TEST(SessionScript, ReadsEveryKindOfStep) {
    std::string error;
    auto script = SessionScript::parse(R"(# a learner's session
device iPad

tap "Trinomial ax² + bx + c"
tap "2" 3
tap " say \"hi\" \\ "
  tap 12.5 300
back
screenshot out/steps.png
texts
key right
drag 300 400 60 420.5
)",
                                       error);
    ASSERT_TRUE(script) << error;
    const std::vector<SessionStep> expected{
        {Kind::device, "iPad", 0, 0, 1, 2},
        {Kind::tapTitle, "Trinomial ax² + bx + c", 0, 0, 1, 4},
        {Kind::tapTitle, "2", 0, 0, 3, 5},
        {Kind::tapTitle, " say \"hi\" \\ ", 0, 0, 1, 6},
        {Kind::tapPoint, "", 12.5, 300, 1, 7},
        {Kind::back, "", 0, 0, 1, 8},
        {Kind::screenshot, "out/steps.png", 0, 0, 1, 9},
        {Kind::texts, "", 0, 0, 1, 10},
        {Kind::key, "right", 0, 0, 1, 11},
        {Kind::drag, "", 300, 400, 1, 12, 60, 420.5},
    };
    EXPECT_EQ(script->steps, expected);
}

TEST(SessionScript, NamesTheLineItCannotRead) {
    const std::pair<std::string, std::string> cases[] = {
        {"texts\njump", "line 2: unknown step"},
        {"tap \"open", "line 1: unterminated quote"},
        {"tap 1 two", "line 1: a point is two numbers"},
        {"tap \"2\" 0", "line 1: occurrence must be at least 1"},
        {"tap \"2\" 1.5", "line 1: occurrence not a whole number"},
        {"device Android", "line 1: unknown device"},
        {"back now", "line 1: unknown step"},
        {"screenshot", "line 1: unknown step"},
        {"key space", "line 1: unknown key"},
        {"drag 1 2 3 four", "line 1: a drag is two points"},
        {"drag 1 2 3", "line 1: unknown step"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(SessionScript::parse(text, error)) << text;
        // rfind with position 0 only checks that the error begins with the message, so the excerpt
        // after it is not compared.
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
}

TEST(SessionScript, AMissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(SessionScript::load("/nonexistent/session.txt", error));
    EXPECT_EQ(error, "cannot read /nonexistent/session.txt");
    // Anything that cannot be read as a file reads as missing.
    EXPECT_FALSE(SessionScript::load("/tmp", error));
    EXPECT_EQ(error, "cannot read /tmp");
}

// The occurrence is an integer with a stated bound: a double out of range was once converted to
// an int here.
TEST(SessionScript, TheOccurrenceIsAWholeNumberWithinItsBound) {
    // Too large is judged on the whole value after its leading zeros. Forms a floating-point
    // reader would take, such as an exponent, inf, nan, a sign or hex, are not whole numbers. Zero
    // and negatives fail the lower bound.
    const std::pair<std::string, std::string> refused[] = {
        {"3000000000", "occurrence too large (at most 1000)"},
        {"1001", "occurrence too large (at most 1000)"},
        {"00000000000000000000099999", "occurrence too large (at most 1000)"},
        {"1e10", "occurrence not a whole number"},
        {"inf", "occurrence not a whole number"},
        {"nan", "occurrence not a whole number"},
        {"+2", "occurrence not a whole number"},
        {"0x10", "occurrence not a whole number"},
        {"-", "occurrence not a whole number"},
        {"0", "occurrence must be at least 1"},
        {"000", "occurrence must be at least 1"},
        {"-3", "occurrence must be at least 1"},
    };
    for (const auto& [occurrence, message] : refused) {
        std::string error;
        const std::string line = "tap \"Zavontile\" " + occurrence;
        EXPECT_FALSE(SessionScript::parse("texts\n" + line, error)) << line;
        // The full message is the line number, the reason, then the offending line itself.
        EXPECT_EQ(error, "line 2: " + message + ": " + line);
    }
    // Leading zeros are accepted and the upper bound is inclusive: 007 gives 7, and 1000 is
    // allowed.
    for (const auto& [occurrence, expected] : {std::pair{"1", 1}, {"007", 7}, {"1000", 1000}}) {
        std::string error;
        auto script = SessionScript::parse(std::string("tap \"Zavontile\" ") + occurrence, error);
        ASSERT_TRUE(script) << error;
        EXPECT_EQ(script->steps.at(0).occurrence, expected);
    }
}

TEST(SessionScript, PointsAreFiniteNumbers) {
    for (const char* line : {"tap inf 3", "tap 1 nan", "tap 1e999 2", "drag 0 0 -inf 4"}) {
        std::string error;
        EXPECT_FALSE(SessionScript::parse(line, error)) << line;
        EXPECT_EQ(error.rfind("line 1: a ", 0), 0u) << error;
    }
}

TEST(SessionScript, QuotesMustOpenAndCloseAWholeWord) {
    // A quote anywhere but at both ends of a word is refused, also in a screenshot path, and the
    // message carries the whole line.
    for (const char* line :
         {"tap abc\"", "tap \"a\"b\"", "tap \"a\"\"b\"", "tap \"a\"2", "screenshot x\"y.png"}) {
        std::string error;
        EXPECT_FALSE(SessionScript::parse(line, error)) << line;
        EXPECT_EQ(error, std::string("line 1: bad quoting: ") + line);
    }
}

TEST(SessionScript, ALeadingByteOrderMarkIsSkipped) {
    const std::string bom = "\xEF\xBB\xBF";
    std::string error;
    auto script = SessionScript::parse(bom + "texts\nback\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 2u);
    EXPECT_EQ(script->steps[0].kind, Kind::texts);
    // Only at the start: elsewhere it is part of a line like any other text.
    EXPECT_FALSE(SessionScript::parse("texts\n" + bom + "back", error));
    EXPECT_EQ(error,
              "line 2: unknown step (device, tap, back, screenshot, texts, key, drag): " + bom + "back");
}

TEST(SessionScript, ScriptsAndLinesAboveTheLimitsAreRefusedWithAShortExcerpt) {
    std::string error;
    const std::string longLine = "tap \"" + std::string(SessionScript::maxLineBytes, 'x') + "\"";
    EXPECT_FALSE(SessionScript::parse("texts\n\n" + longLine + "\n", error));
    // The line is 4103 bytes. The excerpt keeps its first 60 bytes, tap, a space and the quote
    // followed by 55 x, and then an ellipsis.
    EXPECT_EQ(error, "line 3: the line is longer than 4096 bytes: tap \"" + std::string(55, 'x') + "…");

    // Lines of a hundred bytes: the limit falls inside line 10486.
    std::string big;
    while (big.size() <= SessionScript::maxScriptBytes) {
        big += "# " + std::string(97, '.') + "\n";
    }
    EXPECT_FALSE(SessionScript::parse(big, error));
    EXPECT_EQ(error, "line 10486: the script is larger than 1048576 bytes");

    // A file of that size is refused the same way without being read whole.
    const std::string path = ::testing::TempDir() + "big_session.txt";
    // Three copies make a file about three times the limit, yet load reports the same line as
    // parse did for the text.
    std::ofstream(path, std::ios::binary) << big << big << big;
    EXPECT_FALSE(SessionScript::load(path, error));
    EXPECT_EQ(error, "line 10486: the script is larger than 1048576 bytes");
    std::remove(path.c_str());
}

TEST(SessionScript, MessagesEscapeControlBytesAndCutBetweenCharacters) {
    // Control bytes, including C1 controls written as two bytes, and bytes that are not valid
    // UTF-8 come out as \xHH, while valid multi-byte characters pass through. The cut falls at 60
    // bytes: 59 a plus a two-byte é would end at 61, so the é is dropped and an ellipsis is added,
    // while exactly 60 bytes are kept whole.
    const std::pair<std::string, std::string> cases[] = {
        {"tap\x01\x7F", "tap\\x01\\x7F"},
        {"a\tb", "a\\x09b"},
        {"\xC2\x9B"
         "2J \xC2\xA0",
         "\\xC2\\x9B"
         "2J \xC2\xA0"},                                         // a C1 control, then a no-break space
        {"\xFF\xC3(\xED\xA0\x80", "\\xFF\\xC3(\\xED\\xA0\\x80"}, // not UTF-8: a stray byte, a surrogate
        {"2x² − 7x 🤔", "2x² − 7x 🤔"},
        {std::string(59, 'a') + "é", std::string(59, 'a') + "…"},
        {std::string(60, 'a'), std::string(60, 'a')},
        {std::string(61, 'a'), std::string(60, 'a') + "…"},
    };
    for (const auto& [text, excerpt] : cases) {
        EXPECT_EQ(platform::excerptForMessage(text), excerpt) << text;
    }
    std::string error;
    // The explicit length of 17 keeps the NUL and the bytes after it in the string. A tap with a
    // title and three numbers is not a step, and the message shows both escape bytes.
    const std::string withNul("tap \"\x1B[2J\0\" 1 2 3", 17);
    EXPECT_FALSE(SessionScript::parse(withNul, error));
    EXPECT_EQ(error, "line 1: unknown step (device, tap, back, screenshot, texts, key, drag): tap "
                     "\"\\x1B[2J\\x00\" 1 2 3");
}

} // namespace
