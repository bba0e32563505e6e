// The arcade level: stretches of the story levels strung together on their own roads, a shop after each
// (the first one buying, the later ones asking for sacrifices), the Crazy traffic challenge, and Ju's
// match at the end. The level is cleared when the match ends.
#include <memory>

#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/levels/level_infos.h"
#include "game/elements/levels/level_structure/shop_stop.h"
#include "game/elements/levels/level_structure/story_level.h"
#include "game/elements/levels/lvl_2/lvl_2.h"
#include "game/elements/levels/lvl_2/lvl_2_sub_boss.h"
#include "game/elements/levels/lvl_3/lvl_3.h"
#include "game/elements/levels/lvl_sub_challenge_traffic.h"
#include "game/elements/stage_pieces/velmora/stage_piece_velmora.h"
#include "game/systems/level/level_set.h"

namespace {

namespace music = ZK::EVENTS;

// A neon evening for the whole run, and a deeper one when Ju takes the field.
const LevelLook DAY{eng::Color(0.75f, 0.45f, 0.85f), eng::Color(1.0f, 0.85f, 0.95f), 1.05f,
                    eng::Color(0.65f, 0.5f, 0.75f), 0.55f};
const LevelLook BOSS{eng::Color(0.35f, 0.1f, 0.45f), eng::Color(1.0f, 0.6f, 0.85f), 0.95f,
                     eng::Color(0.5f, 0.3f, 0.55f), 0.5f};

std::shared_ptr<eng::Resource> make_set() {
    auto set = std::make_shared<LevelSet>();
    set->parent_level =
        StoryLevel::scene("lvl_arcade", level_infos::LVL_INFO_ARCADE, music::MUSIC_LEVEL1_START,
                          music::MUSIC_LEVEL1_GAMEPLAY_START, DAY, BOSS,
                          {stage_piece_velmora::PIECES.begin(), stage_piece_velmora::PIECES.end()});
    set->sub_levels = {lvl_2::shore_stretch("lvl_arcade_stretch_1"),
                       ShopStop::scene("lvl_arcade_shop_1", {music::MUSIC_LEVEL1_GAMEPLAY_START}),
                       eng::load<eng::PackedScene>(LevelChallengeTraffic::CRAZY_SCENE_PATH),
                       lvl_3::sheds_stretch("lvl_arcade_stretch_2"),
                       ShopStop::scene("lvl_arcade_shop_2", {music::MUSIC_LEVEL4_GAMEPLAY_START}),
                       lvl_3::doors_stretch("lvl_arcade_stretch_3"),
                       ShopStop::scene("lvl_arcade_shop_3", {music::MUSIC_LEVEL3_GAMEPLAY_END}),
                       eng::load<eng::PackedScene>(lvl_2_sub_boss::SCENE_PATH)};
    return set;
}

const eng::ResourceRegistration registration{level_infos::LVL_ARCADE, make_set};

}  // namespace
