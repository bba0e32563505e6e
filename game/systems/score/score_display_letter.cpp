/*
 * Builds one score letter and plays its changes. set_letter records the new state at once and
 * numbers the change; apply shows it, directly or after a delay, unless a later change has been
 * shown already. From then on _process fades the intensity, which drives colour and shake through
 * set_intensity, and moves the letter in a wave during a boost. Position, Shaker, Feedback and
 * Letter are nested so that wave, shake, glow and flip each have a node of their own.
 */
#include "game/systems/score/score_display_letter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/core/time.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/scene_registration.h"
#include "game/systems/score/score_manager.h"

namespace {

// Intensity lost per second of game time.
constexpr float INTENSITY_FADE_PER_SECOND = 0.1f;
// A leading zero is drawn faded and smaller.
constexpr float LEADING_ZERO_ALPHA = 0.5f;
constexpr float LEADING_ZERO_SCALE = 0.8f;

// The letter scene's look.
constexpr float LETTER_WIDTH = 34.0f;
constexpr float LETTER_HEIGHT = 52.0f;
constexpr int LETTER_FONT_SIZE = 44;
constexpr double CHANGE_SECONDS = 0.18;

// A straight line over 0 to 1: line(4, 30) sampled at 0.5 gives 17.
std::shared_ptr<eng::Curve> line(float from, float to) {
    auto curve = std::make_shared<eng::Curve>();
    curve->add_point(eng::Vector2(0, from), 0, 0, eng::Curve::TangentMode::Linear,
                     eng::Curve::TangentMode::Linear);
    curve->add_point(eng::Vector2(1, to), 0, 0, eng::Curve::TangentMode::Linear,
                     eng::Curve::TangentMode::Linear);
    return curve;
}

// A flip: the letter drops in from above while squashed, then settles.
std::shared_ptr<eng::Animation> make_change_animation() {
    auto animation = std::make_shared<eng::Animation>(CHANGE_SECONDS);
    // Scales the label and not Feedback above it: apply sets Feedback's scale for leading zeros,
    // and this way the two combine instead of overwriting each other.
    animation->add_value_track("Position/Shaker/Feedback/Letter", eng::prop::ui::scale)
        .insert_key(0.0, eng::Vector2(1.3f, 0.4f))
        .insert_key(CHANGE_SECONDS * 0.5, eng::Vector2(0.9f, 1.2f))
        .insert_key(CHANGE_SECONDS, eng::Vector2(1.0f, 1.0f));
    return animation;
}

// Every pop-up of the scene plays the same animation.
const std::shared_ptr<eng::Animation>& change_animation() {
    static const std::shared_ptr<eng::Animation> shared = make_change_animation();
    return shared;
}

std::unique_ptr<eng::Node> build_scene() {
    auto letter = std::make_unique<ScoreDisplayLetter>();
    letter->set_name("ScoreDisplayLetter");
    letter->set_custom_minimum_size(eng::Vector2(LETTER_WIDTH, LETTER_HEIGHT));
    letter->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* position = letter->add_new<eng::Control>("Position");
    position->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* shaker = position->add_new<ControlShaker>("Shaker");
    shaker->shake_amplitude = 0.0f;
    auto* feedback = shaker->add_new<eng::Control>("Feedback");
    feedback->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    feedback->set_size(eng::Vector2(LETTER_WIDTH, LETTER_HEIGHT));
    feedback->set_pivot_offset(eng::Vector2(LETTER_WIDTH / 2, LETTER_HEIGHT / 2));
    auto* label = feedback->add_new<eng::Label>("Letter", "0");
    label->set_auto_translate(false);
    label->set_size(eng::Vector2(LETTER_WIDTH, LETTER_HEIGHT));
    label->set_pivot_offset(eng::Vector2(LETTER_WIDTH / 2, LETTER_HEIGHT / 2));
    label->set_horizontal_alignment(eng::HorizontalAlignment::Center);
    label->set_vertical_alignment(eng::VerticalAlignment::Center);
    label->add_theme_font_size_override("font_size", LETTER_FONT_SIZE);
    auto* player = letter->add_new<eng::AnimationPlayer>("AnimationPlayer");
    player->set_root_node("..");
    player->add_animation("change", change_animation());

    letter->_letter_label = label;
    letter->_shaker = shaker;
    letter->_shaker_amplitude_curve = line(0.0f, 5.0f);
    letter->_shaker_frequency_curve = line(4.0f, 30.0f);
    letter->_animation_player = player;
    letter->_to_set_leading_zero_feedback = feedback;
    letter->_intensity_color = std::make_shared<eng::Gradient>();
    letter->_intensity_color->set_color(0, eng::Color::WHITE);
    // This point lands between the two ends and moves the last one to index 2, so it has to be
    // added before that index is coloured.
    letter->_intensity_color->add_point(0.5f, ScoreManager::COLOR_COMBO);
    letter->_intensity_color->set_color(2, ScoreManager::COLOR_MAX_COMBO);
    letter->_to_set_letter_position = position;
    letter->_position_multiplier = 0.7f;
    letter->_wave_speed = 9.0f;
    letter->_height_multiplier = 6.0f;
    return letter;
}

}  // namespace

