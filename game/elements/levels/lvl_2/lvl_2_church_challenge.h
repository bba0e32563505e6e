#pragma once

#include <string_view>

#include "game/systems/level/level.h"

class Element_PampulhaChurch;
class RoadStretch;

/// The church challenge of the second story level: the Pampulha church stands on the road ahead, the
/// challenge panel announces it, and the fingers have `SECONDS` to knock it down. Won, it offers its prize
/// altars; lost, the church becomes invincible and the fail text pops.
namespace lvl_2_church_challenge {

/// The challenge's description: its instruction and its three prizes.
inline constexpr std::string_view INFO_PATH = "res://systems/challenge/challenges/challenge_church";
/// The instruction on the begin panel.
inline constexpr std::string_view INSTRUCTION = "challenge_church_instruction";
/// How long the fingers have.
inline constexpr double SECONDS = 30.0;
/// Where the church stands, ahead of the camera's point.
inline constexpr float AHEAD = 7.0f;

/// Adds the church to `stretch`, out of sight until the challenge places it; its fall posts the church's
/// destruction sound.
Element_PampulhaChurch* add_church(RoadStretch& stretch);
/// The commands of the whole challenge with the church `add_church` made; none without a challenge
/// controller.
Level::CmdList commands(RoadStretch& stretch);

}  // namespace lvl_2_church_challenge
