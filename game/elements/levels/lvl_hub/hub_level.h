#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "engine/ui/control.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_info_panel.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_lanes_system.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_npc.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_welcome.h"
#include "game/elements/levels/lvl_hub/hub_elements/mobile_phone/hub_mobile_phone.h"
#include "game/elements/levels/lvl_hub/hub_elements/tutorial.h"
#include "game/elements/powerups/altar/graphic_altar.h"
#include "game/systems/kv7_meta/upgrade_set.h"
#include "game/systems/level/level.h"
#include "game/systems/pressable/holdable.h"
#include "game/systems/pressable/pressable.h"

class LevelInfo;

/// The hub, the level the player stays in between story levels. When it becomes ready it works out which
/// story level is current and which was played before, and queues its reception (the introduction, a
/// victory talk, a welcome or the ending letter) and then the opening of its controls. It owns the hub's
/// selection (level, upgrade set and slot), starts the selected level from the play button, opens the
/// phone's chat, and puts a button back to the save-slot screen into the pause menu.
///
/// Its parts find it through `instance`, published when it enters the tree and kept after it leaves.
class HUBLevel : public eng::Clones<HUBLevel, Level> {
public:
    /// The save-slot screen's description.
    static constexpr std::string_view LVL_INFO_LOAD = "res://elements/levels/lvl_info_load";
    /// The hold weapon that only touches, so holds in the hub fire nothing.
    static constexpr std::string_view WEAPON_HOLD_TOUCH_ONLY =
        "res://elements/player/weapons/weapon_hold_touch_only";
    /// The slot's quick bool: the introduction has been told to the end.
    static constexpr const char* INTRO_SHOWN = "HUB.INTRO_SHOWN";
    /// The reception the hub chose.
    enum class Reception { Introduction, Victory, Welcome, Ending };

    /// The live hub (kept after it leaves).
    static eng::Weak<HUBLevel> instance;

    // Set in the hub scene
    eng::Weak<Tutorial> _tutorial;
    std::shared_ptr<eng::PackedScene> _play_level_transition_scene;
    std::shared_ptr<eng::PackedScene> _back_to_load_transition_scene;
    eng::Weak<HUBInfoPanel> _info_panel;
    eng::Weak<HUBLanesSystem> _lanes_system;
    /// The first story level's button, where the pointer shows a new player to press.
    eng::Weak<eng::Node3D> _first_level_button;
    eng::Weak<Graphic_Altar> _play_button_altar;
    /// The hold-to-play button made inside the altar.
    std::shared_ptr<eng::PackedScene> _play_button_scene;
    eng::Weak<eng::Node3D> _level_map_coordinate_display;
    /// The priest; once it is gone, every speech is skipped.
    eng::Weak<HUBNpc> _main_npc;
    eng::Weak<Pressable> _mobile_phone_pressable;
    eng::Weak<HUBMobilePhone> _hub_mobile;
    eng::Weak<eng::Node3D> _hub_welcome_container;
    std::shared_ptr<eng::PackedScene> _hub_welcome_scene;
    /// The story levels in story order.
    std::vector<std::shared_ptr<LevelInfo>> _zap_levels;
    std::shared_ptr<LevelInfo> _arcade_level;

    /// The level the play button would start, or none.
    std::shared_ptr<LevelInfo> selected_level;

    // ------------------------------------------------------------------------------------------------
    // Levels

    /// Works out the current and the previous level from the slot, marking the levels before the latest
    /// unlocked one unlocked and complete.
    void fetch_current_and_previous_levels();
    const std::shared_ptr<LevelInfo>& get_current_level() const { return _current_level; }
    const std::shared_ptr<LevelInfo>& get_previous_level() const { return _previous_level; }
    bool get_has_previous_level() const { return _previous_level != nullptr; }
    bool get_is_current_level_unlocked() const;
    /// The reception chosen when the hub was prepared.
    Reception get_reception() const { return _reception; }
    /// Selects an unlocked level (opening the play altar), clears the selection with none; a locked level
    /// keeps the selection and has the priest say so.
    void select_level(const std::shared_ptr<LevelInfo>& level_info);

