#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/physics/area_3d.h"

class CameraShakeData;
namespace eng {
class AnimationTree;
}  // namespace eng

/// The laser beam of the robots and bosses: an area whose animation tree shows it in three states,
/// warning ("prepare"), firing ("start") and stopped ("stop"), with a warning sound, a loop while it
/// fires and a shake when it starts. It hits everything its area reports inside on every entry, at the
/// start of firing and on every beat while it warns or fires; its scene's state animations make the beam's
/// shape live only while it fires, so a warning or a stopped beam hurts nothing.
///
/// The beat accumulator keeps its remainder from one activation to the next. A body that leaves is taken
/// off the list at the end of the frame, so one that leaves and comes back in a frame stays listed once.
class Enemy_LaserArea : public eng::Clones<Enemy_LaserArea, eng::Area3D> {
public:
    /// The road's beam: 20 units along its -Z axis.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/attacks/laser_area/enemy_laser_area";

    eng::Weak<eng::AnimationTree> laser_animation;  ///< shows the beam, driven by its three conditions
    int amountDamage = 3;                           ///< damage of one hit
    float hit_time = 0.25f;                         ///< seconds between beats
    bool scores = false;                            ///< its hits score
    std::shared_ptr<CameraShakeData> laser_shake;   ///< shake when the beam starts, or none
    bool no_light = false;                          ///< hides the beam's light

    /// A body was hit (before the hit).
    eng::Signal<eng::Node3D*> laser_hit;
    /// The warning began.
    eng::Signal<> prepare;
    /// The beam began firing.
    eng::Signal<> started_laser;
    /// The beam stopped.
    eng::Signal<> ended_laser;

    /// The warning state.
    void pre_laser();
    /// The firing state: hits everything inside at once.
    void start_laser();
    /// The stopped state; the beam stays shown, its stopped animation takes it away.
    void stop_laser();
    /// True while warning or firing.
    bool is_active() const { return _start || _prepare; }
    /// Hits every listed body once now.
    void damage_current_bodies();
    /// A body or area came in: it is listed (once) and everything listed is hit.
    void start_damaging_body(eng::Node3D* body);
    /// A body or area went out: it leaves the list at the end of the frame.
    void stop_damaging_body(eng::Node3D* body);
    /// The bodies and areas listed now.
    std::vector<eng::Node3D*> get_bodies() const;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    void set_conditions(bool prepare_on, bool start_on, bool stop_on);
    void flush_leaving();

    struct Run {
        std::vector<eng::Weak<eng::Node3D>> bodies;
        std::vector<eng::ObjectId> leaving;
        double accumulator = 0.0;
    };
    eng::RunState<Run> _run;
    bool _prepare = false;
    bool _start = false;
    bool _stop = false;
    // Emitted when a body leaves; its deferred connection flushes the list at the end of the frame.
    eng::Signal<> _left;
};
