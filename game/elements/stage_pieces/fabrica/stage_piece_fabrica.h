#pragma once

#include <array>
#include <string_view>

/// The factory district of the third story level, in four stage pieces of one length that join in any
/// order: brick warehouses with chimneys, a rail track beside a fence, a loading yard of crates, and a row
/// of corrugated sheds.
namespace stage_piece_fabrica {

inline constexpr std::array<std::string_view, 4> PIECES{
    "res://elements/stage_pieces/stage_piece_fabrica_p1",
    "res://elements/stage_pieces/stage_piece_fabrica_p2",
    "res://elements/stage_pieces/stage_piece_fabrica_p3",
    "res://elements/stage_pieces/stage_piece_fabrica_p4",
};

/// The length of every piece along the road, and the width of the road between the kerbs.
inline constexpr float LENGTH = 12.0f;
inline constexpr float ROAD_WIDTH = 9.5f;

}  // namespace stage_piece_fabrica
