/*
 * Gives the fallback answers of a platform without a games service, where the sign-in wait ends at
 * once and cloud calls fail through their callback, and the logging and identifier lookup that
 * back-ends share.
 */
#include "game/modules/social_platform_system/social_platform_system.h"

#include "engine/core/log.h"
#include "engine/core/str.h"

eng::Coro<> SocialPlatformSystem::initialize_async() {
    co_return;
}

// The failure arrives before this call returns, so a caller must be ready for it; an empty
// callback is skipped.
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

// The returned pointer points into `ids`, so it is valid only while that map keeps the entry.
const std::string* SocialPlatformSystem::service_id(const std::map<int, std::string>& ids, int value,
                                                    const char* what, std::string_view prefix) {
    auto it = ids.find(value);
    if (it != ids.end()) return &it->second;
    eng::push_warning(eng::str(prefix, "No service identifier for ", what, " ", value));
    return nullptr;
}