void ScoreDisplayLetter::set_letter(int position, std::string letter, float intensity, bool animate,
                                    float change_delay, bool is_leading_zero) {
    _position = position;
    _is_leading_zero = is_leading_zero;
    _letter = letter;
    Change change{++_calls, std::move(letter), intensity, animate, is_leading_zero};
    if (change_delay > 0.0f) {
        eng::start(apply_after(std::move(change), change_delay));
    } else {
        apply(change);
    }
}

// Takes the change by value: the coroutine outlives the set_letter call, whose local change is
// gone when the wait ends.
eng::Coro<> ScoreDisplayLetter::apply_after(Change change, float delay) {
    co_await eng::seconds(delay);
    apply(change);
}

void ScoreDisplayLetter::apply(const Change& change) {
    // Delays differ, so changes can come due out of order: if call 4 waits 0.31 s and call 5, made
    // right after it, only 0.01 s, 5 is shown first and 4 is then dropped.
    if (_last_applied > change.call) return;
    _last_applied = change.call;
    if (change.animate) {
        if (eng::AnimationPlayer* player = _animation_player.get()) {
            player->stop();
            player->play("change");
        }
    }
    if (eng::Label* label = _letter_label.get()) label->set_text(change.letter);
    if (eng::Control* feedback = _to_set_leading_zero_feedback.get()) {
        const float scale = change.is_leading_zero ? LEADING_ZERO_SCALE : 1.0f;
        // Has to come before set_intensity, which replaces this colour with the gradient's when
        // the letter is not a leading zero.
        feedback->set_modulate(
            eng::Color::WHITE.with_alpha(change.is_leading_zero ? LEADING_ZERO_ALPHA : 1.0f));
        feedback->set_scale(eng::Vector2(scale, scale));
    }
    set_intensity(change.intensity);
}

// Leading zeros keep the faded look from apply, but their shake follows the intensity like that of
// other letters.
void ScoreDisplayLetter::set_intensity(float intensity) {
    if (!_is_leading_zero && _intensity_color) {
        if (eng::Control* feedback = _to_set_leading_zero_feedback.get())
            feedback->set_modulate(_intensity_color->sample(intensity));
    }
    if (ControlShaker* shaker = _shaker.get()) {
        if (_shaker_amplitude_curve) shaker->set_shake_amplitude(_shaker_amplitude_curve->sample(intensity));
        if (_shaker_frequency_curve) shaker->set_shake_frequency(_shaker_frequency_curve->sample(intensity));
    }
    _intensity = intensity;
}

// Reads the label, so during a change delay this is still the old letter while _letter holds the
// new one.
std::string ScoreDisplayLetter::get_shown_letter() const {
    const eng::Label* label = _letter_label.get();
    return label ? label->get_text() : "";
}

void ScoreDisplayLetter::_process(double delta) {
    const ScoreManager* manager = ScoreManager::instance.get();
    if (!manager) return;
    // An intensity of 1 takes 10 s to fade. The bound at 0 catches the last step, after which the
    // fade is skipped until a new change raises the intensity.
    if (_intensity > 0.0f)
        set_intensity(std::max(0.0f, _intensity - INTENSITY_FADE_PER_SECOND * float(delta)));
    eng::Control* moved = _to_set_letter_position.get();
    if (!moved) return;
    float offset = 0.0f;
    if (manager->is_in_max_boost() || _force_boost) {
        const double seconds = double(eng::Time::ticks_msec()) / 1000.0;
        // With the values from build_scene the letter swings 6 units either way, neighbours are
        // 0.7 radians apart, and a full swing takes 2 pi / 9, about 0.7 s. The letters read the
        // same clock, so the row moves as one wave.
        offset = _height_multiplier *
                 float(std::sin(double(_position) * _position_multiplier + seconds * _wave_speed));
    }
    // Runs outside a boost too, where the offset of 0 puts the letter back on its line; x is kept.
    moved->set_position(eng::Vector2(moved->get_position().x, offset));
}

const eng::SceneRegistration registration{ScoreDisplayLetter::SCENE_PATH, build_scene};
