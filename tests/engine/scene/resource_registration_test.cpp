/*
 * Registers one path twice with factories that give different numbers, then loads it to see which
 * factory was kept.
 */
#include "engine/scene/resource_registration.h"

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

using namespace eng;

namespace {

struct Numbered : ResourceClones<Numbered> {
    explicit Numbered(int number = 0) : number(number) {}
    int number;
};

const ResourceRegistration first{"res://tests/registration/numbered",
                                 [] { return std::make_shared<Numbered>(1); }};

}  // namespace

TEST(ResourceRegistration, ASecondRegistrationOfAPathIsRefusedAndTheFirstStays) {
    ASSERT_TRUE(first.is_registered());
    LogCapture log;
    // The refusal shows in is_registered() and in one log entry. This factory would give 2, so
    // loading a 1 below proves that the first one still answers.
    const ResourceRegistration second{"res://tests/registration/numbered",
                                      [] { return std::make_shared<Numbered>(2); }};
    EXPECT_FALSE(second.is_registered());
    EXPECT_EQ(log.count("Resource path registered twice: res://tests/registration/numbered"), 1);
    auto numbered = load<Numbered>("res://tests/registration/numbered");
    ASSERT_NE(numbered, nullptr);
    EXPECT_EQ(numbered->number, 1);
}
