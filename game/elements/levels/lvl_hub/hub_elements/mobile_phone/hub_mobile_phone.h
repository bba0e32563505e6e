#pragma once

#include <memory>

#include "engine/audio/sound_event.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "game/modules/text_flow/zap/text_flow_player_zap.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// The phone standing in the hub: it rings while the story has a chat to read, and `show_zap` raises it,
/// plays the chat and puts it away. The player's touches stay locked while the chat is up, and are
/// unlocked on every way out (also when the phone is switched off or freed meanwhile).
class HUBMobilePhone : public eng::Clones<HUBMobilePhone, eng::Node3D> {
public:
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _animation;          ///< raises (on) and puts away (off)
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _ringing_animation;  ///< the ringing
    eng::Weak<TextFlowPlayerZap> _zap_player;                           ///< hidden when the phone is ready
    std::shared_ptr<eng::SoundEvent> _sfx_phone_ringing_start;
    std::shared_ptr<eng::SoundEvent> _sfx_phone_ringing_stop;
    std::shared_ptr<eng::SoundEvent> _sfx_phone_open;
    std::shared_ptr<eng::SoundEvent> _sfx_phone_close;

    /// The phone's switch is set to on.
    bool is_on() const;
    bool is_ringing() const { return _ringing; }
    void start_ringing();
    void stop_ringing();
    /// Raises the phone, plays the chat until the player closes it, and puts the phone away; nothing when
    /// the phone is already on.
    eng::Coro<> show_zap();

    /// The chat has been closed, before the phone is put away.
    eng::Signal<> zap_finished;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    void post(const std::shared_ptr<eng::SoundEvent>& sound);
    void set_ringing_shown(bool shown);

    bool _ringing = false;
};
