#pragma once

#include <memory>

#include "engine/math/aabb.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "game/systems/stage/level_stage_piece.h"

/// The parts every stage piece built in code shares.
namespace stage_piece_parts {

/// Gives a piece that runs `length` units ahead of its origin its four pivots (backward at the origin,
/// forward `length` ahead, the sides `half_width` across at mid-length), an on-screen notifier over
/// `screen_box` wired to the piece, and a measure at mid-length.
void add_frame(LevelStagePiece& piece, float length, float half_width, eng::AABB screen_box);

/// One material per colour for every piece built in code, so the renderer batches them.
std::shared_ptr<eng::Material> paint(eng::Color color);
/// Like `paint`, for a colour that lights itself with `energy`.
std::shared_ptr<eng::Material> paint_glowing(eng::Color color, float energy);

/// An upright cylinder of `height` and `radius` under `parent`, standing on `at`, painted `color`.
void post(eng::Node* parent, const char* name, float height, float radius, eng::Vector3 at, eng::Color color);

}  // namespace stage_piece_parts
