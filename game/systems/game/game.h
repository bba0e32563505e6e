#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/scene/packed_scene.h"
#include "engine/ui/control.h"
#include "game/systems/game/gameplay_root.h"
#include "game/systems/game/level_end_menu.h"
#include "game/systems/qor3d.h"

class LevelInfo;

/// The gameplay root of a played level, a node of its game pack (the hub and the save-slot screen have
/// none). It runs the level timer, puts the give-up button into the pause menu, clears enemies and enemy
/// shots, aims at groups of nodes, and ends the level once: on the top level's `level_finished` it builds
/// the level-clear tally (time, coins, score against the highscore, stars), on the player's `dead` the
/// game-over tally (half the coins, the tree paused). Once it has ended the game no level steps again.
///
/// A missing heads-up display, pause menu, player, score manager or description skips its step with an
/// error; the coins are paid all the same. A game over without its menu changes to the hub instead of
/// pausing the tree for good.
class Game : public eng::Clones<Game, QOR3D>, public GameplayRoot {
public:
    /// How a shot picks its target among a group: the nearest, or the mean position.
    enum class Target_Style { Nearest, Medium };

    static constexpr std::string_view LEVEL_TRANSITION = "res://systems/level/level_transition";
    static constexpr std::string_view LEVEL_TRANSITION_FADEOUT =
        "res://systems/level/level_transition_fadeout";
    static constexpr std::string_view HUB_LEVEL_INFO = "res://elements/levels/lvl_info_hub";
    static constexpr std::string_view ICON_COIN = "res://elements/icons/icon_coin";
    static constexpr std::string_view ICON_SCORE = "res://elements/icons/icon_score";
    static constexpr std::string_view ICON_TIME = "res://elements/icons/icon_time";
    static constexpr std::string_view ICON_STAR = "res://elements/icons/icon_star";
    /// How much faster the timer runs while the developer key 2 is held.
    static constexpr double FAST_TIMER_FACTOR = 50.0;

    /// The root that became ready last; it stays set after its level is gone.
    static eng::Weak<Game> instance;

    Game() = default;
    /// Copies the settings, not the running state.
    Game(const Game& other);

    // Menus
    std::shared_ptr<eng::PackedScene> _game_over_scene;    ///< a scene rooted in a LevelEndMenu
    std::shared_ptr<eng::PackedScene> _level_clear_scene;  ///< a scene rooted in a LevelEndMenu

    // General objects configuration
    std::string enemy_positional_node_group_name = "enemy_position";  ///< points player shots aim at
    std::string enemy_health_group_name = "enemy_healths";            ///< the enemies' healths
    std::string enemy_projectile_group_name = "enemy_projectile";     ///< the enemy shots

    // See GameplayRoot::get_timer
    double get_timer() const override { return _game_timer; }
    // See GameplayRoot::get_score_max_seconds
    std::optional<double> get_score_max_seconds() const override;
    // See GameplayRoot::is_game_finished
    bool is_game_finished() const override { return _game_finished; }
    /// Stops the level timer.
    void pause_timer() { _game_timer_paused = true; }
    /// Lets the level timer run.
    void release_timer() { _game_timer_paused = false; }
    /// Whether the timer is stopped.
    bool is_timer_paused() const { return _game_timer_paused; }

    /// Kills every enemy health; unless `force_kill`, only those that process now (not switched off, as
    /// off-screen enablers do).
    void kill_all_enemies(bool force_kill = true);
    /// Every enemy shot removes itself, through its kill relay when it has one, else back to the pool.
    void kill_all_projectiles();
    /// The flat direction from `origin` to the target `get_target_from_vector` picks in the group; zero
    /// for an empty group.
    eng::Vector3 get_best_direction_to(eng::Node3D* origin, const std::string& group_name,
                                       Target_Style style = Target_Style::Nearest) const;
    /// Among the processing 3-D nodes: the nearest one's position (the first of equals), or their mean;
    /// zero when none qualifies.
    static eng::Vector3 get_target_from_vector(const eng::Node3D* origin,
                                               const std::vector<eng::Node*>& nodes, Target_Style style);
    /// Whole seconds as "%02d:%02d", minutes then seconds.
    static std::string get_time_text_from_sec(double seconds);

    /// What the give-up prompt's choice does: 0 back to the hub, 1 the level again, anything else
    /// nothing.
    void give_up_chosen(int option);
    /// Opens the give-up prompt.
    void give_up_pressed();

    /// The level-clear handler.
    void on_level_finished();
    /// The game-over handler.
    void on_player_dead();

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    eng::Coro<> connect_next_frame();
    // Instantiates a menu scene under the level manager; null (and an error) when there is none.
    LevelEndMenu* add_menu(const std::shared_ptr<eng::PackedScene>& scene, const char* what);
    void hide_for_end();
    // Fills the coin group and pays the coins.
    void add_coins(LevelEndMenu& menu, int score, bool lost);
    void add_score(LevelEndMenu& menu, const std::shared_ptr<LevelInfo>& level_info, int score);
    void add_stars(LevelEndMenu& menu, const std::shared_ptr<LevelInfo>& level_info, int score);

    double _game_timer = 0.0;
    bool _game_timer_paused = true;
    bool _skip_first_frame = true;
    bool _game_finished = false;
    std::vector<eng::Weak<eng::Control>> _bad_menu_buttons;
};
