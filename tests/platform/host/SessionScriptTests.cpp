#include "platform/host/SessionScript.h"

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
        {"tap \"2\" 0", "line 1: the occurrence must be"},
        {"tap \"2\" 1.5", "line 1: the occurrence must be"},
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
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
}

TEST(SessionScript, AMissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(SessionScript::load("/nonexistent/session.txt", error));
    EXPECT_EQ(error, "cannot read /nonexistent/session.txt");
}

} // namespace
