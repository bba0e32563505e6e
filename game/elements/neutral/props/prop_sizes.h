#pragma once

#include "engine/math/vector3.h"

/// The sizes of the props' primitive models and bodies, in world units, in one place.
namespace prop_sizes {

inline constexpr eng::Vector3 CRATE{1.0f, 1.0f, 1.0f};             ///< a crate's box
inline constexpr eng::Vector3 CRATE_ON_TOP{0.6f, 0.6f, 0.6f};      ///< the crate stacked on a crate
inline constexpr float BUSH_RADIUS = 0.55f;                        ///< a bush's ball
inline constexpr float BUSH_HEIGHT = 0.9f;                         ///< where the ball's centre stands
inline constexpr eng::Vector3 CAR_BODY{1.2f, 0.55f, 2.4f};         ///< the car's panels
inline constexpr eng::Vector3 CAR_CABIN{1.0f, 0.45f, 1.2f};        ///< the car's cabin
inline constexpr eng::Vector3 CAR_HEADLIGHT{0.25f, 0.15f, 0.05f};  ///< one headlight
inline constexpr eng::Vector3 CAR_COLLISION{1.3f, 1.1f, 2.5f};     ///< the car's body and area
inline constexpr eng::Vector3 CHURCH{4.0f, 2.5f, 2.0f};            ///< the church's hall
inline constexpr eng::Vector3 CHURCH_ZONE{1.0f, 2.5f, 2.0f};       ///< each of its four hit zones
inline constexpr eng::Vector3 LAIR_DOOR{3.0f, 2.5f, 0.4f};         ///< the lair door
inline constexpr eng::Vector3 CARGO_BOX{0.8f, 0.8f, 0.8f};         ///< the cargo box
inline constexpr eng::Vector3 COMPARTMENT{1.0f, 0.6f, 1.0f};       ///< the compartment's lid box
inline constexpr eng::Vector3 DRAG_GOAL{1.4f, 0.1f, 1.4f};         ///< the drag goal's pad
inline constexpr eng::Vector3 BELT{1.5f, 0.1f, 4.0f};              ///< the conveyor belt
inline constexpr eng::Vector3 STREET_BARRIER{3.0f, 0.8f, 0.3f};    ///< the street barrier
inline constexpr eng::Vector3 PLANE_FUSELAGE{0.5f, 0.5f, 3.0f};    ///< the plane's body
inline constexpr eng::Vector3 PLANE_WINGS{3.2f, 0.08f, 0.6f};      ///< its wings
inline constexpr float CLOUD_RADIUS = 0.8f;                        ///< a cloud's puff
inline constexpr float STAR_RADIUS = 0.35f;                        ///< the star's ball

}  // namespace prop_sizes
