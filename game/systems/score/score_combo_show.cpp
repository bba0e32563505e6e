/*
 * Builds the combo panel in code and drives it from the score manager's signals. start_combo
 * connects the panel and leaves it hidden; an update with a count above zero shows it, replays the
 * pop and refreshes the numbers, while _process moves the timer bar between updates. The finish
 * signal sets _finished, which shuts out later updates and the per-frame bar, then plays "out",
 * whose end frees the panel. The parts are checked before use, so a scene may leave some of them
 * out.
 */
#include "game/systems/score/score_combo_show.h"

#include <string>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/audio/sound_engine.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/vbox_container.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/systems/switchable/switch_animations.h"
#include "game/systems/ui/progress_bar_indexed_element_switch_animation.h"

namespace {

using Mode = ScoreManager::ComboFinishMode;

// The closing word and the stretch of the timer bar for a finished combo.
struct Closing {
    std::string text;
    float scale;
};

// The mode decides first; the count matters only for a timeout and for the fallback at the end. A
// timeout at 4 fails the first test, passes count <= 5 and gives hud_score_combo_2; 8 has a word
// to itself, and 9 or more share the last one. A timeout closes the bar to scale 0, while the
// other modes put it back to full width.
Closing closing_for(Mode mode, int count) {
    switch (mode) {
        case Mode::Timeout:
            if (count <= 3) return {"hud_score_combo_1", 0.0f};
            if (count <= 5) return {"hud_score_combo_2", 0.0f};
            if (count <= 7) return {"hud_score_combo_3", 0.0f};
            if (count == 8) return {"hud_score_combo_4", 0.0f};
            return {"hud_score_combo_5", 0.0f};
        case Mode::Max:
            return {"hud_score_combo_max", 1.0f};
        case Mode::Swap:
            return {"Enemy Swap!", 1.0f};
        case Mode::Hurt:
        case Mode::Other:
            break;
    }
    return {count == 1 ? "" : "Combo!", 1.0f};
}

// Does nothing when the label is unset or already gone; _label_bucket, for one, is not set by
// build_scene.
void set_label(const eng::Weak<eng::Label>& label, const std::string& text) {
    if (eng::Label* shown = label.get()) shown->set_text(text);
}

void set_label_color(const eng::Weak<eng::Label>& label, eng::Color color) {
    if (eng::Label* shown = label.get()) shown->add_theme_color_override("font_color", color);
}

// ------------------------------------------------------------------------------------------------- scene

constexpr double IN_SECONDS = 0.15;
constexpr double OUT_SECONDS = 1.1;
constexpr float PANEL_WIDTH = 220.0f;

std::shared_ptr<eng::Animation> make_in_animation() {
    auto animation = std::make_shared<eng::Animation>(IN_SECONDS);
    animation->add_value_track("Panel", eng::prop::ui::scale)
        .insert_key(0.0, eng::Vector2(1.2f, 1.2f))
        .insert_key(IN_SECONDS, eng::Vector2(1.0f, 1.0f));
    animation->add_value_track("Panel", eng::prop::ui::modulate_a).insert_key(0.0, 1.0f);
    return animation;
}

// Every pop-up of the scene plays the same animation.
const std::shared_ptr<eng::Animation>& in_animation() {
    static const std::shared_ptr<eng::Animation> shared = make_in_animation();
    return shared;
}

// The word grows from 0.2 past its full size to 1.15 and has settled at 0.3 s. The panel stays
// opaque until 1.1 - 0.3 = 0.8 s and is fully faded at 1.1 s, when the animation ends and
// on_animation_finished frees the panel.
std::shared_ptr<eng::Animation> make_out_animation() {
    auto animation = std::make_shared<eng::Animation>(OUT_SECONDS);
    animation->add_value_track("Panel/PostText", eng::prop::ui::scale)
        .insert_key(0.0, eng::Vector2(0.2f, 0.2f))
        .insert_key(0.2, eng::Vector2(1.15f, 1.15f))
        .insert_key(0.3, eng::Vector2(1.0f, 1.0f));
    animation->add_value_track("Panel", eng::prop::ui::modulate_a)
        .insert_key(0.0, 1.0f)
        .insert_key(OUT_SECONDS - 0.3, 1.0f)
        .insert_key(OUT_SECONDS, 0.0f);
    // The path "." is the player's root, the panel itself, so the call reaches the panel whose
    // player is running, although the animation is shared.
    animation->add_method_track(".").insert_key<ScoreComboShow>(
        0.05, "showing_combo_text", [](ScoreComboShow& show) { show.showing_combo_text(); });
    return animation;
}

// Every pop-up of the scene plays the same animation.
const std::shared_ptr<eng::Animation>& out_animation() {
    static const std::shared_ptr<eng::Animation> shared = make_out_animation();
    return shared;
}

// Translation is off unless asked for, so counts and points are shown as they are, while the
// closing word can be a key such as hud_score_combo_1.
eng::Label* add_label(eng::Node* parent, const char* name, int font_size, bool translated = false) {
    auto* label = parent->add_new<eng::Label>(name, "");
    label->set_auto_translate(translated);
    label->add_theme_font_size_override("font_size", font_size);
    label->set_horizontal_alignment(eng::HorizontalAlignment::Center);
    label->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    return label;
}

// Ten pips, one lit per payment.
ProgressBarIndexed* add_pips(eng::Node* parent) {
    auto* row = parent->add_new<ProgressBarIndexed>("Pips");
    auto* pips = row->add_new<eng::HBoxContainer>("Elements");
    pips->add_theme_constant_override("separation", 4);
    row->_elements_container = pips;
    row->set_custom_minimum_size(eng::Vector2(PANEL_WIDTH, 12));
    auto* pip = pips->add_new<ProgressBarIndexedElementSwitchAnimation>("Pip");
    pip->set_custom_minimum_size(eng::Vector2(18, 10));
    auto* dark = pip->add_new<eng::ColorRect>("Dark", ScoreManager::COLOR_NO_COMBO.with_alpha(0.25f));
    dark->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    auto* lit = pip->add_new<eng::ColorRect>("Lit", ScoreManager::COLOR_COMBO);
    lit->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    lit->set_pivot_offset(eng::Vector2(9, 5));
    auto* sw = pip->add_new<Switch_Oning_Offing_AnimationPlayer>("Switch");
    SwitchAnimations::add_control_fade(*sw, "Lit");
    pip->_animation = sw;
    return row;
}

std::unique_ptr<eng::Node> build_scene() {
    auto show = std::make_unique<ScoreComboShow>();
    show->set_name("ScoreComboShow");
    show->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    show->set_custom_minimum_size(eng::Vector2(PANEL_WIDTH, 150));
    auto* panel = show->add_new<eng::VBoxContainer>("Panel");
    panel->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    panel->set_pivot_offset(eng::Vector2(PANEL_WIDTH / 2, 60));
    show->_label_title = add_label(panel, "Title", 18, true);
    show->_label_count = add_label(panel, "Count", 40);
    show->_label_points = add_label(panel, "Points", 24);
    auto* bar = panel->add_new<eng::ProgressBar>("Timer");
    bar->set_show_percentage(false);
    bar->set_max(1.0);
    bar->set_step(0.0);
    bar->set_custom_minimum_size(eng::Vector2(PANEL_WIDTH, 6));
    bar->set_pivot_offset(eng::Vector2(PANEL_WIDTH / 2, 3));
    show->_timer_bar = bar;
    // The same bar serves twice: _process sets its value and also its horizontal scale, about the
    // pivot at its middle, so it closes in from both sides.
    show->_combo_scale = bar;
    show->_enemy_count_indexed_bar = add_pips(panel);
    auto* post = add_label(panel, "PostText", 26, true);
    post->set_pivot_offset(eng::Vector2(PANEL_WIDTH / 2, 16));
    show->_post_text_label = post;
    show->_combo_timer_curve = std::make_shared<eng::Curve>();
    // Two linear points make the curve an identity: a time ratio of 0.4 gives 0.4. Another shape
    // here changes how the bar runs down without touching _process.
    show->_combo_timer_curve->add_point(eng::Vector2(0, 0), 0, 0, eng::Curve::TangentMode::Linear,
                                        eng::Curve::TangentMode::Linear);
    show->_combo_timer_curve->add_point(eng::Vector2(1, 1), 0, 0, eng::Curve::TangentMode::Linear,
                                        eng::Curve::TangentMode::Linear);
    auto* anim = show->add_new<eng::AnimationPlayer>("AnimationPlayer");
    anim->set_root_node("..");
    anim->add_animation("in", in_animation());
    anim->add_animation("out", out_animation());
    show->_anim = anim;
    show->_sfx_combo_updated_rtpc = std::make_shared<eng::SoundParameter>("GAME_SCORECOMBO");
    show->_sfx_combo_updated = std::make_shared<eng::SoundEvent>("PLAY_UI_SCORE_COMBO_INCREASE");
    show->_sfx_combo_points = std::make_shared<eng::SoundEvent>("PLAY_UI_SCORE_COMBO_POINTS");
    show->_sfx_combo_text = std::make_shared<eng::SoundEvent>("PLAY_UI_SCORE_COMBO_TEXT");
    return show;
}

}  // namespace

