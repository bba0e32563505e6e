/*
 * Checks that a value is its own number times the `multiply` link plus the `add` link, where links
 * are values with links of their own, and that a loop of links ends.
 */
#include "game/systems/float_value.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/log_capture.h"

namespace {

TEST(FloatValue, ReadsItsNumberScaledAndOffsetThroughItsLinks) {
    FloatValue value(2.0f);
    EXPECT_FLOAT_EQ(value.get_value(), 2.0f);
    value.multiply = std::make_shared<FloatValue>(3.0f);
    value.add = std::make_shared<FloatValue>(1.0f);
    // 2 * 3 + 1 = 7.
    EXPECT_FLOAT_EQ(value.get_value(), 7.0f);
    value.multiply->add = std::make_shared<FloatValue>(1.0f);
    // The link's own offset is applied first: 2 * (3 + 1) + 1 = 9.
    EXPECT_FLOAT_EQ(value.get_value(), 9.0f);
}

TEST(FloatValue, ALinkBackToItselfIsRefusedWithAnError) {
    LogCapture log;
    auto a = std::make_shared<FloatValue>(2.0f);
    auto b = std::make_shared<FloatValue>(3.0f);
    a->multiply = b;
    b->add = a;
    // Reading `a` reads `b`, whose `add` leads back to `a` and is skipped: 2 * 3 = 6.
    EXPECT_FLOAT_EQ(a->get_value(), 6.0f);
    EXPECT_EQ(log.count("FloatValue links lead back to a value being read; the link is ignored."), 1);
    // The two shared pointers hold each other, so without these resets neither object would be
    // freed.
    a->multiply.reset();
    b->add.reset();
}

}  // namespace
