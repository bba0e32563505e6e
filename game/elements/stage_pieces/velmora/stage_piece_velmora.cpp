/*
 * Builds the stage pieces of the avenue and of the square at its end, and registers a builder for
 * each scene path. Every builder starts from avenue, which lays road, pavements and frame, then
 * adds its own scenery through along_sides, houses and the small shape helpers. Positions are in
 * the piece's own space: the near end is at the origin, the road runs towards negative z, and a
 * `side` of -1 or 1 mirrors things across the centre line. Shapes made through box and post take
 * their material from paint, which hands out one per colour.
 */
#include "game/elements/stage_pieces/velmora/stage_piece_velmora.h"

#include <functional>
#include <memory>

#include "engine/render/cylinder_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/neutral/props/prop_models.h"
#include "game/elements/stage_pieces/stage_piece_parts.h"
#include "game/systems/stage/level_stage_piece.h"

namespace {

using stage_piece_velmora::LENGTH;
using stage_piece_velmora::ROAD_WIDTH;

// Measured outwards from the centre line, the road ends at 4.75, the pavement at 6.75 and the
// block behind it at 10.75.
constexpr float HALF = ROAD_WIDTH / 2.0f;
constexpr float SIDEWALK = 2.0f;
constexpr float BLOCK_DEPTH = 4.0f;
const eng::Color ASPHALT(0.30f, 0.31f, 0.35f);
const eng::Color LANE_MARK(0.95f, 0.92f, 0.75f);
const eng::Color PAVEMENT(0.78f, 0.74f, 0.66f);
const eng::Color GRASS(0.38f, 0.66f, 0.32f);
const eng::Color TRUNK(0.45f, 0.30f, 0.18f);
const eng::Color LEAVES(0.20f, 0.55f, 0.30f);
const eng::Color POST(0.22f, 0.22f, 0.26f);
const eng::Color LAMP(1.0f, 0.93f, 0.6f);
const eng::Color WATER(0.35f, 0.7f, 0.95f);
// The house fronts take the game's palette, in turn.
constexpr std::array<eng::Color, 5> FRONTS{KV7Colors::SKY_BLUE, KV7Colors::PINK_BRIGHT,
                                           KV7Colors::GREENISH_BLUE, KV7Colors::MAGENTA_VERY_BRIGHT,
                                           KV7Colors::GREY_LIGHT};

// One material per colour for every piece, so the renderer batches them.
std::shared_ptr<eng::Material> paint(eng::Color color) {
    // The list lives as long as the program, and its materials are shared: changing a returned one
    // recolours everything here painted in that colour.
    static std::vector<std::pair<eng::Color, std::shared_ptr<eng::Material>>> made;
    for (const auto& [known, material] : made)
        if (known == color) return material;
    made.emplace_back(color, std::make_shared<eng::StandardMaterial3D>(color));
    return made.back().second;
}

// `at` is the box's centre, unlike in post, where it is the foot.
void box(eng::Node* parent, const char* name, eng::Vector3 size, eng::Vector3 at, eng::Color color) {
    prop_models::add_box(parent, name, size, at, paint(color));
}

void post(eng::Node* parent, const char* name, float height, float radius, eng::Vector3 at,
          eng::Color color) {
    auto mesh = std::make_shared<eng::CylinderMesh>();
    mesh->set_top_radius(radius);
    mesh->set_bottom_radius(radius);
    mesh->set_height(height);
    auto* made = parent->add_new<eng::MeshInstance3D>(name, mesh);
    // A lamp post of 3.2 standing at 0.15 gets its centre at 1.75.
    made->set_position(at + eng::Vector3(0, height / 2, 0));
    made->set_material_override(paint(color));
}

// The avenue every piece shares: asphalt, dashed centre line and pavements, from the backward pivot at the
// origin to the forward pivot `length` ahead.
std::unique_ptr<LevelStagePiece> avenue(const char* name, float length = LENGTH) {
    auto piece = std::make_unique<LevelStagePiece>();
    piece->set_name(name);
    const float mid = -length / 2;
    // The slab is 0.2 thick and centred at -0.1, which puts the road's surface at y = 0.
    box(piece.get(), "Road", eng::Vector3(ROAD_WIDTH, 0.2f, length), eng::Vector3(0, -0.1f, mid), ASPHALT);
    // For a length of 12 the dashes are centred at -2, -6 and -10, each 2 long with gaps of 2. The
    // last ends 1 unit short of the far edge and the next piece's first starts 1 unit in, so the
    // rhythm holds across a join as long as the length is a multiple of 4.
    for (float dash = -2.0f; dash > -length; dash -= 4.0f)
        box(piece.get(), "LaneMark", eng::Vector3(0.25f, 0.02f, 2.0f), eng::Vector3(0, 0.01f, dash),
            LANE_MARK);
    // Centred at y = 0 and 0.3 thick, so the pavement's top is at 0.15, the height at which lamps,
    // trees and shelters stand.
    for (float side : {-1.0f, 1.0f})
        box(piece.get(), "Pavement", eng::Vector3(SIDEWALK, 0.3f, length),
            eng::Vector3(side * (HALF + SIDEWALK / 2), 0.0f, mid), PAVEMENT);
    // The notifier's box reaches the outer edge of the blocks. Its height of 6 clears the tallest
    // house, which is 4.0 + 1.5 = 5.5.
    const float outer = HALF + SIDEWALK + BLOCK_DEPTH;
    stage_piece_parts::add_frame(
        *piece, length, HALF + SIDEWALK,
        eng::AABB(eng::Vector3(-outer, 0, -length), eng::Vector3(2 * outer, 6, length)));
    return piece;
}

// Things along both pavements, one every `spacing` units.
void along_sides(eng::Node* piece, float spacing,
                 const std::function<void(eng::Node*, eng::Vector3)>& place) {
    // Starting half a spacing in keeps the distance even across joins when the spacing divides
    // LENGTH: 6 gives z = -3 and -9. The loop runs to LENGTH, so it suits pieces of the common
    // length and not the longer square.
    for (float side : {-1.0f, 1.0f})
        for (float z = -spacing / 2; z > -LENGTH; z -= spacing)
            place(piece, eng::Vector3(side * (HALF + SIDEWALK * 0.6f), 0.15f, z));
}

void lamp_post(eng::Node* piece, eng::Vector3 at) {
    // The ball is centred 0.1 above the post's top and covers its end.
    post(piece, "LampPost", 3.2f, 0.09f, at, POST);
    prop_models::add_ball(piece, "Lamp", 0.28f, at + eng::Vector3(0, 3.3f, 0), LAMP);
}

void tree(eng::Node* piece, eng::Vector3 at) {
    post(piece, "Trunk", 1.4f, 0.16f, at, TRUNK);
    prop_models::add_ball(piece, "Crown", 1.0f, at + eng::Vector3(0, 2.0f, 0), LEAVES);
}

// A row of house fronts beyond each pavement, in the palette's colours.
void houses(eng::Node* piece, int seed, float height) {
    const float width = LENGTH / 3;
    // Runs on from one side to the other, so the sides differ: seed 0 takes fronts 0, 1, 2 on the
    // left and 3, 4, 0 on the right. The seed must not be negative, as it feeds an index.
    int colour = seed;
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i) {
            // Heights alternate along the row: seed 0 with height 1.2 gives 1.2, 2.7, 1.2, and an
            // odd seed starts with the taller one.
            const float h = height + float((i + seed) % 2) * 1.5f;
            // Houses are 3.8 long in slots of 4, which leaves a gap of 0.2 between neighbours.
            // Centring at h / 2 stands them on y = 0.
            box(piece, "House", eng::Vector3(BLOCK_DEPTH, h, width - 0.2f),
                eng::Vector3(side * (HALF + SIDEWALK + BLOCK_DEPTH / 2), h / 2,
                             -width / 2 - width * float(i)),
                FRONTS[std::size_t(colour++) % FRONTS.size()]);
        }
}

