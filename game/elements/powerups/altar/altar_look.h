#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/node.h"
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"

/// The sizes of the altar scenes, in world units: the box that the doors close over, the doors, the place of
/// the carried object, the character that carries a walking altar and the pedestal of a standing altar.
struct AltarLook {
    float box_width = 2.0f;         ///< across; the two doors cover half each
    float box_height = 1.1f;        ///< the doors lie on its top
    float box_depth = 1.6f;         ///< front to back
    float wall = 0.1f;              ///< thickness of the box's walls and of the doors
    float place_height = 0.75f;     ///< the carried object's place above the box's floor
    float ornament_radius = 0.22f;  ///< the ball on the box's front
    float carrier_height = 1.3f;    ///< the box rides this high on its carrier
    float carrier_width = 1.4f;     ///< the carrier's sprite, across
    float body_radius = 0.9f;       ///< the walking body's collision
    float pedestal_radius = 1.1f;   ///< a standing altar's pedestal
    float pedestal_height = 0.5f;
    float notifier_size = 3.0f;  ///< the screen box of a walking altar, each way
};

/// The one table of altar sizes.
inline constexpr AltarLook ALTAR_LOOK{};

/// The sound an altar loops while open, "SFX Loop Open" under `parent`: it begins with the opening sound and
/// ends with the closing one.
ZkEvent3DLoop* add_open_loop(eng::Node* parent);
