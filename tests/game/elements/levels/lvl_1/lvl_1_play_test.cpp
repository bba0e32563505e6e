// A scripted player goes the way a person does: from the save-slot screen through the hub into the first
// story level, with nothing but mouse and touch events fed to the engine's input layer, one fixed frame at
// a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_pizza.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_boss.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_challenge_statue.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/powerups/altar/altar_walk_and_open.h"
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"
#include "game/systems/health/health.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/score/score_manager.h"
#include "tests/support/level_play.h"

namespace {

// Longer than the whole level takes, in frames (about six minutes at this player's pace).
constexpr int LEVEL_FRAMES = 60 * 60 * 8;
// A tap of the second finger every so many frames, down for the first few of them.
constexpr int TAP_EVERY = 24;
constexpr int TAP_DOWN = 3;
// How far in front of its target the holding finger stays on the road, in world units.
constexpr float HOLD_IN_FRONT = 6.0f;
// The statue's own test plays its whole fight; here it is weakened so that the run stays short.
constexpr float STATUE_HEALTH = 60.0f;
// So is the lollipop: its pizzas fall to one shot, its first phase ends with the first open window's hits
// and its second phase with a few more.
constexpr float PIZZA_HEALTH = 0.1f;
constexpr float LOLLIPOP_PHASE_1_HEALTH = 37.0f;
constexpr float LOLLIPOP_PHASE_2_HEALTH = 2.0f;
// The scripted player does not dodge: its lives are filled up again whenever they run low, so the run
// checks the way through the level rather than a player's skill (standing still shows what the hits do).
constexpr int PLAYER_HP = 99;
constexpr int LOW_HP = PLAYER_HP / 3;

// The first level's own fight on the shared player's fingers and clock: without a tap weapon the finger goes
// for an open altar's button; with one, it holds on the road in front of the lowest enemy on screen, so the
// hold weapon's shots run into it, while a second finger taps on it.
struct FirstLevelFight {
    // Plays the level until its end menu shows, fighting or standing still.
    GameOverMenu* play_level(bool still = false) {
        GameOverMenu* menu = nullptr;
        play.until(
            [&] {
                menu = play.tree.get_root()->find_child_of_type<GameOverMenu>();
                return menu != nullptr;
            },
            LEVEL_FRAMES, [&] { still ? stand_still() : fight(); });
        play.mouse_up();
        play.tap_off();
        return menu;
    }
    // Goes from the save-slot screen through the hub's chat into the first level.
    bool enter_first_level() {
        if (!play.new_game("slot_1")) return false;
        const LevelInfo* selected = play.read_the_chat();
        return selected && selected->lvl_id == "lvl_1" && play.hold_play("lvl_1");
    }

