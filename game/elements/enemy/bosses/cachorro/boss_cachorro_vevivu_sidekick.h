#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/render/animated_sprite_3d.h"
#include "game/systems/qor3d.h"

/// Vevivu, who rides on the dog's head: her poses follow the dog's states. A pose with a lead-in plays
/// the lead-in once, then (unless another pose came meanwhile) announces it and loops the pose.
class Boss_Cachorro_Vevivu_Sidekick : public eng::Clones<Boss_Cachorro_Vevivu_Sidekick, QOR3D> {
public:
    /// Her scene.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/bosses/cachorro/boss_cachorro_vevivu_sidekick";
    /// Her sprite frames, drawn in code.
    static constexpr std::string_view FRAMES_PATH = "res://elements/enemy/bosses/cachorro/vevivu_frames";

    /// Her sprite, "Cachorro Sprite".
    eng::Weak<eng::AnimatedSprite3D> sprite;

    /// The pull's lead-in has played: she pulls.
    eng::Signal<> pulled;
    /// She has shown her vulnerable pose for a loop after its lead-in.
    eng::Signal<> ate;

    /// "pre_pull", `pulled`, "pull".
    eng::Coro<> start_pull();
    /// "pre_vulnerable", "vulnerable_loop" for one loop, `ate`; ends then, or when another pose came.
    eng::Coro<> eat();
    void idle();
    void run_forward();
    void run_up();
    void start_attack();
    /// Nothing: the dog's attack pose ends with the next pose.
    void finish_attack() {}
    /// Leaves the dog for `new_parent`, shows her defeat and drifts off to the right.
    void death(eng::Node* new_parent);

    /// The pose shown now.
    std::string current_animation() const;

protected:
    // See Node::_ready
    void _ready() override;

private:
    void play(std::string_view animation);
    // Plays `animation` (the next pose number) and waits for its first loop or its end.
    eng::Coro<> play_once(std::string animation);
    eng::Coro<> defeat();

    int _pose = 0;
};
