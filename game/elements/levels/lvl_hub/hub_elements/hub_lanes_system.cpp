/*
 * Slides the lanes' carrier so that the chosen lane's anchor lands in the middle. Tab presses and
 * direct calls both go through set_lane_tab, which aligns the buttons, cuts off a running move and
 * starts a new one. Two parallel tweens take the carrier and the lane position to the same target;
 * the position's setter broadcasts each step, and end_move reports the arrival.
 */
#include "game/elements/levels/lvl_hub/hub_elements/hub_lanes_system.h"

#include "engine/render/texture_2d.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/colors/kv7_colors.h"

namespace {

struct TabLook {
    eng::Color color;
    eng::Color highlight;
    const char* icon;
};
// The play and the stars tab.
const TabLook TAB_LOOKS[] = {{KV7Colors::GREENISH_BLUE_DARK, KV7Colors::GREENISH_BLUE,
                              "res://elements/icons/icon_lvl_selection_screen"},
                             {KV7Colors::GREY, KV7Colors::GREY_LIGHT, "res://elements/icons/icon_star"}};

void dress(PressableButton& button, const TabLook& look) {
    PressableButtonGraphic* graphic = button.get_graphic();
    if (!graphic) return;
    graphic->set_button_color(look.color);
    graphic->set_button_highlight_color(look.highlight);
    graphic->set_icon(eng::load<eng::Texture2D>(look.icon));
    graphic->set_icon_color(look.highlight);
}

}  // namespace

eng::Weak<HUBLanesSystem> HUBLanesSystem::instance;

void HUBLanesSystem::_ready() {
    instance = this;
    for (std::size_t i = 0; i < tab_buttons.size(); ++i) {
        PressableButton* button = tab_buttons[i].get();
        if (!button) continue;
        // The handler needs its own copy of the index, since the loop variable is gone by the time
        // a button is pressed.
        const int index = int(i);
        button->toggled_on.connect(this, [this, index] { set_lane_tab(index); });
        if (i < std::size(TAB_LOOKS)) dress(*button, TAB_LOOKS[i]);
    }
    // Forced so that the box and the buttons are set even if the lanes were already locked.
    set_locked(true, true);
}

void HUBLanesSystem::set_lane_position(float position) {
    _lane_position = position;
    lane_movement_ratio_updated.emit(position);
}

void HUBLanesSystem::set_lane_tab(int index) {
    if (index < 0 || index >= int(lane_tabs.size())) index = 0;
    _current_lane = index;
    // Set without a signal, as toggled_on would call set_lane_tab again.
    for (std::size_t i = 0; i < tab_buttons.size(); ++i)
        if (PressableButton* button = tab_buttons[i].get()) button->set_toggle_no_signal(int(i) == index);
    if (_tween && _tween->is_valid()) {
        // A cut-off move never reaches end_move, so its stop sound is posted here.
        post(sfx_movement_stop);
        _tween->kill();
    }
    _tween.reset();
    eng::Node3D* carrier = lane_moving_graphic.get();
    const eng::Node3D* anchor = lane_tabs.empty() ? nullptr : lane_tabs[std::size_t(index)].get();
    if (!carrier || !anchor) return;
    // The carrier moves opposite to the anchor: an anchor at x 12 needs the carrier at -12 to
    // stand at 0.
    const float target = -anchor->get_position().x;
    if (!_first_lane_set) {
        _first_lane_set = true;
        carrier->set_position(eng::prop::detail::with_axis(carrier->get_position(), 0, target));
        set_lane_position(target);
        return;
    }
    if (carrier->get_position().x == target) {
        // The lane is already in place, yet the end is still reported. This happens before
        // set_lane_tab returns, so a listener has to be connected beforehand.
        end_move();
        return;
    }
    post(sfx_movement_start);
    _tween = create_tween();
    _tween->set_parallel(true).set_trans(movement_transition).set_ease(movement_easing);
    _tween->tween_property(carrier, eng::prop::position_x, target, movement_duration);
    _tween->tween_property(this, hub_prop::lane_position, target, movement_duration);
    _tween->finished.connect(this, &HUBLanesSystem::end_move);
}

void HUBLanesSystem::end_move() {
    // Cleared before the signal, so a listener that chooses another lane at once does not find the
    // finished tween.
    _tween.reset();
    lane_set_finished.emit(_current_lane);
    post(sfx_movement_stop);
}

void HUBLanesSystem::set_locked(bool locked, bool force) {
    if (locked == _locked && !force) return;
    _locked = locked;
    if (Switch_Oning_Offing_AnimationPlayer* box = tab_buttons_box_animation.get()) box->set_switch(locked);
    for (const eng::Weak<PressableButton>& button : tab_buttons)
        if (PressableButton* shown = button.get()) shown->set_disabled(locked);
}

void HUBLanesSystem::post(const std::shared_ptr<eng::SoundEvent>& sound) {
    if (sound) sound->post(this);
}
