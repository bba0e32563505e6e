/*
 * Pins down how JSON text becomes a Variant and how a Variant becomes text again. parse gives an
 * empty optional for a refused text, parse_string turns the same refusal into nil, and stringify
 * writes the compact form. The tests cover number types, key order and repeated keys, strict
 * syntax and UTF-8, the nesting limit, and a parse that follows a refused one. Several tables
 * compare as_string(), the Variant's own printed form, so they judge the parser without leaning on
 * stringify.
 */
#include "engine/io/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/log.h"

using namespace eng;

// Both dictionaries are filled out of order, "z" before "a" and "b" before "a", so sorted output
// cannot come from insertion order. A default Variant is written as null.
TEST(JSON, DumpIsCompactWithKeysSortedAtEveryLevel) {
    Dictionary inner{{"z", 1}, {"a", Array{Variant(true), Variant()}}};
    Dictionary outer{{"b", 2.5}, {"a", inner}, {"c", "x\"y"}};
    EXPECT_EQ(JSON::stringify(outer), R"({"a":{"a":[true,null],"z":1},"b":2.5,"c":"x\"y"})");
}

TEST(JSON, IntegersAndFloatsStayApart) {
    // A fraction or an exponent makes a number a Float even when its value is whole, as in 3.0 and
    // 1e2. "big" is 2^64 - 1, which does not fit a signed 64-bit integer and so becomes a Float
    // too.
    const Variant parsed = JSON::parse_string(R"({"i":3,"f":3.0,"e":1e2,"n":-7,"big":18446744073709551615})");
    const Dictionary& d = parsed.as_dictionary();
    EXPECT_EQ(d.get("i").get_type(), Variant::Type::Int);
    EXPECT_EQ(d.get("n").as_int(), -7);
    EXPECT_EQ(d.get("f").get_type(), Variant::Type::Float);
    EXPECT_EQ(d.get("e").get_type(), Variant::Type::Float);
    EXPECT_EQ(d.get("big").get_type(), Variant::Type::Float);
    // The whole float keeps its ".0", without which it would read back as an Int.
    EXPECT_EQ(JSON::stringify(Array{Variant(3), Variant(3.0)}), "[3,3.0]");
}

