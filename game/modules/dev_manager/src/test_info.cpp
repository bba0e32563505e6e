#include "game/modules/dev_manager/src/test_info.h"

#include <algorithm>

#include "engine/scene/resource_registration.h"

namespace {

// Which levels each test locks is decided when a build for it is made; until then none is.
std::shared_ptr<eng::Resource> make_profile(std::string name) {
    auto profile = std::make_shared<TestInfo>();
    profile->test_name = std::move(name);
    return profile;
}

}  // namespace

bool TestInfo::is_hard_locked_level(const std::shared_ptr<LevelInfo>& level) const {
    return level &&
           std::find(hard_lock_levels.begin(), hard_lock_levels.end(), level) != hard_lock_levels.end();
}

const eng::ResourceRegistration accessibility{TestInfo::ACCESSIBILITY_PATH,
                                              [] { return make_profile("Accessibility"); }};
const eng::ResourceRegistration pitch{TestInfo::PITCH_PATH, [] { return make_profile("Pitch"); }};
const eng::ResourceRegistration playtesting{TestInfo::PLAYTESTING_PATH,
                                            [] { return make_profile("Playtesting"); }};
