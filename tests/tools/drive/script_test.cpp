/*
 * Feeds single script lines to drive::ParseLine and checks the command it returns or the error
 * text it sets.
 */
#include <gtest/gtest.h>

#include "script.h"

namespace {

TEST(DriverScript, ParsesCommandsQuotesAndCommentsAndRejectsBadLines) {
    std::string error;
    auto c = drive::ParseLine(R"(set fbName "Ana Lu"  # a name with a space)", 3, error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->name, "set");
    EXPECT_EQ(c->args, (std::vector<std::string>{"fbName", "Ana Lu"}));
    EXPECT_EQ(c->line, 3);

    // A line with only a comment gives no command but no error either, so a caller has to look at
    // the error text to tell it from a bad line.
    EXPECT_FALSE(drive::ParseLine("   # only a comment", 1, error));
    EXPECT_TRUE(error.empty());

    const struct {
        const char* line;
        const char* says;
    } bad[] = {{"jump 3", "unknown command"},
               {"wait", "usage"},
               {"until scene MainGame", "usage"},
               {"tap \"unclosed", "unclosed quote"},
               {"drag 1 2 3", "usage"}};
    for (const auto& [line, says] : bad) {
        EXPECT_FALSE(drive::ParseLine(line, 1, error)) << line;
        EXPECT_NE(error.find(says), std::string::npos) << line << ": " << error;
    }
}

}  // namespace