TEST(JSON, NumbersBeyondTheIntegerRangeReadAsSaturatedIntegers) {
    const Variant parsed = JSON::parse_string("[1e19,-1e19,18446744073709551615]");
    const Array& numbers = parsed.as_array();
    ASSERT_EQ(numbers.size(), 3u);
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // These numbers are held as floats and as_int clamps them: 1e19 lies above the maximum of
    // about 9.22e18. A bare cast of such a double to int64_t is undefined in C++.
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

// parse_string answers nil both for null and for a broken text; only parse tells them apart.
// ASSERT_TRUE(null) asks whether the optional holds something, and the next line asks what it
// holds.
TEST(JSON, AStoredNullIsNotAFailure) {
    const std::optional<Variant> null = JSON::parse(" null ");
    ASSERT_TRUE(null);
    EXPECT_TRUE(null->is_nil());
    EXPECT_FALSE(JSON::parse("nul"));
    EXPECT_EQ(JSON::parse("[1]"), Variant(Array{Variant(1)}));
}

TEST(JSON, ATextWithANulByteIsRefused) {
    using namespace std::string_literals;
    // The s suffix keeps the full length, NUL included. Passed as C strings these would end early,
    // and "123\0" would pass as the valid number 123.
    for (const std::string& text : {"123\0"s, "{\"a\":1}\0{\"b\":2}"s, "\0"s, "\"a\0b\""s, "null\0"s}) {
        EXPECT_FALSE(JSON::parse(text)) << text;
        EXPECT_TRUE(JSON::parse_string(text).is_nil()) << text;
    }
    EXPECT_EQ(JSON::parse(R"("a\u0000b")"), Variant(std::string("a\0b", 3)));
}

TEST(JSON, RoundTripKeepsTheDocument) {
    // Already in the form stringify writes, with sorted keys and no spaces, and 1.25 is exact in
    // binary; otherwise the texts could not be equal.
    const std::string text = R"({"coins":12,"levels":["lvl_1","lvl_2"],"name":"Slot ação","time":1.25})";
    EXPECT_EQ(JSON::stringify(JSON::parse_string(text)), text);
}

TEST(JSON, InvalidUtf8IsReplacedNotThrown) {
    // The literal is split because a hex escape takes in every hex digit after it, and "b" is one.
    // Writing replaces the bad byte, whereas parsing refuses a text that holds one.
    EXPECT_EQ(JSON::stringify(Variant(std::string("a\xFF"
                                                  "b"))),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

TEST(JSON, DeepNestingIsRefusedNotOverflowed) {
    // A reader that recursed once per bracket without a limit could run out of stack on 100000
    // levels.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_TRUE(JSON::parse_string(deep).is_nil());

    Log::set_console_enabled(false);
    Array self;
    Variant holder(self);
    holder.edit_array()->push_back(holder);
    // Only some text is asked for, as the array was given its own holder as an element; what is
    // printed for it is not fixed here.
    EXPECT_FALSE(JSON::stringify(holder).empty());
    holder.edit_array()->clear();
    Log::set_console_enabled(true);
}

TEST(JSON, KeysComeOutInByteOrderEachOnceWithItsLastValue) {
    struct Case {
        const char* text;
        const char* keys_and_values;  // the dictionary as it prints, in its order
    };
    // Order is by byte and not by number: KEY_100 comes before KEY_2 because "1" is below "2", and
    // KEY_10 before KEY_100 because a key sorts ahead of its extensions. Escapes are decoded
    // before comparing, so x, newline, y (0x0A) precedes x, quote, y (0x22).
    const Case cases[] = {
        {R"({})", "{ }"},
        {R"({"a":1})", "{ a: 1 }"},
        {R"({"b":1,"a":2,"c":3})", "{ a: 2, b: 1, c: 3 }"},
        {R"({"a":1,"b":2,"c":3})", "{ a: 1, b: 2, c: 3 }"},
        {R"({"a":1,"a":2,"a":3})", "{ a: 3 }"},
        {R"({"b":1,"a":2,"b":3,"a":4})", "{ a: 4, b: 3 }"},
        {R"({"a":1,"b":2,"a":3})", "{ a: 3, b: 2 }"},
        {R"({"KEY_10":1,"KEY_2":2,"KEY_1":3,"KEY_100":4})", "{ KEY_1: 3, KEY_10: 1, KEY_100: 4, KEY_2: 2 }"},
        // Keys that share their first eight bytes or more, and a key that begins another.
        {R"({"abcdefghj":1,"abcdefgh":2,"abcdefghi":3,"abcdefg":4})",
         "{ abcdefg: 4, abcdefgh: 2, abcdefghi: 3, abcdefghj: 1 }"},
        {R"({"abcdefghij_b":1,"abcdefghij_a":2,"abcdefghij_b":3})", "{ abcdefghij_a: 2, abcdefghij_b: 3 }"},
        // Bytes above ASCII come after it, and upper case before lower case.
        {"{\"\xC3\xA9\":1,\"z\":2,\"Z\":3,\"\":4}", "{ : 4, Z: 3, z: 2, \xC3\xA9: 1 }"},
        // A key written with escapes is the same key as its plain text.
        {R"({"\u0062":1,"a":2,"b":3,"\u0061":4})", "{ a: 4, b: 3 }"},
        {R"({"x\"y":1,"x\ny":2})", "{ x\ny: 2, x\"y: 1 }"},
    };
    for (const Case& c : cases) {
        const std::optional<Variant> parsed = JSON::parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->as_string(), c.keys_and_values) << c.text;
    }
}

TEST(JSON, NestedContainersKeepTheirOwnMembers) {
    // Every closing bracket must hand control back to the container around it: 9 still lands in
    // the outer array after two nested dictionaries. Arrays keep their written order while each
    // dictionary sorts its own keys.
    const std::optional<Variant> parsed =
        JSON::parse(R"([{"b":1,"a":[2,{"d":3,"c":[]}]},[5,[6,{}]],{"e":{"g":7,"f":8}},9])");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->as_string(),
              "[{ a: [2, { c: [], d: 3 }], b: 1 }, [5, [6, { }]], { e: { f: 8, g: 7 } }, 9]");
}

