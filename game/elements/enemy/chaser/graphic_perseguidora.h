#pragma once

#include <string>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "game/systems/qor3d.h"

/// The chaser's model: a bomb whose two shells open while it hunts and close while it rests, and that
/// pulses before it explodes. Its animation player "AnimationPlayer" holds "open", "idle_open", "close",
/// "idle_close" and "pre_explosion".
class Graphic_Perseguidora : public eng::Clones<Graphic_Perseguidora, QOR3D> {
public:
    /// The chaser model scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/chaser/roboto_bomba_perseguidora";

    bool is_open = false;     ///< the shells are opening or open
    bool is_warning = false;  ///< it pulses before exploding; nothing else plays then

    /// Opens or closes the shells; nothing more once warning.
    void set_open(bool open);
    /// Pulses before the explosion.
    void warning();
    /// The animation playing now.
    std::string get_current_animation() const;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;

private:
    eng::AnimationPlayer* anim() const;
    void on_animation_finished(const std::string& name);
};
