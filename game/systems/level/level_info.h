#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "game/systems/kv7_meta/star_info.h"

class TextFlowZapSpeaker;
class ShopObjectInfo;

/// The description of one level: which scene or level set to load, how the hub presents it, its goals
/// and stars, its look, its dialogue keys, its shop lists and its platform identifiers. Through it the
/// game asks and records whether the level is unlocked or complete and submits its score: the slot's
/// records go through `LevelProgress`, the platform's through `SocialPlatformManager`.
///
/// Without a progress source the reads answer false or -1 and the writes report an error naming the
/// level and the call.
class LevelInfo : public eng::ResourceClones<LevelInfo> {
public:
    /// How the hub's main character looks while this level is the current one (`Dead` removes it).
    enum class NPCMode { Priest, Fanatic, Dead };

    /// Key of the slot's unlocked, completed and highscore records; shown, translated, as the name.
    std::string lvl_id;
    /// The level scene or `LevelSet` the level manager loads (its file name begins "lvl_").
    std::string lvl_resource_path;
    /// The level's bosses, shown with portraits and names in the level panels.
    std::vector<std::shared_ptr<TextFlowZapSpeaker>> zap_speaker_bosses;
    /// The arcade level, which the shops, the hub and the chat treat apart.
    bool is_arcade_mode = false;
    NPCMode npc_mode = NPCMode::Priest;
    /// Size of the crowd at the hub's welcome, 0 to 8.
    int church_npc_max_count = 0;
    /// Counts as unlocked whatever the save slot says.
    bool always_unlocked = false;

    // Level goals
    /// Scoring time limit in seconds: the heads-up timer's range, and where overtime begins.
    int score_max_seconds = 300;
    std::string level_goal_text = "Encontre e derrote!";
    /// The stars the level can award, in display order.
    std::vector<std::shared_ptr<StarInfo>> star_list;

    // Level visual identity
    /// A picture of the level; nothing in the game reads it.
    std::shared_ptr<eng::Texture2D> lvl_texture;
    std::shared_ptr<eng::Texture2D> lvl_icon;
    eng::Color lvl_color = KV7Colors::SKY_BLUE;
    eng::Color lvl_color_highlight = KV7Colors::GREENISH_BLUE;
    /// Where the level's marker stands on the hub map.
    eng::Vector3 map_coordinate;
    /// Scale of that marker; 0 or less hides it.
    float map_scale = 0.0f;

    // Level dialogues: keys of dialogue texts
    /// Chat message unlocked with the level.
    std::string dial_zap = "zap_lvl";
    std::string dial_hub_welcome = "dial_hub_welcome";
    /// Said in the hub after this level was won; empty skips it.
    std::string dial_hub_win = "dial_hub_win";
    /// Further lines said after `dial_hub_win`.
    std::vector<std::string> dial_hub_win_array;
    std::string dial_hub_pre_unlock = "dial_hub_pre_unlock";
    std::string dial_hub_pos_unlock = "dial_hub_pos_unlock";
    std::string dial_hub_lvl_still_locked = "dial_hub_lvl_still_locked";
    std::string dial_hub_stars_locked = "dial_hub_stars_locked";
    std::string dial_hub_stars_unlocked_first = "dial_hub_stars_unlocked_first";
    std::string dial_hub_stars_unlocked_full = "dial_hub_stars_unlocked_full";

    // Level shop
    /// Items of the shop line where any number may be bought.
    std::vector<std::shared_ptr<ShopObjectInfo>> buy_as_many;
    /// Items of the line where one may be bought.
    std::vector<std::shared_ptr<ShopObjectInfo>> buy_one;
    /// Items of the line shown first.
    std::vector<std::shared_ptr<ShopObjectInfo>> buy_start;

    // Social
    SocialPlatformManager::Leaderboard _leaderboard_id = SocialPlatformManager::HS_NONE;
    /// The achievement of beating the level.
    SocialPlatformManager::Achievement _achievement_beat_id = SocialPlatformManager::ACH_NONE;
    /// The level-clear menu asks for a store review when a new star was gained.
    bool does_call_in_app_review = false;

    /// `always_unlocked`, or unlocked in the active slot.
    bool is_unlocked() const;
    /// Completed in the active slot.
    bool is_complete() const;
    /// Reveals the level's achievement, then records the level as unlocked; true when newly unlocked.
    bool set_unlocked() const;
    /// Unlocks the level's achievement, then records the level as completed; true when newly completed.
    bool set_complete() const;
    /// Records the score as the slot's highscore unless a higher one is stored, then, unless
    /// `invalidated`, sends it to the level's leaderboard.
    void submit_score(int score, bool invalidated) const;
    /// The slot's highscore of the level; -1 when there is none.
    int get_highscore() const;
    /// The highscore as a score text.
    std::string get_highscore_text() const;
};