std::unique_ptr<eng::Node> build_p1() {
    auto piece = avenue("stage_piece_velmora_p1");
    along_sides(piece.get(), 6.0f, lamp_post);
    houses(piece.get(), 0, 1.2f);
    return piece;
}

std::unique_ptr<eng::Node> build_p2() {
    auto piece = avenue("stage_piece_velmora_p2");
    for (float side : {-1.0f, 1.0f})
        box(piece.get(), "Lawn", eng::Vector3(BLOCK_DEPTH, 0.2f, LENGTH),
            eng::Vector3(side * (HALF + SIDEWALK + BLOCK_DEPTH / 2), 0.0f, -LENGTH / 2), GRASS);
    // A spacing of 4 puts three trees on each side, at z = -2, -6 and -10. The lawn's top, at 0.1,
    // lies just below the pavement they stand on.
    along_sides(piece.get(), 4.0f, tree);
    return piece;
}

std::unique_ptr<eng::Node> build_p3() {
    auto piece = avenue("stage_piece_velmora_p3");
    houses(piece.get(), 2, 4.0f);
    return piece;
}

std::unique_ptr<eng::Node> build_p4() {
    auto piece = avenue("stage_piece_velmora_p4");
    // The stripes run from x = -3.75 to 3.75 in steps of 1.25, evenly about the centre. The middle
    // one covers the lane dash at z = -6, at the same height and in the same colour.
    for (int stripe = 0; stripe < 7; ++stripe)
        box(piece.get(), "Crossing", eng::Vector3(0.7f, 0.02f, 2.4f),
            eng::Vector3(-HALF + 1.0f + 1.25f * float(stripe), 0.01f, -LENGTH / 2), LANE_MARK);
    // A spacing of 12 gives one lamp on each side, at z = -6, level with the crossing.
    along_sides(piece.get(), 12.0f, lamp_post);
    houses(piece.get(), 1, 1.6f);
    return piece;
}

