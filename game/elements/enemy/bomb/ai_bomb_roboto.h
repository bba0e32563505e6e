#pragma once

#include <memory>
#include <string_view>

#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/general_ai/ai_walk_and_do.h"

class Attack_Preview;
class Graphic_Bomb;
namespace eng {
class AccessibilityHighContrastObject;
class AnimationPlayer;
class SoundEmitter3D;
}  // namespace eng

/// The bomb roboto: it hops toward its landing point, which a ground marker shows, and at the end of its
/// walk goes idle, warns for `time_to_explode` seconds (the marker's warning and the "danger" colour come
/// after 0.15 of it) and turns into its attack scene. Killed, it explodes four frames later without
/// attacking; leaving the screen, it goes at once.
class AI_Bomb_Roboto : public eng::Clones<AI_Bomb_Roboto, AI_WalkAndDo> {
public:
    /// The road's bomb, whose attack is the donut ring.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bomb/enemy_bomb_roboto";

    std::shared_ptr<eng::PackedScene> vfx_jump_poolable;  ///< pooled effect at each jump
    eng::Weak<eng::SoundEmitter3D> sfx_jump;              ///< sounds at each jump
    float time_to_explode = 0.1f;                         ///< seconds of the final warning
    std::shared_ptr<eng::PackedScene> attack_scene;       ///< what replaces the bomb when it attacks
    std::shared_ptr<eng::PackedScene> explosion_vfx;      ///< effect when it is killed
    bool needs_to_be_in_screen = false;                   ///< no walk before it has been on screen

    /// The marker on the landing point.
    Attack_Preview* get_marker() const { return _marker.get(); }
    /// The screen notifier reports it on screen, or off (it then goes).
    void on_screen_entered() { _in_screen = _seen = true; }
    void on_screen_exited();
    /// Its health died.
    void on_dead();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See AI_Base::ai_ready
    void ai_ready() override;
    // See AI_Base::ai_physics_process
    void ai_physics_process(double delta) override;
    // See Node::_process
    void _process(double delta) override;
    // See AI_WalkAndDo::ai_before_walk
    void ai_before_walk() override;
    // See AI_WalkAndDo::ai_when_jump
    void ai_when_jump() override;
    // See AI_WalkAndDo::ai_after_jump
    void ai_after_jump() override;
    // See AI_WalkAndDo::ai_after_walk
    void ai_after_walk() override;

private:
    eng::Coro<> land_and_prepare();
    eng::Coro<> warn_and_attack();
    eng::Coro<> explode_later();

    eng::Weak<Graphic_Bomb> _graphic;
    eng::Weak<Attack_Preview> _marker;
    eng::Weak<eng::AnimationPlayer> _anim;
    eng::Weak<eng::AccessibilityHighContrastObject> _contrast;
    eng::Vector3 beginning_position;
    float beginning_maxDistance = 0.0f;
    bool _walking = false;
    bool _in_screen = false;
    bool _seen = false;
};
