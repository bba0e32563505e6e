// A scripted player goes the way a person does: from the save-slot screen through the hub into the first
// story level, with nothing but mouse and touch events fed to the engine's input layer, one fixed frame at
// a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/io/os.h"
#include "engine/render/sub_viewport.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "engine/ui/sub_viewport_container.h"
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_pizza.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_boss.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_challenge_statue.h"
#include "game/elements/levels/lvl_hub/hub_level.h"
#include "game/elements/levels/lvl_load/slot_panel_button.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/powerups/altar/altar_walk_and_open.h"
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/text_flow/zap/text_flow_player_zap.h"
#include "game/startup/startup_scene.h"
#include "game/systems/health/health.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/score/score_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Farther than any part of the way takes, in frames.
constexpr int LOADING_FRAMES = 60 * 20;
constexpr int LEVEL_FRAMES = 60 * 60 * 6;
// A tap of the second finger every so many frames, down for the first few of them.
constexpr int TAP_EVERY = 24;
constexpr int TAP_DOWN = 3;
// How far in front of its target the holding finger stays on the road, in world units.
constexpr float HOLD_IN_FRONT = 6.0f;
constexpr float SCREEN_MARGIN = 40.0f;
// The statue's own test plays its whole fight; here it is weakened so that the run stays short.
constexpr float STATUE_HEALTH = 60.0f;
// So is the lollipop: its pizzas fall to one shot, its first phase ends with the first open window's hits
// and its second phase with a few more.
constexpr float PIZZA_HEALTH = 0.1f;
constexpr float LOLLIPOP_PHASE_1_HEALTH = 37.0f;
constexpr float LOLLIPOP_PHASE_2_HEALTH = 2.0f;
// The scripted player does not dodge: it has lives enough for the whole level, so the run checks the way
// through the level rather than a player's skill (standing still shows what the hits do).
constexpr int PLAYER_HP = 99;

struct ScriptedPlayer {
    ScriptedPlayer() {
        FileManager::reset();
        eng::seed(48);
        eng::Time::set_ticks_source([this] { return now_usec; });
        EXPECT_TRUE(kv7::install_startup_scene(tree, {}));
    }
    ~ScriptedPlayer() {
        if (mouse_down)
            eng::Input::parse_input_event(eng::InputEventMouseButton(eng::MouseButton::Left, {}, false));
        eng::Time::set_ticks_source(nullptr);
        eng::OS::set_auto_accept_quit(true);
        FileManager::reset();
    }

