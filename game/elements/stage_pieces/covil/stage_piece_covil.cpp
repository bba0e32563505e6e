/*
 * Builds the scenery pieces from painted boxes and posts, and registers each builder under its
 * scene path. The outdoor and indoor builders start from outside or inside, which both call floor
 * for the slabs, edges, ground and frame; the yard calls floor itself to lower it. Scenery is then
 * added beside the road, with x_sign choosing the left (-1) or right (1) side. A piece runs from z
 * = 0 to z = -LENGTH, so whatever spans the full length meets its neighbour in the next piece.
 */
#include "game/elements/stage_pieces/covil/stage_piece_covil.h"

#include <memory>

#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/neutral/props/prop_models.h"
#include "game/elements/stage_pieces/stage_piece_parts.h"
#include "game/systems/stage/level_stage_piece.h"

namespace {

using stage_piece_covil::LENGTH;
using stage_piece_covil::ROAD_WIDTH;
using stage_piece_parts::paint;
using stage_piece_parts::post;

constexpr float HALF = ROAD_WIDTH / 2.0f;
constexpr float EDGE = 0.8f;
constexpr float SIDE = 5.0f;
// The middle of the ground beside the road: 4.75 + 0.8 + 2.5 = 8.05, so the ground reaches from
// 5.55, where the edge ends, to 10.55.
constexpr float SIDE_X = HALF + EDGE + SIDE / 2.0f;
// LENGTH should stay an even multiple of this: 12 / 3 gives four rows, and an even count lets the
// chequer carry on unbroken into the next piece.
constexpr float TILE = 3.0f;
// Outside: violet flagstones, grey-violet rock, dead wood.
const eng::Color FLAGSTONE(0.26f, 0.21f, 0.3f);
const eng::Color FLAGSTONE_DARK(0.2f, 0.16f, 0.24f);
const eng::Color GROUND(0.16f, 0.12f, 0.18f);
const eng::Color ROCK(0.38f, 0.33f, 0.42f);
const eng::Color DEAD_WOOD(0.3f, 0.22f, 0.2f);
const eng::Color WALL = KV7Colors::PINK_DARK.lerp(KV7Colors::GREY_DARK, 0.5f);
// Inside: near-black tiles, steel and the lab's green.
const eng::Color TILE_DARK(0.1f, 0.1f, 0.13f);
const eng::Color TILE_LIGHT(0.15f, 0.14f, 0.19f);
const eng::Color STEEL(0.4f, 0.42f, 0.48f);
const eng::Color VAT_GREEN(0.2f, 0.9f, 0.55f);

// The glowing strips read in the dark hall: they light themselves.
constexpr float GLOW = 1.6f;

// Parts that shine pass this straight to add_box, because box gives its parts plain paint.
std::shared_ptr<eng::Material> glow(eng::Color color) {
    return stage_piece_parts::paint_glowing(color, GLOW);
}

void box(eng::Node* parent, const char* name, eng::Vector3 size, eng::Vector3 at, eng::Color color) {
    prop_models::add_box(parent, name, size, at, paint(color));
}

// The floor every piece shares: a chequer of square slabs across the road and a raised edge on each side,
// in the colours of outside or inside, and the ground beside it.
std::unique_ptr<LevelStagePiece> floor(const char* name, eng::Color slab, eng::Color slab_dark,
                                       eng::Color edge, eng::Color ground, float top = 0.0f) {
    auto piece = std::make_unique<LevelStagePiece>();
    piece->set_name(name);
    int row = 0;
    // Starts half a tile in, so the rows are centred at -1.5, -4.5, -7.5 and -10.5 and fill the
    // piece exactly. Each slab is 0.06 short both ways, which leaves a thin joint around it, and
    // its centre lies half its thickness below top, so its upper face is at top.
    for (float z = -TILE / 2.0f; z > -LENGTH; z -= TILE, ++row)
        for (int column = 0; column < 3; ++column)
            box(piece.get(), "Slab", eng::Vector3(ROAD_WIDTH / 3.0f - 0.06f, 0.2f, TILE - 0.06f),
                eng::Vector3((float(column) - 1.0f) * ROAD_WIDTH / 3.0f, top - 0.1f, z),
                (row + column) % 2 == 0 ? slab : slab_dark);
    for (float x_sign : {-1.0f, 1.0f}) {
        // Centred on top with a height of 0.35, so the edge stands 0.175 above the slabs.
        box(piece.get(), "Edge", eng::Vector3(EDGE, 0.35f, LENGTH),
            eng::Vector3(x_sign * (HALF + EDGE / 2.0f), top, -LENGTH / 2.0f), edge);
        // The centre is lowered by half the thickness, which brings the ground level with the
        // slabs.
        box(piece.get(), "Ground", eng::Vector3(SIDE, 0.1f, LENGTH),
            eng::Vector3(x_sign * SIDE_X, top - 0.05f, -LENGTH / 2.0f), ground);
    }
    // Half the full width, 4.75 + 0.8 + 5 = 10.55. The bounds take a corner and a size, hence
    // twice this for the width; scenery added by a builder should stay within them and under a
    // height of 6.
    const float outer = HALF + EDGE + SIDE;
    stage_piece_parts::add_frame(
        *piece, LENGTH, HALF + EDGE,
        eng::AABB(eng::Vector3(-outer, 0, -LENGTH), eng::Vector3(2 * outer, 6, LENGTH)));
    return piece;
}

std::unique_ptr<LevelStagePiece> outside(const char* name) {
    return floor(name, FLAGSTONE, FLAGSTONE_DARK, ROCK, GROUND);
}

// The plate lies at the road's height: the yard's floor is sunk below it, with nothing tall beside it.
constexpr float YARD_SUNK = -0.15f;

std::unique_ptr<eng::Node> build_yard() {
    // Calls floor directly because outside has no way to pass a lowered top.
    auto piece =
        floor("stage_piece_covil_yard", FLAGSTONE, FLAGSTONE_DARK, FLAGSTONE_DARK, GROUND, YARD_SUNK);
    // At y = 0 and 0.3 high, a pebble's underside is at -0.15, just on the sunk ground: a change
    // to YARD_SUNK has to move the pebbles too.
    for (float x_sign : {-1.0f, 1.0f})
        box(piece.get(), "Pebble", eng::Vector3(0.6f, 0.3f, 0.5f),
            eng::Vector3(x_sign * (SIDE_X + 1.5f), 0.0f, x_sign < 0 ? -3.0f : -8.0f), ROCK);
    return piece;
}

std::unique_ptr<LevelStagePiece> inside(const char* name) {
    // The lighter tile goes first, so it takes the slabs whose row and column add up to an even
    // number; the dark one also serves as the ground.
    auto piece = floor(name, TILE_LIGHT, TILE_DARK, STEEL, TILE_DARK);
    // A pink strip runs along each edge of the hall's floor.
    for (float x_sign : {-1.0f, 1.0f})
        prop_models::add_box(piece.get(), "Strip", eng::Vector3(0.12f, 0.04f, LENGTH),
                             eng::Vector3(x_sign * (HALF - 0.2f), 0.02f, -LENGTH / 2.0f),
                             glow(KV7Colors::PINK_BRIGHT));
    return piece;
}

// Crooked rocks and bare trees with a fork of branches.
std::unique_ptr<eng::Node> build_wasteland() {
    auto piece = outside("stage_piece_covil_p1");
    for (float x_sign : {-1.0f, 1.0f}) {
        // Shifts the right side along the road so that the two sides don't mirror each other: the
        // big rock is at z = -2 on the left and -3.5 on the right, the small one at -8.5 and -7.
        const float lean = x_sign < 0 ? 0.0f : 1.5f;
        box(piece.get(), "Rock", eng::Vector3(1.6f, 1.1f, 1.3f),
            eng::Vector3(x_sign * (SIDE_X - 0.8f), 0.55f, -2.0f - lean), ROCK);
        box(piece.get(), "Rock", eng::Vector3(0.9f, 0.6f, 0.8f),
            eng::Vector3(x_sign * (SIDE_X + 1.2f), 0.3f, -8.5f + lean), FLAGSTONE);
        const eng::Vector3 tree(x_sign * (SIDE_X + 0.6f), 0.0f, -5.5f - lean);
        post(piece.get(), "Trunk", 2.6f, 0.18f, tree, DEAD_WOOD);
        // The fork's offsets leave out x_sign, so both trees branch the same way. Each branch is
        // placed by its middle and tilted outward about z, which keeps its lower end inside the
        // trunk: the first one's is about 0.08 from the trunk's axis. A new length or angle needs
        // a new offset.
        auto* branch = prop_models::add_box(piece.get(), "Branch", eng::Vector3(0.14f, 1.3f, 0.14f),
                                            tree + eng::Vector3(0.45f, 2.6f, 0.0f), paint(DEAD_WOOD));
        branch->set_rotation(eng::Vector3(0.0f, 0.0f, -0.6f));
        branch = prop_models::add_box(piece.get(), "Branch", eng::Vector3(0.12f, 1.0f, 0.12f),
                                      tree + eng::Vector3(-0.35f, 2.3f, 0.0f), paint(DEAD_WOOD));
        branch->set_rotation(eng::Vector3(0.0f, 0.0f, 0.7f));
    }
    return piece;
}

// Lamp posts with pink heads along a wire fence on both sides.
std::unique_ptr<eng::Node> build_lamps() {
    auto piece = outside("stage_piece_covil_p2");
    for (float x_sign : {-1.0f, 1.0f}) {
        const float fence_x = x_sign * (HALF + EDGE + 0.6f);
        // As long as the piece, so the fences of two lamp pieces in a row join.
        box(piece.get(), "Fence", eng::Vector3(0.04f, 1.4f, LENGTH),
            eng::Vector3(fence_x, 1.05f, -LENGTH / 2.0f), STEEL);
        for (float z = -2.0f; z > -LENGTH; z -= 6.0f) {
            // The right side is 3 further on, half the spacing, so lamps alternate: left at -2 and
            // -8, right at -5 and -11. The next lamp piece keeps the rhythm with its first lamp at
            // -14.
            const eng::Vector3 at(x_sign * (HALF + EDGE + 1.4f), 0.0f, z - (x_sign > 0 ? 3.0f : 0.0f));
            post(piece.get(), "LampPost", 3.2f, 0.09f, at, KV7Colors::GREY_DARK);
            prop_models::add_box(piece.get(), "Lamp", eng::Vector3(0.5f, 0.25f, 0.5f),
                                 at + eng::Vector3(0.0f, 3.3f, 0.0f), glow(KV7Colors::PINK_BRIGHT));
        }
    }
    return piece;
}

// The lair's outer wall: a long dark block with pipes running along it and a pink warning band.
std::unique_ptr<eng::Node> build_wall() {
    auto piece = outside("stage_piece_covil_p3");
    for (float x_sign : {-1.0f, 1.0f}) {
        // The inner face is at 6.55 and the outer one at 10.55, the limit of the bounds.
        box(piece.get(), "Wall", eng::Vector3(SIDE - 1.0f, 3.4f, LENGTH - 0.2f),
            eng::Vector3(x_sign * (SIDE_X + 0.5f), 1.7f, -LENGTH / 2.0f), WALL);
        // Set 0.03, half its thickness, in front of the wall's face, so that it lies against the
        // wall and isn't buried in it.
        prop_models::add_box(piece.get(), "Band", eng::Vector3(0.06f, 0.3f, LENGTH - 0.2f),
                             eng::Vector3(x_sign * (HALF + EDGE + 0.97f), 2.4f, -LENGTH / 2.0f),
                             glow(KV7Colors::PINK_BRIGHT));
        // The pipes keep the full LENGTH and so bridge the 0.2 gap left between two shortened
        // walls.
        for (float height : {0.6f, 1.1f})
            box(piece.get(), "Pipe", eng::Vector3(0.25f, 0.25f, LENGTH),
                eng::Vector3(x_sign * (HALF + EDGE + 0.85f), height, -LENGTH / 2.0f), STEEL);
    }
    return piece;
}

// Pillars beside the hall's floor, each with a glowing band.
std::unique_ptr<eng::Node> build_hall() {
    auto piece = inside("stage_piece_covil_p4");
    for (float x_sign : {-1.0f, 1.0f})
        for (float z = -3.0f; z > -LENGTH; z -= 6.0f) {
            // Pillars at -3 and -9 stand half a spacing from either end, so the step of 6 holds
            // across joined pieces.
            const eng::Vector3 at(x_sign * (HALF + EDGE + 1.0f), 0.0f, z);
            box(piece.get(), "Pillar", eng::Vector3(1.0f, 4.0f, 1.0f), at + eng::Vector3(0.0f, 2.0f, 0.0f),
                KV7Colors::GREY_DARK);
            // Slightly wider than the pillar, so it stands out 0.03 on every side and stays
            // visible.
            prop_models::add_box(piece.get(), "PillarBand", eng::Vector3(1.06f, 0.2f, 1.06f),
                                 at + eng::Vector3(0.0f, 2.6f, 0.0f), glow(KV7Colors::PINK_BRIGHT));
        }
    return piece;
}

// Lab benches with green vats on them.
std::unique_ptr<eng::Node> build_lab() {
    auto piece = inside("stage_piece_covil_p5");
    for (float x_sign : {-1.0f, 1.0f})
        for (int bench = 0; bench < 2; ++bench) {
            // The right benches are shifted by 1, the most that fits: the second is centred at -10
            // and, being 4 long, ends exactly at -12.
            const float z = -3.0f - 6.0f * float(bench) - (x_sign > 0 ? 1.0f : 0.0f);
            box(piece.get(), "Bench", eng::Vector3(2.2f, 0.9f, 4.0f),
                eng::Vector3(x_sign * (SIDE_X - 0.3f), 0.45f, z), STEEL);
            // The bench top is at 0.9, so a vat 0.9 high is centred at 1.35 to stand on it.
            for (float along : {-1.1f, 0.0f, 1.1f})
                prop_models::add_box(piece.get(), "Vat", eng::Vector3(0.6f, 0.9f, 0.6f),
                                     eng::Vector3(x_sign * (SIDE_X - 0.3f), 1.35f, z + along),
                                     glow(VAT_GREEN));
        }
    return piece;
}

// Tall machine cabinets with bundles of cable lying toward the floor's edge.
std::unique_ptr<eng::Node> build_machines() {
    auto piece = inside("stage_piece_covil_p6");
    for (float x_sign : {-1.0f, 1.0f}) {
        for (int cabinet = 0; cabinet < 3; ++cabinet) {
            // Centres at -2, -6 and -10 with cabinets 3.2 long leave 0.8 between them, and 0.4 at
            // each end makes the same gap across a seam. The count is fixed and doesn't follow
            // LENGTH.
            const float z = -2.0f - 4.0f * float(cabinet);
            box(piece.get(), "Cabinet", eng::Vector3(1.6f, 2.6f + 0.5f * float(cabinet % 2), 3.2f),
                eng::Vector3(x_sign * (SIDE_X + 0.6f), 1.3f, z),
                cabinet % 2 == 0 ? KV7Colors::GREY_DARK : KV7Colors::GREY);
            // The cabinet's face toward the road is at SIDE_X - 0.2, so the light sits on it,
            // showing slightly.
            prop_models::add_box(piece.get(), "Light", eng::Vector3(0.05f, 0.2f, 0.2f),
                                 eng::Vector3(x_sign * (SIDE_X - 0.22f), 2.0f, z + 0.8f),
                                 glow(cabinet % 2 == 0 ? VAT_GREEN : KV7Colors::PINK_BRIGHT));
        }
        box(piece.get(), "Cable", eng::Vector3(1.2f, 0.12f, 0.16f),
            eng::Vector3(x_sign * (HALF + EDGE + 0.6f), 0.06f, -5.0f), KV7Colors::BLACK);
    }
    return piece;
}

// The index picks the path a builder answers to, while the name it sets is separate text: keep the
// two in step when pieces are reordered.
const eng::SceneRegistration p1{stage_piece_covil::OUTSIDE[0], build_wasteland};
const eng::SceneRegistration p2{stage_piece_covil::OUTSIDE[1], build_lamps};
const eng::SceneRegistration p3{stage_piece_covil::OUTSIDE[2], build_wall};
const eng::SceneRegistration yard{stage_piece_covil::YARD, build_yard};
const eng::SceneRegistration p4{stage_piece_covil::INSIDE[0], build_hall};
const eng::SceneRegistration p5{stage_piece_covil::INSIDE[1], build_lab};
const eng::SceneRegistration p6{stage_piece_covil::INSIDE[2], build_machines};

}  // namespace
