/*
 * Places this node at the pose of one bone of its parent skeleton: on entering the tree, when a
 * bone is chosen, and in each `_process`. A choice made without a skeleton is kept, and `resolve`
 * completes its name or index on entry.
 */
#include "engine/render/bone_attachment_3d.h"

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/render/skeleton_3d.h"

namespace eng {

Skeleton3D* BoneAttachment3D::get_skeleton() const {
    return dynamic_cast<Skeleton3D*>(get_parent());
}

void BoneAttachment3D::set_bone_name(std::string name) {
    _bone_name = std::move(name);
    // Without a skeleton `resolve` returns early, and the index of the earlier name must not
    // survive that.
    _bone = -1;
    resolve();
    follow();
}

void BoneAttachment3D::set_bone_idx(int bone) {
    _bone = bone;
    // `resolve` prefers a name to an index, so a leftover name would override the new index.
    _bone_name.clear();
    resolve();
    follow();
}

void BoneAttachment3D::resolve() {
    const Skeleton3D* skeleton = get_skeleton();
    if (!skeleton) return;
    if (!_bone_name.empty()) {
        _bone = skeleton->find_bone(_bone_name);
        if (_bone == -1)
            push_error(str("BoneAttachment3D: the skeleton has no bone called \"", _bone_name, "\""));
    } else if (_bone >= 0 && _bone < skeleton->get_bone_count()) {
        _bone_name = skeleton->get_bone_name(_bone);
    } else if (_bone != -1) {
        push_error(str("BoneAttachment3D: the skeleton has no bone ", _bone));
        _bone = -1;
    }
}

void BoneAttachment3D::follow() {
    const Skeleton3D* skeleton = get_skeleton();
    if (skeleton && _bone >= 0 && _bone < skeleton->get_bone_count()) {
        set_transform(skeleton->get_bone_global_pose(_bone));
    }
}

void BoneAttachment3D::_enter_tree() {
    if (!get_skeleton()) {
        push_warning("BoneAttachment3D: the parent is not a Skeleton3D, so there is no bone to follow");
        return;
    }
    resolve();
    follow();
}

void BoneAttachment3D::_process(double) {
    follow();
}

}  // namespace eng
