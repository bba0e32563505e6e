#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/render/label_3d.h"
#include "engine/scene/node_3d.h"
#include "game/systems/kv7_meta/coins_changer.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// The visible price tag of a world object that costs or pays coins: it shows the amount without its sign
/// on a 3-D label, plays "check_fail" when the purse cannot pay and "change_success" when it has paid, and
/// asks the heads-up coin counter to show while it is switched on. Every entry into the tree applies its
/// amount again, so a pooled or re-added tag shows its price.
class CoinsChangerTag : public eng::Clones<CoinsChangerTag, CoinsChanger> {
public:
    /// Where the tag's scene is registered.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/neutral/interactables/coins_changer_tag/coins_changer_tag";

    bool _hide_when_zero = true;                                         ///< an amount of 0 switches it off
    eng::Weak<eng::AnimationPlayer> _animations_tag;                     ///< "check_fail", "change_success"
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _animations_enabled;  ///< shows or hides the tag
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _animations_interacting;  ///< on while held
    eng::Weak<eng::Label3D> _label_3d;                                       ///< the amount
    eng::Weak<eng::Node3D> _invisible_on_start;                              ///< hidden on entering the tree
    bool _enable_hud = true;  ///< asks the coin counter to show

    /// Stores the amount, shows it and switches the tag on (replaying its turn) or, at 0, off.
    void set_change_amount(int amount) override;
    /// The base test; a refusal plays "check_fail".
    bool check_enough_coins() override;
    /// The base change; a payment plays "change_success".
    bool do_change() override;
    /// Switches the interacting animation on.
    virtual void start_interacting();
    /// Switches the interacting animation off.
    virtual void stop_interacting();
    /// The coins text of the amount's absolute value.
    static std::string get_exibition_string(std::int64_t amount);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    void play_tag(const char* animation);
    void request_counter(bool shown);
};
