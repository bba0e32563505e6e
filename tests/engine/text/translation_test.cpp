#include "engine/text/translation.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace eng;

TEST(Translation, EachLocaleColumnIsATable) {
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
    EXPECT_FALSE(tables[1]->has_message("only_en"));
    EXPECT_EQ(tables[1]->get_message("only_en"), "");
}

TEST(Translation, BrokenOrMissingTablesGiveNothing) {
    Log::set_console_enabled(false);
    int errors = 0;
    const int id = Log::add_listener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
    EXPECT_TRUE(Translation::parse_csv("keys,en\nk,\"open", "test").empty());
    EXPECT_TRUE(Translation::parse_csv("keys\nk", "test").empty());
    EXPECT_TRUE(Translation::load_csv("res://translations/none.csv").empty());
    Log::remove_listener(id);
    Log::set_console_enabled(true);
    EXPECT_EQ(errors, 3);
}
