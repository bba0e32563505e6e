#include "engine/io/json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/log.h"

using namespace eng;

TEST(JSON, DumpIsCompactWithKeysSortedAtEveryLevel) {
    Dictionary inner{{"z", 1}, {"a", Array{Variant(true), Variant()}}};
    Dictionary outer{{"b", 2.5}, {"a", inner}, {"c", "x\"y"}};
    EXPECT_EQ(JSON::stringify(outer), R"({"a":{"a":[true,null],"z":1},"b":2.5,"c":"x\"y"})");
}

TEST(JSON, IntegersAndFloatsStayApart) {
    const Variant parsed = JSON::parse_string(R"({"i":3,"f":3.0,"e":1e2,"n":-7,"big":18446744073709551615})");
    const Dictionary& d = parsed.as_dictionary();
    EXPECT_EQ(d.get("i").get_type(), Variant::Type::Int);
    EXPECT_EQ(d.get("n").as_int(), -7);
    EXPECT_EQ(d.get("f").get_type(), Variant::Type::Float);
    EXPECT_EQ(d.get("e").get_type(), Variant::Type::Float);
    EXPECT_EQ(d.get("big").get_type(), Variant::Type::Float);
    EXPECT_EQ(JSON::stringify(Array{Variant(3), Variant(3.0)}), "[3,3.0]");
}

TEST(JSON, NumbersBeyondTheIntegerRangeReadAsSaturatedIntegers) {
    const Variant parsed = JSON::parse_string("[1e19,-1e19,18446744073709551615]");
    const Array& numbers = parsed.as_array();
    ASSERT_EQ(numbers.size(), 3u);
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(numbers[0].as_int(), kMax);
    EXPECT_EQ(numbers[1].as_int(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(numbers[2].as_int(), kMax);
}

TEST(JSON, ARepeatedKeyIsKeptOnceWithItsLastValue) {
    const Variant parsed = JSON::parse_string(R"({"b":1,"a":2,"b":3})");
    const Dictionary& d = parsed.as_dictionary();
    EXPECT_EQ(d.size(), 2u);
    EXPECT_EQ(d.get("b").as_int(), 3);
    EXPECT_EQ(JSON::stringify(parsed), R"({"a":2,"b":3})");
}

TEST(JSON, BrokenTextGivesNil) {
    for (const char* text : {"", "{", R"({"a":1,})", "[1 2]", "nul", "{\"a\":\"\xFF\"}", "1 2"}) {
        EXPECT_TRUE(JSON::parse_string(text).is_nil()) << text;
    }
}

TEST(JSON, AStoredNullIsNotAFailure) {
    const std::optional<Variant> null = JSON::parse(" null ");
    ASSERT_TRUE(null);
    EXPECT_TRUE(null->is_nil());
    EXPECT_FALSE(JSON::parse("nul"));
    EXPECT_EQ(JSON::parse("[1]"), Variant(Array{Variant(1)}));
}

TEST(JSON, ATextWithANulByteIsRefused) {
    using namespace std::string_literals;
    for (const std::string& text : {"123\0"s, "{\"a\":1}\0{\"b\":2}"s, "\0"s, "\"a\0b\""s, "null\0"s}) {
        EXPECT_FALSE(JSON::parse(text)) << text;
        EXPECT_TRUE(JSON::parse_string(text).is_nil()) << text;
    }
    EXPECT_EQ(JSON::parse(R"("a\u0000b")"), Variant(std::string("a\0b", 3)));
}

TEST(JSON, RoundTripKeepsTheDocument) {
    const std::string text = R"({"coins":12,"levels":["lvl_1","lvl_2"],"name":"Slot ação","time":1.25})";
    EXPECT_EQ(JSON::stringify(JSON::parse_string(text)), text);
}

TEST(JSON, InvalidUtf8IsReplacedNotThrown) {
    EXPECT_EQ(JSON::stringify(Variant(std::string("a\xFF"
                                                  "b"))),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

TEST(JSON, DeepNestingIsRefusedNotOverflowed) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_TRUE(JSON::parse_string(deep).is_nil());

    Log::set_console_enabled(false);
    Array self;
    Variant holder(self);
    holder.edit_array()->push_back(holder);
    EXPECT_FALSE(JSON::stringify(holder).empty());
    holder.edit_array()->clear();
    Log::set_console_enabled(true);
}
