#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"

class CameraShakeData;

/// Sits above the level camera and shakes it: every frame it moves itself by a random offset within the
/// present shake amplitude plus the named constant shakes. A recipe swells the amplitude to its peak and
/// lets it die away; the newest recipe wins, rising from the amplitude in force.
class CameraShaker : public eng::Clones<CameraShaker, eng::Node3D> {
public:
    /// The shakers in the scene tree, in the order they entered it.
    static std::vector<CameraShaker*> shakers;
    /// The named constant shakes, summed into every shaker's amplitude until removed.
    static std::map<std::string, eng::Vector3, std::less<>> constant_value;

    eng::Weak<eng::Node3D> camera_transform;  ///< the node whose rotation turns `rotated_strength`; else this

    /// The running rise-and-fall tween, or null.
    std::shared_ptr<eng::Tween> tween;
    /// The present shake amplitude per axis.
    eng::Vector3 current_force;

    /// Shakes every live shaker with `data`, in list order.
    static void screen_shake(const CameraShakeData* data);
    /// Sets or replaces a named constant shake.
    static void change_constant_shake(std::string_view id, eng::Vector3 value);
    /// Removes a named constant shake; whether it existed.
    static bool remove_constant_shake(std::string_view id);
    /// The sum of the named constant shakes.
    static eng::Vector3 _get_constant_shake();

    /// The inverse of the global orientation of `camera_transform` (or of this shaker).
    eng::Quaternion get_camera_quaternion() const;
    /// Starts the rise and fall of `data`; without data, a warning and nothing changes.
    void shake(const CameraShakeData* data);
    /// The peak of `data` in this shaker's axes.
    eng::Vector3 _get_strength(const CameraShakeData& data) const;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;
};
