/*
 * Runs the coin label toward the slot's amount and decides, from two sets of requesters, whether
 * the counter is on. Both a meta update and the counter turning on lead to `count`, which starts a
 * tween that moves the label through `show_fraction` and ends in `complete_count`, where the new
 * amount is stored. A running count holds a show request of its own, so the counter stays on until
 * the count settles, unless a force-hide request turns it off.
 */
#include "game/elements/ui/hud/hud_coins.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/callable.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"

eng::Weak<HUDCoins> HUDCoins::instance;

namespace {

// The count waits this long before it runs, then lasts by the size of the difference.
constexpr double COUNT_DELAY_SECONDS = 0.5;
constexpr std::int64_t SMALL_DIFFERENCE = 50;
constexpr std::int64_t MEDIUM_DIFFERENCE = 1000;
constexpr double SMALL_COUNT_SECONDS = 0.5;
constexpr double MEDIUM_COUNT_SECONDS = 1.0;
constexpr double LARGE_COUNT_SECONDS = 2.0;

// The sign is dropped, so gains and losses last alike. Each limit belongs to the longer step: a
// difference of 49 takes 0.5 s, 50 takes 1 s and 1000 takes 2 s.
double count_seconds(std::int64_t difference) {
    const std::int64_t size = std::llabs(difference);
    if (size < SMALL_DIFFERENCE) return SMALL_COUNT_SECONDS;
    if (size < MEDIUM_DIFFERENCE) return MEDIUM_COUNT_SECONDS;
    return LARGE_COUNT_SECONDS;
}

void play(const eng::Weak<eng::AnimationPlayer>& animations, const char* name) {
    if (eng::AnimationPlayer* player = animations.get()) {
        player->stop();
        player->play(name);
    }
}

}  // namespace

std::string HUDCoins::get_coins_text(std::int64_t amount) {
    return std::to_string(amount);
}

void HUDCoins::_ready() {
    instance = this;
    CoinCounterRequests::current.set(this, this);
    Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    _last_shown_value = meta ? meta->get_quick_int(SAVE_HUD_COINS_LAST_SHOWN, 0) : 0;
    // Target and shown amount start equal, so no difference is pending until `count` reads another
    // amount from the slot.
    _target_value = _last_shown_value;
    set_amount_label(_last_shown_value);
    Switch_Oning_Offing_AnimationPlayer* on_off = _on_off_animation.get();
    if (on_off) on_off->turned_on.connect(this, &HUDCoins::count);
    if (meta) {
        meta->meta_updated.connect(this, &HUDCoins::count);
        meta->check_enough_coins_failed.connect(this, &HUDCoins::not_enough_coins);
    }
    if (on_off) on_off->set_switch_immediate(false, true);
    if (eng::Label* adder = _label_adder.get()) adder->set_visible(false);
    count();
}

void HUDCoins::_exit_tree() {
    if (_sfx_play_coins) _sfx_play_coins->stop(this);
}

// ---------------------------------------------------------------------------------------------------------
// Requests

void HUDCoins::add_hud_request(const eng::Object* requester) {
    // The set holds ids, so a requester that asks twice still has one request and a single removal
    // releases it. The switch is looked at only when the set really changes.
    if (requester && _requesters.insert(requester->get_instance_id()).second) apply_show_requests();
}

void HUDCoins::remove_hud_request(const eng::Object* requester) {
    if (requester && _requesters.erase(requester->get_instance_id())) apply_show_requests();
}

void HUDCoins::add_force_hide_request(const eng::Object* requester) {
    if (requester && _force_hide_requesters.insert(requester->get_instance_id()).second)
        apply_force_hide_requests();
}

void HUDCoins::remove_force_hide_request(const eng::Object* requester) {
    if (requester && _force_hide_requesters.erase(requester->get_instance_id())) apply_force_hide_requests();
}

void HUDCoins::apply_show_requests() {
    Switch_Oning_Offing_AnimationPlayer* on_off = _on_off_animation.get();
    // Show requests made during a force-hide are still recorded but change nothing yet;
    // `apply_force_hide_requests` comes back here once the last force-hide is released.
    if (!_force_hide_requesters.empty() || !on_off) return;
    if (!_requesters.empty() && !on_off->is_set_to_on())
        on_off->set_switch(true);
    else if (_requesters.empty() && !on_off->is_set_to_off())
        turn_off();
}

