#pragma once

#include <memory>
#include <optional>

#include "engine/math/basis.h"
#include "engine/math/transform3d.h"
#include "engine/math/vector3.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

/// Where a spawned instance goes and how it is placed: with `at` it takes that node's place, else with
/// `transform` that world transform, else it keeps its own.
struct SpawnSettings {
    /// The node whose place the instance takes.
    eng::Node3D* at = nullptr;
    /// Added to `at`'s position, in the axes of the frame the instance is placed in.
    eng::Vector3 offset = eng::Vector3::ZERO;
    /// Whether the instance keeps its own rotation instead of taking `at`'s.
    bool ignore_rotation = false;
    /// Whether the instance joins `at`'s parent at `at`'s local place, instead of `parent` at its world place
    /// (there with scale one).
    bool sibling = false;
    /// The world transform to take when there is no `at`.
    std::optional<eng::Transform3D> transform;
    /// The parent; null for the spawn root.
    eng::Node* parent = nullptr;
    /// Whether the instance comes from the object pool.
    bool pooled = true;
};

/// Spawning of scenes at run time, pooled by default. Every spawn adds the instance to its parent first and
/// places it afterwards, so a reused instance's start-up sees the placement of its last use. The scenes'
/// roots are 3-D nodes; a spawn returns null (with an error) when it cannot spawn. New code calls `spawn<T>`;
/// the other names are the game's, kept for the classes that call them by those names.
class InstantiateUtils {
public:
    /// Whether a scene's root is of the type a caller asked for.
    using RootFits = bool (*)(const eng::Node& root);

    /// The untyped spawn behind `spawn<T>`: an instance whose root `fits`, placed as `settings` say.
    static eng::Node3D* spawn(const std::shared_ptr<eng::PackedScene>& what, const SpawnSettings& settings,
                              RootFits fits);

    /// An instance of `what` under `parent`, from the pool when `objectPooling`; not placed.
    static eng::Node3D* Instantiate(const std::shared_ptr<eng::PackedScene>& what, eng::Node* parent,
                                    bool objectPooling);
    /// An instance under `where`'s parent at `where`'s local position plus `positionOffset`, with its
    /// local rotation unless `ignoreRotation`.
    static eng::Node3D* InstantiateInSamePlace3D(const std::shared_ptr<eng::PackedScene>& what,
                                                 eng::Node3D* where,
                                                 eng::Vector3 positionOffset = eng::Vector3::ZERO,
                                                 bool ignoreRotation = false, bool objectPooling = true) {
        return spawn(what,
                     {.at = where,
                      .offset = positionOffset,
                      .ignore_rotation = ignoreRotation,
                      .sibling = true,
                      .pooled = objectPooling},
                     is_3d);
    }
    /// An instance under the topmost node at `where`'s world position plus `positionOffset`, with its world
    /// rotation (scale one) unless `ignoreRotation`.
    static eng::Node3D* InstantiateInTree(const std::shared_ptr<eng::PackedScene>& what, eng::Node3D* where,
                                          eng::Vector3 positionOffset = eng::Vector3::ZERO,
                                          bool ignoreRotation = false, bool objectPooling = true) {
        return spawn(what,
                     {.at = where,
                      .offset = positionOffset,
                      .ignore_rotation = ignoreRotation,
                      .pooled = objectPooling},
                     is_3d);
    }
    /// An instance under `parent` (the topmost node when null) at world position `pos` with world
    /// rotation `rot` (Euler angles in radians, scale one).
    static eng::Node3D* InstantiatePositionRotation(const std::shared_ptr<eng::PackedScene>& what,
                                                    eng::Vector3 pos, eng::Vector3 rot = eng::Vector3::ZERO,
                                                    eng::Node* parent = nullptr, bool objectPooling = true) {
        return spawn(what,
                     {.transform = eng::Transform3D(eng::Basis::from_euler(rot), pos),
                      .parent = parent,
                      .pooled = objectPooling},
                     is_3d);
    }
    /// An instance under `parent` (the topmost node when null) with world transform `where`.
    static eng::Node3D* InstantiateTransform3D(const std::shared_ptr<eng::PackedScene>& what,
                                               const eng::Transform3D& where, eng::Node* parent = nullptr,
                                               bool objectPooling = true) {
        return spawn(what, {.transform = where, .parent = parent, .pooled = objectPooling}, is_3d);
    }
    /// Adds an existing node under the topmost node; returns it (null without a level). With
    /// `force_readable_name` a name that a sibling has already gets a number ("Shot", "Shot2"), and a node
    /// without a name is called "Node"; `internal` places it among the internal children.
    static eng::Node* add_child(std::unique_ptr<eng::Node> node, bool force_readable_name = false,
                                bool internal = false);
    /// The current level's node for loose spawned objects, "elements"; null without a level.
    static eng::Node3D* get_topmost_instantiate_node();
    /// Turns `inst` to a random angle about the vertical axis, without pitch or roll.
    static void RandomizeRotation3DPlane(eng::Node3D* inst);

private:
    static bool is_3d(const eng::Node& root) { return dynamic_cast<const eng::Node3D*>(&root) != nullptr; }
};

/// An instance of `what` whose root is a `T`, placed as `settings` say: `spawn<Shot>(scene, {.at = muzzle})`.
/// Null (with an error) when it cannot spawn or the root is not a `T`.
template <class T = eng::Node3D>
T* spawn(const std::shared_ptr<eng::PackedScene>& what, const SpawnSettings& settings = {}) {
    static_assert(std::is_base_of_v<eng::Node3D, T>, "spawned scenes have 3-D roots");
    return static_cast<T*>(InstantiateUtils::spawn(
        what, settings, [](const eng::Node& root) { return dynamic_cast<const T*>(&root) != nullptr; }));
}
