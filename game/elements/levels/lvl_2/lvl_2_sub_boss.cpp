/*
 * Builds the goalkeeper's scene in code and registers `build_scene` as the maker for its path. The
 * work goes from the outside in: the level, the arena piece, the field on that piece, then the
 * actors, since each step adds children to a node an earlier one made. Along the way the level is
 * handed its piece, field, ball origin, boss, ball, cover material and reveal sound. Positions are
 * local to the parent, with forward along negative z and the arena's near end at 0.
 */
#include "game/elements/levels/lvl_2/lvl_2_sub_boss.h"

#include <memory>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/bosses/goleiro/ai_boss_goleiro.h"
#include "game/elements/enemy/bosses/goleiro/boss_goal_area.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_ball.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_level.h"
#include "game/elements/player/player_token.h"
#include "game/systems/stage/level_stage_piece.h"
#include "game/systems/stage/stage_screen_measure.h"
#include "game/systems/tasks/task_call.h"

namespace {

// The arena, in world units from its near end: the approach, then the field.
constexpr float ARENA_LENGTH = 40.0f;
constexpr float ARENA_WIDTH = 18.0f;
// The field's centre. At 18 long the field runs from z -19 to -37, which leaves 19 units of
// approach and 3 beyond the far line, room for the wall there.
constexpr float FIELD_Z = -28.0f;
constexpr float FIELD_WIDTH = 14.0f;
constexpr float FIELD_LENGTH = 18.0f;
constexpr float WALL_HEIGHT = 0.8f;
constexpr float WALL_THICKNESS = 0.4f;
constexpr float APPROACH_MEASURE_Z = -12.0f;
// Level with the ball's origin: -28 for the field plus 1 for the ball.
constexpr float FIELD_MEASURE_Z = -27.0f;
// Ju stands before the far goal; the ball starts a little toward the player from the field's centre.
constexpr float BOSS_Z = FIELD_Z - FIELD_LENGTH / 2.0f + 2.8f;
// Local to the field, whereas `BOSS_Z` is local to the arena piece and so already includes
// `FIELD_Z`: -28 - 9 + 2.8 = -34.2.
const eng::Vector3 BALL_ORIGIN(0.0f, 0.0f, 1.0f);
// Sets each goal's centre half a depth inside the field's end: 9 - 0.75 = 8.25 from the middle.
constexpr float GOAL_DEPTH = 1.5f;
constexpr float GOAL_WIDTH = 4.0f;
const eng::Color GRASS(0.3f, 0.62f, 0.32f);
const eng::Color GROUND(0.45f, 0.5f, 0.42f);
const eng::Color LINES(0.95f, 0.95f, 0.95f);
const eng::Color WALLS(0.35f, 0.38f, 0.5f);

// Adds a drawn box without collision, centred on `at` in the parent's space. Each call makes its
// own mesh and material, so changing one box leaves the others as they are.
eng::MeshInstance3D* add_box(eng::Node3D& parent, const char* name, eng::Vector3 size, eng::Vector3 at,
                             eng::Color color) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    auto* box = parent.add_new<eng::MeshInstance3D>(name, mesh);
    box->set_material_override(std::make_shared<eng::StandardMaterial3D>(color));
    box->set_position(at);
    return box;
}

eng::Node3D* add_marker(eng::Node3D& parent, const char* name, eng::Vector3 at) {
    auto* marker = parent.add_new<eng::Node3D>(name);
    marker->set_position(at);
    return marker;
}

// A wall the ball bounces off; fingers pass over it.
void add_wall(eng::Node3D& parent, const char* name, eng::Vector3 size, eng::Vector3 at) {
    auto* wall = parent.add_new<eng::StaticBody3D>(name);
    // `at` is a point on the ground: raising the body by half its height, 0.4 for a wall of 0.8,
    // stands it on y 0. Shape and mesh are both centred on the body, so they coincide.
    wall->set_position(at + eng::Vector3(0.0f, size.y / 2.0f, 0.0f));
    wall->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(size));
    add_box(*wall, "Mesh", size, eng::Vector3(), WALLS);
}

void add_measure(eng::Node3D& piece, float z) {
    auto* measure = piece.add_child(
        eng::load<eng::PackedScene>(StageMeasure::SCENE_PATH)->instantiate_as<StageMeasure>());
    measure->set_position(eng::Vector3(0.0f, 0.0f, z));
}

