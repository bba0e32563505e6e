#pragma once

#include "engine/math/aabb.h"
#include "game/systems/stage/level_stage_piece.h"

/// The parts every stage piece built in code shares.
namespace stage_piece_parts {

/// Gives a piece that runs `length` units ahead of its origin its four pivots (backward at the origin,
/// forward `length` ahead, the sides `half_width` across at mid-length), an on-screen notifier over
/// `screen_box` wired to the piece, and a measure at mid-length.
void add_frame(LevelStagePiece& piece, float length, float half_width, eng::AABB screen_box);

}  // namespace stage_piece_parts
