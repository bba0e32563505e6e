/*
 * Parses small translation tables held in strings and checks the locale tables, messages and log
 * lines that come out. Each test goes through the static loaders of Translation, which return one
 * table per locale column and an empty list when nothing can be used. Problems surface through Log
 * rather than through the return value, so the tests listen to the log while they parse. The last
 * test runs every case with three kinds of line end and expects the same reports from each.
 */
#include "engine/text/translation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/log_capture.h"

using namespace eng;

TEST(Translation, EachLocaleColumnIsATable) {
    // Five header fields give two tables: the first holds the keys, and neither the one starting
    // with an underscore nor the one with no name becomes a locale. The row with an empty key is
    // dropped, which leaves "title" and "only_en" for the count of 2 below.
    const auto tables = Translation::parse_csv(
        "keys,en,_notes,pt-br,\n"
        "title,Hello,ignored,Olá,x\n"
        ",no key,,,\n"
        "only_en,Only,,,\n",
        "test");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0]->get_locale(), "en");
    EXPECT_EQ(tables[1]->get_locale(), "pt_BR");
    EXPECT_EQ(tables[0]->get_message("title"), "Hello");
    EXPECT_EQ(tables[1]->get_message("title"), "Olá");
    EXPECT_EQ(tables[0]->get_message_count(), 2u);
    // An empty cell is not stored as a message, so the pt_BR table lacks the key, and asking for
    // it gives an empty string rather than the key itself.
    EXPECT_FALSE(tables[1]->has_message("only_en"));
    EXPECT_EQ(tables[1]->get_message("only_en"), "");
}

TEST(Translation, BrokenOrMissingTablesGiveNothing) {
    Log::set_console_enabled(false);
    int errors = 0;
    // The listener writes to a local by reference, so it has to be removed before this function
    // returns. The comparison adds 1 for an error and 0 for anything else.
    const int id = Log::add_listener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
    EXPECT_TRUE(Translation::parse_csv("keys,\"en\nk,open", "test").empty());
    EXPECT_TRUE(Translation::parse_csv("keys\nk", "test").empty());
    EXPECT_TRUE(Translation::load_csv("res://translations/none.csv").empty());
    Log::remove_listener(id);
    Log::set_console_enabled(true);
    // Three calls give four errors, so one of them logs twice. The "broken first row" case further
    // down shows how: a header can report both the break and the lack of a locale.
    EXPECT_EQ(errors, 4);
}

namespace {

// The same text with its line ends written as `line_end`.
std::string with_line_ends(std::string text, const std::string& line_end) {
    std::string out;
    // This also replaces the line ends inside quoted fields, which is why expected messages have
    // to go through the same function.
    for (char c : text) out += c == '\n' ? line_end : std::string(1, c);
    return out;
}

}  // namespace

// Hand-edited tables: each mistake prints one line and every row that reads well is kept, whatever the
// line ends of the file.
TEST(Translation, TranslatorMistakesSayWhatIsWrongAndKeepTheGoodRows) {
    const LogCapture quiet;
    struct Case {
        const char* name;
        const char* text;
        std::map<std::string, std::string> messages;  // key to "en|pt_BR"
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"space before a quote",
         "keys,en,pt_BR\ngreet, \"Hello, friend\",\"Olá, amigo\"\nbye,Bye,Tchau\n",
         {{"greet", "Hello, friend|Olá, amigo"}, {"bye", "Bye|Tchau"}},
         {}},
        {"column slip",
         "keys,en,pt_BR\ngreet,Hello, friend,Olá\nbye,Bye,Tchau\n",
         {{"greet", "Hello| friend"}, {"bye", "Bye|Tchau"}},
         {"WARNING: [TRANSLATION] The table t.csv has 4 fields at line 2 (key \"greet\") where its first row "
          "has 3"}},
        {"space after a closing quote",
         "keys,en,pt_BR\nmulti,\"two\nlines\",x\ngreet,\"Hello\" ,Olá\nbye,Bye,Tchau\n",
         {{"multi", "two\nlines|x"}, {"bye", "Bye|Tchau"}},
         {"ERROR: [TRANSLATION] The table t.csv is broken at line 4: text after a closing quote; the row is "
          "left "
          "out"}},
        {"quote never closed",
         "keys,en,pt_BR\ngreet,Hello,Olá\nbye,\"Bye,Tchau\nlast,Last,Último\n",
         {{"greet", "Hello|Olá"}},
         {"ERROR: [TRANSLATION] The table t.csv is broken at line 3: a quote is never closed; the rows from "
          "there on are left out"}},
        {"repeated key",
         "keys,en,pt_BR\ngreet,Hello,Olá\nbye,Bye,Tchau\ngreet,Hi,Oi\n",
         {{"greet", "Hi|Oi"}, {"bye", "Bye|Tchau"}},
         {"WARNING: [TRANSLATION] The table t.csv repeats the key \"greet\" at line 4 (also at line 2): the "
          "later row wins"}},
        {"semicolons",
         "keys;en;pt_BR\ngreet;Hello;Olá\n",
         {},
         {"ERROR: [TRANSLATION] The table t.csv names no locale in its first row: its columns are separated "
          "by "
          "semicolons, not commas"}},
        {"broken first row",
         "keys,\"en\" ,pt_BR\ngreet,Hello,Olá\n",
         {},
         {"ERROR: [TRANSLATION] The table t.csv is broken at line 1: text after a closing quote; the row is "
          "left "
          "out",
          "ERROR: [TRANSLATION] The table t.csv names no locale in its first row"}},
    };
    const std::pair<std::string, const char*> line_ends[] = {{"\n", "LF"}, {"\r\n", "CRLF"}, {"\r", "CR"}};
    for (const Case& c : cases) {
        for (const auto& [line_end, file_kind] : line_ends) {
            SCOPED_TRACE(std::string(c.name) + " in a " + file_kind + " file");
            std::vector<std::string> lines;
            const int id = Log::add_listener([&](const LogLine& line) {
                const char* level = line.level == LogLevel::Error ? "ERROR: " : "WARNING: ";
                if (line.level != LogLevel::Info) lines.push_back(level + line.text);
            });
            const auto tables = Translation::parse_csv(with_line_ends(c.text, line_end), "t.csv");
            // Removed before any check, because a failing ASSERT_EQ returns at once and would
            // leave the listener holding a reference to a dead vector.
            Log::remove_listener(id);
            EXPECT_EQ(lines, c.lines);
            std::map<std::string, std::string> messages;
            // A line end inside quotes is kept as the file has it: in a CRLF file the "multi" row
            // must read "two\r\nlines".
            for (const auto& [key, both] : c.messages) messages[key] = with_line_ends(both, line_end);
            if (messages.empty()) {
                EXPECT_TRUE(tables.empty());
                continue;
            }
            ASSERT_EQ(tables.size(), 2u);
            EXPECT_EQ(tables[0]->get_locale(), "en");
            EXPECT_EQ(tables[1]->get_locale(), "pt_BR");
            std::map<std::string, std::string> read;
            for (const auto& [key, both] : messages)
                read[key] = tables[0]->get_message(key) + "|" + tables[1]->get_message(key);
            EXPECT_EQ(read, messages);
            // The loop above looks up just the expected keys, so the counts are what catches a row
            // that should have been left out.
            EXPECT_EQ(tables[0]->get_message_count(), messages.size());
            EXPECT_EQ(tables[1]->get_message_count(), messages.size());
        }
    }
}
