/*
 * Builds the score widgets in code as a registered scene and keeps them in step with the score
 * manager. The builder functions create the nodes and store them in the HUD's fields. Once in the
 * tree, the HUD waits for a manager to exist, connects its handlers, then draws the first state.
 * From there the manager's signals drive it: a handler updates a widget or adds a pop-up made from
 * a loaded scene. Handlers check the weak fields first, so a widget that is gone is skipped.
 */
#include "game/systems/score/score_hud.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/vbox_container.h"
#include "game/systems/score/score_combo_show.h"
#include "game/systems/score/score_show.h"
#include "game/systems/score/unpositioned_score_show.h"
#include "game/systems/switchable/switch_animations.h"

namespace {

// Above the level, below the menus.
constexpr int SCORE_LAYER = 5;
constexpr int DISPLAY_LETTERS = 7;
constexpr float MARGIN = 16.0f;
constexpr float BOOST_BAR_WIDTH = 70.0f;

// A missing scene gives a null pointer, so callers need one check for both a scene that did not
// load and one that made nothing.
template <class T>
std::unique_ptr<T> instantiate(const std::shared_ptr<eng::PackedScene>& scene) {
    return scene ? scene->instantiate_as<T>() : nullptr;
}

eng::Control* add_layer_root(ScoreHUD& hud) {
    auto* layer = hud.add_new<eng::CanvasLayer>("Layer", SCORE_LAYER);
    auto* root = layer->add_new<eng::Control>("Root");
    root->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    root->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    return root;
}

// The seven letters at the top centre, with the glow that maximum boost turns on behind them.
void add_display(ScoreHUD& hud, eng::Control& root) {
    auto* display = root.add_new<ScoreDisplay>("ScoreDisplay");
    display->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    display->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::CenterTop, int(MARGIN));
    display->set_position(display->get_position() + eng::Vector2(-130, 0));
    // Added before the letters because it belongs behind them. Its 260 by 60 size explains the
    // display's shift of 130 to the left and the pivot at 130, 30, its middle.
    auto* glow =
        display->add_new<eng::ColorRect>("MaxBoostGlow", ScoreManager::COLOR_MAX_COMBO.with_alpha(0.35f));
    glow->set_size(eng::Vector2(260, 60));
    glow->set_pivot_offset(eng::Vector2(130, 30));
    glow->set_modulate(eng::Color(1, 1, 1, 0));
    auto* letters = display->add_new<eng::HBoxContainer>("Letters");
    letters->add_theme_constant_override("separation", 2);
    letters->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    display->_score_letter_scene = eng::load<eng::PackedScene>(ScoreDisplayLetter::SCENE_PATH);
    // The manager pads its score text to seven digits, so there is a letter for each: 1250 arrives
    // as 0001250.
    for (int i = 0; i < DISPLAY_LETTERS; ++i)
        letters->add_child(display->_score_letter_scene->instantiate_as<ScoreDisplayLetter>());
    display->_score_letters_container = letters;
    auto* max_boost = display->add_new<Switch_Oning_Offing_AnimationPlayer>("MaxBoostAnimation");
    // The string is the glow's node name, a path from the switch's parent, so renaming or moving
    // either node means changing it too.
    SwitchAnimations::add_control_fade(*max_boost, "MaxBoostGlow");
    hud._score_display = display;
    hud._max_boost_animation = max_boost;
}

// One boost bar: a thin bar that lights while on, with a glow while it is full; the row copies it.
ProgressBarFloat* add_boost_bar(eng::Control& row) {
    auto* bar = row.add_new<ProgressBarFloat>("Bar");
    bar->set_custom_minimum_size(eng::Vector2(BOOST_BAR_WIDTH, 10));
    auto* body = bar->add_new<eng::Control>("Body");
    body->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    body->set_pivot_offset(eng::Vector2(BOOST_BAR_WIDTH / 2, 5));
    auto* fill = body->add_new<eng::ProgressBar>("Fill");
    fill->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    fill->set_show_percentage(false);
    fill->set_step(0.0);
    fill->set_max(1.0);
    auto* full = body->add_new<eng::ColorRect>("Full", ScoreManager::COLOR_COMBO.with_alpha(0.6f));
    full->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    full->set_pivot_offset(eng::Vector2(BOOST_BAR_WIDTH / 2, 5));
    full->set_modulate(eng::Color(1, 1, 1, 0));
    auto* on_off = bar->add_new<Switch_Oning_Offing_AnimationPlayer>("OnOff");
    SwitchAnimations::add_control_fade(*on_off, "Body");
    auto* charged = bar->add_new<Switch_Oning_Offing_AnimationPlayer>("Charged");
    SwitchAnimations::add_control_fade(*charged, "Body/Full");
    bar->_progress_bar = fill;
    bar->_animation_on_off = on_off;
    bar->_animation_charged = charged;
    return bar;
}

