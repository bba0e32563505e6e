/*
 * Builds four stretches of lakeside road from boxes and posts and registers a builder for each
 * under its path in PIECES. The builders start from road(), which lays the surface, centre line
 * and kerbs and sets the frame, then add their own scenery beyond the kerbs. In a piece's own
 * space x = 0 is the middle of the road, and the length runs from z = 0 to z = -LENGTH.
 */
#include "game/elements/stage_pieces/pampulha/stage_piece_pampulha.h"

#include <memory>

#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/neutral/props/prop_models.h"
#include "game/elements/stage_pieces/stage_piece_parts.h"
#include "game/systems/stage/level_stage_piece.h"

namespace {

using stage_piece_pampulha::LENGTH;
using stage_piece_pampulha::ROAD_WIDTH;
using stage_piece_parts::paint;
using stage_piece_parts::post;

constexpr float HALF = ROAD_WIDTH / 2.0f;
constexpr float KERB = 1.2f;
constexpr float SIDE_DEPTH = 5.0f;
// Middle of the strip beyond the kerb: 4.75 + 1.2 + 2.5 = 8.45, so the right-hand strip spans x
// from 5.95 to 10.95.
constexpr float SIDE_X = HALF + KERB + SIDE_DEPTH / 2.0f;
const eng::Color CONCRETE(0.62f, 0.64f, 0.66f);
const eng::Color KERB_TILES = KV7Colors::SKY_BLUE;
const eng::Color LAKE(0.18f, 0.45f, 0.72f);
const eng::Color LAWN(0.36f, 0.64f, 0.34f);
const eng::Color TRUNK(0.55f, 0.42f, 0.3f);
const eng::Color FROND(0.2f, 0.6f, 0.35f);
const eng::Color WHITE(0.95f, 0.95f, 0.97f);
const eng::Color PLANKS(0.6f, 0.45f, 0.3f);

void box(eng::Node* parent, const char* name, eng::Vector3 size, eng::Vector3 at, eng::Color color) {
    prop_models::add_box(parent, name, size, at, paint(color));
}

// A side of the road: what lies beyond the kerb on the left (-1) or the right (1), the whole piece long.
void side(eng::Node* piece, float x_sign, const char* name, float height, eng::Color color) {
    // Centring the box at height / 2 - 0.1 keeps its underside at -0.1 and its top at height -
    // 0.1: a lake of height 0.05 lies at -0.05, just below the road surface at 0, and a lawn of
    // 0.2 rises to 0.1.
    box(piece, name, eng::Vector3(SIDE_DEPTH, height, LENGTH),
        eng::Vector3(x_sign * SIDE_X, height / 2.0f - 0.1f, -LENGTH / 2.0f), color);
}

// The road every piece shares: pale concrete with blue-tiled kerbs and a white centre line.
std::unique_ptr<LevelStagePiece> road(const char* name) {
    auto piece = std::make_unique<LevelStagePiece>();
    piece->set_name(name);
    box(piece.get(), "Road", eng::Vector3(ROAD_WIDTH, 0.2f, LENGTH), eng::Vector3(0, -0.1f, -LENGTH / 2.0f),
        CONCRETE);
    box(piece.get(), "CentreLine", eng::Vector3(0.2f, 0.02f, LENGTH), eng::Vector3(0, 0.01f, -LENGTH / 2.0f),
        WHITE);
    for (float x_sign : {-1.0f, 1.0f})
        box(piece.get(), "Kerb", eng::Vector3(KERB, 0.3f, LENGTH),
            eng::Vector3(x_sign * (HALF + KERB / 2.0f), 0.0f, -LENGTH / 2.0f), KERB_TILES);
    const float outer = HALF + KERB + SIDE_DEPTH;
    // The width passed here stops at the kerb's outer edge, 5.95, while the box takes in the sides
    // too, from x = -10.95 to 10.95.
    stage_piece_parts::add_frame(
        *piece, LENGTH, HALF + KERB,
        eng::AABB(eng::Vector3(-outer, 0, -LENGTH), eng::Vector3(2 * outer, 6, LENGTH)));
    return piece;
}

void palm(eng::Node* piece, eng::Vector3 at) {
    post(piece, "Trunk", 2.6f, 0.12f, at, TRUNK);
    // Two flat boxes crossed at right angles make the crown.
    box(piece, "Fronds", eng::Vector3(1.8f, 0.15f, 0.5f), at + eng::Vector3(0, 2.65f, 0), FROND);
    box(piece, "Fronds", eng::Vector3(0.5f, 0.15f, 1.8f), at + eng::Vector3(0, 2.65f, 0), FROND);
}

std::unique_ptr<eng::Node> build_shore() {
    auto piece = road("stage_piece_pampulha_p1");
    side(piece.get(), -1.0f, "Lake", 0.05f, LAKE);
    side(piece.get(), 1.0f, "Lawn", 0.2f, LAWN);
    // Palms stand at z = -2 and -7. The next step gives -12, which the strict comparison rejects,
    // so no palm lands on the seam with the next piece.
    for (float z = -2.0f; z > -LENGTH; z -= 5.0f) palm(piece.get(), eng::Vector3(SIDE_X - 1.0f, 0.1f, z));
    return piece;
}

// Tiers of the stadium's stands, rising away from the road, in the home team's blue and white.
std::unique_ptr<eng::Node> build_stands() {
    auto piece = road("stage_piece_pampulha_p2");
    for (float x_sign : {-1.0f, 1.0f})
        for (int tier = 0; tier < 3; ++tier) {
            // The tiers are 0.8, 1.8 and 2.8 high, and each takes a third of SIDE_DEPTH, so
            // together they fill the strip exactly.
            const float height = 0.8f + 1.0f * float(tier);
            const float depth = SIDE_DEPTH / 3.0f;
            box(piece.get(), "Stand", eng::Vector3(depth, height, LENGTH),
                eng::Vector3(x_sign * (HALF + KERB + depth * (float(tier) + 0.5f)), height / 2.0f,
                             -LENGTH / 2.0f),
                tier % 2 == 0 ? KV7Colors::BLUE : WHITE);
        }
    return piece;
}

// White arches over the pavements, their feet in blue tiles.
std::unique_ptr<eng::Node> build_arches() {
    auto piece = road("stage_piece_pampulha_p3");
    for (float x_sign : {-1.0f, 1.0f}) {
        side(piece.get(), x_sign, "Tiles", 0.25f, KV7Colors::SKY_BLUE);
        // Three arches a side, at z = -2, -6 and -10. The 2.8 wide top covers both feet, which
        // stand 1.2 to either side of its middle.
        for (float z = -2.0f; z > -LENGTH; z -= 4.0f) {
            for (float foot : {-1.2f, 1.2f})
                post(piece.get(), "ArchFoot", 2.4f, 0.15f, eng::Vector3(x_sign * SIDE_X + foot, 0.15f, z),
                     WHITE);
            box(piece.get(), "ArchTop", eng::Vector3(2.8f, 0.4f, 0.5f),
                eng::Vector3(x_sign * SIDE_X, 2.6f, z), WHITE);
        }
    }
    return piece;
}

// Planks over the lake on both sides, with a railing.
std::unique_ptr<eng::Node> build_boardwalk() {
    auto piece = road("stage_piece_pampulha_p4");
    for (float x_sign : {-1.0f, 1.0f}) {
        side(piece.get(), x_sign, "Lake", 0.05f, LAKE);
        box(piece.get(), "Planks", eng::Vector3(1.6f, 0.15f, LENGTH),
            eng::Vector3(x_sign * (HALF + KERB + 0.8f), 0.05f, -LENGTH / 2.0f), PLANKS);
        box(piece.get(), "Railing", eng::Vector3(0.1f, 0.1f, LENGTH),
            eng::Vector3(x_sign * (HALF + KERB + 1.55f), 0.9f, -LENGTH / 2.0f), WHITE);
        // Posts run from z = -1 to -11 in steps of 2. Starting half a step in keeps the spacing
        // even where two boardwalks meet.
        for (float z = -1.0f; z > -LENGTH; z -= 2.0f)
            post(piece.get(), "RailPost", 0.9f, 0.05f, eng::Vector3(x_sign * (HALF + KERB + 1.55f), 0.0f, z),
                 WHITE);
    }
    return piece;
}

// Constructing these objects at program start is what ties each path to its builder.
const eng::SceneRegistration p1{stage_piece_pampulha::PIECES[0], build_shore};
const eng::SceneRegistration p2{stage_piece_pampulha::PIECES[1], build_stands};
const eng::SceneRegistration p3{stage_piece_pampulha::PIECES[2], build_arches};
const eng::SceneRegistration p4{stage_piece_pampulha::PIECES[3], build_boardwalk};

}  // namespace
