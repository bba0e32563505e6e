// A scripted player plays the last story level as a player comes to it: the game starts at the save-slot
// screen, where the player's slot holds the first three levels cleared (each of those has its own run), and
// the player clicks its "Continue", hears the priest in the hub, reads the phone's chat that opens the last
// level and holds the play button. In the level it takes a tap weapon from the altars, shoots its way along
// the outskirts, turns the dog's plate until the dog has eaten its fill, leaves the shop with its free ware,
// shoots down the evil hand and Ivo, sits through the ending and the credits, and goes on from the
// level-clear menu to the hub, which opens with the ending's letter. Fingers and clicks come through the
// engine's input layer, one fixed frame at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/str.h"
#include "engine/ui/base_button.h"
#include "game/elements/enemy/bosses/hand/ai_boss_evil_hand.h"
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo.h"
#include "game/elements/levels/level_structure/level_environment_lvl4_tree.h"
#include "game/elements/levels/level_structure/shop_stop.h"
#include "game/elements/levels/lvl_4/ai_boss_cachorro.h"
#include "game/elements/levels/lvl_4/lvl_4_sub_dog.h"
#include "game/elements/levels/lvl_4/lvl_4_sub_final.h"
#include "game/elements/levels/lvl_4/lvl_4_sub_hand.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_letter.h"
#include "game/elements/levels/lvl_hub/hub_level.h"
#include "game/elements/player/player.h"
#include "game/elements/powerups/altar/altar_walk_and_open.h"
#include "game/elements/ui/menus/credits_menu/credits_endgame.h"
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/general_ai/game_element.h"
#include "game/systems/health/health.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_info.h"
#include "game/systems/score/score_manager.h"
#include "game/tests/boss_final_scene.h"
#include "game/tests/boss_lvl4_scene.h"
#include "game/tests/test_scene_level.h"
#include "tests/support/in_order.h"
#include "tests/support/level_play.h"
#include "tests/support/screen_clicks.h"

namespace {

// Longer than the whole level takes, in frames.
constexpr int LEVEL_FRAMES = 60 * 60 * 10;
constexpr int MENU_FRAMES = 60 * 30;
// A tap every so many frames, down for the first few of them.
constexpr int TAP_EVERY = 24;
constexpr int TAP_DOWN = 3;
// How often the player looks for what shows up anywhere in the tree (the credits, the clear menu), in frames.
constexpr int LOOK_EVERY = 15;
// The holding finger stays this far below its target on the road, toward the camera.
const eng::Vector3 BELOW_TARGET(0.0f, 0.0f, 5.0f);
// Where the holding finger rests when there is nothing to shoot: a little ahead of the camera's point.
const eng::Vector3 REST(0.0f, 0.0f, 2.0f);
constexpr float SCREEN_MARGIN = 40.0f;
// The bosses' own tests play their whole fights; here the hand and Ivo are weakened so that the run stays
// short; the dog, which only eating hurts, is beaten in two bites instead of six.
constexpr int DOG_BITES = 2;
constexpr float HAND_HEALTH = 15.0f;
constexpr float IVO_HEALTH = 15.0f;
// Immune, the player's fingers take no hits; what strikes at the screen itself (the dog's shots at it) still
// costs lives, and the scripted player does not dodge: it has lives enough for the whole level.
constexpr int PLAYER_HP = 99;
constexpr std::uint64_t SEED = 56;
// The player's slot, and the level's entry among its completed levels as the file has it.
constexpr const char* SLOT = "slot_1";
constexpr const char* COMPLETED = "lvl_4\\\":true";

// The slot as clearing the third level leaves it: the first three levels complete with their stars and
// highscores, coins to spend, and the last level still locked until the hub's chat opens it.
LevelPlay::Slots slot_after_the_third_level() {
    using K = Kv7MetaManager;
    return {{SLOT,
             {{K::KEY_COMPLETED_LEVELS, R"({"lvl_1":true,"lvl_2":true,"lvl_3":true})"},
              {K::KEY_UNLOCKED_LEVELS, R"({"lvl_1":true,"lvl_2":true,"lvl_3":true})"},
              {K::KEY_UNLOCKED_STARS,
               R"({"star_lvl_1_complete":true,"star_lvl_2_complete":true,"star_lvl_3_complete":true})"},
              {K::KEY_HIGHSCORES, R"({"lvl_1":2410,"lvl_2":3120,"lvl_3":2870})"},
              {K::KEY_COINS_AMOUNT, "840"},
              {K::KEY_QUICK_INTS, R"({"META.COINS.ALL_TIME":840})"},
              {K::KEY_QUICK_BOOLS, R"({"HUB.INTRO_SHOWN":true})"},
              {K::KEY_SLOT_NAME, "Zap"}}}};
}

struct LastLevelPlayer {
    LastLevelPlayer() { EXPECT_TRUE(play.ok); }
    ~LastLevelPlayer() {
        lift(hold);
        lift(tap);
    }

