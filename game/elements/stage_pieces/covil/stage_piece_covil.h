#pragma once

#include <array>
#include <string_view>

/// The way to Ivo's lair in the last story level, in stage pieces of one length that join in any order.
/// Outside, a violet dusk on cracked flagstones: crooked rocks and dead trees, a row of pink lamp posts
/// along a wire fence, and the lair's outer wall with its pipes. Inside, a dark tiled hall lit by pink
/// strips: pillars with glowing bands, lab benches with green vats, and tall machine cabinets with cables.
namespace stage_piece_covil {

inline constexpr std::array<std::string_view, 3> OUTSIDE{
    "res://elements/stage_pieces/stage_piece_covil_p1",
    "res://elements/stage_pieces/stage_piece_covil_p2",
    "res://elements/stage_pieces/stage_piece_covil_p3",
};
/// The open yard before the lair, where the dog waits: bare ground either side and flagstones sunk a
/// little, so that the dog's plate lies over them.
inline constexpr std::string_view YARD = "res://elements/stage_pieces/stage_piece_covil_yard";
inline constexpr std::array<std::string_view, 3> INSIDE{
    "res://elements/stage_pieces/stage_piece_covil_p4",
    "res://elements/stage_pieces/stage_piece_covil_p5",
    "res://elements/stage_pieces/stage_piece_covil_p6",
};

/// The length of every piece along the road, and the width of the road between the kerbs.
inline constexpr float LENGTH = 12.0f;
inline constexpr float ROAD_WIDTH = 9.5f;

}  // namespace stage_piece_covil
