/*
 * Switches the panel between a level side and a stars side. show_level_info and show_stars_info
 * each record the side in _state, then choose the header, the display to fill and the tab from the
 * data at hand. Changes to the other side's data do not switch the page: the hub's selection
 * signals redraw only on the stars side and set_level_info only on the level side. Independently
 * of this, _process shifts the panel against the camera's manual position, and the upgrading stats
 * drive a separate screen animation.
 */
#include "game/elements/levels/lvl_hub/hub_elements/hub_info_panel.h"

#include "engine/scene/resource_loader.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/levels/lvl_hub/hub_level.h"
#include "game/elements/ui/hud/hud_coins.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/kv7_meta/star_info.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_info.h"

namespace {

constexpr const char* ICON_LEVEL_SELECTION = "res://elements/icons/icon_lvl_selection_screen";

std::shared_ptr<eng::Texture2D> icon(std::string_view path) {
    return eng::load<eng::Texture2D>(path);
}

// A copy of a star display, with its parts found again in the copy: a copy's references still lead to the
// original's children.
StarInfoDisplay* copy_display(const StarInfoDisplay& model, eng::Control& container) {
    std::unique_ptr<eng::Node> made = model.duplicate();
    auto* copy = static_cast<StarInfoDisplay*>(made.get());
    if (const eng::Label* label = model.label_text.get())
        copy->label_text = copy->get_node<eng::Label>(model.get_path_to(label));
    if (const eng::TextureRect* star = model.texture_rect_star_icon.get())
        copy->texture_rect_star_icon = copy->get_node<eng::TextureRect>(model.get_path_to(star));
    // The container takes ownership here, so the returned pointer holds only while the copy lives;
    // callers keep it as a weak reference. The parts are found before this, so the copy enters the
    // tree with its own label and icon in place.
    container.add_child(std::move(made));
    return copy;
}

}  // namespace

void HUBInfoPanel::_connect_scene() {
    // Faded out it would still lie over the hub and take its presses.
    if (Switch_Oning_Offing_AnimationPlayer* sw = _on_off_anim.get())
        sw->turned_off.connect(this, [this] { hide(); });
}

void HUBInfoPanel::_ready() {
    set_visible(false);
    // The resting offsets are taken once. _process works from these and not from the current
    // offsets, so the shifts do not add up from frame to frame.
    for (int side = SIDE_LEFT; side <= SIDE_BOTTOM; ++side) _start_offsets[side] = get_offset(Side(side));
    if (eng::Control* container = _stars_container.get())
        for (StarInfoDisplay* display : container->find_children_of_type<StarInfoDisplay>(false))
            _star_displays.emplace_back(display);
    if (eng::Control* score = _lvl_score_container.get()) score->set_visible(false);
    if (HUBLevel* hub = HUBLevel::instance.get()) {
        hub->upgrade_set_selected.connect(this, [this] {
            // A selection made while the level side shows is not lost, because show_stars_info
            // reads the hub's current selection whenever it runs.
            if (_state == State::ShowingStarsInfo) show_stars_info();
        });
        hub->upgrade_index_selected.connect(this, [this] {
            if (_state == State::ShowingStarsInfo) show_stars_info();
        });
        hub->upgrading_stats_updated.connect(this, &HUBInfoPanel::on_upgrading_stats);
    }
}

void HUBInfoPanel::_process(double) {
    const LevelCameraController* rig = LevelCameraController::instance.get();
    if (!rig) return;
    // Shifting the offsets, not pinning the corner, keeps the panel anchored as its pages change its size.
    const eng::Vector3 nudge = rig->get_manual_position();
    // The camera's x and z become the panel's x and y. With the default multiplier of 60, a nudge
    // of 0.5 in x gives a shift of 30, so a left offset of 100 becomes 70 and the right offset
    // drops by 30 too, which keeps the width.
    const eng::Vector2 shift = eng::Vector2(nudge.x, nudge.z) * _manual_movement_multiplier;
    for (int side = SIDE_LEFT; side <= SIDE_BOTTOM; ++side) {
        const float along = side == SIDE_LEFT || side == SIDE_RIGHT ? shift.x : shift.y;
        // Sides already in place are skipped, so a camera at rest causes no offset writes.
        if (get_offset(Side(side)) != _start_offsets[side] - along)
            set_offset(Side(side), _start_offsets[side] - along);
    }
}

void HUBInfoPanel::panel_show() {
    // The node must be visible before the fade starts, since the end of the last fade-out hid it.
    show();
    if (Switch_Oning_Offing_AnimationPlayer* sw = _on_off_anim.get()) sw->set_switch(true);
}

void HUBInfoPanel::panel_hide() {
    // This only starts the fade; the hiding itself is done by the turned_off handler from
    // _connect_scene.
    if (Switch_Oning_Offing_AnimationPlayer* sw = _on_off_anim.get()) sw->set_switch(false);
}

void HUBInfoPanel::set_level_info(std::shared_ptr<LevelInfo> info) {
    // The level is stored on either side, so the level page is up to date when it is next shown.
    _level = std::move(info);
    if (_state == State::ShowingLevelInfo) show_level_info();
}

void HUBInfoPanel::reset_to_current_screen() {
    _state == State::ShowingLevelInfo ? show_level_info() : show_stars_info();
}