    void fight() {
        if (!LevelPlay::in_level("lvl_1")) return;
        Player* player = Player::instance.get();
        if (!player) return;
        if (player->hp > 0 && player->maxHP < PLAYER_HP) {
            player->maxHP = PLAYER_HP;
            player->hp = PLAYER_HP;
        }
        if (player->hp > 0 && player->hp < LOW_HP) player->heal(PLAYER_HP - player->hp, false);
        if (!player->get_current_tap()) {
            if (const std::optional<eng::Vector2> button = open_altar_button()) {
                play.mouse_to(*button);
                return;
            }
        }
        // A hit takes the holding finger away: it is lifted and put down again.
        if (play.mouse_down && !player->is_holding()) return play.mouse_up();
        std::optional<eng::Vector3> target = statue();
        if (!target) target = lollipop();
        if (!target) target = lowest_enemy();
        if (!target) {
            play.mouse_to(play.screen_size() * eng::Vector2(0.5f, 0.75f));
            return;
        }
        const eng::Vector2 size = play.screen_size();
        const float margin = play.style.margin;
        const eng::Vector2 hold = LevelPlay::screen_of(*target + eng::Vector3(0.0f, 0.0f, HOLD_IN_FRONT));
        play.mouse_to(eng::Vector2(std::clamp(hold.x, margin, size.x - margin),
                                   std::clamp(hold.y, margin, size.y - margin * 2)));
        if (!player->get_current_tap()) return;
        const int beat = play.frames % TAP_EVERY;
        if (beat == 0 && !play.tap_down) {
            play.tap_at = LevelPlay::screen_of(*target);
            play.touch(1, play.tap_at, true);
            play.tap_down = true;
        } else if (beat == TAP_DOWN) {
            play.tap_off();
        }
    }
    // One finger held at one point low on the screen, where a player rests it; when a hit takes the finger
    // away it is lifted and put down there again.
    void stand_still() {
        const Player* player = Player::instance.get();
        if (!LevelPlay::in_level("lvl_1") || !player) return;
        if (play.mouse_down && !player->is_holding()) return play.mouse_up();
        play.mouse_to(play.screen_size() * eng::Vector2(0.5f, 0.75f));
    }
    std::optional<eng::Vector2> open_altar_button() const {
        for (const eng::Weak<AltarWalkAndOpen>& weak : AltarWalkAndOpen::altars_in_game) {
            const AltarWalkAndOpen* altar = weak.get();
            const auto* button =
                altar && altar->is_open() ? dynamic_cast<eng::Node3D*>(altar->carried.get()) : nullptr;
            if (!button) continue;
            if (const std::optional<eng::Vector2> at = play.on_screen(button->get_global_position()))
                return at;
        }
        return std::nullopt;
    }
    // Where `node` stands, while it shows on the screen.
    std::optional<eng::Vector3> shown(const eng::Node* node) const {
        const auto* place = dynamic_cast<const eng::Node3D*>(node);
        if (!place || !place->is_visible_in_tree()) return std::nullopt;
        const eng::Vector3 at = place->get_global_position();
        return play.on_screen(at) ? std::optional<eng::Vector3>(at) : std::nullopt;
    }
    // The statue of the challenge, while it can be hurt: like a person, the player aims at the boss.
    std::optional<eng::Vector3> statue() {
        const auto* challenge = dynamic_cast<LevelChallengeEstatua*>(LevelPlay::sub_level());
        const Enemy_Statue_Ivo* boss = challenge ? challenge->get_statue() : nullptr;
        Health* health = boss ? boss->_health.get() : nullptr;
        if (health && health != weakened.get()) {
            health->max_amount = STATUE_HEALTH;
            health->min_amount = STATUE_HEALTH;
            health->restore();
            weakened = health;
        }
        if (!health || health->invulnerable || health->get_health_percentage() <= 0.0f) return std::nullopt;
        return shown(health->get_parent());
    }
    // The lollipop at the avenue's end: the lowest pizza of its wave first, then the boss itself.
    std::optional<eng::Vector3> lollipop() {
        auto* level = dynamic_cast<LevelSubBossPirulito*>(LevelPlay::sub_level());
        Boss_Pirulito* boss = level ? level->get_boss() : nullptr;
        Health* health = boss ? boss->health.get() : nullptr;
        if (!health) return std::nullopt;
        if (boss->get_phase() != lollipop_phase) {
            lollipop_phase = boss->get_phase();
            if (lollipop_phase == Boss_Pirulito::Phase::Phase_1)
                health->set_health(std::min(health->get_health(), LOLLIPOP_PHASE_1_HEALTH));
            if (lollipop_phase == Boss_Pirulito::Phase::Phase_2)
                health->set_health(std::min(health->get_health(), LOLLIPOP_PHASE_2_HEALTH));
        }
        std::optional<eng::Vector3> lowest;
        LevelObjectsController* objects = level->objs();
        const std::string crowd(Boss_Pirulito::CROWD);
        if (objects && objects->peek_group_elements_count(crowd) > 0)
            for (eng::Node* child : objects->get_group_node(crowd)->get_children()) {
                const auto* pizza = dynamic_cast<const Boss_Pirulito_Pizza*>(child);
                Health* pizza_health = pizza ? Health::FindHealth(child, true) : nullptr;
                if (pizza_health && pizza_health->get_health() > PIZZA_HEALTH)
                    pizza_health->set_health(PIZZA_HEALTH);
                const std::optional<eng::Vector3> at = pizza ? shown(pizza->body.get()) : std::nullopt;
                if (at && (!lowest || at->z > lowest->z)) lowest = at;
            }
        if (lowest || health->get_health_percentage() <= 0.0f) return lowest;
        return shown(health->get_parent());
    }
    std::optional<eng::Vector3> lowest_enemy() {
        std::optional<eng::Vector3> lowest;
        for (eng::Node* node : play.tree.get_nodes_in_group("enemy_position"))
            if (const std::optional<eng::Vector3> at = shown(node); at && (!lowest || at->z > lowest->z))
                lowest = at;
        return lowest;
    }

