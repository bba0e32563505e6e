/*
 * Builds the hand's arena level, registers it, and runs its fight once the level is ready.
 * queue_when_ready lays the road, has place create the hand and the barriers, and queues the boss
 * command followed by the music event that ends the hand's music. The boss command is given
 * arena_on as a callback, which works on the barriers that place stored, so place has to come
 * first.
 */
#include "game/elements/levels/lvl_4/lvl_4_sub_hand.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/enemy/bosses/hand/ai_boss_evil_hand.h"
#include "game/elements/levels/level_structure/road_stretch.h"
#include "game/elements/neutral/props/element_street_barrier.h"
#include "game/elements/neutral/props/small_props.h"
#include "game/elements/stage_pieces/covil/stage_piece_covil.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"

namespace {

const std::string BOSS_GROUP = "boss";
const std::string ARENA_GROUP = "boss_arena";
constexpr const char* MID_BOSS_STATE = "mid_boss";
// The barriers run along the road.
constexpr float BARRIER_TURN = 1.5707963f;

std::unique_ptr<eng::Node> build_scene() {
    auto level = std::make_unique<LevelBossHand>();
    level->set_name("lvl_4_sub_hand");
    level->hand_scene = eng::load<eng::PackedScene>(Boss_EvilHand::SCENE_PATH);
    level->barrier_scene = eng::load<eng::PackedScene>(small_props::STREET_BARRIER);
    level->road = {stage_piece_covil::INSIDE.begin(), stage_piece_covil::INSIDE.end()};
    return level;
}

const eng::SceneRegistration registration{LevelBossHand::SCENE_PATH, build_scene};

}  // namespace

void LevelBossHand::_ready() {
    eng::start(queue_when_ready());
}

// The hand is required and its absence makes this return false, which leaves the fight unqueued.
// Barriers are optional: one that cannot be made is skipped and the fight goes on.
bool LevelBossHand::place() {
    LevelObjectsController* objects = objs();
    if (!objects) {
        eng::push_error("[BOSS] The hand's arena needs an objects controller");
        return false;
    }
    const LevelCameraController* rig = cam();
    eng::Vector3 origin = (rig ? rig->get_pos() : eng::Vector3()) + arena_offset;
    // The arena is laid at height zero whatever the camera point's height. With no offset, a
    // camera point of (2, 12, -50) gives an origin of (2, 0, -50) and default barriers at (-6, 0,
    // -52) and (10, 0, -52).
    origin.y = 0.0f;
    auto* hand = dynamic_cast<Boss_EvilHand*>(objects->create_object(hand_scene, BOSS_GROUP, origin));
    if (!hand) {
        eng::push_error("[BOSS] The hand's arena could not make its hand");
        return false;
    }
    _hand = hand;
    for (const eng::Vector3& at : barriers_at) {
        auto* barrier = dynamic_cast<Element_StreetBarrier*>(
            objects->create_object(barrier_scene, ARENA_GROUP, origin + at));
        if (!barrier) continue;
        barrier->set_rotation(eng::Vector3(0.0f, BARRIER_TURN, 0.0f));
        _barriers.emplace_back(barrier);
    }
    return true;
}

// The barriers are held weakly, so any that have gone by the time the fight calls this are passed
// over.
void LevelBossHand::arena_on() {
    LevelEnvironment::set_state(MID_BOSS_STATE);
    for (const eng::Weak<Element_StreetBarrier>& barrier : _barriers)
        if (Element_StreetBarrier* b = barrier.get()) b->set_active(true);
}

eng::Coro<> LevelBossHand::queue_when_ready() {
    co_await await_for_level_ready();
    lay_road_under_camera(*this, road);
    if (!place()) co_return;
    Boss_EvilHand* hand = _hand.get();
    cmd_array({hand->cmd_boss(this, eng::Callable<void()>(this, &LevelBossHand::arena_on, "arena_on")),
               cmd_music_event(ZK::EVENTS::MUSIC_LEVEL5_BOSS_HAND_END)},
              false);
}
