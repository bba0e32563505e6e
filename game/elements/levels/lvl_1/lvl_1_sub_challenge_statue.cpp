/*
 * Provides two scenes: the arena as a stage piece, and the sub-level that loads it by path
 * together with the statue. When the level is ready, a queue sets the boss look, places arena and
 * statue, and restores the day look. The placing step issues the statue's fight itself, so the
 * fight exists only if the statue was made.
 */
#include "game/elements/levels/lvl_1/lvl_1_sub_challenge_statue.h"

#include <string>

#include "engine/core/log.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo.h"
#include "game/elements/player/player_token.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/stage/level_stage_piece.h"

namespace {

// The arena, in world units: a stone plaza with low walls and the statue's plinth at the far end.
constexpr float ARENA_LENGTH = 24.0f;
constexpr float ARENA_WIDTH = 13.0f;
constexpr float WALL_HEIGHT = 0.6f;
const eng::Vector3 PLINTH_SIZE(3.2f, 0.25f, 3.2f);
const eng::Color PLAZA(0.62f, 0.6f, 0.55f);
const eng::Color WALL(0.45f, 0.42f, 0.4f);
const eng::Color PLINTH(0.5f, 0.48f, 0.52f);
// The group the statue is made in.
const std::string STATUE_GROUP = "boss";

// Adds a visible box centred on `at`, relative to the parent. It has no collider, so the walls and
// the plinth are only drawn; the ground gets its shape separately.
eng::MeshInstance3D* add_box(eng::Node3D& parent, const char* name, eng::Vector3 size, eng::Vector3 at,
                             eng::Color color) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    auto* box = parent.add_new<eng::MeshInstance3D>(name, mesh);
    box->set_material_override(std::make_shared<eng::StandardMaterial3D>(color));
    box->set_position(at);
    return box;
}

std::unique_ptr<eng::Node> build_arena() {
    auto piece = std::make_unique<LevelStagePiece>();
    piece->set_name("stage_piece_statue_arena");
    const float half = ARENA_WIDTH / 2.0f;
    const auto add_pivot = [&piece](const char* name, eng::Vector3 at) {
        auto* pivot = piece->add_new<eng::Node3D>(name);
        pivot->set_position(at);
        return pivot;
    };
    // The four pivots sit at the middle of each edge. The backward one is the near edge, which
    // place_arena_and_statue() later uses as the origin of the grid.
    piece->pivot_forward = add_pivot("PivotForward", eng::Vector3(0.0f, 0.0f, -ARENA_LENGTH));
    piece->pivot_backward = add_pivot("PivotBackward", eng::Vector3());
    piece->pivot_right = add_pivot("PivotRight", eng::Vector3(half, 0.0f, -ARENA_LENGTH / 2.0f));
    piece->pivot_left = add_pivot("PivotLeft", eng::Vector3(-half, 0.0f, -ARENA_LENGTH / 2.0f));
    // The ground is terrain: fingers move on it.
    auto* ground = piece->add_new<eng::StaticBody3D>("Ground");
    // Layers are numbered from 1 but mask bits from 0, hence the minus one: layer 3 would give 1
    // << 2 = 4.
    ground->set_collision_layer(1u << (PlayerToken::TERRAIN_LAYER - 1));
    // The slab is 0.2 thick, so a centre at -0.1 puts its top exactly at y 0.
    ground->set_position(eng::Vector3(0.0f, -0.1f, -ARENA_LENGTH / 2.0f));
    const eng::Vector3 ground_size(ARENA_WIDTH, 0.2f, ARENA_LENGTH);
    ground->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(ground_size));
    add_box(*ground, "Plaza", ground_size, eng::Vector3(), PLAZA);
    // Each wall is 0.4 thick and centred 0.2 beyond the plaza's edge, so it spans x 6.5 to 6.9 and
    // takes no room from the ground.
    for (const float side : {-1.0f, 1.0f})
        add_box(*piece, side < 0.0f ? "WallLeft" : "WallRight", eng::Vector3(0.4f, WALL_HEIGHT, ARENA_LENGTH),
                eng::Vector3(side * (half + 0.2f), WALL_HEIGHT / 2.0f, -ARENA_LENGTH / 2.0f), WALL);
    // Lowered by 0.1, the plinth spans y -0.1 to 0.15 and shows 0.15 above the plaza. In depth it
    // covers z -10.9 to -14.1.
    add_box(*piece, "Plinth", PLINTH_SIZE, eng::Vector3(0.0f, PLINTH_SIZE.y / 2.0f - 0.1f, -12.5f), PLINTH);
    auto* notifier = piece->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    // Given as corner and size: x runs from -7.5 to 7.5, which takes in the walls' outer faces at
    // 6.9.
    notifier->set_aabb(eng::AABB(eng::Vector3(-half - 1.0f, 0.0f, -ARENA_LENGTH),
                                 eng::Vector3(ARENA_WIDTH + 2.0f, 3.0f, ARENA_LENGTH)));
    notifier->screen_entered.connect(piece.get(), &LevelStagePiece::_on_screen_entered);
    notifier->screen_exited.connect(piece.get(), &LevelStagePiece::_on_screen_exited);
    return piece;
}

