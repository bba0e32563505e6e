#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/audio/sound_event.h"
#include "engine/core/run_state.h"
#include "engine/coro/coro.h"
#include "engine/scene/packed_scene.h"
#include "engine/ui/base_button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/elements/ui/menus/game_over_menu/game_over_line.h"
#include "game/elements/ui/menus/game_over_menu/game_over_line_group.h"
#include "game/systems/game/level_end_menu.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

class GameOverLineStarsAll;
class InAppReviewWrapper;
class LeaderboardButton;
class LevelInfoDisplay;

/// The menu at the end of a level: the level-clear menu after a finish and the game-over menu after a
/// death are two scenes of it. The gameplay root places it under the level manager and fills it in the
/// same frame, group by group; a frame later the menu reveals the groups one at a time, each after a press
/// of the skip button but the first, their lines one after another (a press shows the rest of the group at
/// once). At the end the store review may be asked for, then retry, leaderboards and continue come on. It
/// works while the tree is paused and frees itself when the level manager removes the level.
///
/// The optional parts (retry, leaderboards, tip, animations, next switch, review, summary container, the
/// sounds) are passed over when the scene lacks them; without a skip button the groups reveal without
/// waiting, after one error.
class GameOverMenu : public eng::Clones<GameOverMenu, eng::Control>, public LevelEndMenu {
public:
    /// The hub's level description, where continue goes.
    static constexpr std::string_view LVL_INFO_HUB = "res://elements/levels/lvl_info_hub";
    /// The menu shown after a finish and the one shown after a death.
    static constexpr std::string_view LEVEL_CLEAR_SCENE_PATH =
        "res://elements/ui/menus/level_clear_menu/level_clear_menu";
    static constexpr std::string_view GAME_OVER_SCENE_PATH =
        "res://elements/ui/menus/game_over_menu/game_over_menu";
    /// The folder of the line scenes, and the summary line's scene.
    static constexpr std::string_view LINES_FOLDER = "res://elements/ui/menus/game_over_menu/";
    static constexpr std::string_view RESUME_LINE_PATH =
        "res://elements/ui/menus/game_over_menu/game_over_line_resume";
    /// The translation key of the tips, several separated by "%".
    static constexpr std::string_view TIPS_KEY = "menu_gameover_tips";
    /// The pause after the flash of a new group in which presses do not count, in seconds.
    static constexpr double STEP_PAUSE = 0.2;

    /// The scene of a line style ("game_over_line_default" for `Default`, ...); `Default`'s for others.
    static std::string line_scene_path(LineStyle style);
    /// One tip of the translated tip text, trimmed, picked at random among the pieces between "%"; empty
    /// when there is none.
    static std::string pick_tip(std::string_view tips);

    // Sounds
    std::shared_ptr<eng::SoundEvent> _sfx_start;     ///< when the menu comes
    std::shared_ptr<eng::SoundEvent> _sfx_step;      ///< at every group after the first
    std::shared_ptr<eng::SoundEvent> _sfx_step_pre;  ///< at every summary line
    std::shared_ptr<eng::SoundEvent> _sfx_complete;  ///< when every group is shown
    // Parts
    eng::Weak<LevelInfoDisplay> _level_display;
    eng::Weak<eng::BaseButton> _retry_button;
    eng::Weak<eng::BaseButton> _continue_button;
    eng::Weak<LeaderboardButton> _leaderboards_button;
    eng::Weak<eng::BaseButton> _skip_button;  ///< the player's press: the rest of the group, the next group
    eng::Weak<eng::TextureRect> _group_icon;  ///< the icon of the group on screen
    eng::Weak<eng::Label> _performance_label;
    eng::Weak<eng::Label> _tip;
    eng::Weak<eng::AnimationPlayer> _anims;                       ///< plays "flash" and "complete"
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _next_switch;  ///< on while the menu waits for a press
    eng::Weak<InAppReviewWrapper> _in_app_review;
    eng::Weak<eng::Control> _lines_container;   ///< holds the groups
    eng::Weak<eng::Control> _resume_container;  ///< holds the summary lines
    std::shared_ptr<eng::PackedScene> retry_transition_scene;
    std::shared_ptr<eng::PackedScene> exit_transition_scene;

    /// Whether the level asks for a store review after a new star.
    bool should_call_app_review = false;

    // See LevelEndMenu::set_level
    void set_level(const std::shared_ptr<LevelInfo>& level_info) override;
    // See LevelEndMenu::set_performance
    void set_performance(const std::string& text) override;
    // See LevelEndMenu::add_group
    void add_group(const std::shared_ptr<eng::Texture2D>& group_icon) override;
    // See LevelEndMenu::add_line
    void add_line(const std::string& title, const std::string& value = "",
                  const std::shared_ptr<eng::Texture2D>& icon = nullptr, LineStyle style = LineStyle::Default,
                  LineColor line_color = LineColor::Default) override;
    // See LevelEndMenu::add_separator
    void add_separator() override;
    // See LevelEndMenu::add_resume
    void add_resume(const std::string& value, const std::shared_ptr<eng::Texture2D>& icon,
                    bool comes_on = false) override;
    // See LevelEndMenu::add_stars_line
    LevelEndMenu::StarsLine* add_stars_line() override;
    // See LevelEndMenu::set_star_gained
    void set_star_gained() override { *_stars_gained = true; }

    /// The groups in order.
    std::vector<GameOverLineGroup*> get_line_groups() const;

    /// Reveals the groups and then enables the buttons; started a frame after the menu entered the tree.
    eng::Coro<> show_lines();

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> show_lines_after_filling();
    // Starts showing the line and waits until it is shown, skipping it once the player has pressed.
    eng::Coro<> reveal(eng::Weak<GameOverLine> line);
    eng::Coro<> wait_for_press();
    GameOverLineGroup* last_group();
    // The line of `scene` at the end of `parent`, filled; null (and an error) when the scene makes none.
    GameOverLine* add_line_of(std::string_view scene, eng::Control& parent, const std::string& title,
                              const std::string& value, const std::shared_ptr<eng::Texture2D>& icon,
                              LineColor line_color);
    void post(const std::shared_ptr<eng::SoundEvent>& event);
    void retry();
    void go_on();

    eng::RunState<std::vector<eng::Weak<GameOverLineGroup>>> _line_groups;
    eng::RunState<bool> _stars_gained;
    eng::RunState<bool> _skipped;
};
