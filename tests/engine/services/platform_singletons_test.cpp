/*
 * Checks that the registry finds a singleton by name until it is unregistered or its object is
 * destroyed.
 */
#include "engine/services/platform_singletons.h"

#include <gtest/gtest.h>

#include <memory>

using namespace eng;

TEST(PlatformSingletons, FindsARegisteredSingletonUntilItIsFreedOrUnregistered) {
    EXPECT_EQ(PlatformSingletons::get_singleton("GameCenter"), nullptr);
    auto service = std::make_unique<Object>();
    PlatformSingletons::register_singleton("GameCenter", service.get());
    EXPECT_EQ(PlatformSingletons::get_singleton("GameCenter"), service.get());
    EXPECT_FALSE(PlatformSingletons::has_singleton("PlayGames"));
    // Destroying the object is enough to end the registration, so the lookup does not return a
    // dangling pointer and the name can be taken again below.
    service.reset();
    EXPECT_FALSE(PlatformSingletons::has_singleton("GameCenter"));
    Object other;
    PlatformSingletons::register_singleton("GameCenter", &other);
    PlatformSingletons::unregister_singleton("GameCenter");
    EXPECT_FALSE(PlatformSingletons::has_singleton("GameCenter"));
}