std::unique_ptr<eng::Node> build_scene() {
    auto level = std::make_unique<LevelChallengeEstatua>();
    level->set_name("lvl_1_sub_challenge_statue");
    level->arena_piece_scene = eng::load<eng::PackedScene>(LevelChallengeEstatua::ARENA_PIECE_PATH);
    level->statue_scene = eng::load<eng::PackedScene>(Enemy_Statue_Ivo::SCENE_PATH);
    return level;
}

const eng::SceneRegistration arena{LevelChallengeEstatua::ARENA_PIECE_PATH, build_arena};
const eng::SceneRegistration registration{LevelChallengeEstatua::SCENE_PATH, build_scene};

}  // namespace

void LevelChallengeEstatua::_ready() {
    eng::start(queue_when_ready());
}

eng::Coro<> LevelChallengeEstatua::queue_when_ready() {
    co_await await_for_level_ready();
    // The day look has to stay the last entry, behind the step that issues the fight. If placing
    // fails, no fight is issued and only the two looks remain.
    cmd_array({cmd_level_environment(std::string(BOSS_STATE)),
               cmd_callable(eng::Callable<void()>(this, &LevelChallengeEstatua::place_arena_and_statue,
                                                  "place_arena_and_statue")),
               cmd_level_environment(std::string(DAY_STATE))},
              false);
}

void LevelChallengeEstatua::place_arena_and_statue() {
    LevelStageController* road = stage();
    LevelObjectsController* objects = objs();
    if (!road || !objects) {
        eng::push_error("[BOSS] The statue challenge needs a stage and an objects controller");
        return;
    }
    // Without a piece the offset stays as it was and the statue is still placed, on the grid as it
    // stands. The offset must be set before stage_grid() is called below.
    if (LevelStagePiece* piece = road->create_piece_and_attach(arena_piece_scene)) {
        // The grid starts where the arena does, so the fight's camera stops and columns fall on it.
        if (eng::Node3D* near_end = piece->pivot_backward.get())
            road->set_pivot_offset_to_exactly_node(*near_end);
    }
    // The cast gives null both when nothing was made and when the scene's root is of another
    // class.
    auto* statue = dynamic_cast<Enemy_Statue_Ivo*>(
        objects->create_object(statue_scene, STATUE_GROUP, stage_grid(statue_grid.x, statue_grid.y)));
    if (!statue) {
        eng::push_error("[BOSS] The statue challenge could not make its statue");
        return;
    }
    // Stored before the fight is built, so get_statue() already answers while cmd_boss() runs.
    _statue = statue;
    cmd(statue->cmd_boss(this));
}
