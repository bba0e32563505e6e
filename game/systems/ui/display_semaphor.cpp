/*
 * Builds the semaphore's display scene in code and updates it while it runs. The registration at
 * the end ties build_scene to the SCENE path, which cmd_semaphor loads and passes on to the level
 * command. build_scene creates the controls and stores the ones that change later in the display's
 * weak fields. The setters record their state and write to those parts where they still exist,
 * while the shake is applied in _process from the flag that set_inside_semaphor leaves.
 */
#include "game/systems/ui/display_semaphor.h"

#include <memory>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/core/random.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/level/level_cmd_utils.h"

namespace {

constexpr float WIDTH = 420.0f;
constexpr float HEIGHT = 110.0f;
constexpr float TOP = 180.0f;
constexpr float LIGHT_SIZE = 28.0f;
constexpr int TEXT_SIZE = 28;
constexpr double LIGHT_TURN = 0.15;
const eng::Color LIGHT_ON(0.3f, 0.95f, 0.4f);
const eng::Color LIGHT_OFF(0.95f, 0.25f, 0.25f);
const eng::Color BAND(0.0f, 0.0f, 0.0f, 0.55f);

// Hands the control back in its own type, so the call can wrap add_new and the result can still be
// used as a label, bar or rectangle. The filter keeps the display from taking mouse input.
template <class T>
T* ignoring_mouse(T* control) {
    control->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    return control;
}

// The track finds its target by the name "Light", which build_scene gives the lamp, so the two
// names must change together. Passing the same colour twice gives an animation that holds it
// steady.
std::shared_ptr<eng::Animation> light(double length, eng::Color from, eng::Color to) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->add_value_track("Light", eng::prop::ui::color).insert_key(0, from).insert_key(length, to);
    return animation;
}

std::unique_ptr<eng::Node> build_scene() {
    auto display = std::make_unique<DisplaySemaphor>();
    display->set_name("DisplaySemaphor");
    display->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    display->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::CenterTop);
    display->set_position(eng::Vector2(-WIDTH / 2, TOP));
    display->set_size(eng::Vector2(WIDTH, HEIGHT));
    // Everything visible hangs below this inner control. The shake moves only it, and the display
    // itself keeps its place.
    auto* shaked = ignoring_mouse(display->add_new<eng::Control>("Shaked"));
    shaked->set_size(eng::Vector2(WIDTH, HEIGHT));
    ignoring_mouse(shaked->add_new<eng::ColorRect>("Band", BAND))
        ->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    auto* column = ignoring_mouse(shaked->add_new<eng::VBoxContainer>("Column"));
    column->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect, 10);
    // The text keeps clear of the light in the top right corner.
    column->set_offset(eng::Control::SIDE_RIGHT, -(LIGHT_SIZE + 16));
    auto* label = ignoring_mouse(column->add_new<eng::Label>("Label", ""));
    label->add_theme_font_size_override("font_size", TEXT_SIZE);
    label->set_horizontal_alignment(eng::HorizontalAlignment::Center);
    label->set_autowrap_mode(eng::AutowrapMode::WordSmart);
    auto* bar = ignoring_mouse(column->add_new<eng::ProgressBar>("Progress"));
    bar->set_custom_minimum_size(eng::Vector2(0, 18));
    auto* lamp = ignoring_mouse(shaked->add_new<eng::ColorRect>("Light", LIGHT_OFF));
    // The lamp's left edge lies at 420 - 28 - 8 = 384, which leaves 8 pixels to the right edge.
    // The column ends 44 pixels from that edge, at 376, so a gap of 8 remains between text and
    // lamp.
    lamp->set_position(eng::Vector2(WIDTH - LIGHT_SIZE - 8, 8));
    lamp->set_size(eng::Vector2(LIGHT_SIZE, LIGHT_SIZE));
    auto* sw = shaked->add_new<Switch_Oning_Offing_AnimationPlayer>("Switch");
    // Each of the switch's four states gets an animation under the name the switch itself holds.
    // The two turning ones fade between the colours in 0.15 seconds, and the two resting ones keep
    // the colour the fade ended on.
    sw->add_animation(sw->oning_animation, light(LIGHT_TURN, LIGHT_OFF, LIGHT_ON));
    sw->add_animation(sw->on_animation, light(LIGHT_TURN, LIGHT_ON, LIGHT_ON));
    sw->add_animation(sw->offing_animation, light(LIGHT_TURN, LIGHT_ON, LIGHT_OFF));
    sw->add_animation(sw->off_animation, light(LIGHT_TURN, LIGHT_OFF, LIGHT_OFF));
    // These fields only observe the parts, which belong to the node tree below the display. A part
    // left unset here would be skipped by the setters without any message.
    display->label_id = label;
    display->shaked = shaked;
    display->progress_bar = bar;
    display->switch_light = sw;
    return display;
}

}  // namespace

Level::CmdRef DisplaySemaphor::cmd_semaphor(Level* level, std::string text,
                                            eng::Callable<bool()> condition_on,
                                            Level::CmdRef if_ends_then_semaphor_success,
                                            Level::CmdRef success_cmd, Level::CmdRef fail_cmd,
                                            double onDurationNeeded) {
    return Level_Cmd_Utils::cmd_show_semaphor(eng::load<eng::PackedScene>(SCENE), level, std::move(text),
                                              std::move(condition_on),
                                              std::move(if_ends_then_semaphor_success),
                                              std::move(success_cmd), std::move(fail_cmd), onDurationNeeded);
}

void DisplaySemaphor::_ready() {
    // Taken once, before any shaking, as the fixed point that _process adds its offsets to.
    if (const eng::Control* part = shaked.get()) _shaked_rest = part->get_position();
}

void DisplaySemaphor::_process(double /*delta*/) {
    eng::Control* part = shaked.get();
    if (!part) return;
    eng::Vector2 offset;
    // Each axis gets its own random offset of at most half of shake_force: with 2.25 that is up to
    // 1.125 pixels either way.
    if (_inside)
        offset = eng::Vector2(eng::randf_range(-shake_force, shake_force),
                              eng::randf_range(-shake_force, shake_force)) *
                 0.5f;
    // Counted from the rest position, not the current one, so the offsets cannot add up to a
    // drift. Once _inside is false, the unchanged offset puts the part back at rest on the next
    // frame.
    part->set_position(_shaked_rest + offset);
}

void DisplaySemaphor::set_display_id(const std::string& id) {
    if (eng::Label* label = label_id.get()) label->set_text(id);
}

void DisplaySemaphor::set_diplay_color(eng::Color color) {
    if (eng::Label* label = label_id.get()) label->add_theme_color_override("font_color", color);
}

void DisplaySemaphor::set_display_progress(double value01) {
    // Kept even when there is no bar, and not clamped, so get_progress() returns exactly what was
    // passed in.
    _progress = value01;
    if (eng::ProgressBar* bar = progress_bar.get()) {
        bar->set_min(0.0);
        bar->set_max(1.0);
        bar->set_value(value01);
    }
}

void DisplaySemaphor::set_inside_semaphor(bool inside) {
    _inside = inside;
}

void DisplaySemaphor::set_condition(bool condition_met) {
    // Recorded before the light is looked up, so get_condition() is right even without a switch.
    _condition = condition_met;
    if (Switch_Oning_Offing_AnimationPlayer* sw = switch_light.get()) sw->set_switch(condition_met);
}

// Constructed during static initialisation, so the scene is registered without an explicit call.
const eng::SceneRegistration registration{DisplaySemaphor::SCENE, build_scene};
