#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/scene_tree.h"

/// A hidden marker where one enemy appears. Its scene puts it in the group "enemy_slot", so that a level
/// can hand a list of enemy scenes to the slots nearest to a point.
class EnemySlot : public eng::Clones<EnemySlot, eng::Node3D> {
public:
    /// The slot scene.
    static constexpr std::string_view SCENE_PATH = "res://systems/general_ai/enemy_slot";
    /// The group of every slot.
    static constexpr std::string_view GROUP = "enemy_slot";

    /// Where a spawned enemy goes.
    enum class InstantiateStyle {
        SAME_PARENT,   ///< beside the slot
        FREE_IN_TREE,  ///< under the level's "elements" node
    };
    /// Called with every enemy a slot makes, in place and ready.
    using Method = std::function<void(eng::Node3D*)>;

    bool queue_free_when_spawned = true;  ///< the slot goes once it has spawned

    /// A slot made an enemy.
    eng::Signal<eng::Node3D*> spawned;

    /// Hands the scenes, from the front of `scenes`, to the slots of `tree` nearest to `where_global`,
    /// nearest first; the scenes handed out leave the list.
    static void spawn(eng::SceneTree& tree, std::vector<std::shared_ptr<eng::PackedScene>>& scenes,
                      eng::Vector3 where_global, const Method& method = {});
    /// A new (not pooled) instance of `scene` with the slot's world transform; null without a scene.
    eng::Node3D* spawn_here(const std::shared_ptr<eng::PackedScene>& scene,
                            InstantiateStyle instantiate_style = InstantiateStyle::FREE_IN_TREE,
                            const Method& method = {});

protected:
    // See Node::_ready
    void _ready() override;
};