// Puts the panel into its waiting state: connected, hidden, with a question mark for the count.
// Showing it is left to the first update with a count above zero, so without a live manager it
// stays hidden.
void ScoreComboShow::start_combo(const std::shared_ptr<ScoreInfo>& /*info*/) {
    if (ScoreManager* manager = ScoreManager::instance.get()) {
        manager->combo_updated.connect(this, &ScoreComboShow::on_combo_updated);
        manager->combo_finished.connect(this, &ScoreComboShow::on_combo_finished);
    }
    hide();
    set_label(_label_count, "?");
    set_label_color(_label_count, ScoreManager::COLOR_NO_COMBO);
    set_label(_label_title, "");
    if (eng::ProgressBar* bar = _timer_bar.get()) bar->set_value_no_signal(0.0);
    if (eng::AnimationPlayer* anim = _anim.get()) {
        anim->animation_finished.connect(this, &ScoreComboShow::on_animation_finished);
        anim->play("in");
    }
    if (ProgressBarIndexed* pips = _enemy_count_indexed_bar.get())
        pips->set_values(ScoreManager::MAX_COMBO_COUNT, 1, true);
}

void ScoreComboShow::on_combo_updated(int bucket, int count, const std::shared_ptr<ScoreInfo>& /*info*/,
                                      ScoreGiver* /*giver*/) {
    if (_finished) return;
    eng::AnimationPlayer* anim = _anim.get();
    if (count > 0) {
        show();
        if (anim) {
            // Stopping first makes "in" start again from its first key, even when two payments
            // come within its 0.15 s.
            anim->stop();
            anim->play("in");
        }
    } else {
        hide();
        if (anim) anim->stop();
    }
    set_count(count, ScoreManager::COLOR_COMBO);
    set_points(bucket);
    set_label(_label_title, "");
    if (ProgressBarIndexed* pips = _enemy_count_indexed_bar.get())
        pips->set_values(ScoreManager::MAX_COMBO_COUNT, count, false);
    // Comes before the post, so that the sound starts with the new count already set.
    set_count_parameter(count, count);
    post(_sfx_combo_updated);
}

