#pragma once

#include <string_view>

/// The score kinds of the road's robots, by path.
namespace robot_scores {

/// A pizza walker or splitter.
inline constexpr std::string_view PIZZA = "res://elements/score/score_info_enemies/score_pizza";
/// A laser roboto.
inline constexpr std::string_view LASER_ROBOTO = "res://elements/score/score_info_enemies/score_laser_roboto";
/// A copter.
inline constexpr std::string_view COPTER = "res://elements/score/score_info_enemies/score_copter";
/// A bomb roboto.
inline constexpr std::string_view BOMB = "res://elements/score/score_info_enemies/score_bomb_roboto";
/// A brawny.
inline constexpr std::string_view BRAWNY = "res://elements/score/score_info_enemies/score_brawny";

}  // namespace robot_scores
