/*
 * Builds the factory street pieces and registers a builder for each scene path. Every builder
 * starts from street, which lays the road, hazard dashes, kerbs and frame, and then fills the
 * blocks on both sides, with x_sign picking the left (-1) or right (1). Pieces run from z = 0 to z
 * = -LENGTH with the road's surface at y = 0, so full-length parts meet when pieces are joined.
 */
#include "game/elements/stage_pieces/fabrica/stage_piece_fabrica.h"

#include <memory>

#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/neutral/props/prop_models.h"
#include "game/elements/stage_pieces/stage_piece_parts.h"
#include "game/systems/stage/level_stage_piece.h"

namespace {

using stage_piece_fabrica::LENGTH;
using stage_piece_fabrica::ROAD_WIDTH;
using stage_piece_parts::paint;
using stage_piece_parts::post;

constexpr float HALF = ROAD_WIDTH / 2.0f;
constexpr float KERB = 1.0f;
constexpr float BLOCK = 5.0f;
// The middle of the block beside the street; a part BLOCK wide centred here runs from the kerb's
// outer side to the edge of the bounds.
constexpr float BLOCK_X = HALF + KERB + BLOCK / 2.0f;
const eng::Color TARMAC(0.24f, 0.22f, 0.22f);
const eng::Color KERB_STONE(0.5f, 0.47f, 0.45f);
const eng::Color HAZARD(0.95f, 0.78f, 0.2f);
const eng::Color BRICK = KV7Colors::RED;
const eng::Color BRICK_LIGHT = KV7Colors::RED_LIGHT;
const eng::Color SOOT(0.18f, 0.16f, 0.17f);
const eng::Color GRAVEL(0.45f, 0.42f, 0.4f);
const eng::Color STEEL(0.55f, 0.58f, 0.62f);
const eng::Color WOOD(0.55f, 0.4f, 0.25f);

void box(eng::Node* parent, const char* name, eng::Vector3 size, eng::Vector3 at, eng::Color color) {
    prop_models::add_box(parent, name, size, at, paint(color));
}

// The road every piece shares: dark tarmac, grey kerbs and yellow hazard dashes along the middle.
std::unique_ptr<LevelStagePiece> street(const char* name) {
    auto piece = std::make_unique<LevelStagePiece>();
    piece->set_name(name);
    // Lowered by half its thickness to bring its surface to y = 0, which the other heights build
    // on.
    box(piece.get(), "Road", eng::Vector3(ROAD_WIDTH, 0.2f, LENGTH), eng::Vector3(0, -0.1f, -LENGTH / 2.0f),
        TARMAC);
    // Dashes are 1.5 long with gaps of 1.5. The first covers -0.75 to -2.25, leaving half a gap at
    // the start, so the pattern carries on across a seam as long as LENGTH is a multiple of 3.
    for (float z = -1.5f; z > -LENGTH; z -= 3.0f)
        box(piece.get(), "Hazard", eng::Vector3(0.3f, 0.02f, 1.5f), eng::Vector3(0, 0.01f, z), HAZARD);
    for (float x_sign : {-1.0f, 1.0f})
        box(piece.get(), "Kerb", eng::Vector3(KERB, 0.3f, LENGTH),
            eng::Vector3(x_sign * (HALF + KERB / 2.0f), 0.0f, -LENGTH / 2.0f), KERB_STONE);
    // The bounds are given as a corner and a size, so the width is twice this half width.
    const float outer = HALF + KERB + BLOCK;
    stage_piece_parts::add_frame(
        *piece, LENGTH, HALF + KERB,
        eng::AABB(eng::Vector3(-outer, 0, -LENGTH), eng::Vector3(2 * outer, 6, LENGTH)));
    return piece;
}

std::unique_ptr<eng::Node> build_warehouses() {
    auto piece = street("stage_piece_fabrica_p1");
    for (float x_sign : {-1.0f, 1.0f}) {
        // Shortened by 0.4, which leaves a narrow alley between the warehouses of joined pieces.
        box(piece.get(), "Warehouse", eng::Vector3(BLOCK, 3.0f, LENGTH - 0.4f),
            eng::Vector3(x_sign * BLOCK_X, 1.5f, -LENGTH / 2.0f), x_sign < 0 ? BRICK : BRICK_LIGHT);
        // Its foot is at 3.0, the height of the warehouse roof: change both together.
        post(piece.get(), "Chimney", 3.0f, 0.45f,
             eng::Vector3(x_sign * (BLOCK_X + 1.0f), 3.0f, -LENGTH * 0.3f), SOOT);
    }
    return piece;
}

// Sleepers and two rails on gravel on one side, a wire fence on posts on the other.
std::unique_ptr<eng::Node> build_tracks() {
    auto piece = street("stage_piece_fabrica_p2");
    box(piece.get(), "Gravel", eng::Vector3(BLOCK, 0.15f, LENGTH),
        eng::Vector3(-BLOCK_X, 0.0f, -LENGTH / 2.0f), GRAVEL);
    // The layers overlap a little so that none floats: gravel tops out at 0.075, sleepers span
    // 0.07 to 0.17 and rails 0.14 to 0.26.
    for (float z = -0.6f; z > -LENGTH; z -= 1.2f)
        box(piece.get(), "Sleeper", eng::Vector3(2.6f, 0.1f, 0.35f), eng::Vector3(-BLOCK_X, 0.12f, z), WOOD);
    for (float rail : {-0.7f, 0.7f})
        box(piece.get(), "Rail", eng::Vector3(0.12f, 0.12f, LENGTH),
            eng::Vector3(-BLOCK_X + rail, 0.2f, -LENGTH / 2.0f), STEEL);
    for (float z = -1.0f; z > -LENGTH; z -= 2.5f)
        post(piece.get(), "FencePost", 1.6f, 0.06f, eng::Vector3(HALF + KERB + 0.4f, 0.15f, z), STEEL);
    box(piece.get(), "Fence", eng::Vector3(0.04f, 1.2f, LENGTH),
        eng::Vector3(HALF + KERB + 0.4f, 0.95f, -LENGTH / 2.0f), STEEL);
    // Narrower than the block and pushed outward by 0.6, which keeps it 0.95 behind the fence and
    // still inside the bounds.
    box(piece.get(), "Shed", eng::Vector3(BLOCK - 1.5f, 2.2f, LENGTH * 0.6f),
        eng::Vector3(BLOCK_X + 0.6f, 1.1f, -LENGTH / 2.0f), BRICK_LIGHT);
    return piece;
}

// Stacks of crates on a concrete yard on both sides.
std::unique_ptr<eng::Node> build_yard() {
    auto piece = street("stage_piece_fabrica_p3");
    for (float x_sign : {-1.0f, 1.0f}) {
        box(piece.get(), "Yard", eng::Vector3(BLOCK, 0.15f, LENGTH),
            eng::Vector3(x_sign * BLOCK_X, 0.0f, -LENGTH / 2.0f), KERB_STONE);
        for (int stack = 0; stack < 3; ++stack) {
            // One to three crates' height, with the right side one step ahead so the sides differ:
            // 0.8, 1.6, 2.4 on the left and 1.6, 2.4, 0.8 on the right.
            const float height = 0.8f * float(1 + (stack + int(x_sign > 0)) % 3);
            box(piece.get(), "Crates", eng::Vector3(1.4f, height, 1.4f),
                eng::Vector3(x_sign * (BLOCK_X + 0.5f), height / 2.0f, -2.0f - 4.0f * float(stack)),
                stack % 2 == 0 ? WOOD : KV7Colors::GREY);
        }
    }
    return piece;
}

// Low sheds with saw-tooth roofs, in brick and steel.
std::unique_ptr<eng::Node> build_sheds() {
    auto piece = street("stage_piece_fabrica_p4");
    for (float x_sign : {-1.0f, 1.0f})
        for (int shed = 0; shed < 3; ++shed) {
            // Three sheds 3.6 long at a spacing of 4 leave gaps of 0.4. Count and spacing are
            // fixed, so a new LENGTH needs them adjusted by hand.
            const float z = -2.0f - 4.0f * float(shed);
            box(piece.get(), "Shed", eng::Vector3(BLOCK, 1.8f, 3.6f), eng::Vector3(x_sign * BLOCK_X, 0.9f, z),
                shed % 2 == 0 ? BRICK : KV7Colors::GREY_DARK);
            // Rests on the roof at 1.8 (2.1 less half of 0.6), toward the shed's far end; the
            // shift of 1.0 keeps it within the shed's length.
            box(piece.get(), "Tooth", eng::Vector3(BLOCK, 0.6f, 1.2f),
                eng::Vector3(x_sign * BLOCK_X, 2.1f, z - 1.0f), STEEL);
        }
    return piece;
}

// Each constant ties a path to its builder, so the order of PIECES decides which street a path
// gives.
const eng::SceneRegistration p1{stage_piece_fabrica::PIECES[0], build_warehouses};
const eng::SceneRegistration p2{stage_piece_fabrica::PIECES[1], build_tracks};
const eng::SceneRegistration p3{stage_piece_fabrica::PIECES[2], build_yard};
const eng::SceneRegistration p4{stage_piece_fabrica::PIECES[3], build_sheds};

}  // namespace