    void frame() {
        now_usec += 16'667;
        tree.step(FRAME);
        ++frames;
    }
    // Steps frames until `done` holds, doing `each` before every frame; false when `limit` frames pass.
    bool until(const std::function<bool()>& done, int limit, const std::function<void()>& each = {}) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (each) each();
            frame();
        }
        return done();
    }

    // ---- The mouse: finger 0, and the interface's clicks ----
    void mouse_to(eng::Vector2 at) {
        if (!mouse_down) {
            eng::Input::parse_input_event(eng::InputEventMouseButton(eng::MouseButton::Left, at, true));
            mouse_down = true;
        } else if (at != mouse_at) {
            eng::Input::parse_input_event(eng::InputEventMouseMotion(at, at - mouse_at, 1u));
        }
        mouse_at = at;
    }
    void mouse_up() {
        if (!mouse_down) return;
        eng::Input::parse_input_event(eng::InputEventMouseButton(eng::MouseButton::Left, mouse_at, false));
        mouse_down = false;
    }
    // The middle of a control on the screen; a control of the level's own viewport is carried out of it.
    static eng::Vector2 center_of(const eng::Control& control) {
        const eng::Rect2 rect = control.get_global_rect();
        const eng::Vector2 middle = rect.position + rect.size / 2.0f;
        const auto* viewport = dynamic_cast<const eng::SubViewport*>(control.get_viewport());
        const auto* container =
            viewport ? dynamic_cast<const eng::SubViewportContainer*>(viewport->get_parent()) : nullptr;
        if (!container || viewport->get_size().x <= 0 || viewport->get_size().y <= 0) return middle;
        const eng::Rect2 shown = container->get_global_rect();
        const eng::Vector2i size = viewport->get_size();
        return shown.position +
               middle * eng::Vector2(shown.size.x / float(size.x), shown.size.y / float(size.y));
    }
    void click(const eng::Control& control) {
        mouse_to(center_of(control));
        frame();
        mouse_up();
        frame();
    }
    // ---- A second finger, for taps ----
    void touch(int index, eng::Vector2 at, bool down) {
        eng::Input::parse_input_event(eng::InputEventScreenTouch(index, at, down));
    }

    static eng::Vector2 screen_of(eng::Vector3 world) {
        const LevelCameraController* rig = LevelCameraController::instance.get();
        return rig ? rig->world_to_screen_position(world) : eng::Vector2();
    }
    eng::Vector2 screen_size() const {
        const eng::Vector2i size = tree.get_root()->get_size();
        return eng::Vector2(float(size.x), float(size.y));
    }
    bool on_screen(eng::Vector2 at) const {
        const eng::Vector2 size = screen_size();
        return at.x > SCREEN_MARGIN && at.y > SCREEN_MARGIN && at.x < size.x - SCREEN_MARGIN &&
               at.y < size.y - SCREEN_MARGIN;
    }

    static std::string current_level_id() {
        const LevelManager* manager = LevelManager::instance.get();
        if (!manager || !manager->current_level.get() || manager->is_changing_level() ||
            manager->is_transitioning || !manager->current_level_info)
            return "";
        return manager->current_level_info->lvl_id;
    }
    static bool in_level(const char* id) { return current_level_id() == id; }

    // ---- The way ----

    // Presses "New game" on the first slot's panel.
    bool pick_first_slot() {
        SlotPanelButton* panel = nullptr;
        const bool shown = until(
            [&] {
                if (!in_level("lvl_load")) return false;
                for (SlotPanelButton* slot : tree.get_root()->find_children_of_type<SlotPanelButton>())
                    if (slot->slot_id == "slot_1") panel = slot;
                return panel && new_game_button(*panel);
            },
            LOADING_FRAMES);
        if (!shown) return false;
        click(*new_game_button(*panel));
        return true;
    }
    static eng::BaseButton* new_game_button(SlotPanelButton& panel) {
        for (eng::BaseButton* button : panel.find_children_of_type<eng::BaseButton>())
            if (button->is_visible_in_tree()) return button;
        return nullptr;
    }

    // Waits for the hub's controls, reads the ringing phone's chat (which unlocks and selects the first
    // level), then holds the play button.
    bool enter_first_level_from_hub() {
        const bool open = until(
            [] {
                const HUBLevel* hub = HUBLevel::instance.get();
                return in_level("lvl_hub") && hub && !hub->are_controls_locked() &&
                       hub->_mobile_phone_pressable.get() && hub->_hub_mobile.get();
            },
            LOADING_FRAMES * 3);
        if (!open) return false;
        HUBLevel* hub = HUBLevel::instance.get();
        HUBMobilePhone* phone = hub->_hub_mobile.get();
        if (!until([&] { return phone->is_on(); }, LOADING_FRAMES,
                   [&] {
                       if (frames % 30 == 29) return mouse_up();
                       mouse_to(screen_of(hub->_mobile_phone_pressable.get()->get_global_position()));
                   }))
            return false;
        mouse_up();
        TextFlowPlayerZap* chat = phone->_zap_player.get();
        const auto back = [chat]() -> eng::Button* {
            eng::Button* button = chat ? chat->_back_button.get() : nullptr;
            return button && button->is_visible_in_tree() && !chat->is_playing() ? button : nullptr;
        };
        // The chat plays its messages first; the back button closes it once they are all in.
        if (!until([&] { return hub->selected_level != nullptr; }, LEVEL_FRAMES,
                   [&] {
                       if (mouse_down) return mouse_up();
                       eng::Button* button = back();
                       if (button && frames % 30 == 0) mouse_to(center_of(*button));
                   }))
            return false;
        const bool held = until([] { return !HUBLevel::instance.get() || in_level("lvl_1"); }, LOADING_FRAMES,
                                [&] {
                                    if (Holdable* play = hub_play_button()) {
                                        const eng::Vector2 at = screen_of(play->get_global_position());
                                        if (on_screen(at)) mouse_to(at);
                                    }
                                });
        mouse_up();
        return held && until([] { return in_level("lvl_1"); }, LOADING_FRAMES);
    }
    static Holdable* hub_play_button() {
        const HUBLevel* hub = HUBLevel::instance.get();
        const Graphic_Altar* altar = hub ? hub->_play_button_altar.get() : nullptr;
        eng::Node3D* place = altar && altar->is_open() ? altar->get_instantiate_place() : nullptr;
        return place ? place->find_child_of_type<Holdable>() : nullptr;
    }

    // Plays the level until its end menu shows, fighting or standing still.
    GameOverMenu* play_level(bool still = false) {
        GameOverMenu* menu = nullptr;
        until(
            [&] {
                menu = end_menu();
                return menu != nullptr;
            },
            LEVEL_FRAMES, [&] { still ? stand_still() : fight(); });
        mouse_up();
        if (tap_down) touch(1, tap_at, false);
        tap_down = false;
        return menu;
    }
    GameOverMenu* end_menu() const { return tree.get_root()->find_child_of_type<GameOverMenu>(); }

    // Without a tap weapon the finger goes for an open altar's button; with one, it holds on the road in
    // front of the lowest enemy on screen, so the hold weapon's shots run into it, while a second finger
    // taps on it.
    void fight() {
        if (!in_level("lvl_1")) return;
        Player* player = Player::instance.get();
        if (!player) return;
        if (player->hp > 0 && player->maxHP < PLAYER_HP) {
            player->maxHP = PLAYER_HP;
            player->hp = PLAYER_HP;
        }
        if (!player->get_current_tap()) {
            if (const std::optional<eng::Vector2> button = open_altar_button()) {
                mouse_to(*button);
                return;
            }
        }
        // A hit takes the holding finger away: it is lifted and put down again.
        if (mouse_down && !player->is_holding()) return mouse_up();
        std::optional<eng::Vector3> target = statue();
        if (!target) target = lollipop();
        if (!target) target = lowest_enemy();
        if (!target) {
            mouse_to(screen_size() * eng::Vector2(0.5f, 0.75f));
            return;
        }
        const eng::Vector2 size = screen_size();
        const eng::Vector2 hold = screen_of(*target + eng::Vector3(0.0f, 0.0f, HOLD_IN_FRONT));
        mouse_to(eng::Vector2(std::clamp(hold.x, SCREEN_MARGIN, size.x - SCREEN_MARGIN),
                              std::clamp(hold.y, SCREEN_MARGIN, size.y - SCREEN_MARGIN * 2)));
        if (!player->get_current_tap()) return;
        const int beat = frames % TAP_EVERY;
        if (beat == 0 && !tap_down) {
            tap_at = screen_of(*target);
            touch(1, tap_at, true);
            tap_down = true;
        } else if (beat == TAP_DOWN && tap_down) {
            touch(1, tap_at, false);
            tap_down = false;
        }
    }
    // One finger held at one point low on the screen, where a player rests it; when a hit takes the finger
    // away it is lifted and put down there again.
    void stand_still() {
        const Player* player = Player::instance.get();
        if (!in_level("lvl_1") || !player) return;
        if (mouse_down && !player->is_holding()) return mouse_up();
        mouse_to(screen_size() * eng::Vector2(0.5f, 0.75f));
    }
    std::optional<eng::Vector2> open_altar_button() const {
        for (const eng::Weak<AltarWalkAndOpen>& weak : AltarWalkAndOpen::altars_in_game) {
            const AltarWalkAndOpen* altar = weak.get();
            const auto* button =
                altar && altar->is_open() ? dynamic_cast<eng::Node3D*>(altar->carried.get()) : nullptr;
            if (!button) continue;
            const eng::Vector2 at = screen_of(button->get_global_position());
            if (on_screen(at)) return at;
        }
        return std::nullopt;
    }
    // Where `node` stands, while it shows on the screen.
    std::optional<eng::Vector3> shown(const eng::Node* node) const {
        const auto* place = dynamic_cast<const eng::Node3D*>(node);
        if (!place || !place->is_visible_in_tree()) return std::nullopt;
        const eng::Vector3 at = place->get_global_position();
        return on_screen(screen_of(at)) ? std::optional<eng::Vector3>(at) : std::nullopt;
    }
    template <class SubLevel>
    static SubLevel* current_sub_level() {
        const LevelManager* manager = LevelManager::instance.get();
        auto* level = manager ? dynamic_cast<Level*>(manager->current_level.get()) : nullptr;
        return level ? dynamic_cast<SubLevel*>(level->get_current_sub_level()) : nullptr;
    }
    // The statue of the challenge, while it can be hurt: like a person, the player aims at the boss.
    std::optional<eng::Vector3> statue() {
        const auto* challenge = current_sub_level<LevelChallengeEstatua>();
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
        LevelSubBossPirulito* level = current_sub_level<LevelSubBossPirulito>();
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
        for (eng::Node* node : tree.get_nodes_in_group("enemy_position"))
            if (const std::optional<eng::Vector3> at = shown(node); at && (!lowest || at->z > lowest->z))
                lowest = at;
        return lowest;
    }

    // Presses the end menu's continue button once it is enabled.
    bool continue_to_hub(GameOverMenu& menu) {
        eng::Weak<GameOverMenu> shown = &menu;
        // The tally waits for a press between its groups.
        const bool ready = until(
            [&] {
                eng::BaseButton* go = shown.get() ? shown.get()->_continue_button.get() : nullptr;
                return go && !go->is_disabled() && go->is_visible_in_tree();
            },
            LOADING_FRAMES,
            [&] {
                if (mouse_down) return mouse_up();
                eng::BaseButton* skip = shown.get() ? shown.get()->_skip_button.get() : nullptr;
                if (skip && skip->is_visible_in_tree() && frames % 20 == 0) mouse_to(center_of(*skip));
            });
        if (!ready) return false;
        click(*shown.get()->_continue_button.get());
        return until([] { return in_level("lvl_hub"); }, LOADING_FRAMES);
    }

    // The last lines of the console, for a failure to show where the way stopped.
    std::string recent_log() const {
        std::string text = "at frame " + std::to_string(frames) + " in '" + current_level_id() + "':";
        const std::size_t from = log.lines.size() > 30 ? log.lines.size() - 30 : 0;
        for (std::size_t i = from; i < log.lines.size(); ++i) text += "\n  " + log.lines[i];
        return text;
    }

    // The stored slot's value under `key`, as the file has it ("" when absent).
    std::string stored(const char* key) const {
        const std::string bytes = user_dir.bytes_of("slot_1");
        const std::string quoted = std::string("\"") + key + "\":";
        const std::size_t at = bytes.find(quoted);
        if (at == std::string::npos) return "";
        const std::size_t from = at + quoted.size();
        const std::size_t to = bytes.find("\",\"", from);
        return bytes.substr(from, to == std::string::npos ? std::string::npos : to - from + 1);
    }

    TempUserDir user_dir;
    LogCapture log;
    std::uint64_t now_usec = 0;
    eng::SceneTree tree;
    int frames = 0;
    bool mouse_down = false;
    eng::Vector2 mouse_at;
    bool tap_down = false;
    eng::Vector2 tap_at;
    eng::Weak<Health> weakened;
    Boss_Pirulito::Phase lollipop_phase = Boss_Pirulito::Phase::Phase_Intro;
};

