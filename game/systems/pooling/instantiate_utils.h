#pragma once

#include <memory>

#include "engine/math/transform3d.h"
#include "engine/math/vector3.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

/// Spawning of scenes at run time, pooled by default. Every function adds the instance to its parent
/// first and places it afterwards, so a reused instance's start-up sees the placement of its last use.
/// The scenes' roots are 3-D nodes; a function returns null (with an error) when it cannot spawn.
class InstantiateUtils {
public:
    /// An instance of `what` under `parent`, from the pool when `objectPooling`; not placed.
    static eng::Node3D* Instantiate(const std::shared_ptr<eng::PackedScene>& what, eng::Node* parent,
                                    bool objectPooling);
    /// An instance under `where`'s parent at `where`'s local position plus `positionOffset`, with its
    /// local rotation unless `ignoreRotation`.
    static eng::Node3D* InstantiateInSamePlace3D(const std::shared_ptr<eng::PackedScene>& what,
                                                 eng::Node3D* where,
                                                 eng::Vector3 positionOffset = eng::Vector3::ZERO,
                                                 bool ignoreRotation = false, bool objectPooling = true);
    /// An instance under the topmost node at `where`'s world position plus `positionOffset`, with its world
    /// rotation (scale one) unless `ignoreRotation`.
    static eng::Node3D* InstantiateInTree(const std::shared_ptr<eng::PackedScene>& what, eng::Node3D* where,
                                          eng::Vector3 positionOffset = eng::Vector3::ZERO,
                                          bool ignoreRotation = false, bool objectPooling = true);
    /// An instance under `parent` (the topmost node when null) at world position `pos` with world
    /// rotation `rot` (Euler angles in radians, scale one).
    static eng::Node3D* InstantiatePositionRotation(const std::shared_ptr<eng::PackedScene>& what,
                                                    eng::Vector3 pos, eng::Vector3 rot = eng::Vector3::ZERO,
                                                    eng::Node* parent = nullptr, bool objectPooling = true);
    /// An instance under `parent` (the topmost node when null) with world transform `where`.
    static eng::Node3D* InstantiateTransform3D(const std::shared_ptr<eng::PackedScene>& what,
                                               const eng::Transform3D& where, eng::Node* parent = nullptr,
                                               bool objectPooling = true);
    /// Adds an existing node under the topmost node; returns it (null without a level).
    static eng::Node* add_child(std::unique_ptr<eng::Node> node, bool internal = false);
    /// The current level's node for loose spawned objects, "elements"; null without a level.
    static eng::Node3D* get_topmost_instantiate_node();
    /// Turns `inst` to a random angle about the vertical axis, without pitch or roll.
    static void RandomizeRotation3DPlane(eng::Node3D* inst);
};