TEST(JSON, EscapedKeysStayApartFromTheStringsReadAfterThem) {
    // The second key decodes to "a" and a tab, the same as the third, so "x" replaces the whole
    // nested dictionary and two keys remain. Each escaped key is followed by an escaped string: a
    // key kept only in a buffer reused for the next string would be overwritten by it.
    const std::optional<Variant> parsed =
        JSON::parse(R"({"\u0062\t":"\u00e9\n","\u0061\t":{"\u0063\t":"\u0064\n"},"a\t":"x"})");
    ASSERT_TRUE(parsed);
    const Dictionary& d = parsed->as_dictionary();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d.get("a\t").as_string(), "x");
    EXPECT_EQ(d.get("b\t").as_string(), "\xC3\xA9\n");
    EXPECT_EQ(JSON::stringify(*parsed), R"({"a\t":"x","b\t":"é\n"})");
}

TEST(JSON, NumbersReadAsIntegersOrFloatsAsWritten) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* text;
        Variant::Type type;
        double value;  // for floats; integers compare with `whole`
        std::int64_t whole;
    };
    using T = Variant::Type;
    // 2^63 - 1 is the last Int and 2^63 the first Float; -2^63 still fits, and one below it rounds
    // back to -2^63 as a double. "-0" is an Int and loses its sign, "-0.0" is a Float and keeps
    // it. 2.4e-324 is less than half the smallest denormal, about 4.94e-324, so it rounds to zero.
    const Case cases[] = {
        {"0", T::Int, 0, 0},
        {"-0", T::Int, 0, 0},
        {"42", T::Int, 0, 42},
        {"-42", T::Int, 0, -42},
        {"9223372036854775807", T::Int, 0, kMax},
        {"-9223372036854775808", T::Int, 0, kMin},
        {"9223372036854775808", T::Float, 9223372036854775808.0, 0},
        {"-9223372036854775809", T::Float, -9223372036854775808.0, 0},
        {"18446744073709551616", T::Float, 18446744073709551616.0, 0},
        {"0.5", T::Float, 0.5, 0},
        {"-0.0", T::Float, -0.0, 0},
        {"1e2", T::Float, 100, 0},
        {"1E+2", T::Float, 100, 0},
        {"25e-1", T::Float, 2.5, 0},
        {"0.1", T::Float, 0.1, 0},
        {"1.7976931348623157e308", T::Float, std::numeric_limits<double>::max(), 0},
        {"4.9e-324", T::Float, std::numeric_limits<double>::denorm_min(), 0},
        // Too small for a double: zero, with its sign.
        {"2.4e-324", T::Float, 0.0, 0},
        {"-1e-400", T::Float, -0.0, 0},
        {"0.00001e-400", T::Float, 0.0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<Variant> parsed = JSON::parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        ASSERT_EQ(parsed->get_type(), c.type) << c.text;
        if (c.type == T::Int) {
            EXPECT_EQ(parsed->as_int(), c.whole) << c.text;
        } else {
            EXPECT_EQ(parsed->as_float(), c.value) << c.text;
            // -0.0 == 0.0 is true, so the comparison above cannot see a lost sign.
            EXPECT_EQ(std::signbit(parsed->as_float()), std::signbit(c.value)) << c.text;
        }
    }
}

TEST(JSON, StringsDecodeTheirEscapesAndKeepTheirUtf8) {
    struct Case {
        const char* text;
        // A std::string, because the value with an embedded NUL would be cut to "a" as a C string.
        std::string value;
    };
    // A surrogate pair joins into one code point: D83D DE00 is 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600, four bytes in UTF-8. DBFF DFFF is the highest, 0x10FFFF. The byte 0x7F needs no
    // escape, as JSON bars only those below 0x20.
    const Case cases[] = {
        {R"("")", ""},
        {R"("plain")", "plain"},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u0041\u00e9\u20AC")", "A\xC3\xA9\xE2\x82\xAC"},
        {R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
        {R"("\uDBFF\uDFFF")", "\xF4\x8F\xBF\xBF"},
        {R"("a\u0000b")", std::string("a\0b", 3)},
        {"\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x7F\"", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x7F"},
        {"\"x\\ty\xC3\xA9z\\n\"", "x\ty\xC3\xA9z\n"},
    };
    for (const Case& c : cases) {
        const std::optional<Variant> parsed = JSON::parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->get_type(), Variant::Type::String) << c.text;
        EXPECT_EQ(parsed->as_string(), c.value) << c.text;
    }
}