// Coins paid at a level clear: a tenth of the score; half of that when the level is lost.
constexpr int SCORE_PER_COIN = 10;
constexpr int LOST_COINS_DIVISOR = 2;

TEST(FirstLevelPlay, FromTheSlotsThroughTheHubToTheLevelClearAndBack) {
    ScriptedPlayer player;
    ASSERT_TRUE(player.pick_first_slot()) << player.recent_log();
    ASSERT_TRUE(player.enter_first_level_from_hub()) << player.recent_log();
    const std::int64_t coins_before = Kv7MetaManager::instance.get()->get_coins_amount();
    GameOverMenu* menu = player.play_level();
    ASSERT_NE(menu, nullptr) << player.recent_log();
    EXPECT_GT(Player::instance.get()->hp, 0) << "the level is cleared, not lost";
    EXPECT_FALSE(player.tree.is_paused());
    EXPECT_GT(Player::instance.get()->equipped_taps.size(), 0u) << "an altar handed out a tap weapon";
    // The shop on the way stays shut for a slot that has never gained a coin, and leaves the hold weapon.
    ASSERT_NE(Player::instance.get()->equippedHold.get(), nullptr);
    EXPECT_NE(Player::instance.get()->equippedHold.get()->id, PlayerWeapon::WeaponID::TOUCH_ONLY);
    const int score = ScoreManager::instance.get()->get_current_score();
    EXPECT_GT(score, 0) << "what was shot down paid";
    const std::int64_t coins = coins_before + score / SCORE_PER_COIN;
    EXPECT_GT(coins, coins_before);
    EXPECT_EQ(Kv7MetaManager::instance.get()->get_coins_amount(), coins);

    ASSERT_TRUE(player.continue_to_hub(*menu)) << player.recent_log();
    EXPECT_NE(player.stored(Kv7MetaManager::KEY_COMPLETED_LEVELS).find("lvl_1"), std::string::npos)
        << player.stored(Kv7MetaManager::KEY_COMPLETED_LEVELS);
    const std::string highscores = player.stored(Kv7MetaManager::KEY_HIGHSCORES);
    EXPECT_NE(highscores.find("lvl_1"), std::string::npos) << highscores;
    EXPECT_NE(highscores.find(std::to_string(score)), std::string::npos) << highscores;
    EXPECT_EQ(player.stored(Kv7MetaManager::KEY_COINS_AMOUNT), "\"" + std::to_string(coins) + "\"");
}

// A player who only rests a finger on the screen is worn down by what comes at it.
TEST(FirstLevelPlay, StandingStillEndsInAGameOverThatPaysHalfAndPausesTheTree) {
    ScriptedPlayer player;
    ASSERT_TRUE(player.pick_first_slot()) << player.recent_log();
    ASSERT_TRUE(player.enter_first_level_from_hub()) << player.recent_log();
    const std::int64_t coins_before = Kv7MetaManager::instance.get()->get_coins_amount();
    GameOverMenu* menu = player.play_level(true);
    ASSERT_NE(menu, nullptr) << player.recent_log();
    EXPECT_LE(Player::instance.get()->hp, 0) << "the level is lost";
    EXPECT_TRUE(player.tree.is_paused());
    const int score = ScoreManager::instance.get()->get_current_score();
    EXPECT_EQ(Kv7MetaManager::instance.get()->get_coins_amount(),
              coins_before + score / SCORE_PER_COIN / LOST_COINS_DIVISOR);
    EXPECT_EQ(player.stored(Kv7MetaManager::KEY_COMPLETED_LEVELS).find("lvl_1"), std::string::npos);
}

}  // namespace
