#pragma once

#include <memory>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/tab_container.h"
#include "engine/ui/texture_rect.h"
#include "game/elements/ui/menus/leaderboard_button.h"
#include "game/systems/kv7_meta/star_info_display.h"
#include "game/systems/kv7_meta/upgrade_info_display.h"
#include "game/systems/kv7_meta/upgrade_set_display.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"
#include "game/systems/ui/level_info_display.h"

class LevelInfo;

/// The hub's 2-D panel that describes the selected level (on the play lane) or the selected upgrade (on
/// the stars lane). Pages of `_tabs`: 0 a complete level, 1 a level not yet complete, 2 no level, 3 an
/// upgrade, 4 an upgrade set, 5 no set, 6 upgrades not open yet.
class HUBInfoPanel : public eng::Clones<HUBInfoPanel, eng::Control> {
public:
    enum class State { ShowingLevelInfo, ShowingStarsInfo };
    enum Tab {
        TAB_LEVEL_COMPLETE,
        TAB_LEVEL_INCOMPLETE,
        TAB_NO_LEVEL,
        TAB_UPGRADE,
        TAB_UPGRADE_SET,
        TAB_NO_SET,
        TAB_UPGRADES_CLOSED
    };

    std::vector<eng::Weak<eng::Control>> _to_set_self_modulate;  ///< take the page's background colour
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _on_off_anim;
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _upgrading_screen_animation;
    eng::Weak<UpgradeInfoDisplay> _upgrade_info_display;
    eng::Weak<UpgradeSetDisplay> _upgrade_set_display;
    eng::Weak<eng::TabContainer> _tabs;
    eng::Weak<eng::Control> _stars_container;  ///< holds the star displays
    eng::Weak<LevelInfoDisplay> _lvl_incomplete_display;
    eng::Weak<eng::Label> _info_title;
    eng::Weak<eng::Label> _label_level_highscore;
    eng::Weak<eng::Control> _lvl_score_container;  ///< always hidden
    eng::Weak<LeaderboardButton> _lvl_leaderboards_button;
    eng::Weak<eng::TextureRect> _screen_icon;
    /// How far the panel shifts against the camera rig's finger nudge.
    float _manual_movement_multiplier = 60.0f;

    /// Shows the panel and fades it in.
    void panel_show();
    /// Fades the panel out; it hides once faded, so that it takes no presses.
    void panel_hide();
    /// Stores the level; while the level page is shown, shows it again.
    void set_level_info(std::shared_ptr<LevelInfo> info);
    void show_level_info();
    void show_stars_info();
    void reset_to_current_screen();
    State get_state() const { return _state; }
    /// The star displays, copies included.
    std::vector<StarInfoDisplay*> get_star_displays() const;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void set_header(const std::string& title, std::shared_ptr<eng::Texture2D> icon, eng::Color background);
    void show_tab(Tab tab);
    void show_stars_of(const LevelInfo& level);
    void on_upgrading_stats(int start, int end, int current);

    State _state = State::ShowingLevelInfo;
    std::shared_ptr<LevelInfo> _level;
    std::vector<eng::Weak<StarInfoDisplay>> _star_displays;
    float _start_offsets[4] = {0, 0, 0, 0};
};
