#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/path_3d.h"
#include "engine/anim/tween.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

class ChildLine3D;

/// Sends a steady stream of instances of its scenes along a chain of lines (or of curve paths), with a hop
/// from each to the next. The walkers live under the spawner; a walker that finishes the chain is taken out
/// and freed unless a `finished` listener has moved it elsewhere.
class ConstantCreatorLine3D : public eng::Node3D {
public:
    /// Which chain is walked.
    enum class Style : int {
        ChildLine3D = 0,  ///< the lines
        Path3D = 1,       ///< the curve paths
    };

    /// One walker.
    struct Liner {
        /// The spawned instance.
        eng::Weak<eng::Node3D> instance;
        /// The scene it was made from.
        std::shared_ptr<eng::PackedScene> scene;
        /// Distance along the whole chain.
        float dist_walked = 0.0f;
        /// The distance at the previous position query.
        float dist_used_before = 0.0f;
        /// Its random offset from the chain.
        eng::Vector3 offset;
        /// A locked walker neither advances nor is moved.
        bool locked = false;
        /// The hop in progress, if any.
        std::shared_ptr<eng::Tween> tween;
        /// Its speed in distance per second.
        float velocity = 0.0f;

        /// Whether the instance still exists and is out of the scene.
        bool reuseable() const;
    };

    /// What the spawner needs of health components; the health module fills it in. Without it no walker
    /// listens for deaths.
    struct HealthLink {
        /// The health component in an instance's subtree (inactive ones too), or null.
        std::function<eng::Node*(eng::Node* instance)> find;
        /// The signal a health component emits, without arguments, when it dies.
        std::function<eng::Signal<>*(eng::Node* health)> death_signal;
    };
    /// The health module's link.
    static HealthLink health_link;

    /// The chain of lines walked, in order.
    std::vector<eng::Weak<ChildLine3D>> lines;
    /// The chain of curve paths walked, in order; their points are taken in the spawner's space.
    std::vector<eng::Weak<eng::Path3D>> paths;
    /// Which chain is walked.
    Style where_from = Style::ChildLine3D;
    /// What is spawned.
    std::vector<std::shared_ptr<eng::PackedScene>> scenes;
    /// Spawning is on (walkers move in any case).
    bool creating = true;
    /// Spawn order: entries index `scenes`; a negative entry spawns nothing that turn. Empty: random.
    std::vector<int> order;
    /// Seconds between spawns; must be above zero while spawning is on.
    float create_interval = 2.0f;
    /// Random extra added to each interval, u × this.
    float create_interval_random_plus = 0.0f;
    /// Radius of the random offset of each walker.
    float create_random_position_circle_radius = 0.1f;
    /// Normal of the disc of that offset.
    eng::Vector3 create_random_position_circle_normal = eng::Vector3::UP;
    /// Height of the hop between two lines.
    float jump_height = 2.0f;
    /// Walking speed in distance per second.
    float move_velocity = 1.0f;
    /// Each walker's speed is uniform in [`move_velocity`, `move_velocity` + this].
    float move_velocity_random_add = 0.0f;
    /// The line starts as if it had already been spawning for this many seconds.
    float warmed_time = 0.0f;
    /// Forget a walker whose health dies.
    bool stop_moving_dead_healths = false;

    /// Emitted with each new walker's instance.
    eng::Signal<eng::Node3D*> created;
    /// Emitted when a walker passes the end of the chain, before it is taken out.
    eng::Signal<eng::Node3D*> finished;
    /// Emitted when a walker's health dies (with `stop_moving_dead_healths`).
    eng::Signal<eng::Node3D*> dead;
    /// Emitted when a hop between two lines begins.
    eng::Signal<eng::Node3D*> jump_start;
    /// Emitted when the jump of a hop has landed.
    eng::Signal<eng::Node3D*> jump_end;
    /// Emitted every time a walker is moved.
    eng::Signal<eng::Node3D*> moved;

    ConstantCreatorLine3D() = default;
    ConstantCreatorLine3D(const ConstantCreatorLine3D&) = delete;

    /// Locks or unlocks the walker of `instance` (nothing for an instance it does not hold).
    void set_instance_locked(eng::Node* instance, bool locked);
    /// Frees every walker's instance at the end of the frame and forgets all walkers.
    void free();
    /// The health component of a spawned instance; its path is learnt from the first one found.
    eng::Node* get_health(eng::Node* node);

    /// The walkers, in spawn order.
    const std::vector<std::shared_ptr<Liner>>& get_instances() const { return _instances; }
    /// Total length of the chain, measured when the spawner became ready.
    float get_max_length() const { return _max_length; }

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    std::shared_ptr<eng::PackedScene> next_scene();
    void spawn(float head_start);
    bool reuse(const std::shared_ptr<eng::PackedScene>& scene);
    eng::Vector3 random_offset() const;
    void listen_for_death(const std::shared_ptr<Liner>& liner);
    // Advances a walker; false once it is to be forgotten.
    bool walk(Liner& liner, float delta);
    // One line or path of the chain: its length and its world point at a distance.
    struct Leg {
        float length;
        std::function<eng::Vector3(float)> point_at;
    };
    bool chain_legs(std::vector<Leg>& legs) const;
    eng::Vector3 chain_point(Liner& liner);
    void start_hop(Liner& liner, eng::Vector3 target);
    void forget(const Liner& liner);

    std::string _health_path;
    int _curr = 0;
    double _count = 0.0;
    float _max_length = 0.0f;
    std::vector<std::shared_ptr<Liner>> _instances;
};
