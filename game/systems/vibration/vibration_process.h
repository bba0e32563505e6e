#pragma once

#include <memory>

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/resource.h"
#include "game/systems/vibration/vibration_single.h"

/// Turns the movement of a followed node into a stream of faint pulses, with a stronger pulse when the node
/// drops far in one frame. The state lives in the recipe, so followers that share one share their count.
class VibrationProcess : public eng::ResourceClones<VibrationProcess> {
public:
    // Vibration Data
    int base_duration_ms = 50;                  ///< length of a movement pulse
    double extra_duration_multiplier = 20.0;    ///< milliseconds added per unit of excess count
    double base_amplitude = 0.05;               ///< strength of a movement pulse
    double extra_amplitude_multiplier = 0.005;  ///< strength added per unit of excess count

    // Input data
    double translation_xz_distance_add = 0.25;        ///< count per world unit moved horizontally
    double inactive_time_add = 0.25;                  ///< count per second while nearly still
    double active_time_add = 3.0;                     ///< count per second while moving
    double vertical_up_add = 1.0;                     ///< count per world unit risen
    double vertical_down_add = -2.0;                  ///< factor on the height change when not rising
    std::shared_ptr<VibrationSingle> fall_vibration;  ///< pulse for a far drop in one frame
    double fall_distance = 2.0;                       ///< drop in one frame beyond which the fall pulse plays
    double fall_distance_extra_multiplier = 0.0;      ///< kept for scenes; nothing reads it
    bool disable = false;                             ///< off switch

    /// The followed node's position at the previous call.
    eng::Vector3 old_pos;
    /// The running count; a pulse plays when it reaches 1.
    double count = 0.0;

    /// One frame of following `node`.
    void vibration_follow_node_process(eng::Node3D* node, double delta);
    /// Adds to the count and pulses when it reaches 1.
    void vibration_process(eng::Node3D* node, double delta_translation);
};
