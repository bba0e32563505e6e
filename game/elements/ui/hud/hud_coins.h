#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/anim/tween.h"
#include "engine/audio/sound_event.h"
#include "engine/audio/sound_switch.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/systems/kv7_meta/coin_counter_requests.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// The coin counter of the heads-up display. It is off unless something holds a show request (a
/// force-hide request wins), and it never jumps: once on it counts, with a difference label and sounds,
/// from the amount the player last saw (kept in the slot) to the slot's amount, one count at a time. It
/// flashes when a purchase fails for want of coins. Without a meta manager it keeps its value.
class HUDCoins : public eng::Clones<HUDCoins, eng::Node>, public CoinCounterRequests {
public:
    /// The slot's quick integer that holds the amount last shown.
    static constexpr const char* SAVE_HUD_COINS_LAST_SHOWN = "HUD.COINS.LAST_SHOWN";
    /// The counter that became ready last; it stays set after that counter is freed.
    static eng::Weak<HUDCoins> instance;

    /// Adds the counter (the coin icon, the amount and the difference, at the top right) with its
    /// `HUDCoins` to `parent`: the heads-up display's and the hub's.
    static void add_counter(eng::Control& parent);

    eng::Weak<eng::Label> _label_coins;                                ///< the amount
    eng::Weak<eng::Label> _label_adder;                                ///< the difference
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _on_off_animation;  ///< shows and hides the counter
    eng::Weak<eng::AnimationPlayer> _adder_animations;                 ///< "gained", "spent"
    eng::Weak<eng::AnimationPlayer> _coin_animations;                  ///< "gained", "spent", "not_enough"
    // Sounds
    std::shared_ptr<eng::SoundSwitch> _sfx_coins_switch_up;    ///< set before counting up
    std::shared_ptr<eng::SoundSwitch> _sfx_coins_switch_down;  ///< set before counting down
    std::shared_ptr<eng::SoundEvent> _sfx_play_coins;          ///< the counting sound, on the counter
    std::shared_ptr<eng::SoundEvent> _sfx_stop_coins;          ///< posted when a count ends
    std::shared_ptr<eng::SoundEvent> _sfx_not_enough;          ///< posted when a purchase fails

    /// The amount in decimal digits, with a minus sign when negative.
    static std::string get_coins_text(std::int64_t amount);

    // See CoinCounterRequests::add_hud_request
    void add_hud_request(const eng::Object* requester) override;
    // See CoinCounterRequests::remove_hud_request
    void remove_hud_request(const eng::Object* requester) override;
    /// Holds a force-hide request, which wins over show requests.
    void add_force_hide_request(const eng::Object* requester);
    /// Releases a force-hide request.
    void remove_force_hide_request(const eng::Object* requester);

    /// The amount the label last settled on.
    std::int64_t get_last_shown_value() const { return _last_shown_value; }
    /// Whether a count runs.
    bool is_counting() const { return _adder_tween != nullptr; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    void apply_show_requests();
    void apply_force_hide_requests();
    void turn_off();
    void count();
    void show_fraction(double fraction);
    void complete_count(bool keep_adder);
    void not_enough_coins();
    void set_amount_label(std::int64_t amount);

    std::set<std::uint64_t> _requesters;
    std::set<std::uint64_t> _force_hide_requesters;
    std::int64_t _last_shown_value = 0;
    std::int64_t _target_value = 0;
    std::shared_ptr<eng::Tween> _adder_tween;
    // The store at the end of a count announces the change it made; the count that stores ignores it.
    bool _completing = false;
};
