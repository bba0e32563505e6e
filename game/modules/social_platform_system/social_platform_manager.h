#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/instance.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/node.h"
#include "game/modules/social_platform_system/social_platform_system.h"

/// The one door to the handset's games service (Play Games on Android, Game Center on iOS, none
/// elsewhere): achievements, leaderboards, the sign-in state, the social buttons and cloud copies of the
/// save documents. A global singleton.
class SocialPlatformManager : public eng::Clones<SocialPlatformManager, eng::Node> {
public:
    /// The game's achievements; level descriptions store the number, so the order is part of the format.
    enum Achievement : int {
        ACH_NONE,
        ACH_BEAT_LVL_1,
        ACH_BEAT_LVL_2,
        ACH_BEAT_LVL_3,
        ACH_BEAT_LVL_4,
        ACH_BEAT_LVL_5,
        ACH_BEAT_LVL_ARCADE,
        ACH_START,
        ACH_ENDING,
        ACH_USE_STAR_1,
        ACH_GET_STAR_9,
        ACH_GET_STAR_12,
        ACH_GET_STAR_18,
    };
    /// The game's leaderboards, stored by number in the same way.
    enum Leaderboard : int {
        HS_NONE,
        HS_LVL_1,
        HS_LVL_2,
        HS_LVL_3,
        HS_LVL_4,
        HS_LVL_5,
        HS_LVL_ARCADE,
        HS_RICHEST,
    };

    /// Makes the back-end of the platform. Only the Android and iOS builds have one (Play Games, Game
    /// Center); elsewhere none is installed and the manager answers as a platform without a service.
    using BackendFactory = std::function<std::unique_ptr<SocialPlatformSystem>()>;

    SocialPlatformManager();
    SocialPlatformManager(const SocialPlatformManager& other);

    /// The live manager of the run, or null.
    static eng::Instance<SocialPlatformManager> instance;

    /// Creates this platform's back-end and waits for its first sign-in answer; emits `initialized`.
    eng::Coro<> initialize();
    /// The platform's back-end by feature tag: Play Games on "android", Game Center on "ios", else none.
    static std::unique_ptr<SocialPlatformSystem> make_platform_backend();
    /// The enumerator name of an achievement or a leaderboard ("" for a value outside the enumeration).
    static std::string_view achievement_name(int achievement_id);
    static std::string_view leaderboard_name(int leaderboard_id);
    /// Replaces how the back-end is made (before `initialize`).
    void set_backend_factory(BackendFactory factory) { _backend_factory = std::move(factory); }

    bool is_authenticated();
    void authenticate();
    void unlock_achievement(Achievement achievement_id);
    void reveal_achievement(Achievement achievement_id);
    void show_all_achievements();
    void show_leaderboard(Leaderboard leaderboard_id);
    void submit_score(Leaderboard leaderboard_id, std::int64_t score);
    void show_all_leaderboards();
    bool supports_cloud_save();
    void get_cloud_save_data(const std::string& file_name, ReadSuccess success, Failure fail);
    void save_cloud_save_data(const std::string& file_name, const std::string& data, WriteSuccess success,
                              Failure fail);
    void clear_cloud_save_data(const std::string& file_name, WriteSuccess success, Failure fail);
    std::shared_ptr<eng::Texture2D> get_achievements_icon();
    std::shared_ptr<eng::Texture2D> get_leaderboards_icon();
    std::string get_achievements_text();
    std::string get_leaderboards_text();

    /// The back-end, or null.
    SocialPlatformSystem* get_backend() const { return _social_platform_system.get(); }

    /// `initialize` has finished.
    bool is_initialized = false;

    /// Emitted once when `initialize` finishes.
    eng::Signal<> initialized;

    static constexpr std::string_view DEFAULT_ICON_ACHIEVEMENTS =
        "res://modules/social_platform_system/game_center_icons/icon_achievements";
    static constexpr std::string_view DEFAULT_ICON_LEADERBOARDS =
        "res://modules/social_platform_system/game_center_icons/icon_leaderboards";

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    eng::Weak<SocialPlatformSystem> _social_platform_system;
    BackendFactory _backend_factory;
};