    // A new game on the first slot, from the save-slot screen.
    LevelPlay play{"", 48};
    eng::Weak<Health> weakened;
    Boss_Pirulito::Phase lollipop_phase = Boss_Pirulito::Phase::Phase_Intro;
};

// Coins paid at a level clear: a tenth of the score; half of that when the level is lost.
constexpr int SCORE_PER_COIN = 10;
constexpr int LOST_COINS_DIVISOR = 2;

TEST(FirstLevelPlay, FromTheSlotsThroughTheHubToTheLevelClearAndBack) {
    FirstLevelFight player;
    LevelPlay& play = player.play;
    ASSERT_TRUE(play.ok);
    ASSERT_TRUE(player.enter_first_level()) << play.recent_log();
    const std::int64_t coins_before = Kv7MetaManager::instance.get()->get_coins_amount();
    GameOverMenu* menu = player.play_level();
    ASSERT_NE(menu, nullptr) << play.recent_log();
    EXPECT_GT(Player::instance.get()->hp, 0) << "the level is cleared, not lost";
    EXPECT_FALSE(play.tree.is_paused());
    EXPECT_GT(Player::instance.get()->equipped_taps.size(), 0u) << "an altar handed out a tap weapon";
    // The shop on the way stays shut for a slot that has never gained a coin, and leaves the hold weapon.
    ASSERT_NE(Player::instance.get()->equippedHold.get(), nullptr);
    EXPECT_NE(Player::instance.get()->equippedHold.get()->id, PlayerWeapon::WeaponID::TOUCH_ONLY);
    const int score = ScoreManager::instance.get()->get_current_score();
    EXPECT_GT(score, 0) << "what was shot down paid";
    const std::int64_t coins = coins_before + score / SCORE_PER_COIN;
    EXPECT_GT(coins, coins_before);
    EXPECT_EQ(Kv7MetaManager::instance.get()->get_coins_amount(), coins);

    ASSERT_TRUE(play.continue_to_hub(*menu)) << play.recent_log();
    EXPECT_NE(play.stored(Kv7MetaManager::KEY_COMPLETED_LEVELS, "slot_1").find("lvl_1"), std::string::npos)
        << play.stored(Kv7MetaManager::KEY_COMPLETED_LEVELS, "slot_1");
    const std::string highscores = play.stored(Kv7MetaManager::KEY_HIGHSCORES, "slot_1");
    EXPECT_NE(highscores.find("lvl_1"), std::string::npos) << highscores;
    EXPECT_NE(highscores.find(std::to_string(score)), std::string::npos) << highscores;
    EXPECT_EQ(play.stored(Kv7MetaManager::KEY_COINS_AMOUNT, "slot_1"), "\"" + std::to_string(coins) + "\"");
}

// A player who only rests a finger on the screen is worn down by what comes at it.
TEST(FirstLevelPlay, StandingStillEndsInAGameOverThatPaysHalfAndPausesTheTree) {
    FirstLevelFight player;
    LevelPlay& play = player.play;
    ASSERT_TRUE(play.ok);
    ASSERT_TRUE(player.enter_first_level()) << play.recent_log();
    const std::int64_t coins_before = Kv7MetaManager::instance.get()->get_coins_amount();
    GameOverMenu* menu = player.play_level(true);
    ASSERT_NE(menu, nullptr) << play.recent_log();
    EXPECT_LE(Player::instance.get()->hp, 0) << "the level is lost";
    EXPECT_TRUE(play.tree.is_paused());
    const int score = ScoreManager::instance.get()->get_current_score();
    EXPECT_EQ(Kv7MetaManager::instance.get()->get_coins_amount(),
              coins_before + score / SCORE_PER_COIN / LOST_COINS_DIVISOR);
    EXPECT_EQ(play.stored(Kv7MetaManager::KEY_COMPLETED_LEVELS, "slot_1").find("lvl_1"), std::string::npos);
}

}  // namespace
