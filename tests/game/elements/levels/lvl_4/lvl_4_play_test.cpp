// A scripted player clears the last story level from its description, as `kv7 --headless --level` starts
// it: it takes a tap weapon from the altars, shoots its way along the outskirts, turns the dog's plate until
// the dog has eaten its fill, shoots down the evil hand and Ivo, sits through the ending and the credits, and
// goes on from the level-clear menu to the hub, which opens with the ending's letter. Fingers and clicks
// come through the engine's input layer, one fixed frame at a time.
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
#include "game/elements/levels/level_infos.h"
#include "game/elements/levels/level_structure/level_environment_lvl4_tree.h"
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
#include "tests/support/boss_level_run.h"
#include "tests/support/in_order.h"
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
constexpr std::uint64_t SEED = 56;
// The level's entry among the slot's completed levels, as the file has it.
constexpr const char* COMPLETED = "lvl_4\\\":true";

struct LastLevelPlayer {
    LastLevelPlayer() { EXPECT_TRUE(run.ok); }
    ~LastLevelPlayer() { eng::Input::parse_input_event(eng::InputEventScreenTouch(tap.index, {}, false)); }

    void frame() {
        run.step();
        ++frames;
    }
    bool until(const std::function<bool()>& done, int limit, const std::function<void()>& each = {}) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (each) each();
            frame();
        }
        return done();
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
    GameOverMenu* end_menu() const { return run.tree.get_root()->find_child_of_type<GameOverMenu>(); }
    CreditsEndgame* credits() const { return run.tree.get_root()->find_child_of_type<CreditsEndgame>(); }
    std::string completed_in_slot() const {
        return run.user_dir.bytes_of(Kv7MetaManager::DEBUG_SLOT).find("lvl_4") != std::string::npos ? "lvl_4"
                                                                                                    : "";
    }

    // Plays the level until its clear menu shows, writing down what it met on the way.
    GameOverMenu* play_level() {
        GameOverMenu* menu = nullptr;
        until(
            [&] {
                // The whole tree is searched only now and then.
                menu = frames % LOOK_EVERY == 0 ? end_menu() : nullptr;
                return menu != nullptr;
            },
            LEVEL_FRAMES, [&] { play_frame(); });
        lift(hold);
        lift(tap);
        return menu;
    }

    void play_frame() {
        if (current_level_id() != "lvl_4") return;
        watch();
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
            if (CreditsEndgame* rolling = frames % LOOK_EVERY == 0 ? credits() : nullptr) {
                if (saved_before_the_clear.empty()) saved_before_the_clear = completed_in_slot();
                fast_forward(*rolling);
            }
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
    static void lift(test_scenes::ScriptedFinger& finger) {
        if (finger.down) finger.touch(false, finger.at);
    }
    void tap_at(std::optional<eng::Vector3> target) {
        const int beat = frames % TAP_EVERY;
        if (target && beat == 0 && !tap.down)
            tap.touch(true, *target);
        else if (tap.down && (beat == TAP_DOWN || !target))
            lift(tap);
    }

    bool on_screen(eng::Vector3 world) const {
        const eng::Vector2 at = test_scenes::screen_of(world);
        const eng::Vector2i size = run.tree.get_root()->get_size();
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
        for (eng::Node* node : run.tree.get_nodes_in_group("enemy_position")) {
            const auto* marker = dynamic_cast<eng::Node3D*>(node);
            if (!marker || !marker->is_visible_in_tree()) continue;
            const eng::Vector3 at = marker->get_global_position();
            if (on_screen(at) && (!lowest || at.z > lowest->z)) lowest = at;
        }
        return lowest;
    }

    // Clicks through the clear menu's tally, then its continue button, and waits for the hub.
    bool continue_to_hub(GameOverMenu& menu) {
        eng::Weak<GameOverMenu> shown = &menu;
        const auto enabled = [&](const eng::Weak<eng::BaseButton>& weak) -> eng::BaseButton* {
            eng::BaseButton* button = shown.get() ? weak.get() : nullptr;
            return button && !button->is_disabled() && button->is_visible_in_tree() ? button : nullptr;
        };
        // The tally waits for a press between its groups.
        bool down = false;
        eng::Vector2 at;
        const bool ready =
            until([&] { return enabled(shown.get()->_continue_button) != nullptr; }, MENU_FRAMES,
                  [&] {
                      eng::BaseButton* skip = enabled(shown.get()->_skip_button);
                      if (down && frames % 20 == 2) {
                          eng::Input::parse_input_event(
                              eng::InputEventMouseButton(eng::MouseButton::Left, at, false));
                          down = false;
                      } else if (!down && skip && frames % 20 == 0) {
                          at = screen_center_of(*skip);
                          mouse_button_on(*skip, true);
                          down = true;
                      }
                  });
        if (!ready) return false;
        eng::BaseButton* go = enabled(shown.get()->_continue_button);
        mouse_button_on(*go, true);
        frame();
        mouse_button_on(*go, false);
        return until([] { return current_level_id() == "lvl_hub"; }, MENU_FRAMES);
    }

    std::string recent_log() const {
        std::string text = "at frame " + std::to_string(frames) + " in '" + current_level_id() + "', met:";
        for (const std::string& name : met) text += " " + name;
        const std::size_t from = run.log.lines.size() > 30 ? run.log.lines.size() - 30 : 0;
        for (std::size_t i = from; i < run.log.lines.size(); ++i) text += "\n  " + run.log.lines[i];
        return text;
    }

    BossLevelRun run{level_infos::LVL_INFO_4, SEED};
    test_scenes::ScriptedFinger hold{0};
    test_scenes::ScriptedFinger tap{1};
    int frames = 0;
    eng::Weak<Health> weakened;
    std::vector<std::string> met;
    std::string last_sub_level;
    bool ffw_clicked = false;
    std::string saved_before_the_clear;
};

