#pragma once

#include <string>
#include <unordered_map>

#include "engine/math/vector3.h"
#include "engine/physics/area_3d.h"

/// A straight enemy shot whose speed factor and screen rule are shared by every shot of its tag, so that
/// a boss can speed up, slow down or reverse a whole pattern, present and future shots alike. A body it
/// meets is hit and the shot goes back to the pool; areas are ignored.
class ProjEnemyBasic_Global : public eng::Clones<ProjEnemyBasic_Global, eng::Area3D> {
public:
    /// What the shots of one tag share.
    struct GlobalData {
        float speed_multiplier = 1.0f;  ///< multiplies the velocity; negative flies backward
        bool can_leave_screen = false;  ///< shots are not handed back when they leave the screen
    };

    eng::Vector3 relativeVelocity;  ///< velocity in its own axes, units per second
    int amountDamage = 1;           ///< damage of a hit
    std::string _global_tag;        ///< the tag; set it through `set_tag`

    float speedMultiplier = 1.0f;              ///< its own factor, reset when it leaves the tree
    float speedMultiplierAcceleration = 0.0f;  ///< added to its own factor every second

    /// The data of a non-empty tag, made on first use; it lives for the run.
    static GlobalData& get_data(const std::string& tag);
    /// The data of untagged shots.
    static GlobalData& common_data();

    const std::string& get_tag() const { return _global_tag; }
    /// Sets the tag and makes its data when it has none.
    void set_tag(const std::string& tag);
    /// The data of its tag, or the common data when untagged.
    GlobalData& get_global_data() const;
    /// Whether leaving the screen hands it back.
    bool should_repool_on_screen_exit() const { return !get_global_data().can_leave_screen; }

    /// A body met the shot: hit its health and hand the shot back, hit taken or not.
    void on_body_entered(eng::Node3D* body);
    /// Hands the shot back to the pool (once a frame).
    void vanish();

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_physics_process
    void _physics_process(double delta) override;

private:
    void on_screen_exited();

    bool _vanishing = false;
};
