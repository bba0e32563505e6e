#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/signal.h"
#include "engine/physics/area_3d.h"
#include "engine/scene/node_3d.h"

class Element_Belt;

/// The lab's conveyor: it brings robots in from the sides, one end and then the other in runs of one or
/// two, moving the belt 8 units a time, and frees a robot that it pushes 8 units beyond the camera. A
/// robot that walks off the belt is left where it stands.
class Esteira : public eng::Clones<Esteira, eng::Node3D> {
public:
    /// The conveyor scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/ivo/boss_final_ivo_esteira";
    /// The side bag: n > 0 stands for n placements on the left, n < 0 for |n| on the right.
    static const std::vector<int> DIRECTIONS;
    /// Seconds a belt move takes.
    static constexpr double MOVE_SECONDS = 1.5;
    /// A body counts as having left the belt only after this long on the leave area.
    static constexpr std::uint64_t LEAVE_AFTER_MSEC = 100;

    eng::Weak<eng::SoundEmitter3D> sfx_machine_walk;  ///< posted whenever the belt moves
    float distance_walk = 8.0f;                       ///< units per belt move

    /// A robot has just been placed on the belt.
    eng::Signal<eng::Node3D*> enemy_created;

    Esteira() = default;
    /// A copy has the settings; it finds its parts when it becomes ready.
    Esteira(const Esteira& other);

    /// Puts `enemy` on the belt at the next side's free slot, reports it and moves the belt to bring it in.
    eng::Node3D* add_enemy(std::unique_ptr<eng::Node3D> enemy);
    /// The next side from the shuffled side bag: true for the right.
    bool get_direction();
    /// Where a new robot stands, from the belt's middle.
    eng::Vector3 get_free_slot(bool right) const;
    /// Moves the belt one step to the right or the left, then frees what it pushed beyond the camera.
    void go(bool right);
    /// Takes `node` (its scene owner when it has one) off the belt, onto the ground where it stands.
    void decouple_object(eng::Node3D* node);
    /// Whether `node` entered the leave area long enough ago.
    bool check_time(const eng::Node3D* node) const;
    /// The robots' carrier, which the belt moves.
    eng::Node3D* get_carrier() const { return _carrier.get(); }
    /// The side bag now in use, consumed from the front.
    const std::vector<int>& get_directions_now() const { return _directions_now; }

    void _on_leave_area_body_entered(eng::Node3D* body);
    void _on_leave_area_body_exited(eng::Node3D* body);
    void _on_leave_area_area_entered(eng::Area3D* area);
    void _on_leave_area_area_exited(eng::Area3D* area);

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void refill();
    void free_beyond_camera(bool right);

    eng::Weak<Element_Belt> _belt;
    eng::Weak<eng::Node3D> _center;
    eng::Weak<eng::Node3D> _carrier;
    eng::Vector3 _old_pos;
    std::vector<int> _directions_now;
    std::map<eng::ObjectId, std::uint64_t> _bodies_time;
};