TEST(LastLevelPlay, ClearsTheLevelThroughItsBossesTheEndingAndTheCreditsToTheHubsLetter) {
    LastLevelPlayer player;
    // The earlier story levels are behind this player, so the hub afterwards has the ending to show.
    ASSERT_TRUE(player.until([] { return LastLevelPlayer::current_level_id() == "lvl_4"; }, MENU_FRAMES));
    for (const char* earlier : {"lvl_1", "lvl_2", "lvl_3"})
        Kv7MetaManager::instance.get()->set_level_complete(earlier);

    GameOverMenu* menu = player.play_level();
    ASSERT_NE(menu, nullptr) << player.recent_log();
    // The shop on the way opens only for a slot that has ever gained a coin.
    EXPECT_TRUE(in_order(player.met,
                         {"lvl_4_stretch_1", "lvl_4_sub_dog", "lvl_4_stretch_2", "inside", "lvl_4_sub_hand",
                          "mid_boss", "lvl_4_stretch_3", "lvl_4_sub_final", "final_boss"}))
        << player.recent_log();
    EXPECT_GT(Player::instance.get()->hp, 0) << "the level is cleared, not lost";
    EXPECT_GT(Player::instance.get()->equipped_taps.size(), 0u) << "an altar handed out a tap weapon";
    EXPECT_EQ(player.saved_before_the_clear, "lvl_4")
        << "the slot holds the completion while the credits roll";
    const int score = ScoreManager::instance.get()->get_current_score();
    EXPECT_GT(score, 0) << "what was shot down paid";

    ASSERT_TRUE(player.continue_to_hub(*menu)) << player.recent_log();
    const std::string slot = player.run.user_dir.bytes_of(Kv7MetaManager::DEBUG_SLOT);
    EXPECT_NE(slot.find(COMPLETED), std::string::npos) << slot;
    EXPECT_NE(slot.find(std::to_string(score)), std::string::npos) << "the highscore is kept: " << slot;
    // After the last story level the hub greets the player with the ending's letter.
    const auto letter_waits = [] {
        const HUBLevel* hub = HUBLevel::instance.get();
        const HUBLetter* letter =
            hub ? hub->get_tree()->get_root()->find_child_of_type<HUBLetter>() : nullptr;
        const eng::AnimationPlayer* animation = letter ? letter->_animation.get() : nullptr;
        return animation && animation->get_current_animation() == "waiting";
    };
    EXPECT_TRUE(player.until(letter_waits, MENU_FRAMES * 2)) << player.recent_log();
    EXPECT_TRUE(player.run.log.problems.empty()) << player.run.log.problems.front();
}

}  // namespace
