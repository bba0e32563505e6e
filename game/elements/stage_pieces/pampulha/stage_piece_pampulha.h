#pragma once

#include <array>
#include <string_view>

/// The lakeside road of the second story level, in four stage pieces of one length that join in any order:
/// the shore with the lake on one side and palm trees on the other, the stadium's stands on both sides,
/// a row of white arches over blue tiles, and a boardwalk across the water.
namespace stage_piece_pampulha {

inline constexpr std::array<std::string_view, 4> PIECES{
    "res://elements/stage_pieces/stage_piece_pampulha_p1",
    "res://elements/stage_pieces/stage_piece_pampulha_p2",
    "res://elements/stage_pieces/stage_piece_pampulha_p3",
    "res://elements/stage_pieces/stage_piece_pampulha_p4",
};

/// The length of every piece along the road, and the width of the road between the kerbs.
inline constexpr float LENGTH = 12.0f;
inline constexpr float ROAD_WIDTH = 9.5f;

}  // namespace stage_piece_pampulha
