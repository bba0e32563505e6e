#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/transform3d.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

namespace eng {

/// A light skeleton: named bones, each with a parent, a rest transform and a pose (position, rotation,
/// scale) relative to its parent. Nothing is skinned; bone attachments below it follow the bones.
/// Bad bone indices report an error and read as defaults.
class Skeleton3D : public Clones<Skeleton3D, Node3D> {
public:
    Skeleton3D() = default;

    /// Adds a bone without a parent, at rest and pose identity; returns its index.
    int add_bone(std::string name);
    /// Number of bones.
    int get_bone_count() const { return static_cast<int>(_bones.size()); }
    /// The name of bone `bone` (empty for a bad index).
    std::string get_bone_name(int bone) const;
    /// The index of the bone called `name`, case ignored; -1 when there is none.
    int find_bone(std::string_view name) const;
    /// The index of the first bone whose name contains `part`, case ignored; -1 when there is none.
    int find_bone_containing(std::string_view part) const;

    /// The parent of bone `bone`, or -1 for a root bone.
    int get_bone_parent(int bone) const;
    /// Sets the parent of bone `bone` (-1 for none); refused with an error when it would make a loop.
    void set_bone_parent(int bone, int parent);

    /// The rest transform of bone `bone`, relative to its parent.
    Transform3D get_bone_rest(int bone) const;
    /// Sets the rest transform of bone `bone`.
    void set_bone_rest(int bone, const Transform3D& rest);

    /// The posed position of bone `bone`, relative to its parent.
    Vector3 get_bone_pose_position(int bone) const;
    /// Sets the posed position of bone `bone`.
    void set_bone_pose_position(int bone, Vector3 position);
    /// The posed rotation of bone `bone`, relative to its parent.
    Quaternion get_bone_pose_rotation(int bone) const;
    /// Sets the posed rotation of bone `bone` (normalized).
    void set_bone_pose_rotation(int bone, Quaternion rotation);
    /// The posed scale of bone `bone`.
    Vector3 get_bone_pose_scale(int bone) const;
    /// Sets the posed scale of bone `bone`.
    void set_bone_pose_scale(int bone, Vector3 scale);
    /// The pose of bone `bone` as one transform relative to its parent.
    Transform3D get_bone_pose(int bone) const;
    /// The pose of bone `bone` in skeleton space (its parents' poses applied).
    Transform3D get_bone_global_pose(int bone) const;

private:
    struct Bone {
        std::string name;
        int parent = -1;
        Transform3D rest;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3(1, 1, 1);
    };

    bool check(int bone) const;

    std::vector<Bone> _bones;
};

}  // namespace eng