void add_boost_row(ScoreHUD& hud, eng::Control& root) {
    auto* row = root.add_new<ProgressBarFloatMultiple>("BoostBars");
    row->add_theme_constant_override("separation", 6);
    row->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    row->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::CenterTop);
    // Only one bar is made here; set_data later asks the row for three. Three bars of 70 with two
    // gaps of 6 take 222, so a shift of 110 roughly centres them.
    row->set_position(row->get_position() + eng::Vector2(-110, MARGIN + 66));
    add_boost_bar(*row);
    hud._score_boost_progress = row;
}

void add_overtime_sign(ScoreHUD& hud, eng::Control& root) {
    auto* sign = root.add_new<eng::Label>("OvertimeSign", "hud_score_overtime");
    sign->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    sign->add_theme_font_size_override("font_size", 26);
    sign->add_theme_color_override("font_color", ScoreManager::COLOR_MAX_COMBO);
    sign->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::CenterTop);
    // The boost row starts at 16 + 66 = 82 and its bars are 10 high, so the sign at 100 clears
    // them by 8.
    sign->set_position(sign->get_position() + eng::Vector2(-70, MARGIN + 84));
    sign->set_modulate(eng::Color(1, 1, 1, 0));
    auto* overtime = root.add_new<Switch_Oning_Offing_AnimationPlayer>("OvertimeAnimation");
    SwitchAnimations::add_control_fade(*overtime, "OvertimeSign");
    hud._overtime_animation = overtime;
}

void add_containers(ScoreHUD& hud, eng::Control& root) {
    // World pop-ups need free placement, so they get a plain full-screen control, while the other
    // two containers are boxes that stack their children.
    auto* world = root.add_new<eng::Control>("WorldScores");
    world->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    world->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* unpositioned = root.add_new<eng::VBoxContainer>("UnpositionedScores");
    unpositioned->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    unpositioned->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::TopRight, int(MARGIN));
    unpositioned->set_position(unpositioned->get_position() + eng::Vector2(-260, 110));
    auto* combos = root.add_new<eng::VBoxContainer>("Combos");
    combos->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    combos->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::TopLeft, int(MARGIN));
    combos->set_position(combos->get_position() + eng::Vector2(0, 110));
    hud._score_show_container = world;
    hud._unpositioned_score_show_container = unpositioned;
    hud._score_combo_show_container = combos;
    hud._score_show_scene = eng::load<eng::PackedScene>(ScoreShow::SCENE_PATH);
    hud._unpositioned_score_show_scene = eng::load<eng::PackedScene>(UnpositionedScoreShow::SCENE_PATH);
    hud._score_combo_show_scene = eng::load<eng::PackedScene>(ScoreComboShow::SCENE_PATH);
}

// The returned pointer owns the whole tree; the HUD's widget fields only refer to nodes inside it.
// No manager signals are connected here, as that is left to _ready.
std::unique_ptr<eng::Node> build_scene() {
    auto hud = std::make_unique<ScoreHUD>();
    hud->set_name("ScoreHUD");
    eng::Control* root = add_layer_root(*hud);
    add_containers(*hud, *root);
    add_display(*hud, *root);
    add_boost_row(*hud, *root);
    add_overtime_sign(*hud, *root);
    return hud;
}

}  // namespace

void ScoreHUD::_ready() {
    eng::start(connect_when_a_manager_exists());
}

