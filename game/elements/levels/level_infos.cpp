// The descriptions of the four story levels and the arcade: their scenes, stars, looks, hub lines, chat
// message, bosses, shop wares and platform identifiers. Targets, scoring limits, prices and map points are
// first tuning values.
#include "game/elements/levels/level_infos.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/stage_pieces/shop/shop_object_info.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker.h"
#include "game/modules/text_flow/zap/zap_speakers.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/level/level_info.h"

namespace {

using Social = SocialPlatformManager;
using StarType = StarInfo::StarType;

constexpr int TARGET_TIME = 180;
constexpr int TARGET_SCORE = 10000;
// The arcade's score stars, so that with its time and completion stars every star achievement is reachable.
constexpr std::array<int, 4> ARCADE_SCORES{10000, 20000, 35000, 50000};

// One star before it becomes a resource; make_info builds the path to load from the name, and
// register_levels registers the star under that same path.
struct StarDesign {
    std::string name;  // the file name, which is the identifier the slot stores the star under
    StarType type;
    // Ignored for LevelComplete stars, which make_star leaves at the default of StarInfo.
    int target;
};

// The score star has to stay last, because arcade_stars removes it with pop_back.
std::vector<StarDesign> story_stars(const std::string& id) {
    return {{"star_" + id + "_complete", StarType::LevelComplete, 0},
            {"star_" + id + "_time", StarType::TargetTime, TARGET_TIME},
            {"star_" + id + "_score", StarType::TargetScore, TARGET_SCORE}};
}

std::vector<StarDesign> arcade_stars() {
    std::vector<StarDesign> stars = story_stars("lvl_arcade");
    // Drops the single score star, whose place the numbered tiers take. The arcade ends up with
    // six stars: complete, time and star_lvl_arcade_score_1 to star_lvl_arcade_score_4.
    stars.pop_back();
    for (std::size_t tier = 0; tier < ARCADE_SCORES.size(); ++tier)
        stars.push_back({"star_lvl_arcade_score_" + std::to_string(tier + 1), StarType::TargetScore,
                         ARCADE_SCORES[tier]});
    return stars;
}

// The wares of a level's shops: a free start ware that closes the shop, upgrades of which one may be
// bought, and tap weapons of which any may; prices in coins.
struct ShopDesign {
    // Charged for the fire rate and for the warm-up alike.
    int upgrade_price = 0;
    int lvlup_price = 0;
    int tap_price = 0;
};

// The rows in designs() fill this by position, so a new field in the middle shifts every value
// after it. Neighbours of the same type, such as is_arcade and asks_review, can be swapped without
// a compile error. The string views point at constants and literals, which outlive each copy of
// the table.
struct LevelDesign {
    std::string id;
    std::string_view resource;
    std::string_view icon;
    std::vector<std::string_view> bosses;
    eng::Color color;
    eng::Color highlight;
    eng::Vector3 map_point;
    int score_max_seconds;
    std::vector<StarDesign> stars;
    Social::Achievement achievement;
    Social::Leaderboard leaderboard;
    bool is_arcade = false;
    bool asks_review = false;
    // Left empty, make_info skips set_shop and the level keeps the ware lists that LevelInfo
    // starts with.
    std::optional<ShopDesign> shop = std::nullopt;
};

// The order of the rows matters: register_levels pairs row i with entry i of its own list of
// paths, so a level added or moved here has to be added or moved there too.
std::vector<LevelDesign> designs() {
    return {
        {"lvl_1",
         level_infos::LVL_1,
         level_infos::ICON_LVL_1,
         {"nando", "nene", "zur"},
         KV7Colors::SKY_BLUE,
         KV7Colors::GREENISH_BLUE,
         eng::Vector3(-3.0f, 0.0f, 2.0f),
         300,
         story_stars("lvl_1"),
         Social::ACH_BEAT_LVL_1,
         Social::HS_LVL_1,
         false,
         false,
         ShopDesign{80, 120, 40}},
        {"lvl_2",
         level_infos::LVL_2,
         level_infos::ICON_LVL_2,
         {"ju"},
         KV7Colors::BLUE,
         KV7Colors::SKY_BLUE,
         eng::Vector3(-1.0f, 0.0f, -1.0f),
         300,
         story_stars("lvl_2"),
         Social::ACH_BEAT_LVL_2,
         Social::HS_LVL_2,
         false,
         true,
         ShopDesign{150, 250, 60}},
        {"lvl_3",
         level_infos::LVL_3,
         level_infos::ICON_LVL_3,
         {"adao"},
         KV7Colors::RED,
         KV7Colors::RED_LIGHT,
         eng::Vector3(1.5f, 0.0f, 1.0f),
         300,
         story_stars("lvl_3"),
         Social::ACH_BEAT_LVL_3,
         Social::HS_LVL_3,
         false,
         false,
         ShopDesign{200, 350, 80}},
        {"lvl_4",
         level_infos::LVL_4,
         level_infos::ICON_LVL_4,
         {"ivo", "vevivu", "zur"},
         KV7Colors::PINK,
         KV7Colors::PINK_LIGHGT,
         eng::Vector3(3.0f, 0.0f, -2.0f),
         600,
         story_stars("lvl_4"),
         Social::ACH_BEAT_LVL_4,
         Social::HS_LVL_4,
         false,
         false,
         ShopDesign{250, 400, 100}},
        {"lvl_arcade",
         level_infos::LVL_ARCADE,
         level_infos::ICON_LVL_ARCADE,
         {},
         KV7Colors::MAGENTA,
         KV7Colors::MAGENTA_VERY_BRIGHT,
         eng::Vector3(0.0f, 0.0f, 3.0f),
         900,
         arcade_stars(),
         Social::ACH_BEAT_LVL_ARCADE,
         Social::HS_LVL_ARCADE,
         true,
         false,
         ShopDesign{250, 400, 100}},
    };
}

std::shared_ptr<eng::Resource> make_star(const StarDesign& design) {
    auto star = std::make_shared<StarInfo>();
    star->type = design.type;
    // A completed level has no number to reach, so only the time and score stars get a target.
    if (design.type != StarType::LevelComplete) star->_target_value_int = design.target;
    return star;
}

// Replaces all three ware lists. For lvl_1, with its prices 80, 120 and 40, the start ware costs
// 0, fire rate and warm-up 80 each, the level-up 120 and each tap weapon 40.
void set_shop(LevelInfo& info, const ShopDesign& shop) {
    info.buy_start = {ShopObjectInfo::make(Level_Cmd_Utils::HOLD_BLUE, 0)};
    info.buy_one = {ShopObjectInfo::make(Level_Cmd_Utils::HOLD_FIRE_RATE, shop.upgrade_price),
                    ShopObjectInfo::make(Level_Cmd_Utils::HOLD_WARMUP, shop.upgrade_price),
                    ShopObjectInfo::make(Level_Cmd_Utils::HOLD_LVLUP, shop.lvlup_price)};
    info.buy_as_many = {ShopObjectInfo::make(Level_Cmd_Utils::TAP_RED, shop.tap_price),
                        ShopObjectInfo::make(Level_Cmd_Utils::TAP_YELLOW, shop.tap_price)};
}

// Every hub key and the chat message carry the level's id, so each level says its own lines.
void set_dialogue_keys(LevelInfo& info) {
    // lvl_id must be set before this runs. For lvl_1 the suffix is "_lvl_1" and the chat key
    // becomes "zap_lvl_1". The hub keys are extended from the values LevelInfo gives them, so a
    // second call on the same info would append the suffix twice.
    const std::string suffix = "_" + info.lvl_id;
    info.dial_zap = "zap" + suffix;
    for (std::string* key :
         {&info.dial_hub_welcome, &info.dial_hub_win, &info.dial_hub_pre_unlock, &info.dial_hub_pos_unlock,
          &info.dial_hub_lvl_still_locked, &info.dial_hub_stars_locked, &info.dial_hub_stars_unlocked_first,
          &info.dial_hub_stars_unlocked_full})
        *key += suffix;
}

// Turns one row of the table into a LevelInfo. Bosses, stars and the icon are loaded by path here,
// so their resources must be registered by the time this runs; the stars come from
// register_levels, the others from elsewhere.
std::shared_ptr<eng::Resource> make_info(const LevelDesign& design) {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = design.id;
    info->lvl_resource_path = std::string(design.resource);
    for (std::string_view boss : design.bosses)
        info->zap_speaker_bosses.push_back(eng::load<TextFlowZapSpeaker>(zap_speakers::path(boss)));
    info->is_arcade_mode = design.is_arcade;
    info->npc_mode = LevelInfo::NPCMode::Priest;
    info->church_npc_max_count = 8;
    info->score_max_seconds = design.score_max_seconds;
    // Keeps the order of the design, so star_list begins with the completion star, then the time
    // star, then the score star or tiers.
    for (const StarDesign& star : design.stars)
        info->star_list.push_back(eng::load<StarInfo>(std::string(level_infos::STARS_FOLDER) + star.name));
    info->lvl_icon = eng::load<eng::Texture2D>(design.icon);
    info->lvl_color = design.color;
    info->lvl_color_highlight = design.highlight;
    info->map_coordinate = design.map_point;
    info->map_scale = 1.0f;
    // Has to follow the assignment of lvl_id above, from which the keys are built.
    set_dialogue_keys(*info);
    if (design.shop) set_shop(*info, *design.shop);
    info->_achievement_beat_id = design.achievement;
    info->_leaderboard_id = design.leaderboard;
    info->does_call_in_app_review = design.asks_review;
    return info;
}

// Makes one registration for each level and one for each of its stars: 5 levels, 4 times 3 story
// stars and 6 arcade stars give 23.
std::vector<eng::ResourceRegistration> register_levels() {
    std::vector<eng::ResourceRegistration> made;
    // Must list as many paths as designs() has rows, in the same order, since paths[i] is read
    // without a bounds check.
    const std::vector<std::string_view> paths{level_infos::LVL_INFO_1, level_infos::LVL_INFO_2,
                                              level_infos::LVL_INFO_3, level_infos::LVL_INFO_4,
                                              level_infos::LVL_INFO_ARCADE};
    const std::vector<LevelDesign> all = designs();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The maker captures only the index and builds the table afresh when it runs, because the
        // local table is gone once this function returns. For the same reason the star makers
        // below hold their own copy of the design.
        made.emplace_back(paths[i], [i] { return make_info(designs()[i]); });
        for (const StarDesign& star : all[i].stars)
            made.emplace_back(std::string(level_infos::STARS_FOLDER) + star.name,
                              [star] { return make_star(star); });
    }
    return made;
}

// Filled during static initialisation, before main uses any level, and kept for the whole run of
// the program.
const std::vector<eng::ResourceRegistration> registrations = register_levels();

}  // namespace