void ScoreComboShow::on_combo_finished(int bucket, int count, const std::shared_ptr<ScoreInfo>& /*info*/,
                                       ScoreGiver* /*giver*/, ScoreManager::ComboFinishMode mode) {
    if (_finished) return;
    // Set before the rest: from here on _process leaves the bar alone, so the closing scale below
    // holds, and a second finish signal is ignored.
    _finished = true;
    // A combo without payments has nothing to bank, so the panel goes without closing animation or
    // sound.
    if (count == 0) {
        hide();
        queue_free();
        return;
    }
    // The global value falls back to 0 while the panel's own value keeps the final count for the
    // closing sounds, which are posted on the panel.
    set_count_parameter(0.0, count);
    post(_sfx_combo_points);
    const Closing closing = closing_for(mode, count);
    set_label(_post_text_label, closing.text);
    if (eng::Control* stretched = _combo_scale.get())
        stretched->set_scale(eng::Vector2(closing.scale, stretched->get_scale().y));
    const eng::Label* count_label = _label_count.get();
    // The closing word takes over the count's present colour. At MAX_COMBO_COUNT both get the
    // maximum colour whatever the mode, while the points get it only for Mode::Max.
    eng::Color count_color =
        count_label ? count_label->get_theme_color("font_color") : ScoreManager::COLOR_COMBO;
    if (count == ScoreManager::MAX_COMBO_COUNT) count_color = ScoreManager::COLOR_MAX_COMBO;
    set_label_color(_post_text_label, count_color);
    set_count(count, count_color);
    set_points(bucket);
    if (mode == Mode::Max) set_label_color(_label_points, ScoreManager::COLOR_MAX_COMBO);
    if (ProgressBarIndexed* pips = _enemy_count_indexed_bar.get())
        pips->set_values(ScoreManager::MAX_COMBO_COUNT, count, false);
    if (eng::AnimationPlayer* anim = _anim.get()) {
        anim->stop();
        anim->play("out");
    } else {
        // Without a player no "out" will ever end, so the panel has to be freed here.
        queue_free();
    }
}

