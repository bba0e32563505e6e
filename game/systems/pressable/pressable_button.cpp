/*
 * Drives a push button from the presses that `Pressable` accepts, and builds the round version of
 * it in code. In momentary mode the graphic follows `is_pressed()`; in toggle mode a press flips
 * `_is_toggled` and the release is ignored. Toggle changes run from `toggle` through `set_toggle`
 * to `set_toggle_no_signal`, which alone writes the state and the graphic. The graphic should be
 * set before the button becomes ready, since its area is connected in `_ready`.
 */
#include "game/systems/pressable/pressable_button.h"

#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/quad_mesh.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"

namespace {

// The round button: a cap that sinks to this share of its height while pressed.
constexpr float CAP_RADIUS = 0.8f;
constexpr float CAP_HEIGHT = 0.35f;
// Pressed, the cap stands 0.35 × 0.35 = 0.1225 units high.
constexpr float PRESSED_HEIGHT_SHARE = 0.35f;
constexpr double TURN_SECONDS = 0.08;
constexpr float AREA_HEIGHT = 1.0f;

// The cap's height share from `from` to `to` over `seconds` (steady when they match).
std::shared_ptr<eng::Animation> cap_animation(double seconds, float from, float to) {
    auto animation = std::make_shared<eng::Animation>(seconds);
    // The track addresses the node by name, so it has to match the "Cap" node made in
    // `build_round`.
    animation->add_value_track("Cap", eng::prop::scale_y).insert_key(0, from).insert_key(seconds, to);
    return animation;
}

std::unique_ptr<eng::Node> build_scene() {
    auto button = std::make_unique<PressableButton>();
    button->set_name("PressableButton");
    PressableButton::build_round(*button);
    return button;
}

}  // namespace

// Takes an existing button instead of creating one, so that subclasses can be given the same look.
void PressableButton::build_round(PressableButton& built) {
    PressableButton* button = &built;
    button->_sfx_pressed = std::make_shared<eng::SoundEvent>("PLAY_INT_PRESSABLE_BUTTON_ROUND_ON");
    button->_sfx_released = std::make_shared<eng::SoundEvent>("PLAY_INT_PRESSABLE_BUTTON_ROUND_OFF");
    button->_sfx_toggled_on = std::make_shared<eng::SoundEvent>("PLAY_INT_PRESSABLE_BUTTON_UPGRADESET_ON");
    button->_sfx_toggled_off = std::make_shared<eng::SoundEvent>("PLAY_INT_PRESSABLE_BUTTON_UPGRADESET_OFF");
    auto* graphic = button->add_new<PressableButtonGraphic>("Graphic");
    // An empty node carries the scale, so the cap mesh and the icon sink together.
    auto* cap = graphic->add_new<eng::Node3D>("Cap");
    auto cap_mesh = std::make_shared<eng::CylinderMesh>();
    cap_mesh->set_top_radius(CAP_RADIUS);
    cap_mesh->set_bottom_radius(CAP_RADIUS);
    cap_mesh->set_height(CAP_HEIGHT);
    auto* button_mesh = cap->add_new<eng::MeshInstance3D>("Button", cap_mesh);
    // Raised by half its height, 0.175, the cylinder rests its base on the pivot; scaling then
    // lowers the top and leaves the base in place.
    button_mesh->set_position(eng::Vector3(0, CAP_HEIGHT / 2, 0));
    button_mesh->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::GREENISH_BLUE));
    auto icon_quad = std::make_shared<eng::QuadMesh>();
    icon_quad->set_size(eng::Vector2(CAP_RADIUS, CAP_RADIUS));
    auto* icon = cap->add_new<eng::MeshInstance3D>("Icon", icon_quad);
    // The small gap keeps the icon from lying in the same plane as the cap's top. It scales with
    // the cap: 0.36 at rest becomes 0.126 when pressed.
    icon->set_position(eng::Vector3(0, CAP_HEIGHT + 0.01f, 0));
    // A quarter turn lays the upright quad flat on the cap.
    icon->set_rotation(eng::Vector3(-eng::PI / 2, 0, 0));
    icon->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::BUTTON_ICON));
    // Hidden until the graphic's `set_icon` supplies a texture.
    icon->set_visible(false);
    // The area hangs under the graphic and not under the cap, so it keeps its size while the cap
    // sinks and the movement cannot end the contact that caused it.
    auto* area = graphic->add_new<eng::Area3D>("Area3D");
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::CylinderShape3D>(CAP_RADIUS, AREA_HEIGHT));
    auto* switch_player = graphic->add_new<Switch_Oning_Offing_AnimationPlayer>("OnOff");
    // The turning animations run between 1.0 and 0.35, and the steady ones hold the value at which
    // the matching turn ended, so the cap does not jump between them.
    switch_player->add_animation("oning", cap_animation(TURN_SECONDS, 1.0f, PRESSED_HEIGHT_SHARE));
    switch_player->add_animation("on",
                                 cap_animation(TURN_SECONDS, PRESSED_HEIGHT_SHARE, PRESSED_HEIGHT_SHARE));
    switch_player->add_animation("offing", cap_animation(TURN_SECONDS, PRESSED_HEIGHT_SHARE, 1.0f));
    switch_player->add_animation("off", cap_animation(TURN_SECONDS, 1.0f, 1.0f));
    graphic->_icon_mesh = icon;
    graphic->_button_mesh = button_mesh;
    graphic->_area_3d = area;
    graphic->_on_off_animation_player = switch_player;
    // Attached last, so `on_graphic_set` finds the graphic's references filled in.
    button->set_graphic(graphic);
}

