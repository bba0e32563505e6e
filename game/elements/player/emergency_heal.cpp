/*
 * Runs the emergency heal as a tween that starts and falls back with the number of fingers down.
 * The player's touch signals call add_finger and remove_finger, which check the conditions and
 * start either the heal or the fall-back. Both go through tween_both, which moves the progress and
 * the step together and reports them by signals for the graphic. The conditions are checked when a
 * finger comes or goes, not while the tween runs.
 */
#include "game/elements/player/emergency_heal.h"

#include <cmath>

#include "game/elements/colors/kv7_colors.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"

namespace {

constexpr double FLASH_SECONDS = 0.5;

}  // namespace

Player* EmergencyHeal::player() const {
    return dynamic_cast<Player*>(get_parent());
}

void EmergencyHeal::_ready() {
    if (Player* owner = player()) {
        owner->just_holded_any.connect(this, &EmergencyHeal::add_finger);
        owner->just_released_after.connect(this, &EmergencyHeal::remove_finger);
    }
}

bool EmergencyHeal::can_heal() const {
    const Player* owner = player();
    // A dead player is past healing.
    return owner && owner->currentState->emergency_heal_level > 0 && owner->hp > 0 && owner->hp <= hp_or_less;
}

bool EmergencyHeal::trying_to_heal() const {
    // can_heal comes first because it rules out a null player before the touches are read.
    return can_heal() && int(player()->currentTouches.size()) >= fingers_needed;
}

bool EmergencyHeal::is_healing() const {
    // A stopped tween stays in `_tween`, so the pointer alone does not tell whether something
    // runs.
    return _tween && _tween->is_running();
}

void EmergencyHeal::add_finger() {
    if (trying_to_heal() && !is_healing()) tween_heal();
}

void EmergencyHeal::remove_finger() {
    if (!trying_to_heal() && is_healing()) tween_release();
}

void EmergencyHeal::set_current_healing_process(float value) {
    _process = value;
    healing_change_total.emit(value);
}

void EmergencyHeal::set_current_healing_step(int value) {
    // Compared before the store, so a repeated or falling step is silent: 2, 2, 3 emits once, at
    // the 3.
    const bool rose = value > _step;
    _step = value;
    if (rose) healing_step.emit();
}

void EmergencyHeal::cancel_tween() {
    // Kept until the next one: this may run inside the tween's own last step.
    if (_tween) _tween->kill();
}

std::shared_ptr<eng::Tween> EmergencyHeal::tween_both(float process, int step, double duration,
                                                      eng::Trans trans, eng::Ease ease) {
    // Both tracks start from the current values, so a fall-back sets out from where the heal was
    // stopped.
    _tween = create_tween();
    _tween->set_parallel();
    _tween
        ->tween_method(
            eng::Callable<void(float)>::bind(this, [this](float v) { set_current_healing_process(v); }),
            _process, process, duration)
        .set_trans(trans)
        .set_ease(ease);
    // The step is tweened as a float and floored. The small addition absorbs rounding: 2.99995
    // counts as 3, not 2. With 5 steps in 5 linear seconds, one step is reached per second.
    _tween
        ->tween_method(eng::Callable<void(float)>::bind(
                           this, [this](float v) { set_current_healing_step(int(std::floor(v + 1e-4f))); }),
                       float(_step), float(step), duration)
        .set_trans(trans)
        .set_ease(ease);
    // Ends the parallel part, so that the callback added by the caller runs after both tracks.
    _tween->chain();
    return _tween;
}

void EmergencyHeal::tween_heal() {
    cancel_tween();
    // Emitted before the tween exists, so the orb is in place when the first progress and step
    // arrive.
    healing_start.emit();
    tween_both(1.0f, steps, time_needed, trans_heal, ease_heal)
        ->tween_callback(eng::Callable<void()>::bind(this, [this] { complete(); }));
}

void EmergencyHeal::complete() {
    if (HUD* hud = HUD::instance.get()) {
        eng::Color clear = KV7Colors::BUTTON_ICON;
        clear.a = 0.0f;
        hud->make_screen_add(KV7Colors::GREENISH_BLUE, clear, FLASH_SECONDS, eng::Ease::In,
                             eng::Trans::Cubic);
    }
    // The player may have died while the heal ran, and a dead one must not be revived here.
    if (Player* owner = player(); owner && owner->hp > 0) owner->heal(1, false);
    cancel_tween();
    healing_completed.emit();
}

void EmergencyHeal::tween_release() {
    cancel_tween();
    // Neither value gives a usable duration, so progress and step drop to 0 at once and no tween
    // is made.
    if (time_decay == 0.0 || std::isinf(time_decay)) {
        set_current_healing_process(0.0f);
        set_current_healing_step(0);
        healing_decayed.emit();
        return;
    }
    tween_both(0.0f, 0, time_decay, trans_decay, ease_decay)
        ->tween_callback(eng::Callable<void()>::bind(this, [this] {
            cancel_tween();
            healing_decayed.emit();
        }));
}