void HUDCoins::apply_force_hide_requests() {
    Switch_Oning_Offing_AnimationPlayer* on_off = _on_off_animation.get();
    if (!on_off) return;
    if (!_force_hide_requesters.empty()) {
        if (!on_off->is_set_to_off()) turn_off();
        return;
    }
    if (!on_off->is_set_to_on()) apply_show_requests();
}

void HUDCoins::turn_off() {
    if (Switch_Oning_Offing_AnimationPlayer* on_off = _on_off_animation.get()) on_off->set_switch(false);
    if (_sfx_play_coins) _sfx_play_coins->stop(this);
}

// ---------------------------------------------------------------------------------------------------------
// Counting

void HUDCoins::count() {
    const Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    const Switch_Oning_Offing_AnimationPlayer* on_off = _on_off_animation.get();
    // An amount that changes while the counter is off is left for later, because turning on runs
    // `count` again.
    if (_completing || !meta || !on_off || on_off->is_set_to_off()) return;
    const std::int64_t target = meta->get_coins_amount();
    if (target == _target_value) return;
    // A new amount during a count settles the running one first. If 170 arrives while counting
    // from 100 to 150, the label goes straight to 150 and the next count covers the remaining 20.
    if (_adder_tween) complete_count(true);
    add_hud_request(this);
    _target_value = target;
    const std::int64_t difference = _target_value - _last_shown_value;
    const bool gained = difference > 0;
    play(_adder_animations, gained ? "gained" : "spent");
    if (const std::shared_ptr<eng::SoundSwitch>& sw = gained ? _sfx_coins_switch_up : _sfx_coins_switch_down)
        sw->set_value(this);
    if (_sfx_play_coins) _sfx_play_coins->post(this);
    if (eng::Label* adder = _label_adder.get()) {
        adder->set_text(get_coins_text(difference));
        adder->set_visible(true);
    }
    _adder_tween = create_tween();
    _adder_tween->tween_interval(COUNT_DELAY_SECONDS);
    _adder_tween->tween_method(eng::Callable<void(double)>(this, &HUDCoins::show_fraction, "show_fraction"),
                               0.0, 1.0, count_seconds(difference));
    _adder_tween->tween_callback(eng::Callable<void()>::bind(this, [this] { complete_count(false); }));
}

void HUDCoins::show_fraction(double fraction) {
    // Truncation rounds toward the starting amount in both directions: halfway from 100 to 95 the
    // offset is -2.5, cut to -2, so the label reads 98.
    const double difference = double(_target_value - _last_shown_value);
    set_amount_label(_last_shown_value + std::int64_t(std::trunc(fraction * difference)));
}

void HUDCoins::complete_count(bool keep_adder) {
    if (_adder_tween) _adder_tween->kill();
    _adder_tween.reset();
    // Has to come before `_last_shown_value` takes the target, or the two would be equal and
    // "spent" would play even for a gain.
    play(_coin_animations, _last_shown_value < _target_value ? "gained" : "spent");
    if (_sfx_stop_coins) _sfx_stop_coins->post(this);
    _last_shown_value = _target_value;
    set_amount_label(_last_shown_value);
    _completing = true;
    if (Kv7MetaManager* meta = Kv7MetaManager::instance.get())
        meta->set_quick_int(SAVE_HUD_COINS_LAST_SHOWN, _last_shown_value);
    _completing = false;
    // With `keep_adder` the next count takes over the difference label and the show request, so
    // the counter is not switched off between the two.
    if (keep_adder) return;
    if (eng::Label* adder = _label_adder.get()) adder->set_visible(false);
    remove_hud_request(this);
}

void HUDCoins::not_enough_coins() {
    play(_coin_animations, "not_enough");
    if (_sfx_not_enough) _sfx_not_enough->post(this);
}

void HUDCoins::set_amount_label(std::int64_t amount) {
    if (eng::Label* label = _label_coins.get()) label->set_text(get_coins_text(amount));
}