    // ------------------------------------------------------------------------------------------------
    // Upgrades

    void select_upgrade_set(const std::shared_ptr<UpgradeSet>& upgrade_set);
    void deselect_upgrade_set() { select_upgrade_set(nullptr); }
    void select_upgrade_index(int index);
    void deselect_upgrade_index() { select_upgrade_index(-1); }
    const std::shared_ptr<UpgradeSet>& get_selected_upgrade_set() const { return _selected_upgrade_set; }
    int get_selected_upgrade_info_index() const { return _selected_upgrade_index; }
    /// The upgrade at the selected slot of the selected set, or none.
    std::shared_ptr<UpgradeInfo> get_selected_upgrade_info() const;
    void set_upgrading_stats(int start, int end, int current) {
        upgrading_stats_updated.emit(start, end, current);
    }

    // ------------------------------------------------------------------------------------------------
    // Controls, lanes and phone

    void lock_controls();
    void unlock_controls();
    bool are_controls_locked() const { return _controls_locked; }
    void set_hub_play();
    void set_hub_stars();
    void set_hub_welcome();
    void prepare_hub_welcome();
    HUBWelcome* get_hub_welcome() const { return _hub_welcome.get(); }
    void hide_phone();
    void show_phone();
    void start_phone_ringing();
    void stop_phone_ringing();
    /// Opens the phone's chat while the controls are unlocked and the phone is shown and down.
    void open_phone();
    /// Shows or hides the tutorial pointer for the hub's state.
    void update_tutorial();
    bool get_has_shown_intro() const;
    void set_has_shown_intro();
    /// The back button the hub put into the pause menu, or null.
    eng::Control* get_back_button() const { return _button_return_to_load.get(); }

    /// A speech command: a main talk (waited or not) or a basic talk of the priest; a no-op without one.
    CmdRef cmd_npc_speak(const std::string& dialogue, bool main = true, bool waits_if_main = true);

    eng::Signal<std::shared_ptr<LevelInfo>> level_selected;
    eng::Signal<std::shared_ptr<UpgradeSet>> upgrade_set_selected;
    eng::Signal<int> upgrade_index_selected;
    eng::Signal<> upgrade_set_button_connected;
    eng::Signal<int, int, int> upgrading_stats_updated;

    // Handlers the hub connects a frame after it is ready
    void _on_play_button_hold_finished();
    void _on_lane_set_finished(int index);
    void _on_zap_finished();
    void _on_back_pressed();

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    void prepare_level();
    void queue_reception();
    CmdRef cmd_time_control(bool on);
    CmdRef cmd_unlock_achievement(SocialPlatformManager::Achievement achievement);
    // The priest while it is there and not on its way out, else null.
    HUBNpc* get_priest() const;
    void set_priest_basic_talk(const std::string& dialogue) const;
    void start_priest_main_talk(const std::string& dialogue) const;
    eng::Coro<> priest_main_talk(std::string dialogue);
    void show_map_marker(const LevelInfo& level);
    void hide_map_marker();
    eng::Coro<> after_first_frame();
    eng::Coro<> run_phone();
    eng::Coro<> show_letter();

    std::shared_ptr<LevelInfo> _current_level;
    std::shared_ptr<LevelInfo> _previous_level;
    std::shared_ptr<UpgradeSet> _selected_upgrade_set;
    int _selected_upgrade_index = 0;
    eng::Weak<Holdable> _play_holdable_button;
    eng::Weak<eng::Control> _button_return_to_load;
    bool _controls_locked = true;
    eng::Weak<HUBWelcome> _hub_welcome;
    Reception _reception = Reception::Welcome;
    std::shared_ptr<eng::Tween> _marker_tween;
};
