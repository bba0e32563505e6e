/*
 * Runs the charge as one short animation whose speed scale does all the work: positive speeds
 * charge, negative ones wind back. `set_pressed` starts or reverses the pass and leaves the speed
 * to a single tween. A pass ends either by the player's finished signal or by `_process` finding a
 * slow pass near its start; both lead to `end_of_pass`, which begins a faster pass while the
 * button is held and otherwise stops. `_playing` covers charging and winding back, `_pressing`
 * only the hold.
 */
#include "game/elements/powerups/button/holdable_charging_feedback.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation.h"
#include "engine/render/box_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/systems/utils/log_utils.h"

namespace {

constexpr std::string_view PASS = "button_pressed_feedback";
constexpr std::string_view REST = "RESET";
// The slowest a pressed charge plays.
constexpr double MIN_PRESSED_SPEED = 0.8;
// Pressing raises the speed to this over this time.
constexpr double PRESS_SPEED = 1.0;
constexpr double PRESS_SPEED_SECONDS = 0.1;
// Where a charge without a position starts.
constexpr double START_POSITION = 0.1;
// Releasing caps the speed on the line from 2 at the start of the pass to -0.8 at its end ...
constexpr double RELEASE_CAP_START = 2.0;
// Released halfway, the cap is 2 − 2.8 × 0.5 = 0.6; at 90% it is −0.52, so a late release turns
// back at once instead of running on to the end.
constexpr double RELEASE_CAP_SLOPE = 2.8;
// ... and then winds the pass back at this speed, reached over this time.
constexpr double WIND_BACK_SPEED = -1.5;
constexpr double WIND_BACK_SECONDS = 0.6;
// A slow pass this close to its start has ended.
constexpr double PASS_START_WINDOW = 0.025;
// Every new pass reaches its speed over this time.
constexpr double NEXT_PASS_SECONDS = 0.05;
// At this speed a pass of 0.5 s would take 5 s.
constexpr double NEUTRAL_SPEED = 0.1;

// The scene's charge: a ring under the button that grows and brightens over one pass of 0.5 s.
constexpr double PASS_SECONDS = 0.5;

std::unique_ptr<eng::Node> build_scene() {
    auto feedback = std::make_unique<HoldableChargingFeedback>();
    feedback->set_name("HoldableChargingFeedback");
    feedback->_sfx_start = std::make_shared<eng::SoundEvent>("PLAY_INT_HOLDABLE_BUTTON_CHARGE");
    feedback->_sfx_stop = std::make_shared<eng::SoundEvent>("STOP_INT_HOLDABLE_BUTTON_CHARGE");
    auto ring = std::make_shared<eng::BoxMesh>();
    ring->set_size(eng::Vector3(1.9f, 0.05f, 1.9f));
    auto* glow = feedback->add_new<eng::MeshInstance3D>("Glow", ring);
    auto material =
        std::make_shared<eng::StandardMaterial3D>(KV7Colors::blend_transparency(KV7Colors::SKY_BLUE, 0.6f));
    material->set_transparency(eng::Material::Transparency::Alpha);
    glow->set_material_override(material);
    auto* anim = feedback->add_new<eng::AnimationPlayer>("anim");
    auto pass = std::make_shared<eng::Animation>(PASS_SECONDS);
    // The track finds its node by the name "Glow", so the two must match. The box grows from 0.38
    // to 1.9 units across.
    pass->add_value_track("Glow", eng::prop::scale)
        .insert_key(0, eng::Vector3(0.2f, 1, 0.2f))
        .insert_key(PASS_SECONDS, eng::Vector3(1, 1, 1));
    anim->add_animation(std::string(PASS), pass);
    auto rest = std::make_shared<eng::Animation>(0.0);
    // The same scale as the first key of the pass, so stopping at the end of a wind-back shows no
    // jump.
    rest->add_value_track("Glow", eng::prop::scale).insert_key(0, eng::Vector3(0.2f, 1, 0.2f));
    anim->add_animation(std::string(REST), rest);
    feedback->set_visible(false);
    return feedback;
}

}  // namespace

void HoldableChargingFeedback::_ready() {
    auto* anim = dynamic_cast<eng::AnimationPlayer*>(get_node_or_null("anim"));
    if (!anim || !anim->has_animation(PASS) || !anim->has_animation(REST)) {
        LogUtils::log_error(eng::str("[HOLDABLE CHARGING FEEDBACK] ", get_name(),
                                     " needs an animation player \"anim\" with \"", PASS, "\" and \"", REST,
                                     "\""));
        return;
    }
    // Stored only after the checks; while `_anim` is empty, pressing, processing and ending a pass
    // all return early.
    _anim = anim;
    anim->animation_finished.connect(this, [this](const std::string&) { end_of_pass(); });
}

