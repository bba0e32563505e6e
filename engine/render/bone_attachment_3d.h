#pragma once

#include <string>

#include "engine/scene/node_3d.h"

namespace eng {

class Skeleton3D;

/// A child of a Skeleton3D that takes one bone's pose every frame, so what hangs below it moves with the
/// bone. The bone is chosen by name (case ignored) or by index; either one sets the other.
class BoneAttachment3D : public Clones<BoneAttachment3D, Node3D> {
public:
    BoneAttachment3D() = default;

    /// The name of the followed bone.
    const std::string& get_bone_name() const { return _bone_name; }
    /// Follows the bone called `name` (none, with an error, when the skeleton has no such bone).
    void set_bone_name(std::string name);
    /// The index of the followed bone, or -1 for none.
    int get_bone_idx() const { return _bone; }
    /// Follows bone `bone` (-1 for none).
    void set_bone_idx(int bone);

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    Skeleton3D* get_skeleton() const;
    void resolve();
    void follow();

    std::string _bone_name;
    int _bone = -1;
};

}  // namespace eng