TEST(JSON, TextsThatAreNotStrictJsonAreRefused) {
    using namespace std::string_literals;
    // Numbers too large for a double are refused, though ones too small read as zero:
    // 1.7976931348623159e308 is past the point where rounding gives infinity. Among the byte
    // strings, C0 AF and E0 80 AF are overlong forms of "/", ED A0 80 is a surrogate, and F4 90 80
    // 80 would be 0x110000, one past the last code point.
    const std::string texts[] = {
        // Numbers.
        "01", "-01", "1.", ".5", "+1", "-", "1e", "1e+", "--1", "0x10", "1.5.2", "NaN", "Infinity", "1e400",
        "-1e400", "1.7976931348623159e308", "[1e999999999999999999]",
        // Literals and structure.
        "tru", "nulll", "True", "[1,]", "[,1]", "[1 2]", "{\"a\" 1}", "{\"a\":1 \"b\":2}", "{a:1}", "{'a':1}",
        "{\"a\":}", "{\"a\"}", "{,}", "{\"a\":1,}", "[", "]", "{}}", "[]]", "[] x", "// note\n1",
        "/* note */ 1",
        // Strings.
        "\"abc", R"("\x")", R"("\u12")", R"("\u12G4")", R"("\uD83D")", R"("\uD83Dx")", R"("\uD83D\u0041")",
        R"("\uDE00")", "\"a\tb\"", "\"a\nb\"", "\"\x1F\"", "\"\xFF\"", "\"\xC0\xAF\"", "\"\xE0\x80\xAF\"",
        "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xC3\"", "\"\xE2\x82\"", "\"\x80\"",
        // Byte order marks: only a whole one, and only first.
        "\xEF\xBB{}", " \xEF\xBB\xBF{}", "\xEF\xBB\xBF\xEF\xBB\xBF{}", "\xEF\xBB\xBF",
        // A key with an escape that is not one.
        R"({"\q":1})"};
    for (const std::string& text : texts) EXPECT_FALSE(JSON::parse(text)) << text;
    // The accepted neighbours of the cases above: one whole byte order mark at the start, white
    // space around any token, an empty string, and a zero with both signs.
    for (const std::string& text : {"\xEF\xBB\xBF{\"a\":1}"s, " \t\r\n[ 1 , { } ]\n"s, "\"\""s, "-0.0e-0"s})
        EXPECT_TRUE(JSON::parse(text)) << text;
}

TEST(JSON, NestingOf257LevelsIsReadAndDeeperIsRefused) {
    const auto arrays = [](int levels, const std::string& inside) {
        return std::string(levels, '[') + inside + std::string(levels, ']');
    };
    // Gives one level more than asked for, since the innermost {} is a level too: objects(256)
    // nests 257 deep.
    const auto objects = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += "{\"k\":";
        return text + "{}" + std::string(levels, '}');
    };
    EXPECT_TRUE(JSON::parse(arrays(257, "")));
    EXPECT_FALSE(JSON::parse(arrays(258, "")));
    // A plain value inside counts as a level: 256 arrays around 1 make 257 and pass, 257 arrays
    // around it make 258 and fail.
    EXPECT_TRUE(JSON::parse(arrays(256, "1")));
    EXPECT_FALSE(JSON::parse(arrays(257, "1")));
    EXPECT_TRUE(JSON::parse(objects(256)));
    EXPECT_FALSE(JSON::parse(objects(257)));
}

TEST(JSON, ATextReadAfterARefusedOneHoldsNothingOfIt) {
    // Each text fails with containers still open and values already read into them. Anything the
    // parser carried over to its next call would show up in the good text read right after.
    const char* refused[] = {R"([1,{"a":[2,3,{"b":4}],"c":)", R"({"z":[{"y":1},[5,6)", R"([[[[{"k":"v"},7,)",
                             R"({"a":1,"b":{"c":2,"d":[3,4,x]}})"};
    for (const char* text : refused) {
        EXPECT_FALSE(JSON::parse(text)) << text;
        const std::optional<Variant> parsed = JSON::parse(R"({"b":[1,{"d":2,"c":3}],"a":{}})");
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->as_string(), "{ a: { }, b: [1, { c: 3, d: 2 }] }") << text;
    }
}
