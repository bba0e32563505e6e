#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/panel.h"

namespace eng {
class FakeGameCenter;
class FakePlayGamesPlugin;
class HBoxContainer;
class Label;
}  // namespace eng
class SocialPlatformManager;

/// A scene that puts the games-service back-ends to work on the engine's fakes: a switch between Play Games
/// and Game Center, buttons that sign in, unlock an achievement, post a score, write and read "slot_1", make
/// a conflict (the conflict prompt appears) and fail the next write; the achievements and leaderboard
/// buttons; review wrappers launched with the review request ready, slow or failing; and a panel listing
/// the fake's calls and the services' log lines.
class PlatformServicesScene : public eng::Clones<PlatformServicesScene, eng::Panel> {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/platform_services";

    /// Starts again on fresh Game Center (or Play Games) fakes.
    void use_service(bool game_center);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void build();
    void rebuild_social_buttons();
    void note(const std::string& line);
    void sign_in();
    void write();
    void read();
    void make_conflict();
    void fail_next_write();
    void launch_review(int kind);

    bool _game_center_on = false;
    bool _fail_next_write = false;
    int _writes = 0;
    int _log_listener = 0;
    std::shared_ptr<eng::FakePlayGamesPlugin> _play_games;
    std::shared_ptr<eng::FakeGameCenter> _game_center;
    eng::Weak<SocialPlatformManager> _manager;
    eng::Weak<eng::HBoxContainer> _social_row;
    eng::Weak<eng::Label> _panel;
    std::deque<std::string> _lines;
};