std::unique_ptr<eng::Node> build_p5() {
    auto piece = avenue("stage_piece_velmora_p5");
    for (float side : {-1.0f, 1.0f}) {
        const eng::Vector3 centre(side * (HALF + SIDEWALK + BLOCK_DEPTH / 2), 0.0f, -LENGTH / 2);
        box(piece.get(), "Square", eng::Vector3(BLOCK_DEPTH, 0.25f, LENGTH), centre, PAVEMENT);
        post(piece.get(), "Fountain", 0.6f, 1.4f, centre, KV7Colors::GREY_LIGHT);
        // Narrower than the basin but 0.05 taller, so the water shows above it with the basin's
        // rim around it.
        post(piece.get(), "Water", 0.65f, 1.1f, centre, WATER);
    }
    along_sides(piece.get(), 6.0f, tree);
    return piece;
}

std::unique_ptr<eng::Node> build_p6() {
    auto piece = avenue("stage_piece_velmora_p6");
    houses(piece.get(), 3, 2.5f);
    // A bus shelter on each pavement: a roof on two posts.
    for (float side : {-1.0f, 1.0f}) {
        const eng::Vector3 at(side * (HALF + SIDEWALK * 0.55f), 0.15f, -LENGTH / 2);
        for (float dz : {-1.0f, 1.0f})
            post(piece.get(), "ShelterPost", 2.2f, 0.06f, at + eng::Vector3(0, 0, dz), POST);
        // The roof's underside is 2.19 above the pavement and the posts reach 2.2, so they meet.
        // It extends 0.3 beyond the posts' centres at both ends.
        box(piece.get(), "ShelterRoof", eng::Vector3(1.2f, 0.12f, 2.6f), at + eng::Vector3(0, 2.25f, 0),
            KV7Colors::GREENISH_BLUE_DARK);
    }
    return piece;
}

// The square at the avenue's end, three pieces long, where the lollipop waits: a paved plaza ringed by
// lamp posts, with a fountain on each side.
std::unique_ptr<eng::Node> build_p7() {
    constexpr float length = stage_piece_velmora::P7_LENGTH;
    auto piece = avenue("stage_piece_velmora_p7", length);
    // The top is at 0.03, above the lane marks' 0.02, so the plaza hides the dashes it covers. It
    // runs from z = -3.6 to -25.2.
    box(piece.get(), "Plaza", eng::Vector3(ROAD_WIDTH, 0.04f, length * 0.6f),
        eng::Vector3(0, 0.01f, -length * 0.4f), PAVEMENT);
    for (float side : {-1.0f, 1.0f}) {
        // The fountain stands at z = -10.8; the paving below takes just the x from this point and
        // runs the full length.
        const eng::Vector3 centre(side * (HALF + SIDEWALK + BLOCK_DEPTH / 2), 0.0f, -length * 0.3f);
        box(piece.get(), "Square", eng::Vector3(BLOCK_DEPTH, 0.25f, length),
            eng::Vector3(centre.x, 0.0f, -length / 2), PAVEMENT);
        post(piece.get(), "Fountain", 0.6f, 1.4f, centre, KV7Colors::GREY_LIGHT);
        post(piece.get(), "Water", 0.65f, 1.1f, centre, WATER);
        // A loop of its own, because along_sides stops at LENGTH: here six lamps a side stand from
        // z = -3 to -33.
        for (float z = -3.0f; z > -length; z -= 6.0f)
            lamp_post(piece.get(), eng::Vector3(side * (HALF + SIDEWALK * 0.6f), 0.15f, z));
    }
    return piece;
}

// PIECES counts from 0 and the builders from 1, so entry 0 belongs to build_p1. The paths are
// compile-time constants, ready when these objects are constructed at start-up.
const eng::SceneRegistration p1{stage_piece_velmora::PIECES[0], build_p1};
const eng::SceneRegistration p2{stage_piece_velmora::PIECES[1], build_p2};
const eng::SceneRegistration p3{stage_piece_velmora::PIECES[2], build_p3};
const eng::SceneRegistration p4{stage_piece_velmora::PIECES[3], build_p4};
const eng::SceneRegistration p5{stage_piece_velmora::PIECES[4], build_p5};
const eng::SceneRegistration p6{stage_piece_velmora::PIECES[5], build_p6};
const eng::SceneRegistration p7{stage_piece_velmora::P7, build_p7};

}  // namespace
