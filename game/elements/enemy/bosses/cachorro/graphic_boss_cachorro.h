#pragma once

#include <memory>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/render/standard_material_3d.h"
#include "game/systems/qor3d.h"

class BossCachorroAnimationTree;
class Boss_Cachorro_Vevivu_Sidekick;
class QuickDialogue;
namespace eng {
class AnimationPlayer;
class Camera3D;
}  // namespace eng

/// The dog's model: a big dog of primitive meshes with a sniffing nose, a glowing coat while it charges,
/// the ball it throws at the camera, Vevivu on its head and her three dialogues (Idle, Hurt, End).
class Graphic_Boss_Cachorro : public eng::Clones<Graphic_Boss_Cachorro, QOR3D> {
public:
    /// The model scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/cachorro/boss_cachorro";

    /// Glows while a charge runs.
    std::shared_ptr<eng::StandardMaterial3D> emission_material;
    /// The ball thrown at the camera.
    eng::Weak<eng::Node3D> shot;
    eng::Weak<eng::Node3D> nose;
    eng::Weak<eng::AnimationPlayer> animation;
    eng::Weak<BossCachorroAnimationTree> tree;
    eng::Weak<Boss_Cachorro_Vevivu_Sidekick> sidekick;
    eng::Weak<QuickDialogue> dialogue_idle;
    eng::Weak<QuickDialogue> dialogue_hurt;
    eng::Weak<QuickDialogue> dialogue_end;

    /// The ball has reached the camera.
    eng::Signal<> shot_there;

    /// The coat's glow, 0 to 1.
    void set_emission(float val01);
    void set_attack_anim(bool on);
    void set_suck_anim(bool on);
    void set_eat_anim(bool on);
    void set_dead_anim(bool on);
    void set_really_dead_anim(bool on);
    /// Attack, suck and eat off.
    void back_to_idle();
    /// Throws the ball to one unit in front of `camera_node` in 0.5 s, then `shot_there`; the ball goes
    /// back to its rest.
    eng::Coro<> shoot_ball_to_player(eng::Camera3D* camera_node);
    /// Stops the other dialogues and starts `to_play` unless it talks already; silent while Vevivu is
    /// hidden.
    void start_dialogue(QuickDialogue* to_play);

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void on_animation_finished(const std::string& name);

    eng::Vector3 _shot_rest;
    eng::Vector3 _nose_rest;
    int _frame = 0;
};
