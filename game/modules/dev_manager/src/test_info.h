#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/resource.h"

class LevelInfo;

/// A test-build profile: the levels a build made for one test must not let the player start, and the
/// title and message of the prompt that says so.
class TestInfo : public eng::ResourceClones<TestInfo> {
public:
    /// The profiles of the three test builds.
    static constexpr std::string_view ACCESSIBILITY_PATH =
        "res://modules/dev_manager/test_info_accessibility";
    static constexpr std::string_view PITCH_PATH = "res://modules/dev_manager/test_info_pitch";
    static constexpr std::string_view PLAYTESTING_PATH = "res://modules/dev_manager/test_info_playtesting";

    /// The profile's name; shown nowhere.
    std::string test_name = "Test";
    /// Levels that cannot be started in this build.
    std::vector<std::shared_ptr<LevelInfo>> hard_lock_levels;
    /// Title of the refusal prompt.
    std::string hard_lock_title = "🚧";
    /// Text of the refusal prompt.
    std::string hard_lock_message;

    /// Whether `level` is one of the locked levels.
    bool is_hard_locked_level(const std::shared_ptr<LevelInfo>& level) const;
};