void ScoreComboShow::showing_combo_text() {
    post(_sfx_combo_text);
}

void ScoreComboShow::_process(double /*delta*/) {
    if (_finished) return;
    const ScoreManager* manager = ScoreManager::instance.get();
    if (!manager || !_combo_timer_curve) return;
    const float left = _combo_timer_curve->sample(float(manager->get_current_combo_time_ratio()));
    if (eng::ProgressBar* bar = _timer_bar.get()) bar->set_value(left);
    if (eng::Control* stretched = _combo_scale.get())
        stretched->set_scale(eng::Vector2(left, stretched->get_scale().y));
}

void ScoreComboShow::on_animation_finished(const std::string& name) {
    // The end of "in" arrives here too and must not free the panel.
    if (name == "out") queue_free();
}

void ScoreComboShow::set_count(int count, eng::Color color) {
    set_label(_label_count, std::to_string(count));
    set_label_color(_label_count, color);
}

void ScoreComboShow::set_points(int points) {
    set_label(_label_points, std::to_string(points));
    set_label(_label_bucket, std::to_string(points));
}

void ScoreComboShow::post(const std::shared_ptr<eng::SoundEvent>& event) {
    if (event) event->post(this);
}

// Needs the tree, through which the sound engine is looked up, and an initialized engine;
// otherwise the values are left as they were. The panel is registered on the first call that gets
// this far, before its own value is set.
void ScoreComboShow::set_count_parameter(double global_value, double own_value) {
    if (!_sfx_combo_updated_rtpc || !is_inside_tree()) return;
    eng::SoundEngine& sound = eng::SoundEngine::of(*get_tree());
    if (!sound.is_initialized()) return;
    // The panel carries its own value of the parameter: it is a game object while it shows.
    if (!*_sound_registered) *_sound_registered = sound.register_game_object(this, get_name());
    _sfx_combo_updated_rtpc->set_value(nullptr, global_value);
    _sfx_combo_updated_rtpc->set_value(this, own_value);
}

void ScoreComboShow::_exit_tree() {
    // Pairs with the registration in set_count_parameter: a panel that never registered has
    // nothing to undo, and the cleared flag lets it register again if it re-enters the tree.
    if (!*_sound_registered) return;
    *_sound_registered = false;
    eng::SoundEngine::of(*get_tree()).unregister_game_object(this);
}

// Being const, this has internal linkage, so another source file can use the same name.
// Constructing it ties build_scene to SCENE_PATH.
const eng::SceneRegistration registration{ScoreComboShow::SCENE_PATH, build_scene};
