#pragma once

#include <string_view>

/// The small prop scenes of the stage pieces.
namespace small_props {

inline constexpr std::string_view PLANE = "res://elements/neutral/props/plane";
inline constexpr std::string_view CARGO_BOX = "res://elements/neutral/props/cargo_box";
inline constexpr std::string_view CLOUD = "res://elements/neutral/props/cloud";
/// A lidded box hiding a coin-like token, released when the box goes.
inline constexpr std::string_view COMPARTMENT = "res://elements/neutral/props/compartment";
inline constexpr std::string_view DRAG_GOAL = "res://elements/neutral/props/drag_goal";
inline constexpr std::string_view BELT = "res://elements/neutral/props/belt";
inline constexpr std::string_view STAR = "res://elements/neutral/props/star";
inline constexpr std::string_view STREET_BARRIER = "res://elements/neutral/props/street_barrier";

}  // namespace small_props
