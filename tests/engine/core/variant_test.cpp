/*
 * Checks the value type that holds numbers, text, containers, object references or callables, and
 * the dictionary that keeps its keys in order. Conversions run over tables of inputs with their
 * expected results. The other tests show what is shared: containers are shared between copies,
 * while objects and callable owners are only watched and read as null or false once freed.
 */
#include "engine/core/variant.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

using namespace eng;

TEST(Variant, NumbersCompareAcrossIntAndFloat) {
    EXPECT_TRUE(Variant(1) == Variant(1.0));
    EXPECT_FALSE(Variant(1) == Variant("1"));
    EXPECT_EQ(Variant::compare(Variant(2), Variant(2.5)), -1);
    EXPECT_EQ(Variant::compare(Variant("b"), Variant("a")), 1);
    // Text and numbers have no order between them, so compare gives no value instead of picking a
    // side.
    EXPECT_EQ(Variant::compare(Variant("1"), Variant(1)), std::nullopt);
}

TEST(Variant, ConversionsAndText) {
    struct Case {
        Variant v;
        bool truth;
        std::int64_t as_int;
        std::string text;
    };
    // The fraction is cut off, so 2.5 becomes 2, and 3.0 prints as 3 without a decimal point. A
    // filled array is true yet has no integer value, so it gives 0.
    const Case cases[] = {
        {Variant(), false, 0, "<null>"},
        {Variant(true), true, 1, "true"},
        {Variant(2.5), true, 2, "2.5"},
        {Variant(3.0), true, 3, "3"},
        {Variant("12"), true, 12, "12"},
        {Variant(""), false, 0, ""},
        {Variant(Array{1, "a"}), true, 0, "[1, a]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.as_bool(), c.truth) << c.text;
        EXPECT_EQ(c.v.as_int(), c.as_int) << c.text;
        EXPECT_EQ(c.v.as_string(), c.text);
    }
}

TEST(Variant, IntegersOfHugeFloatsAndTextsSaturateAtTheLimits) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        Variant v;
        std::int64_t as_int;
    };
    // The limits are uneven as doubles: -9223372036854775808.0 is exactly kMin, while
    // 9223372036854775808.0 is one more than kMax and has to be clamped. NaN has no nearest limit
    // and becomes 0, and numbers written as text follow the same rules.
    const Case cases[] = {
        {Variant(1e19), kMax},
        {Variant(-1e19), kMin},
        {Variant(9223372036854775808.0), kMax},
        {Variant(-9223372036854775808.0), kMin},
        {Variant(1e300), kMax},
        {Variant(std::numeric_limits<double>::infinity()), kMax},
        {Variant(-std::numeric_limits<double>::infinity()), kMin},
        {Variant(std::numeric_limits<double>::quiet_NaN()), 0},
        {Variant(-7.9), -7},
        {Variant("1e19"), kMax},
        {Variant("-1e19"), kMin},
        {Variant("nan"), 0},
        {Variant("inf"), kMax},
    };
    for (const Case& c : cases) EXPECT_EQ(c.v.as_int(), c.as_int) << c.v.as_string();
}

TEST(Variant, ContainersAreSharedByReference) {
    Variant a(Array{1});
    // Copies the handle and not the elements, so the push through b below is seen through a.
    Variant b = a;
    ASSERT_NE(b.edit_array(), nullptr);
    b.edit_array()->push_back(2);
    EXPECT_EQ(a.as_array().size(), 2u);
    Variant d(Dictionary{{"k", 1}});
    Variant e = d;
    ASSERT_NE(e.edit_dictionary(), nullptr);
    e.edit_dictionary()->set("k", 2);
    EXPECT_EQ(d.as_dictionary().get("k"), Variant(2));
}

TEST(Variant, ContainerReadsOfOtherKindsAreEmptyAndNeverShared) {
    Variant number(3);
    const Array& none = number.as_array();
    // The Variant is a temporary that ends with this line, yet nothing is read further down, so
    // the empty dictionary must not live inside it.
    const Dictionary& nothing = Variant("text").as_dictionary();
    EXPECT_EQ(number.edit_array(), nullptr);
    EXPECT_EQ(number.edit_dictionary(), nullptr);
    // Reads of other kinds made later, and writes to real containers, leave the earlier reads alone.
    Variant list(Array{1, 2});
    // If the empty array were shared with real containers, this write could show up in none.
    list.edit_array()->push_back(3);
    EXPECT_TRUE(Variant(4.5).as_array().empty());
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(nothing.empty());
    EXPECT_EQ(list.as_array().size(), 3u);
}

TEST(Variant, ObjectReferenceGoesNullWithTheObject) {
    auto o = std::make_unique<Object>();
    Variant v(o.get());
    EXPECT_EQ(v.as_object(), o.get());
    o.reset();
    // The Variant does not own the object; it notices the end of it and answers null.
    EXPECT_EQ(v.as_object(), nullptr);
    EXPECT_FALSE(v.as_bool());
}

TEST(Variant, CallableEntriesOfAMixedTableAreCalledForTheirResult) {
    // A table whose entries are values or functions that make one when asked, as a row of altars' contents.
    auto owner = std::make_unique<Object>();
    const VariantCallable make_three = VariantCallable::bind(
        owner.get(), [] { return Variant(3); }, "make_three");
    const Array entries{Variant(7), Variant(make_three), Variant()};
    std::vector<std::int64_t> made;
    // Callable entries are called and the others read directly: 7 stays 7, make_three returns 3,
    // and the null entry reads as 0.
    for (const Variant& entry : entries)
        made.push_back(entry.get_type() == Variant::Type::Callable ? entry.as_callable().call().as_int()
                                                                   : entry.as_int());
    EXPECT_EQ(made, (std::vector<std::int64_t>{7, 3, 0}));

    const Variant held(make_three);
    EXPECT_EQ(held, Variant(make_three));
    // Returning the same value does not make callables equal; this one is a different function
    // without an owner.
    EXPECT_FALSE(held == Variant(VariantCallable([] { return Variant(3); })));
    EXPECT_EQ(held.as_string(), "<Callable make_three>");
    EXPECT_EQ(Variant::type_name(held.get_type()), std::string("Callable"));
    EXPECT_TRUE(held.as_bool());
    EXPECT_TRUE(Variant(1).as_callable().is_null());
    owner.reset();
    EXPECT_FALSE(held.as_bool());  // its owner is gone
}

TEST(Dictionary, KeepsInsertionOrderAndReplacesInPlace) {
    Dictionary d;
    d.set("b", 1);
    d.set("a", 2);
    // Replaces the value but keeps the key's first place, so the keys stay b, a.
    d.set("b", 3);
    ASSERT_EQ(d.keys().size(), 2u);
    EXPECT_EQ(d.keys()[0].as_string(), "b");
    EXPECT_EQ(d.get("b").as_int(), 3);
    // The second argument is returned for a key that is not there.
    EXPECT_EQ(d.get("missing", 9).as_int(), 9);
    EXPECT_TRUE(d.erase("a"));
    EXPECT_FALSE(d.has("a"));
}
