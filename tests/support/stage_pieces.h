#pragma once

#include <memory>

#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/stage/level_stage_piece.h"

// A bare stage piece `length` units long (from its origin toward −Z) and `width` wide: its backward pivot
// at the origin, the forward one at the far end, the side ones half way along its edges.
inline std::unique_ptr<LevelStagePiece> make_stage_piece(float length = 5.0f, float width = 5.0f) {
    auto piece = std::make_unique<LevelStagePiece>();
    auto add_pivot = [&](const char* name, eng::Vector3 at) {
        auto* pivot = piece->add_new<eng::Node3D>(name);
        pivot->set_position(at);
        return pivot;
    };
    piece->pivot_forward = add_pivot("Forward", eng::Vector3(0, 0, -length));
    piece->pivot_backward = add_pivot("Backward", eng::Vector3());
    piece->pivot_right = add_pivot("Right", eng::Vector3(width / 2, 0, -length / 2));
    piece->pivot_left = add_pivot("Left", eng::Vector3(-width / 2, 0, -length / 2));
    return piece;
}

// A scene of such pieces.
inline std::shared_ptr<eng::PackedScene> stage_piece_scene(float length = 5.0f, float width = 5.0f) {
    return std::make_shared<eng::PackedScene>(
        [length, width]() -> std::unique_ptr<eng::Node> { return make_stage_piece(length, width); });
}