void HUBInfoPanel::show_level_info() {
    _state = State::ShowingLevelInfo;
    // Withdraws the request that show_stars_info makes, as the coins are wanted only beside the
    // upgrades.
    if (HUDCoins* coins = HUDCoins::instance.get()) coins->remove_hud_request(this);
    if (!_level) {
        set_header("hub_info_level_title", icon(ICON_LEVEL_SELECTION), KV7Colors::GREENISH_BLUE_DARK);
        show_tab(TAB_NO_LEVEL);
        return;
    }
    set_header(_level->lvl_id, _level->lvl_icon, _level->lvl_color);
    if (_level->is_complete()) {
        if (eng::Label* highscore = _label_level_highscore.get())
            highscore->set_text(_level->get_highscore_text());
        if (LeaderboardButton* board = _lvl_leaderboards_button.get())
            board->leaderboard_to_show = _level->_leaderboard_id;
        show_tab(TAB_LEVEL_COMPLETE);
    } else {
        if (LevelInfoDisplay* display = _lvl_incomplete_display.get()) display->set_level(_level);
        show_tab(TAB_LEVEL_INCOMPLETE);
    }
    show_stars_of(*_level);
}

void HUBInfoPanel::show_stars_of(const LevelInfo& level) {
    eng::Control* container = _stars_container.get();
    std::vector<StarInfoDisplay*> displays = get_star_displays();
    // At least one display must exist, because the first one serves as the model for the copies.
    if (!container || displays.empty()) return;
    // Grows the row to one display more than the level has stars: with 3 stars and 1 display,
    // three copies are made, giving 4. Copies are kept for later levels and the row never shrinks.
    while (displays.size() < level.star_list.size() + 1) {
        StarInfoDisplay* copy = copy_display(*displays.front(), *container);
        _star_displays.emplace_back(copy);
        displays.push_back(copy);
    }
    // Displays beyond the list get a null star, which also clears what a level with more stars
    // left behind. With 4 displays and 2 stars, the last two get null.
    for (std::size_t i = 0; i < displays.size(); ++i)
        displays[i]->set_star(i < level.star_list.size() ? level.star_list[i] : nullptr, &level);
}

void HUBInfoPanel::show_stars_info() {
    _state = State::ShowingStarsInfo;
    const Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    // A missing manager is treated like stage 0: upgrades count as closed, and the function
    // returns before asking for the coins.
    if (!meta || meta->get_upgrade_unlock_stage() == 0) {
        set_header("hub_info_unfinished_title", icon(StarInfo::ICON_STAR_EMPTY), KV7Colors::SKY_BLUE);
        show_tab(TAB_UPGRADES_CLOSED);
        return;
    }
    if (HUDCoins* coins = HUDCoins::instance.get()) coins->add_hud_request(this);
    const HUBLevel* hub = HUBLevel::instance.get();
    const std::shared_ptr<UpgradeSet> set = hub ? hub->get_selected_upgrade_set() : nullptr;
    const std::shared_ptr<UpgradeInfo> upgrade = hub ? hub->get_selected_upgrade_info() : nullptr;
    // The most specific selection wins. An upgrade also needs its set, which supplies the title
    // and the colour.
    if (upgrade && set) {
        if (UpgradeInfoDisplay* display = _upgrade_info_display.get()) display->set_info(upgrade);
        set_header(set->get_set_id(), upgrade->upgrade_icon, set->color_highlight);
        show_tab(TAB_UPGRADE);
    } else if (set) {
        if (UpgradeSetDisplay* display = _upgrade_set_display.get()) display->set_upgrade_set(set);
        set_header(set->get_set_id(), set->icon, set->color);
        show_tab(TAB_UPGRADE_SET);
    } else {
        set_header("hub_info_upgrades_title", icon(StarInfo::ICON_STAR), KV7Colors::SKY_BLUE);
        show_tab(TAB_NO_SET);
    }
}

std::vector<StarInfoDisplay*> HUBInfoPanel::get_star_displays() const {
    std::vector<StarInfoDisplay*> displays;
    // Displays that have been destroyed are skipped, so the result can be shorter than
    // _star_displays.
    for (const eng::Weak<StarInfoDisplay>& display : _star_displays)
        if (StarInfoDisplay* live = display.get()) displays.push_back(live);
    return displays;
}

void HUBInfoPanel::set_header(const std::string& title, std::shared_ptr<eng::Texture2D> header_icon,
                              eng::Color background) {
    if (eng::Label* label = _info_title.get()) {
        label->set_text(title);
        label->set_horizontal_alignment(eng::HorizontalAlignment::Center);
    }
    if (eng::TextureRect* rect = _screen_icon.get()) rect->set_texture(std::move(header_icon));
    for (const eng::Weak<eng::Control>& control : _to_set_self_modulate)
        if (eng::Control* tinted = control.get()) tinted->set_self_modulate(background);
}

void HUBInfoPanel::show_tab(Tab tab) {
    if (eng::TabContainer* tabs = _tabs.get()) tabs->set_current_tab(tab);
}

void HUBInfoPanel::on_upgrading_stats(int start, int end, int) {
    // The upgrading screen is on only while there is a distance to cover: 5 to 8 turns it on, 5 to
    // 5 turns it off.
    if (Switch_Oning_Offing_AnimationPlayer* sw = _upgrading_screen_animation.get())
        sw->set_switch(start != end);
}