    void frame() { play.frame(); }

    bool until(const std::function<bool()>& done, int limit, const std::function<void()>& each = {}) {
        return play.until(done, limit, each);
    }
    // From the save-slot screen to the level: the slot's "Continue", the hub's chat, which opens the last
    // level, and the play button.
    bool come_to_the_level() {
        if (!play.continue_slot(SLOT)) return false;
        const LevelInfo* chosen = play.read_the_chat();
        if (!chosen || chosen->lvl_id != "lvl_4") return false;
        if (!play.hold_play("lvl_4")) return false;
        // The bosses are shot at, not dodged: the player cannot be hurt.
        DevManager* dev = DevManager::instance.get();
        if (dev) dev->set_setting(DevManager::SETTING_PLAYER_IMUNE, true);
        return dev != nullptr;
    }

    static std::string current_level_id() {
        const LevelManager* manager = LevelManager::instance.get();
        if (!manager || !manager->current_level.get() || manager->is_changing_level() ||
            manager->is_transitioning || !manager->current_level_info)
            return "";
        return manager->current_level_info->lvl_id;
    }
    static Level* sub_level() {
        const LevelManager* manager = LevelManager::instance.get();
        auto* level = manager ? dynamic_cast<Level*>(manager->current_level.get()) : nullptr;
        return level ? level->get_current_sub_level() : nullptr;
    }
    GameOverMenu* end_menu() const { return play.tree.get_root()->find_child_of_type<GameOverMenu>(); }
    CreditsEndgame* credits() const { return play.tree.get_root()->find_child_of_type<CreditsEndgame>(); }
    std::string completed_in_slot() const {
        return play.stored(Kv7MetaManager::KEY_COMPLETED_LEVELS, SLOT).find("lvl_4") != std::string::npos
                   ? "lvl_4"
                   : "";
    }

    // Plays the level until its clear menu shows, writing down what it met on the way.
    GameOverMenu* play_level() {
        GameOverMenu* menu = nullptr;
        until(
            [&] {
                // The whole tree is searched only now and then.
                menu = play.frames % LOOK_EVERY == 0 ? end_menu() : nullptr;
                return menu != nullptr;
            },
            LEVEL_FRAMES, [&] { play_frame(); });
        lift(hold);
        lift(tap);
        return menu;
    }

    void play_frame() {
        if (current_level_id() != "lvl_4") return;
        if (Player* player = Player::instance.get(); player && player->hp > 0 && player->maxHP < PLAYER_HP) {
            player->maxHP = PLAYER_HP;
            player->hp = PLAYER_HP;
        }
        watch();
        // The bosses' own players lift the holding finger too.
        if (hold.down) play.note_if_taken(hold.index);
        Level* sub = sub_level();
        if (const auto* yard = dynamic_cast<LevelBossCachorro*>(sub)) {
            Boss_Cachorro* dog = yard->get_dog();
            if (dog) dog->foods_to_kill = DOG_BITES;
            lift(tap);
            boss_lvl4_scene::feed_the_dog(dog, hold);
        } else if (const auto* arena = dynamic_cast<LevelBossHand*>(sub)) {
            const Boss_EvilHand* hand = arena->get_hand();
            weaken(hand ? hand->health.get() : nullptr, HAND_HEALTH);
            boss_lvl4_scene::follow_the_hand(hand, hold);
            const eng::Node3D* body = hand ? hand->body.get() : nullptr;
            tap_at(body ? std::optional<eng::Vector3>(body->get_global_position()) : std::nullopt);
        } else if (const auto* fight = dynamic_cast<LevelBossIvo*>(sub)) {
            Boss_Final* ivo = fight->get_boss();
            weaken(ivo ? ivo->boss_health.get() : nullptr, IVO_HEALTH);
            lift(tap);
            boss_final_scene::shoot_ivo(ivo, hold);
            if (CreditsEndgame* rolling = play.frames % LOOK_EVERY == 0 ? credits() : nullptr) {
                if (saved_before_the_clear.empty()) saved_before_the_clear = completed_in_slot();
                fast_forward(*rolling);
            }
        } else if (dynamic_cast<const ShopStop*>(sub)) {
            // The shop's free ware ends the shop.
            lift(tap);
            if (const std::optional<eng::Vector2> ware = play.free_ware())
                press(hold, LevelPlay::ground_of(*ware));
            else
                lift(hold);
        } else {
            on_the_road();
        }
    }