void PressableButton::set_graphic(PressableButtonGraphic* graphic) {
    // Setting the same graphic again does not rerun `on_graphic_set`.
    if (graphic == _graphic.get()) return;
    _graphic = graphic;
    on_graphic_set();
}

void PressableButton::on_graphic_set() {
    eng::print_line("HERE PARENT");
}

void PressableButton::_ready() {
    eng::Area3D* graphic_area = _graphic.get() ? _graphic->get_area_3d() : nullptr;
    // The base would otherwise search the child areas too; the graphic's area is connected
    // explicitly below, while a configured `pressable_area` is still handled by the base.
    if (graphic_area) search_for_area_inside = false;
    Pressable::_ready();
    if (graphic_area) setup_area(graphic_area);
}

void PressableButton::_start_pressing(const Player::Touch&) {
    if (toggle_mode) {
        // The lock is tested only here, so `toggle` and `set_toggle` called from code can still
        // turn the button off.
        if (!(disallow_untogle && _is_toggled)) toggle();
    } else if (PressableButtonGraphic* graphic = _graphic.get()) {
        graphic->set_graphic_pressed(is_pressed());
    }
}

void PressableButton::_end_pressing(const Player::Touch&) {
    if (toggle_mode) return;
    // Another finger may still be on the button.
    if (PressableButtonGraphic* graphic = _graphic.get()) graphic->set_graphic_pressed(is_pressed());
}

void PressableButton::set_toggle(bool toggled) {
    if (!toggle_mode || toggled == _is_toggled) return;
    // State and graphic change first, so `toggled_on` and `toggled_off` listeners already read the
    // new `is_toggled()`. Turning on emits `graphic_toggled_on`, then `toggled_on`, then posts the
    // sound.
    set_toggle_no_signal(toggled);
    if (toggled) {
        toggled_on.emit();
        if (_sfx_toggled_on) _sfx_toggled_on->post(this);
    } else {
        toggled_off.emit();
        if (_sfx_toggled_off) _sfx_toggled_off->post(this);
    }
}

void PressableButton::set_toggle_no_signal(bool toggled) {
    // Outside toggle mode the state stays as it is, which leaves the graphic to the momentary
    // presses.
    if (!toggle_mode || toggled == _is_toggled) return;
    _is_toggled = toggled;
    if (PressableButtonGraphic* graphic = _graphic.get()) graphic->set_graphic_pressed(toggled);
    if (toggled) {
        graphic_toggled_on.emit();
    } else {
        graphic_toggled_off.emit();
    }
}

void PressableButton::toggle() {
    if (toggle_mode) set_toggle(!_is_toggled);
}

// A namespace-scope object, so the builder is registered under its path during start-up without an
// explicit call.
const eng::SceneRegistration registration{PressableButton::SCENE_PATH, build_scene};
