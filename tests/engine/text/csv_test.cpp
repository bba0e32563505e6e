#include "engine/text/csv.h"

#include <gtest/gtest.h>

#include <string>

using namespace eng;

TEST(Csv, QuotedFieldsKeepCommasLineBreaksAndQuotes) {
    const std::optional<Csv::Rows> rows =
        Csv::parse("\xEF\xBB\xBFkeys,en\r\nhello,\"Hi, you\nthere \"\"friend\"\"\"\r\nempty,\nlast,x");
    ASSERT_TRUE(rows);
    const Csv::Rows expected = {
        {"keys", "en"}, {"hello", "Hi, you\nthere \"friend\""}, {"empty", ""}, {"last", "x"}};
    EXPECT_EQ(*rows, expected);
}

TEST(Csv, BrokenTextSaysWhere) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"a,b\nc,\"never\nclosed", "line 2: a quote is never closed"},
        {"a,b\n\"x\"y,z", "line 2: text after a closing quote"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Csv::parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}