// Looks for the manager once a frame, so the HUD may enter the tree first. No wait lies between
// finding it and connecting, so the pointer cannot go stale in between.
eng::Coro<> ScoreHUD::connect_when_a_manager_exists() {
    while (!ScoreManager::instance.get()) co_await eng::next_frame();
    ScoreManager* manager = ScoreManager::instance.get();
    manager->score_updated.connect(this, &ScoreHUD::on_score_updated);
    manager->score_gained.connect(this, &ScoreHUD::on_score_gained);
    manager->combo_started.connect(this, &ScoreHUD::on_combo_started);
    manager->boost_updated.connect(this, &ScoreHUD::on_boost_updated);
    manager->entered_overtime.connect(this, &ScoreHUD::on_entered_overtime);
    // The manager sends score_updated only with a payment or a finished combo, so the starting
    // score has to be drawn by hand.
    co_await eng::next_frame();
    on_score_updated();
    // on_boost_updated calls set_data only when the number of lit bars changes from 0, so the row
    // gets its three unlit bars here.
    if (ProgressBarFloatMultiple* bars = _score_boost_progress.get()) bars->set_data(BOOST_BARS, 0);
}

void ScoreHUD::on_score_updated() {
    const ScoreManager* manager = ScoreManager::instance.get();
    ScoreDisplay* display = _score_display.get();
    if (manager && display) display->set_text(manager->get_current_score_text());
}

void ScoreHUD::on_score_gained(int change, const std::shared_ptr<ScoreInfo>& info, ScoreGiver* giver) {
    // A giver that is gone, or going at the end of this frame, has no place on screen to follow.
    const eng::Weak<ScoreGiver> live_giver(giver);
    if (live_giver.get_live() && info && info->world_positioned) {
        eng::Control* container = _score_show_container.get();
        std::unique_ptr<ScoreShow> pop_up = instantiate<ScoreShow>(_score_show_scene);
        // The pop-up joins the container, which takes ownership, before set_score runs on it. If
        // the container or scene is missing, the payment gets no pop-up at all, as the return
        // below skips the list.
        if (container && pop_up) container->add_child(std::move(pop_up))->set_score(change, info, giver);
        return;
    }
    eng::Control* container = _unpositioned_score_show_container.get();
    std::unique_ptr<UnpositionedScoreShow> pop_up =
        instantiate<UnpositionedScoreShow>(_unpositioned_score_show_scene);
    // Payments without a giver, such as a finished group's, also land here. Null goes in place of
    // the giver, so the pop-up is not handed one that is leaving the tree.
    if (container && pop_up) container->add_child(std::move(pop_up))->set_score(change, info, nullptr);
}

void ScoreHUD::on_combo_started(int bucket, int count, const std::shared_ptr<ScoreInfo>& info,
                                ScoreGiver* giver) {
    eng::Control* container = _score_combo_show_container.get();
    std::unique_ptr<ScoreComboShow> made = instantiate<ScoreComboShow>(_score_combo_show_scene);
    if (!container || !made) return;
    ScoreComboShow* panel = container->add_child(std::move(made));
    // This panel was made in answer to combo_started, so the first payment is handed to it
    // directly, after start_combo has given it the info.
    panel->start_combo(info);
    panel->on_combo_updated(bucket, count, info, giver);
}

void ScoreHUD::on_boost_updated() {
    const ScoreManager* manager = ScoreManager::instance.get();
    if (!manager) return;
    if (Switch_Oning_Offing_AnimationPlayer* max_boost = _max_boost_animation.get())
        max_boost->set_switch(manager->is_in_max_boost());
    ProgressBarFloatMultiple* bars = _score_boost_progress.get();
    if (!bars) return;
    // Rounding up lights a bar for a started unit: 2.3 lights three, 2.0 lights two and 0 none.
    // boost_updated can come every frame, so the bars are switched only when that number changes,
    // while the fill follows every call.
    const int on = int(std::ceil(manager->get_current_boost()));
    if (on != _bars_on) {
        _bars_on = on;
        bars->set_data(BOOST_BARS, on);
    }
    bars->set_fill(manager->get_current_boost());
}

void ScoreHUD::on_entered_overtime() {
    if (Switch_Oning_Offing_AnimationPlayer* overtime = _overtime_animation.get()) overtime->set_switch(true);
}

// Constructing this object ties the scene path to build_scene; nothing calls the builder by name.
const eng::SceneRegistration registration{ScoreHUD::SCENE_PATH, build_scene};
