#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/general_ai/ai_base.h"

class CameraShakeData;
class Enemy_LaserArea;
class Graphic_Brawny;
class Health;
namespace eng {
class CharacterBody3D;
class CollisionShape3D;
class SoundEmitter3D;
class Timer;
class Tween;
class VisibleOnScreenNotifier3D;
}  // namespace eng

/// The brawny: hidden above its place until the screen reaches it, it falls and smashes the floor, then
/// fights in an endless cycle: arms open, a rest, the "Laser" token, arms folding while its laser warns,
/// the laser, the token given back. Its arms carry cannons and can be shot off one by one. Killed, it
/// bursts in explosions over its body for 0.75 s and goes; off screen, it goes at once.
class AI_Brawny : public eng::Clones<AI_Brawny, AI_Base> {
public:
    /// The road's brawny, with a plain cannon in each of its six slots.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/brawny/enemy_brawny";
    /// The broken floor it leaves where it lands.
    static constexpr std::string_view FLOOR_SCENE_PATH =
        "res://elements/enemy/brawny/Mesh/mesh_floor_destroyed";

    float heightFall = 30.0f;                            ///< how far above its place it falls from
    std::shared_ptr<eng::PackedScene> cannon;            ///< the scene put into each cannon slot
    std::vector<int> cannonPositions{0, 1, 2, 3, 4, 5};  ///< the slots that get a cannon
    std::shared_ptr<eng::PackedScene> explosionVFX;      ///< the explosions of its death
    std::shared_ptr<CameraShakeData> fall_shake;         ///< the shake of its landing, or none
    // Brawny Audio
    eng::Weak<eng::SoundEmitter3D> sfx_fall_pre;
    eng::Weak<eng::SoundEmitter3D> sfx_fall_impact;

    /// It landed.
    eng::Signal<> fall_finished;

    /// How far its arms are open, 0 to 1.
    float get_arms_rotated() const { return amountArmsRotated; }
    /// The laser it fires.
    Enemy_LaserArea* get_laser() const { return _laser.get(); }
    /// Whether it holds the "Laser" token now.
    bool is_holding_laser() const { return _holding; }
    /// Its health died.
    void on_dead();
    /// Its screen gate reported it off screen.
    void on_screen_exited() { queue_free(); }

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See AI_Base::ai_ready
    void ai_ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Coro<> behaviour();
    eng::Coro<> die();
    void set_body_live(bool live);
    void tween_arms(float to, double duration, bool ease_in);
    eng::Timer* timer(const char* name) const;
    bool stopped() const { return dead || !is_valid(); }

    eng::Weak<Health> health;
    eng::Weak<eng::CharacterBody3D> _body;
    eng::Weak<Graphic_Brawny> _graphic;
    eng::Weak<Enemy_LaserArea> _laser;
    eng::Weak<eng::VisibleOnScreenNotifier3D> _gate;
    eng::Weak<eng::Node3D> _explosion_area;
    eng::Vector3 initial_position;
    float amountArmsRotated = 1.0f;
    bool dead = false;
    bool _holding = false;
    std::shared_ptr<eng::Tween> _tween;
};
