#pragma once

#include <memory>
#include <string_view>

#include "engine/math/vector3.h"
#include "game/systems/general_ai/ai_walk_and_do.h"

/// Fires one pooled shot of the scene at `scene_path` from `from`, turned so that it flies flat toward
/// the nearest finger (straight down the road when no finger is down).
void fire_at_nearest_finger(std::string_view scene_path, eng::Vector3 from);

/// A walker of the enemy test scene. It walks its ball of a body down the road; a walk-and-stop walker
/// fires a basic shot at the nearest finger when its walk ends and goes; one that walks on goes once it
/// is far past the fingers, or when its health dies.
class RoadWalker : public eng::Clones<RoadWalker, AI_WalkAndDo> {
public:
    /// The walks the scene sends.
    enum class Kind {
        Constant,  ///< walks at a steady pace after the start boost, then stops and fires
        Jumping,   ///< covers the same way in arcing jumps with rests, then stops and fires
        Kamikaze,  ///< runs on and kills itself a moment after it touches something
    };

    /// A walker of `kind`, outside the tree, with its body, health and look.
    static std::unique_ptr<RoadWalker> make(Kind kind);

    // See AI_WalkAndDo::get_body
    eng::Node3D* get_body() override;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See AI_Base::ai_physics_process
    void ai_physics_process(double delta) override;
    // See AI_WalkAndDo::ai_after_walk
    void ai_after_walk() override;
};