    // What the way met: each sub-level as it begins, and the environment's flags as they rise.
    void watch() {
        if (const Level* sub = sub_level(); sub && sub->get_name() != last_sub_level) {
            last_sub_level = sub->get_name();
            met.push_back(last_sub_level);
        }
        const LevelEnvironment* environment = LevelEnvironment::main_environment.get();
        const auto* look =
            environment ? dynamic_cast<const Level4_AnimationTree*>(environment->_tree.get()) : nullptr;
        if (!look) return;
        for (const auto& [flag, name] :
             {std::pair{look->inside, "inside"}, std::pair{look->mid_boss, "mid_boss"},
              std::pair{look->final_boss, "final_boss"}})
            if (flag && std::find(met.begin(), met.end(), name) == met.end()) met.push_back(name);
    }

    // Clicks the credits' fast-forward button once it shows.
    void fast_forward(CreditsEndgame& rolling) {
        eng::BaseButton* ffw = rolling._button_ffw.get();
        if (ffw_clicked || !ffw || !ffw->is_visible_in_tree() || ffw->is_disabled()) return;
        mouse_button_on(*ffw, true);
        frame();
        mouse_button_on(*ffw, false);
        ffw_clicked = true;
    }

    void weaken(Health* health, float amount) {
        if (!health || health == weakened.get()) return;
        health->set_max_health(amount);
        weakened = health;
    }

    // The holding finger goes for an open altar's button first, as long as it has no tap weapon or the
    // altars hand out tap weapons; otherwise it holds below the lowest enemy on screen while the other finger
    // taps on it.
    void on_the_road() {
        const Player* player = Player::instance.get();
        const LevelCameraController* rig = LevelCameraController::instance.get();
        if (!player || !rig) return;
        if (!player->get_current_tap() || !AltarWalkAndOpen::altars_in_game.empty()) {
            if (const std::optional<eng::Vector3> button = open_altar_button()) {
                press(hold, *button);
                return;
            }
        }
        const std::optional<eng::Vector3> target = lowest_enemy();
        press(hold, target ? *target + BELOW_TARGET : rig->get_pos() + REST);
        tap_at(player->get_current_tap() ? target : std::nullopt);
    }

    void press(test_scenes::ScriptedFinger& finger, eng::Vector3 at) {
        // A hit takes the finger away; it touches again at once.
        if (finger.down && test_scenes::finger_down(finger.index))
            finger.drag_to(at);
        else
            finger.touch(true, at);
    }
    // The player reports the lift of a finger that a hit took away: the run passes over that one report.
    void lift(test_scenes::ScriptedFinger& finger) {
        if (!finger.down) return;
        play.note_if_taken(finger.index);
        finger.touch(false, finger.at);
    }
    void tap_at(std::optional<eng::Vector3> target) {
        const int beat = play.frames % TAP_EVERY;
        if (target && beat == 0 && !tap.down)
            tap.touch(true, *target);
        else if (tap.down && (beat == TAP_DOWN || !target))
            lift(tap);
    }

