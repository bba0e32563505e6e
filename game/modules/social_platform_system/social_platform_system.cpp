#include "game/modules/social_platform_system/social_platform_system.h"

#include "engine/core/log.h"

eng::Coro<> SocialPlatformSystem::initialize_async() {
    co_return;
}

void SocialPlatformSystem::get_cloud_save_data(const std::string&, ReadSuccess, Failure fail) {
    if (fail) fail("Not implemented");
}

void SocialPlatformSystem::save_cloud_save_data(const std::string&, const std::string&, WriteSuccess,
                                                Failure fail) {
    if (fail) fail("Not implemented");
}

void SocialPlatformSystem::clear_cloud_save_data(const std::string&, WriteSuccess, Failure fail) {
    if (fail) fail("Not implemented");
}

void SocialPlatformSystem::_print_debug(const std::string& text) const {
    eng::print(text);
}
