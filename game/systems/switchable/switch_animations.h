#pragma once

#include <string>

#include "engine/math/vector3.h"

#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// The four animations of switches whose scenes are built in code: a control fades in while it grows to
/// its size, and fades out while it shrinks; a 3-D node grows from a squashed scale and shrinks back. Their
/// lengths live here so they can be tuned in one place.
class SwitchAnimations {
public:
    /// Seconds of a turn ("oning", "offing").
    static constexpr double TURN_TIME = 0.2;
    /// Seconds of a steady animation ("on", "off"), which only holds the pose.
    static constexpr double STEADY_TIME = 0.1;
    /// Scale of the control while off.
    static constexpr float OFF_SCALE = 0.8f;

    /// Adds "oning", "on", "offing" and "off" to `sw` for the control at `path` from the switch's root node.
    static void add_control_fade(Switch_Oning_Offing_AnimationPlayer& sw, const std::string& path);
    /// Adds the four animations for the 3-D node at `path`: on at `on_scale`, off at `off_scale`.
    static void add_node_scale(Switch_Oning_Offing_AnimationPlayer& sw, const std::string& path,
                               eng::Vector3 on_scale, eng::Vector3 off_scale);
};