    bool on_screen(eng::Vector3 world) const {
        const eng::Vector2 at = test_scenes::screen_of(world);
        const eng::Vector2i size = play.tree.get_root()->get_size();
        return at.x > SCREEN_MARGIN && at.y > SCREEN_MARGIN && at.x < float(size.x) - SCREEN_MARGIN &&
               at.y < float(size.y) - SCREEN_MARGIN;
    }
    std::optional<eng::Vector3> open_altar_button() const {
        for (const eng::Weak<AltarWalkAndOpen>& weak : AltarWalkAndOpen::altars_in_game) {
            const AltarWalkAndOpen* altar = weak.get();
            const auto* button =
                altar && altar->is_open() ? dynamic_cast<eng::Node3D*>(altar->carried.get()) : nullptr;
            if (button && on_screen(button->get_global_position())) return button->get_global_position();
        }
        return std::nullopt;
    }
    std::optional<eng::Vector3> lowest_enemy() {
        std::optional<eng::Vector3> lowest;
        for (eng::Node* node : play.tree.get_nodes_in_group("enemy_position")) {
            const auto* marker = dynamic_cast<eng::Node3D*>(node);
            if (!marker || !marker->is_visible_in_tree()) continue;
            const eng::Vector3 at = marker->get_global_position();
            if (on_screen(at) && (!lowest || at.z > lowest->z)) lowest = at;
        }
        return lowest;
    }

    std::string recent_log() const {
        std::string text = "met:";
        for (const std::string& name : met) text += " " + name;
        return text + "; " + play.recent_log();
    }

    LevelPlay play{slot_after_the_third_level(), SEED};
    test_scenes::ScriptedFinger hold{0};
    test_scenes::ScriptedFinger tap{1};
    eng::Weak<Health> weakened;
    std::vector<std::string> met;
    std::string last_sub_level;
    bool ffw_clicked = false;
    std::string saved_before_the_clear;
};

TEST(LastLevelPlay, FromTheSlotScreenThroughTheHubTheBossesTheEndingAndTheCreditsToTheHubsLetter) {
    LastLevelPlayer player;
    ASSERT_TRUE(player.come_to_the_level()) << player.recent_log();

    GameOverMenu* menu = player.play_level();
    ASSERT_NE(menu, nullptr) << player.recent_log();
    // The shop on the way opens, as the slot has coins.
    EXPECT_TRUE(in_order(player.met,
                         {"lvl_4_stretch_1", "lvl_4_sub_dog", "lvl_4_shop", "lvl_4_stretch_2", "inside",
                          "lvl_4_sub_hand", "mid_boss", "lvl_4_stretch_3", "lvl_4_sub_final", "final_boss"}))
        << player.recent_log();
    EXPECT_GT(Player::instance.get()->hp, 0) << "the level is cleared, not lost";
    EXPECT_GT(Player::instance.get()->equipped_taps.size(), 0u) << "an altar handed out a tap weapon";
    EXPECT_EQ(player.saved_before_the_clear, "lvl_4")
        << "the slot holds the completion while the credits roll";
    const int score = ScoreManager::instance.get()->get_current_score();
    EXPECT_GT(score, 0) << "what was shot down paid";

    ASSERT_TRUE(player.play.continue_to_hub(*menu)) << player.recent_log();
    const std::string slot = player.play.user_dir.bytes_of(SLOT);
    EXPECT_NE(slot.find(COMPLETED), std::string::npos) << slot;
    EXPECT_NE(slot.find(std::to_string(score)), std::string::npos) << "the highscore is kept: " << slot;
    EXPECT_EQ(player.play.user_dir.bytes_of(Kv7MetaManager::DEBUG_SLOT).find("lvl_4"), std::string::npos)
        << "the slot clicked is the one played";
    // After the last story level the hub greets the player with the ending's letter.
    const auto letter_waits = [] {
        const HUBLevel* hub = HUBLevel::instance.get();
        const HUBWelcome* area = hub ? hub->get_hub_welcome() : nullptr;
        const HUBLetter* letter = area ? area->letter.get() : nullptr;
        const eng::AnimationPlayer* animation = letter ? letter->_animation.get() : nullptr;
        return animation && animation->get_current_animation() == "waiting";
    };
    EXPECT_TRUE(player.until(letter_waits, MENU_FRAMES * 2)) << player.recent_log();
    EXPECT_TRUE(player.play.log.problems.empty()) << player.play.log.problems.front();
}

}  // namespace
