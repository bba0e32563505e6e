#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/tab_container.h"
#include "engine/ui/texture_rect.h"
#include "game/modules/game_save_system/game_save.h"

class LevelInfo;

/// The panel of one save slot on the save-slot screen. It opens the slot's document through the save
/// manager and shows a summary of it without making it the active slot; its buttons start (or continue)
/// the game in the slot, rename it and delete it.
///
/// Pages of `tab_container`: 0 the empty slot, 1 the summary, 2 the name editor, 3 loading. It shows
/// loading until the save manager hands the document over (also when the load fails: the document
/// reports that itself), and again whenever the document reloads.
///
/// The slot's name is the player's own text: it is shown and used as the delete prompt's title as typed,
/// never translated and never read as markup.
class SlotPanelButton : public eng::Clones<SlotPanelButton, eng::PanelContainer> {
public:
    /// The panel's scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_load/slot_panel_button";
    /// The transition to the hub.
    static constexpr std::string_view TRANSITION = "res://systems/level/level_transition_sideslide";
    /// The hub's description.
    static constexpr std::string_view LVL_INFO_HUB = "res://elements/levels/lvl_info_hub";
    /// Shown for a story level not unlocked yet.
    static constexpr std::string_view ICON_LOCKED = "res://elements/icons/icon_locked";

    /// Pages of `tab_container`.
    enum Tab { TAB_EMPTY = 0, TAB_SUMMARY = 1, TAB_EDIT = 2, TAB_LOADING = 3 };

    /// Name of the slot document: "slot_" and the slot number.
    std::string slot_id = "slot_";
    /// Shown only while the developer setting "Debug UI" is on.
    bool debug_only = false;
    /// The story levels in order, one icon each.
    std::vector<std::shared_ptr<LevelInfo>> level_infos;
    std::shared_ptr<LevelInfo> arcade_info;
    eng::Weak<eng::TextureRect> arcade_icon_texture_rect;
    eng::Weak<eng::TabContainer> tab_container;
    eng::Weak<eng::Label> label_slot_name;      ///< or none
    eng::Weak<eng::Label> label_slot_number;    ///< or none
    eng::Weak<eng::Label> label_slot_creation;  ///< the creation date
    eng::Weak<eng::Label> label_star_count;     ///< stars won
    eng::Weak<eng::Label> label_coins_amount;
    eng::Weak<eng::Label> label_playtime;       ///< hours and minutes
    eng::Weak<eng::Label> label_playtime_full;  ///< with seconds
    eng::Weak<eng::Label> label_last_played;
    /// Holds one texture rectangle per story level (copies of the first are added as needed).
    eng::Weak<eng::Control> level_info_container;
    /// The name being edited, or none.
    eng::Weak<eng::LineEdit> line_edit_slot_name;

    /// Makes the slot the active one and changes to the hub behind the side-slide transition.
    void _on_button_pressed();
    /// Asks whether to delete the slot; only the confirm button empties it.
    void _on_clear_save_button_pressed();
    /// Opens the name editor on the current name.
    void _on_start_edit_button_pressed();
    /// Stores the edited name (empty: the default name) and shows the summary again.
    void _on_exit_edits_button_pressed();

    /// The slot's document once the save manager has handed it over, else null.
    GameSave* get_save() const { return _save.get(); }
    /// Shows the page and fields for the document as it stands.
    void update_tab();

protected:
    // See Node::_ready
    void _ready() override;

private:
    void on_save_ready(GameSave* save);
    void show_tab(Tab tab);
    void update_debug_visibility();
    void show_level_icons(GameSave& save);
    void show_arcade_icon(GameSave& save);
    void log(std::string_view what) const;

    eng::Weak<GameSave> _save;
};
