#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/tab_container.h"
#include "game/modules/menu_system/menu_aggregator.h"
#include "game/modules/ui_factory/extended_button.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"
#include "game/systems/ui/level_info_display.h"

namespace eng {
class ButtonGroup;
}

/// The root section of the game's one pause menu. Opening pauses the tree (and marks the time manager
/// paused), presses the first tab and shows the current level's card and the save slot's number; closing
/// unpauses one frame later. While it is open the paused-game loop plays on the audio manager. Each top-level
/// section is one page of the tab container with one icon button in the tab-button column (copies of the
/// scene's first button are made as sections come). The social buttons are added at opening while the player
/// is signed in or the developer's integrations setting is on. It takes the high-contrast menu theme while
/// high contrast is on, hides during level transitions and shows again, closed, when one ends.
class PauseMenu : public eng::Clones<PauseMenu, MenuAggregator> {
public:
    static constexpr std::string_view ICON_SETTINGS = "res://elements/icons/icon_settings";
    static constexpr std::string_view ICON_PAUSE = "res://elements/icons/icon_pause";
    static constexpr std::string_view ICON_CLOSE = "res://elements/icons/icon_close";
    /// Microseconds after an opening within which a tab change makes no sound.
    static constexpr std::uint64_t TAB_SOUND_DELAY_USEC = 1000;
    /// Where the bar of the open-close button ends, from the top of the screen: overlays drawn under the
    /// menu keep their own buttons below it.
    static constexpr float BAR_BOTTOM = 84.0f;

    // Set in the scene
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> animation_player;  ///< opens and closes the panel
    eng::Weak<ExtendedButton> _menu_openclose_button;                 ///< its icon is the open/close picture
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _tab_animation_player;  ///< opens and closes the tab panel
    eng::Weak<LevelInfoDisplay> _level_info_display;                       ///< the current level's card
    eng::Weak<eng::TabContainer> _tab_container;                           ///< one page per top-level section
    eng::Weak<eng::Container> _tab_buttons_container;                      ///< holds the tab buttons
    eng::Weak<eng::Control> _save_icon_control;                            ///< the save-slot badge
    eng::Weak<eng::Label> _save_number_label;                              ///< its number

    /// Opens the menu and pauses the game; nothing while the tree is paused.
    void pause();
    /// Closes the menu; the tree runs again one frame later. Nothing while the tree runs, unless `instant`
    /// (a transition ended), which also skips the animation and the closing sound.
    void unpause(bool instant = false);
    /// Closes the menu when the tree is paused, else opens it.
    void toggle();
    /// Whether the tree is paused: while the menu is open, and after the gameplay root paused it.
    bool is_paused() const;
    /// The open/close button's handler: the back or the press sound, then `toggle`.
    void on_toggle_button_pressed();
    /// Opens the menu on the top-level section `ag_id`, making it when missing.
    void go_to_aggregator(const std::string& ag_id);
    /// Shows the save-slot badge.
    void show_save_number();
    /// Hides the save-slot badge.
    void hide_save_number();
    /// Adds the social section when its buttons are wanted and frees it when not.
    void update_social_menu();

protected:
    // See Node::_ready
    void _ready() override;
    // See MenuAggregator::_reorder_aggregators_container
    void _reorder_aggregators_container() override;

private:
    eng::Coro<> follow_high_contrast();
    eng::Coro<> finish_unpause();
    void apply_theme(bool high_contrast);
    void update_tab_buttons();
    void on_tab_button(eng::BaseButton* button);
    void press_tab(int index);

    std::shared_ptr<eng::ButtonGroup> _tab_group;
    std::vector<eng::Weak<eng::BaseButton>> _tab_buttons;
    bool _tab_buttons_taken = false;
    std::uint64_t _opened_usec = 0;
    bool _loop_playing = false;
    eng::Weak<MenuAggregator> _social;
};
