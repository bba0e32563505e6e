#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/node.h"
#include "game/modules/file_system/storage_callbacks.h"

/// Base of the games-service back-ends: it fixes their operations and answers as a platform without a
/// service would.
class SocialPlatformSystem : public eng::Clones<SocialPlatformSystem, eng::Node> {
public:
    /// Ends once the service has given its first sign-in answer (at once here).
    virtual eng::Coro<> initialize_async();
    virtual bool is_authenticated() { return false; }
    virtual void authenticate() {}
    virtual void unlock_achievement(int /*achievement_id*/, bool /*show_completion_banner*/ = true) {}
    virtual void reveal_achievement(int /*achievement_id*/) {}
    virtual void show_all_achievements() {}
    virtual void submit_score(int /*leaderboard_id*/, std::int64_t /*score*/) {}
    virtual void show_all_leaderboards() {}
    virtual void show_leaderboard(int /*leaderboard_id*/) {}
    virtual std::shared_ptr<eng::Texture2D> get_achievements_icon() { return nullptr; }
    virtual std::shared_ptr<eng::Texture2D> get_leaderboards_icon() { return nullptr; }
    virtual std::string get_leaderboards_text() { return "playgames_leaderboards"; }
    virtual std::string get_achievements_text() { return "playgames_achievements"; }
    virtual bool supports_cloud_save() { return false; }
    virtual void get_cloud_save_data(const std::string& file_name, ReadSuccess success, Failure fail);
    virtual void save_cloud_save_data(const std::string& file_name, const std::string& data,
                                      WriteSuccess success, Failure fail);
    virtual void clear_cloud_save_data(const std::string& file_name, WriteSuccess success, Failure fail);

    /// Emitted with each answer of the service about the sign-in.
    eng::Signal<bool> user_authenticated;

protected:
    /// Prints a progress line of the back-end.
    void _print_debug(const std::string& text) const;
    /// The service identifier of an enumerator `value` of `ids`, or null, with one warning line that
    /// begins with `prefix`, when it has none.
    static const std::string* service_id(const std::map<int, std::string>& ids, int value, const char* what,
                                         std::string_view prefix);
};