double HoldableChargingFeedback::get_speed() const {
    const eng::AnimationPlayer* anim = _anim.get();
    return anim ? anim->get_speed_scale() : 0.0;
}

void HoldableChargingFeedback::set_pressed(bool pressed) {
    eng::AnimationPlayer* anim = _anim.get();
    if (!anim) return;
    if (pressed) {
        _pressing = true;
        _playing = true;
        set_visible(true);
        _loops = 0;
        // Lifts a speed left negative by a wind-back. Below this minimum, `_process` would take a
        // pass near its start for a finished one.
        anim->set_speed_scale(std::max(anim->get_speed_scale(), MIN_PRESSED_SPEED));
        tween_speed(PRESS_SPEED, PRESS_SPEED_SECONDS, eng::Trans::Sine, eng::Ease::Out);
        if (std::isnan(anim->get_current_animation_position())) anim->seek(START_POSITION);
        anim->play(PASS);
        if (_sfx_start) _sfx_start->post(this);
        return;
    }
    _pressing = false;
    // A release after the feedback has stopped posts no stop sound and starts no wind-back.
    if (!_playing) return;
    if (!anim->is_playing()) anim->play(PASS);
    if (_sfx_stop) _sfx_stop->post(this);
    const double length = anim->get_current_animation_length();
    const double played = length > 0 ? anim->get_current_animation_position() / length : 0.0;
    anim->set_speed_scale(std::min(anim->get_speed_scale(), RELEASE_CAP_START - RELEASE_CAP_SLOPE * played));
    tween_speed(WIND_BACK_SPEED, WIND_BACK_SECONDS, eng::Trans::Quad, eng::Ease::In);
}

void HoldableChargingFeedback::tween_speed(double to, double seconds, eng::Trans trans, eng::Ease ease) {
    // Two live tweens would both write the speed scale, so the old one goes first.
    if (_speed_tween) _speed_tween->kill();
    _speed_tween = create_tween();
    _speed_tween->tween_property(_anim.get(), eng::prop::anim::speed_scale, to, seconds)
        .set_trans(trans)
        .set_ease(ease);
}

void HoldableChargingFeedback::_process(double) {
    if (!_playing) return;
    const eng::AnimationPlayer* anim = _anim.get();
    if (!anim) return;
    const double speed = anim->get_speed_scale();
    const eng::Node* parent = get_parent();
    // Hides the feedback while its parent cannot process; `_playing` stays set, so it can show
    // again later.
    set_visible(!std::isnan(speed) && parent && parent->can_process());
    if (speed < MIN_PRESSED_SPEED && anim->get_current_animation_position() <= PASS_START_WINDOW)
        end_of_pass();
}

void HoldableChargingFeedback::end_of_pass() {
    eng::AnimationPlayer* anim = _anim.get();
    if (!_playing || !anim) return;
    // Reached with `_pressing` false when a wind-back arrives at the start, or when a released
    // pass still runs out forwards.
    if (!(anim->get_speed_scale() > 0.0 && _pressing)) {
        finish_playing();
        return;
    }
    ++_loops;
    anim->play(REST);
    anim->play(PASS);
    // With the defaults the second pass plays at 1.55 + 0.15 = 1.70 and the third at 1.85.
    tween_speed(initial_speed + _loops * added_speed, NEXT_PASS_SECONDS, eng::Trans::Sine, eng::Ease::Out);
    // Emitted last, so a listener reads the new loop count and may call `finish_playing` without
    // the pass being restarted after it.
    looped.emit();
}

void HoldableChargingFeedback::finish_playing() {
    // Cleared before the rest pose plays, so a finished signal from it is ignored by
    // `end_of_pass`.
    _playing = false;
    if (_speed_tween) _speed_tween->kill();
    if (eng::AnimationPlayer* anim = _anim.get()) {
        anim->play(REST);
        anim->stop();
    }
    set_visible(false);
}

void HoldableChargingFeedback::set_neutral_speed_scale() {
    if (eng::AnimationPlayer* anim = _anim.get()) anim->set_speed_scale(NEUTRAL_SPEED);
}

void HoldableChargingFeedback::_exit_tree() {
    // Checked before `finish_playing` clears the flag. The stop sound is posted here because
    // `finish_playing` posts none.
    if (!_playing) return;
    finish_playing();
    if (_sfx_stop) _sfx_stop->post(this);
}

const eng::SceneRegistration registration{HoldableChargingFeedback::SCENE_PATH, build_scene};