// The piece runs from z 0 to -40 and from x -9 to 9; the side pivots sit halfway along, at z -20.
LevelStagePiece* build_arena(Boss_Goleiro_Level& level) {
    auto* piece = level.add_new<LevelStagePiece>("stage_piece_goleiro_arena");
    piece->pivot_forward = add_marker(*piece, "PivotForward", eng::Vector3(0.0f, 0.0f, -ARENA_LENGTH));
    piece->pivot_backward = add_marker(*piece, "PivotBackward", eng::Vector3());
    piece->pivot_right =
        add_marker(*piece, "PivotRight", eng::Vector3(ARENA_WIDTH / 2.0f, 0.0f, -ARENA_LENGTH / 2.0f));
    piece->pivot_left =
        add_marker(*piece, "PivotLeft", eng::Vector3(-ARENA_WIDTH / 2.0f, 0.0f, -ARENA_LENGTH / 2.0f));
    auto* ground = piece->add_new<eng::StaticBody3D>("Ground");
    // Layers count from 1 but the mask's bits from 0, hence the minus 1: a layer 3 would give 1 <<
    // 2 = 4.
    ground->set_collision_layer(1u << (PlayerToken::TERRAIN_LAYER - 1));
    // Sinking the slab by half its 0.2 thickness puts its top at y 0, the height the rest is
    // placed from.
    ground->set_position(eng::Vector3(0.0f, -0.1f, -ARENA_LENGTH / 2.0f));
    const eng::Vector3 ground_size(ARENA_WIDTH, 0.2f, ARENA_LENGTH);
    ground->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(ground_size));
    add_box(*ground, "Plaza", ground_size, eng::Vector3(), GROUND);
    auto* notifier = piece->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    // Given as a low corner and a size: it starts at z -40 and reaches back to 0, so the whole
    // arena counts as in view, up to a height of 4.
    notifier->set_aabb(eng::AABB(eng::Vector3(-ARENA_WIDTH / 2.0f, 0.0f, -ARENA_LENGTH),
                                 eng::Vector3(ARENA_WIDTH, 4.0f, ARENA_LENGTH)));
    notifier->screen_entered.connect(piece, &LevelStagePiece::_on_screen_entered);
    notifier->screen_exited.connect(piece, &LevelStagePiece::_on_screen_exited);
    add_measure(*piece, APPROACH_MEASURE_Z);
    add_measure(*piece, FIELD_MEASURE_Z);
    return piece;
}

eng::Node3D* build_field(LevelStagePiece& piece) {
    auto* campo = add_marker(piece, "Campo", eng::Vector3(0.0f, 0.0f, FIELD_Z));
    add_box(*campo, "Grass", eng::Vector3(FIELD_WIDTH, 0.02f, FIELD_LENGTH), eng::Vector3(0.0f, 0.01f, 0.0f),
            GRASS);
    // Its top lies at 0.035, above the grass's 0.02, so the two surfaces do not flicker through
    // each other.
    add_box(*campo, "HalfwayLine", eng::Vector3(FIELD_WIDTH, 0.03f, 0.12f), eng::Vector3(0.0f, 0.02f, 0.0f),
            LINES);
    auto spot = std::make_shared<eng::CylinderMesh>();
    spot->set_top_radius(0.3f);
    spot->set_bottom_radius(0.3f);
    spot->set_height(0.03f);
    campo->add_new<eng::MeshInstance3D>("CentreSpot", spot)
        ->set_material_override(std::make_shared<eng::StandardMaterial3D>(LINES));
    // `build_scene` finds this marker again by its exact name, space included, so the two must
    // change together.
    add_marker(*campo, "Ball Origin", BALL_ORIGIN)->set_unique_name_in_owner(true);
    const float half_w = FIELD_WIDTH / 2.0f;
    const float half_l = FIELD_LENGTH / 2.0f;
    // The side walls' centres lie half a thickness outside the field, at x 7.2 either way, so
    // their inner faces stand on its edge at 7. The end walls are two thicknesses wider than the
    // field, 14.8, to close the corners.
    add_wall(*campo, "WallLeft", eng::Vector3(WALL_THICKNESS, WALL_HEIGHT, FIELD_LENGTH),
             eng::Vector3(-half_w - WALL_THICKNESS / 2.0f, 0.0f, 0.0f));
    add_wall(*campo, "WallRight", eng::Vector3(WALL_THICKNESS, WALL_HEIGHT, FIELD_LENGTH),
             eng::Vector3(half_w + WALL_THICKNESS / 2.0f, 0.0f, 0.0f));
    for (const float side : {-1.0f, 1.0f})
        add_wall(*campo, side < 0.0f ? "WallFar" : "WallNear",
                 eng::Vector3(FIELD_WIDTH + 2.0f * WALL_THICKNESS, WALL_HEIGHT, WALL_THICKNESS),
                 eng::Vector3(0.0f, 0.0f, side * (half_l + WALL_THICKNESS / 2.0f)));
    return campo;
}

