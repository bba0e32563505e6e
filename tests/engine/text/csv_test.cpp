/*
 * Feeds the CSV parser small texts and compares its rows, their starting line numbers and its
 * error messages. The first two tests cover quoting and line endings in well-formed text, and the
 * third covers broken text, where the good rows are kept.
 */
#include "engine/text/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

TEST(Csv, QuotedFieldsKeepCommasLineBreaksAndQuotes) {
    const Csv::Table table =
        Csv::parse("\xEF\xBB\xBFkeys,en\r\nhello,\"Hi, you\nthere \"\"friend\"\"\"\r\nempty,\nlast,x");
    EXPECT_TRUE(table.errors.empty());
    const std::vector<Csv::Row> expected = {{1, {"keys", "en"}},
                                            {2, {"hello", "Hi, you\nthere \"friend\""}},
                                            {4, {"empty", ""}},
                                            {5, {"last", "x"}}};
    EXPECT_EQ(table.rows, expected);
}

TEST(Csv, LoneCarriageReturnsEndLinesAndSpacesBeforeAQuoteAreDropped) {
    const Csv::Table table = Csv::parse("a,b\rc, \t\"d,\re\"\r\rf,\"\"\r\n\"g\",h");
    EXPECT_TRUE(table.errors.empty());
    const std::vector<Csv::Row> expected = {
        {1, {"a", "b"}}, {2, {"c", "d,\re"}}, {4, {""}}, {5, {"f", ""}}, {6, {"g", "h"}}};
    EXPECT_EQ(table.rows, expected);
}

TEST(Csv, BrokenTextSaysWhereAndKeepsTheRowsThatReadWell) {
    struct Case {
        const char* text;
        const char* error;
        std::vector<Csv::Row> rows;
    };
    // An unclosed quote swallows the rest of the text, so nothing after it can be kept. Text after
    // a closing quote costs just its own row, and a space there counts as text.
    const Case cases[] = {
        {"a,b\nc,\"never\nclosed",
         "line 2: a quote is never closed; the rows from there on are left out",
         {{1, {"a", "b"}}}},
        {"a,b\n\"x\"y,z", "line 2: text after a closing quote; the row is left out", {{1, {"a", "b"}}}},
        // The broken row is read to its end, quoted line breaks included, before the next row starts.
        {"a,b\n\"x\" ,\"y\nz\" \nc,d",
         "line 2: text after a closing quote; the row is left out",
         {{1, {"a", "b"}}, {4, {"c", "d"}}}},
    };
    for (const Case& c : cases) {
        const Csv::Table table = Csv::parse(c.text);
        EXPECT_EQ(table.errors, std::vector<std::string>{c.error}) << c.text;
        EXPECT_EQ(table.rows, c.rows) << c.text;
    }
}
