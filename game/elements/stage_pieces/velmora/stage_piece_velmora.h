#pragma once

#include <array>
#include <string_view>

/// The avenue of the first story level, in six stage pieces of one length that join in any order: the plain
/// avenue with lamp posts, one with trees, one between tall houses, a crossing, a small square with a
/// fountain and one with bus shelters.
namespace stage_piece_velmora {

inline constexpr std::array<std::string_view, 6> PIECES{
    "res://elements/stage_pieces/stage_piece_velmora_p1",
    "res://elements/stage_pieces/stage_piece_velmora_p2",
    "res://elements/stage_pieces/stage_piece_velmora_p3",
    "res://elements/stage_pieces/stage_piece_velmora_p4",
    "res://elements/stage_pieces/stage_piece_velmora_p5",
    "res://elements/stage_pieces/stage_piece_velmora_p6",
};

/// The square at the avenue's end, where the first level's boss waits; not among the road's pieces.
inline constexpr std::string_view P7 = "res://elements/stage_pieces/stage_piece_velmora_p7";

/// The length of every piece along the road, and the width of the road between the kerbs.
inline constexpr float LENGTH = 12.0f;
inline constexpr float ROAD_WIDTH = 9.5f;
/// The length of the square.
inline constexpr float P7_LENGTH = 3.0f * LENGTH;

}  // namespace stage_piece_velmora