// A goal at the field's end `side` (-1 far, 1 near), its frame drawn, its centre and the ball's way back.
Boss_Goleiro_GoalArea* add_goal(eng::Node3D& campo, const char* name, float side, bool allied,
                                eng::Node3D* spawn) {
    auto* goal = campo.add_child(eng::load<eng::PackedScene>(Boss_Goleiro_GoalArea::SCENE_PATH)
                                     ->instantiate_as<Boss_Goleiro_GoalArea>());
    goal->set_name(name);
    goal->allied = allied;
    goal->set_position(eng::Vector3(0.0f, 0.0f, side * (FIELD_LENGTH / 2.0f - GOAL_DEPTH / 2.0f)));
    // `side` pushes the centre and the frame toward the field's end: the goal sits at 8.25, its
    // centre marker at 8.65 and its posts at 8.95, just inside the line at 9.
    goal->goal_center = add_marker(*goal, "GoalCenter", eng::Vector3(0.0f, 0.0f, side * 0.4f));
    goal->ball_spawn_position = spawn;
    for (const float post : {-1.0f, 1.0f})
        add_box(*goal, "Post", eng::Vector3(0.15f, 1.6f, 0.15f),
                eng::Vector3(post * GOAL_WIDTH / 2.0f, 0.8f, side * 0.7f), LINES);
    add_box(*goal, "Bar", eng::Vector3(GOAL_WIDTH, 0.15f, 0.15f), eng::Vector3(0.0f, 1.6f, side * 0.7f),
            LINES);
    return goal;
}

std::unique_ptr<eng::Node> build_scene() {
    auto level = std::make_unique<Boss_Goleiro_Level>();
    level->set_name("lvl_2_sub_boss");
    LevelStagePiece* piece = build_arena(*level);
    level->piece = piece;
    eng::Node3D* campo = build_field(*piece);
    level->campo = campo;
    level->ball_origin = dynamic_cast<eng::Node3D*>(campo->get_node_or_null("Ball Origin"));

    auto* boss = piece->add_child(
        eng::load<eng::PackedScene>(Boss_Goleiro::SCENE_PATH)->instantiate_as<Boss_Goleiro>());
    boss->set_position(eng::Vector3(0.0f, 0.0f, BOSS_Z));
    level->boss = boss;
    auto* ball = campo->add_child(
        eng::load<eng::PackedScene>(Boss_Goleiro_Ball::SCENE_PATH)->instantiate_as<Boss_Goleiro_Ball>());
    ball->set_position(BALL_ORIGIN);
    level->ball = ball;
    eng::Node3D* spawn = level->ball_origin.get();
    // The far goal, behind Ju: it sits at z -36.25 in the piece and she stands at -34.2. Only this
    // goal gets a task to run after a goal.
    Boss_Goleiro_GoalArea* allied = add_goal(*campo, "GoalAllied", -1.0f, true, spawn);
    add_goal(*campo, "GoalEnemy", 1.0f, false, spawn);
    auto* head_hit = allied->add_new<Task_Call>("HitInTheHead");
    // Bound to the boss made above, so the boss has to exist before this goal is wired.
    head_hit->call = eng::Callable<eng::Coro<>()>(boss, &Boss_Goleiro::hit_in_the_head, "hit_in_the_head");
    allied->task_after_goal = head_hit;

    // The cover over Ju until the reveal.
    auto cover = std::make_shared<eng::StandardMaterial3D>(eng::Color(0.0f, 0.0f, 0.0f));
    // Without alpha transparency a lowered alpha would not show, and the cover could not fade.
    cover->set_transparency(eng::Material::Transparency::Alpha);
    // The level and the cover box share this one material, so what the level changes on it shows
    // on the box.
    level->boss_occlusion_material = cover;
    // The material `add_box` makes is replaced at once, so the colour passed here is not seen. The
    // box spans y 0 to 7 and z -36.45 to -31.95, with Ju in its middle.
    add_box(*piece, "Cover", eng::Vector3(11.0f, 7.0f, 4.5f), eng::Vector3(0.0f, 3.5f, BOSS_Z), eng::Color())
        ->set_material_override(cover);
    auto* reveal = level->add_new<eng::SoundEmitter3D>("RevealSFX");
    reveal->event = std::make_shared<eng::SoundEvent>("PLAY_BOSS_LV2_ANIM_FIRSTPHASE_REVEAL");
    level->sfx_reveal = reveal;
    return level;
}

const eng::SceneRegistration registration{lvl_2_sub_boss::SCENE_PATH, build_scene};

}  // namespace
