/*
 * Prepares the dog fight and queues it as a command sequence. Once the level is ready, a coroutine
 * lays the road, has `place` create the dog, the intro and the marker nodes, and then queues the
 * intro, the boss's entrance, the fight and the closing music. The markers are handed over by node
 * name, so the names given in `place` and those looked up later must match.
 */
#include "game/elements/levels/lvl_4/lvl_4_sub_dog.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_npc_intro.h"
#include "game/elements/levels/lvl_4/ai_boss_cachorro.h"
#include "game/elements/stage_pieces/covil/stage_piece_covil.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/boss/boss_fight.h"
#include "game/systems/boss/boss_info.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/stage/stage_screen_measure.h"

namespace {

// The camera stop: the dog near the top of the screen, the plate's near half below it.
const eng::Vector3 MEASURE_FROM_DOG(0.0f, 0.0f, 9.0f);
// The little dog lands on the plate beside the hole, then jumps into the hole by the dog's paw, clear of its
// suction.
const eng::Vector3 INTRO_HOLE_FROM_DOG(4.5f, 0.0f, 4.0f);
const eng::Vector3 HOLE_FROM_DOG(5.0f, 0.0f, 1.0f);
const std::string BOSS_GROUP = "boss";

std::unique_ptr<eng::Node> build_scene() {
    auto level = std::make_unique<LevelBossCachorro>();
    level->set_name("lvl_4_sub_dog");
    level->dog_scene = eng::load<eng::PackedScene>(Boss_Cachorro::SCENE_PATH);
    level->intro_scene = eng::load<eng::PackedScene>(Boss_Cachorro_Intro::SCENE_PATH);
    level->road_pieces = {eng::load<eng::PackedScene>(stage_piece_covil::YARD)};
    return level;
}

// Ties the path to the builder, so loading that path, as the level's set does, yields the level
// assembled in code above.
const eng::SceneRegistration registration{LevelBossCachorro::SCENE_PATH, build_scene};

}  // namespace

// The coroutine is started on its own because this method cannot wait for the level to be ready.
void LevelBossCachorro::_ready() {
    eng::start(queue_when_ready());
}

bool LevelBossCachorro::place() {
    LevelObjectsController* objects = objs();
    if (!objects) {
        eng::push_error("[BOSS] The dog stretch needs an objects controller");
        return false;
    }
    // A failed creation and an object of another type both end up null here, and the check below
    // handles them alike.
    auto* dog = dynamic_cast<Boss_Cachorro*>(
        objects->create_object(dog_scene, BOSS_GROUP, stage_grid(dog_grid.x, dog_grid.y)));
    auto* intro = dynamic_cast<Boss_Cachorro_Intro*>(
        objects->create_object(intro_scene, "", stage_grid(intro_grid.x, intro_grid.y)));
    if (!dog || !intro) {
        eng::push_error("[BOSS] The dog stretch could not make its dogs");
        return false;
    }
    _dog = dog;
    _intro = intro;
    // Markers are children of the dog, so their offsets are local and they move along with it. For
    // an unrotated, unscaled dog at z = -10, the measure's offset of 9 puts it at z = -1.
    const auto marker = [dog](const char* name, eng::Vector3 offset) {
        auto* node = dog->add_new<eng::Node3D>(name);
        node->set_position(offset);
        return node;
    };
    marker("PositionBossIntroHole", INTRO_HOLE_FROM_DOG);
    marker("PositionHole", HOLE_FROM_DOG);
    auto* measure =
        dog->add_child(eng::load<eng::PackedScene>(StageMeasure::SCENE_PATH)->instantiate_as<StageMeasure>());
    measure->set_name("MeasureBoss");
    measure->set_position(MEASURE_FROM_DOG);
    return true;
}

eng::Coro<> LevelBossCachorro::queue_when_ready() {
    co_await await_for_level_ready();
    if (LevelStageController* road = stage(); road && !road_pieces.empty())
        road->fill_with(road_pieces, road_ahead);
    // Without both dogs nothing is queued, so neither the intro nor the fight starts.
    if (!place()) co_return;
    // Nothing is awaited between `place` and these reads, so both handles still point to the
    // objects just made.
    Boss_Cachorro* dog = _dog.get();
    Boss_Cachorro_Intro* intro = _intro.get();
    // The callable runs only after the intro, much later than this line, so it holds the dog
    // weakly and does nothing if the dog is gone by then.
    eng::Weak<Boss_Cachorro> weak_dog(dog);
    const auto into_screen = eng::Callable<void()>(
        [weak_dog] {
            Boss_Cachorro* d = weak_dog.get();
            if (!d) return;
            d->boss_into_screen();
            d->follow_camera = true;
            if (HUD* hud = HUD::instance.get())
                hud->show_boss_life(eng::load<BossInfo>(BossInfo::BOSS_5_B),
                                    boss_fight::life_getter(d->health.get()),
                                    ZK::EVENTS::MUSIC_BOSS_DOG_START);
        },
        "dog into the screen");
    // Order matters: the entrance shows the life bar and turns on camera following before
    // `cmd_boss` begins. The marker lookups run right now, while the list is built, which is why
    // `place` has to come first.
    cmd_array(
        {intro->cmd(this, dynamic_cast<StageMeasure*>(dog->get_node_or_null("MeasureBoss")),
                    dynamic_cast<eng::Node3D*>(dog->get_node_or_null("PositionBossIntroHole")),
                    dynamic_cast<eng::Node3D*>(dog->get_node_or_null("PositionHole")), dog),
         cmd_callable(into_screen), dog->cmd_boss(), cmd_music_event(ZK::EVENTS::MUSIC_LEVEL5_BOSS_DOG_END)},
        false);
}
