/*
 * Keeps bones in a flat vector and links them by index, a parent of -1 marking a root. Bones are
 * only ever appended, so an index stays good once given out. Indices from callers pass through
 * `check` before they reach the vector. Global poses are worked out on each call by walking up the
 * parents, which ends because `set_bone_parent` refuses loops.
 */
#include "engine/render/skeleton_3d.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/str.h"

namespace eng {

namespace {

char lower(char c) {
    // The cast matters where char is signed: `tolower` is undefined for negative values other than
    // EOF.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool same_letters(char a, char b) {
    return lower(a) == lower(b);
}

}  // namespace

bool Skeleton3D::check(int bone) const {
    if (bone >= 0 && bone < get_bone_count()) return true;
    push_error(str("Skeleton3D: no bone ", bone, " (", get_bone_count(), " bones)"));
    return false;
}

int Skeleton3D::add_bone(std::string name) {
    // Names are not checked for duplicates; the searches return the lowest index that matches.
    _bones.push_back(Bone{std::move(name)});
    return get_bone_count() - 1;
}

std::string Skeleton3D::get_bone_name(int bone) const {
    return check(bone) ? _bones[static_cast<std::size_t>(bone)].name : std::string();
}

int Skeleton3D::find_bone(std::string_view name) const {
    for (int i = 0; i < get_bone_count(); ++i) {
        const std::string& own = _bones[static_cast<std::size_t>(i)].name;
        // Given both ends, `equal` compares lengths as well, so "arm" finds "Arm" but not "Arm_L".
        if (std::equal(own.begin(), own.end(), name.begin(), name.end(), same_letters)) return i;
    }
    return -1;
}

int Skeleton3D::find_bone_containing(std::string_view part) const {
    for (int i = 0; i < get_bone_count(); ++i) {
        const std::string& own = _bones[static_cast<std::size_t>(i)].name;
        // An empty `part` is found at once in any non-empty name, so it gives the first bone that
        // has one.
        if (std::search(own.begin(), own.end(), part.begin(), part.end(), same_letters) != own.end())
            return i;
    }
    return -1;
}

int Skeleton3D::get_bone_parent(int bone) const {
    return check(bone) ? _bones[static_cast<std::size_t>(bone)].parent : -1;
}

void Skeleton3D::set_bone_parent(int bone, int parent) {
    // -1 skips the check because it is a valid parent here, though a bad bone index elsewhere.
    if (!check(bone) || (parent != -1 && !check(parent))) return;
    // Climbs from the new parent to its root. With bone 1 under bone 0, making 1 the parent of 0
    // visits 1, then 0, and is refused; a bone made its own parent is caught on the first step.
    for (int up = parent; up != -1; up = _bones[static_cast<std::size_t>(up)].parent) {
        if (up == bone) {
            push_error(
                str("Skeleton3D: bone ", parent, " cannot parent bone ", bone, ": it would make a loop"));
            return;
        }
    }
    _bones[static_cast<std::size_t>(bone)].parent = parent;
}

Transform3D Skeleton3D::get_bone_rest(int bone) const {
    return check(bone) ? _bones[static_cast<std::size_t>(bone)].rest : Transform3D();
}

void Skeleton3D::set_bone_rest(int bone, const Transform3D& rest) {
    if (check(bone)) _bones[static_cast<std::size_t>(bone)].rest = rest;
}

Vector3 Skeleton3D::get_bone_pose_position(int bone) const {
    return check(bone) ? _bones[static_cast<std::size_t>(bone)].position : Vector3();
}

void Skeleton3D::set_bone_pose_position(int bone, Vector3 position) {
    if (check(bone)) _bones[static_cast<std::size_t>(bone)].position = position;
}

Quaternion Skeleton3D::get_bone_pose_rotation(int bone) const {
    return check(bone) ? _bones[static_cast<std::size_t>(bone)].rotation : Quaternion();
}

void Skeleton3D::set_bone_pose_rotation(int bone, Quaternion rotation) {
    if (!check(bone)) return;
    const Quaternion unit = rotation.normalized();
    // A zero quaternion describes no rotation, so the bone keeps the one it had.
    if (unit.length_squared() == 0.0f) {
        push_error(str("Skeleton3D: bone ", bone, " cannot take a zero rotation"));
        return;
    }
    _bones[static_cast<std::size_t>(bone)].rotation = unit;
}

Vector3 Skeleton3D::get_bone_pose_scale(int bone) const {
    return check(bone) ? _bones[static_cast<std::size_t>(bone)].scale : Vector3(1, 1, 1);
}

void Skeleton3D::set_bone_pose_scale(int bone, Vector3 scale) {
    if (check(bone)) _bones[static_cast<std::size_t>(bone)].scale = scale;
}

Transform3D Skeleton3D::get_bone_pose(int bone) const {
    if (!check(bone)) return {};
    const Bone& b = _bones[static_cast<std::size_t>(bone)];
    return Transform3D(Basis(b.rotation).scaled_local(b.scale), b.position);
}

Transform3D Skeleton3D::get_bone_global_pose(int bone) const {
    if (!check(bone)) return {};
    Transform3D global = get_bone_pose(bone);
    for (int up = _bones[static_cast<std::size_t>(bone)].parent; up != -1;
         up = _bones[static_cast<std::size_t>(up)].parent) {
        // Each parent multiplies from the left: for bone 2 under 1 under 0 the result is pose 0 *
        // pose 1 * pose 2. Rest transforms play no part.
        global = get_bone_pose(up) * global;
    }
    return global;
}

}  // namespace eng
