/*
 * Plays a small level through the real level manager and checks how its root, Game, runs and ends
 * it: score, coins, stars, timer, giving up, kills and targets. Recorders take the places of the
 * display, the level-end menu and the progress store, and keep what they are told as numbers or
 * text lines. A test usually calls play() to load a fresh level, score() to pay points, and then
 * clear() or the player's `dead` signal to end it. The recorded lines and Game::instance are
 * static, so they must be read again after each play().
 */
#include "game/systems/game/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/str.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "game/elements/enemy/projectiles/projectile_killable.h"
#include "game/elements/player/player.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/systems/health/health.h"
#include "game/systems/kv7_meta/star_info.h"
#include "game/systems/level/commands/cmd.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_hud.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/score/score_info.h"
#include "game/systems/score/score_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/progress_recorder.h"

namespace {

// The display as the root sees it: what it was told, in order.
class HudRecorder : public eng::Object, public LevelHud {
public:
    HudRecorder() { current.set(this, this); }
    void show_level_info(const std::shared_ptr<LevelInfo>&) override {}
    void hide() override { ++hidden; }
    void set_seconds_in_game(double s) override { seconds = s; }
    void set_timer_range(double max) override { range = max; }
    int hidden = 0;
    // Starts below zero, so a display that was never told anything differs from one that was told
    // 0.
    double seconds = -1;
    double range = -1;
};

// A level-end menu that writes every call as a line: "line TITLE|VALUE|icon|STYLE|COLOR".
class TallyRecorder : public eng::Clones<TallyRecorder, eng::Node>,
                      public LevelEndMenu,
                      public LevelEndMenu::StarsLine {
public:
    // Static, because the menus are instantiated from a packed scene and the tests hold no pointer
    // to them.
    static inline std::vector<std::string> lines;
    void set_level(const std::shared_ptr<LevelInfo>& info) override {
        lines.push_back("level " + (info ? info->lvl_id : std::string()));
    }
    void set_performance(const std::string& text) override { lines.push_back("performance " + text); }
    void add_group(const std::shared_ptr<eng::Texture2D>&) override { lines.push_back("group"); }
    void add_line(const std::string& title, const std::string& value,
                  const std::shared_ptr<eng::Texture2D>& icon, LineStyle style, LineColor color) override {
        // Style and colour are written as their enum numbers, so expected lines such as "|7|2"
        // depend on the order of those enums.
        lines.push_back(
            eng::str("line ", title, "|", value, "|", icon ? "icon" : "", "|", int(style), "|", int(color)));
    }
    void add_separator() override { lines.push_back("separator"); }
    void add_resume(const std::string& value, const std::shared_ptr<eng::Texture2D>&, bool) override {
        lines.push_back("resume " + value);
    }
    // Returns the recorder itself, so the stars end up in the same list, in the order of the
    // calls.
    LevelEndMenu::StarsLine* add_stars_line() override {
        lines.push_back("stars");
        return this;
    }
    void set_star_gained() override { lines.push_back("star gained"); }
    void add_star(int target, bool unlocked, bool is_new) override {
        lines.push_back(eng::str("star ", target, unlocked ? " on" : " off", is_new ? " new" : ""));
    }
};

// A shot with a kill relay.
class KillableShot : public eng::Clones<KillableShot, eng::Node3D>, public ProjectileKillable {
public:
    void projectile_kill() override { killed = true; }
    bool killed = false;
};

constexpr const char* PACK_LEVEL = "res://tests/game/lvl_pack";

// Outside these tests (run on its own, outside a level manager) the level has no root, which would report
// what it misses.
bool g_with_root = false;

// A level with what the root needs: a player, a score manager and the root with its two menus.
std::unique_ptr<eng::Node> pack_level() {
    auto level = std::make_unique<Level>();
    level->set_name("PackLevel");
    level->cmd(Level::CMD::NopEternally());
    level->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
    level->add_new<ScoreManager>();
    // The flag is read when an instance is made, so SetUp can turn the root on before play() loads
    // the level.
    if (!g_with_root) return level;
    auto* game = level->add_new<Game>();
    // Clears and deaths share one recorder scene, so both endings write to the same list and can
    // be compared.
    auto tally = std::make_shared<eng::PackedScene>([] { return std::make_unique<TallyRecorder>(); });
    game->_level_clear_scene = tally;
    game->_game_over_scene = tally;
    return level;
}
const eng::SceneRegistration pack{PACK_LEVEL, pack_level};

// `target` is read by type: seconds for TargetTime, points for TargetScore. The test gives
// LevelComplete a 0.
std::shared_ptr<StarInfo> star(StarInfo::StarType type, int target, const std::string& id) {
    auto made = std::make_shared<StarInfo>();
    made->type = type;
    made->_target_value_int = target;
    made->set_star_id(id);
    return made;
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_with_root = true;
        // These statics outlive a test, so they are reset before the next one relies on them.
        TallyRecorder::lines.clear();
        ScoreManager::SCORE_INVALIDATED = false;
        manager = tree.add_singleton(
            eng::load<eng::PackedScene>(LevelManager::SCENE_PATH)->instantiate_as<LevelManager>());
        Menu::add_to(tree);
        tree.change_scene(std::make_unique<eng::Node>());
        info->lvl_id = "lvl_test";
        info->lvl_resource_path = PACK_LEVEL;
        info->score_max_seconds = 200;
    }
    void TearDown() override {
        ScoreManager::SCORE_INVALIDATED = false;
        g_with_root = false;
    }

    // Plays the pack level and lets the root connect.
    void play() {
        // Emptied per run, so a test sees the lines of the latest ending alone.
        TallyRecorder::lines.clear();
        // This only begins the change. The steps below carry it through.
        eng::start(manager->change_level_by_info(info));
        // The level loads on the loader thread, which takes as many frames as it takes.
        for (int i = 0; i < 100000 && manager->is_changing_level(); ++i) tree.step(1.0 / 60.0);
        // ASSERT macros return from the function they stand in, so play() has to return void, and
        // a failure here ends play() but not the calling test.
        ASSERT_FALSE(manager->is_changing_level());
        tree.step_frames(2);
        ASSERT_NE(Game::instance.get(), nullptr);
    }
    void score(int points) {
        auto paid = std::make_shared<ScoreInfo>();
        paid->score_value = points;
        ScoreManager::instance.get()->gain_score(paid, nullptr);
        // With the combo closed right away, the final score equals the points paid: 500 paid are
        // listed as 500.
        ScoreManager::instance.get()->finish_combo();
    }
    void clear() { manager->current_level.get()->set_level_finished(); }
    // Returns the lines from the first match to the end. Without a match both iterators are the
    // end, and the result is empty.
    std::vector<std::string> lines_from(const std::string& first) const {
        const auto& all = TallyRecorder::lines;
        auto at = std::find(all.begin(), all.end(), first);
        return {at, all.end()};
    }

    LogCapture log;
    // The progress recorder is built on this list and writes into it, so it has to be declared
    // first.
    std::vector<std::string> calls;
    ProgressRecorder progress{calls};
    HudRecorder hud;
    eng::SceneTree tree;
    LevelManager* manager = nullptr;
    std::shared_ptr<LevelInfo> info = std::make_shared<LevelInfo>();
};

TEST_F(GameTest, ClearsListTheRecordAgainstTheStoredHighscore) {
    struct Case {
        int score;
        std::vector<std::string> score_group;
        bool stored;
    };
    // The stored highscore carries over between the rows. The first clear finds none, shown as
    // "-", and gets a line for the new record. 400 stays below 500, and the last row only equals
    // it, so neither gets that line.
    const Case clears[] = {
        {500,
         {"group", "line menu_levelclear_record_current|-||5|1", "separator",
          "line menu_levelclear_score_final|500|icon|7|2", "line menu_levelclear_record_new|500||6|2"},
         true},
        {400,
         {"group", "line menu_levelclear_record_current|500|icon|5|0", "separator",
          "line menu_levelclear_score_final|400||7|1"},
         false},
        {500,
         {"group", "line menu_levelclear_record_current|500|icon|5|0", "separator",
          "line menu_levelclear_score_final|500||7|1"},
         true},
    };
    for (const Case& c : clears) {
        SCOPED_TRACE(c.score);
        play();
        score(c.score);
        // Emptied after the points are paid, so what remains are the calls made by the ending.
        calls.clear();
        clear();
        const auto& all = TallyRecorder::lines;
        const auto record = std::find_if(all.begin(), all.end(), [](const std::string& line) {
            return line.starts_with("line menu_levelclear_record_current");
        });
        ASSERT_NE(record, all.end());
        // "group" alone would not say which group it heads, so the search finds the record line
        // and steps back by one. The slice has the expected length, five lines for a new record
        // and four otherwise.
        EXPECT_EQ(std::vector<std::string>(record - 1, record - 1 + long(c.score_group.size())),
                  c.score_group);
        const bool stored = std::find(calls.begin(), calls.end(),
                                      "submit_score lvl_test " + eng::str(c.score)) != calls.end();
        EXPECT_EQ(stored, c.stored) << "a tie is stored again, a lower score is not";
    }
    EXPECT_EQ(progress.highscores["lvl_test"], 500);
}

TEST_F(GameTest, AClearPaysATenthOfTheScoreAndADeathHalfOfThat) {
    for (const bool death : {false, true}) {
        SCOPED_TRACE(death);
        play();
        score(999);
        calls.clear();
        // Emitting the signal ends the game without having to hurt the player first.
        death ? Player::instance.get()->dead.emit() : clear();
        EXPECT_EQ(calls.front(), death ? "gain_coins 49" : "set_level_complete lvl_test");
        // 999 points pay 99 for a clear, a tenth cut down to whole coins, and a death pays 49,
        // half of that cut down again.
        EXPECT_NE(std::find(calls.begin(), calls.end(), death ? "gain_coins 49" : "gain_coins 99"),
                  calls.end());
        const std::vector<std::string> coins = lines_from("line menu_gameover_coins_tax|10%||0|0");
        const std::vector<std::string> expected =
            death ? std::vector<std::string>{"line menu_gameover_coins_tax|10%||0|0",
                                             "line menu_gameover_coins_fee|-50%||0|1", "separator",
                                             "line menu_gameover_coins_final|49||7|0"}
                  : std::vector<std::string>{"line menu_gameover_coins_tax|10%||0|0", "separator",
                                             "line menu_gameover_coins_final|99||7|0", "resume 99"};
        // Only as many lines as expected are compared, so whatever the menu lists after the coins
        // has no effect on the result.
        EXPECT_EQ(std::vector<std::string>(coins.begin(), coins.begin() + long(expected.size())), expected);
        EXPECT_EQ(tree.is_paused(), death);
        EXPECT_TRUE(Game::instance.get()->is_game_finished());
        // The tree is shared by both runs, so the pause left by a death has to be lifted here.
        tree.set_paused(false);
    }
}

TEST_F(GameTest, SmallScoresPayWholeCoins) {
    for (const bool death : {false, true}) {
        play();
        score(10);
        calls.clear();
        death ? Player::instance.get()->dead.emit() : clear();
        // 10 points give 1 coin for a clear. A death halves that to less than one coin, which is
        // cut to 0, and the call is still made.
        EXPECT_NE(std::find(calls.begin(), calls.end(), death ? "gain_coins 0" : "gain_coins 1"),
                  calls.end());
        tree.set_paused(false);
    }
}

TEST_F(GameTest, TheGameEndsOnceWhicheverComesFirst) {
    play();
    clear();
    // A copy, because the list is static and a second ending would write to it.
    const auto after_clear = TallyRecorder::lines;
    Player::instance.get()->dead.emit();
    EXPECT_EQ(TallyRecorder::lines, after_clear);
    // The death that came too late must not pause the tree either.
    EXPECT_FALSE(tree.is_paused());

    play();
    Player::instance.get()->dead.emit();
    const auto after_death = TallyRecorder::lines;
    // The death has already paid its coins, so the list is emptied before the clear that must have
    // no effect.
    calls.clear();
    clear();
    EXPECT_EQ(TallyRecorder::lines, after_death);
    EXPECT_TRUE(calls.empty()) << "no completion, star or highscore";
    tree.set_paused(false);
}

TEST_F(GameTest, StarsAreGainedByTheirRulesAndOnlyOnce) {
    // The same star objects serve both runs, so what the first run gained is still known in the
    // second.
    info->star_list = {star(StarInfo::StarType::LevelComplete, 0, "complete"),
                       star(StarInfo::StarType::TargetTime, 180, "time"),
                       star(StarInfo::StarType::TargetScore, 300, "score")};
    struct Case {
        double seconds;
        int score;
        std::vector<std::string> stars;
    };
    // 179.9 s is within 180 and gains the time star, while 100 points miss the 300. The second
    // clear is too slow at 180.1 s, but the time star stays on because it was gained before, and
    // exactly 300 points are enough for the last one.
    const Case clears[] = {{179.9, 100, {"star 0 on new", "star 180 on new", "star 300 off"}},
                           {180.1, 300, {"star 0 on", "star 180 on", "star 300 on new"}}};
    for (const Case& c : clears) {
        SCOPED_TRACE(c.seconds);
        play();
        score(c.score);
        Game* game = Game::instance.get();
        // The timer stands still until it is released, so this has to come before the long frame.
        game->release_timer();
        // The timer reads game time; one long frame brings it to the case's seconds.
        tree.step(c.seconds - game->get_timer());
        EXPECT_NEAR(game->get_timer(), c.seconds, 1e-9);
        clear();
        std::vector<std::string> stars = lines_from("stars");
        // The "star gained" lines are taken out here and counted below, which leaves the opening
        // "stars" line, skipped by begin() + 1, and one line per star.
        stars.erase(std::remove(stars.begin(), stars.end(), "star gained"), stars.end());
        EXPECT_EQ(std::vector<std::string>(stars.begin() + 1, stars.end()), c.stars);
        // The first clear gains two stars, completion and time. The second gains the score star
        // alone, as the other two are not new.
        EXPECT_EQ(std::count(TallyRecorder::lines.begin(), TallyRecorder::lines.end(), "star gained"),
                  c.seconds < 180 ? 2 : 1);
    }
}

TEST_F(GameTest, TheTimerRunsOnceReleasedAndFiftyTimesFasterWithKeyTwo) {
    play();
    Game* game = Game::instance.get();
    tree.step_frames(10);
    EXPECT_EQ(game->get_timer(), 0.0) << "paused until the sign shows";
    // This is the info's score_max_seconds, handed to the display as the range of its timer.
    EXPECT_EQ(hud.range, 200);
    game->release_timer();
    tree.step(0.5);
    EXPECT_DOUBLE_EQ(game->get_timer(), 0.5);
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::Num2, true));
    tree.step(0.5);
    // Released again, because the input state is reached through static calls and is not rebuilt
    // with the fixture's tree.
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::Num2, false));
    // 0.5 s at normal speed plus 0.5 s at fifty times that: 0.5 + 25 = 25.5.
    EXPECT_DOUBLE_EQ(game->get_timer(), 25.5);
    EXPECT_DOUBLE_EQ(hud.seconds, 25.5);
    EXPECT_EQ(Game::get_time_text_from_sec(game->get_timer()), "00:25");
    // Fractions are cut and not rounded, or 3599.9 would read as a full hour.
    EXPECT_EQ(Game::get_time_text_from_sec(3599.9), "59:59");
}

TEST_F(GameTest, GivingUpChangesToTheHubOrRestartsAndLeavingFreesTheButton) {
    play();
    auto* menu = Menu::instance.get();
    EXPECT_EQ(menu->get_title(), "menu_pause_title");
    // The root adds its button to the menu's element container while it connects, so one play()
    // leaves exactly one there.
    std::vector<eng::Button*> buttons =
        menu->get_node(menu->_elements_path)->find_children_of_type<eng::Button>();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->get_text(), "menu_give_up");
    EXPECT_EQ(buttons[0]->get_theme_type_variation(), "button_magenta_main");
    // The restart below frees this button, so it is watched through a weak reference.
    eng::Weak<eng::Button> give_up = buttons[0];

    Game::instance.get()->give_up_pressed();
    auto prompts = tree.get_root()->find_children_of_type<PromptWindow>(false);
    ASSERT_EQ(prompts.size(), 1u);
    const std::vector<PromptEntry>& entries = prompts[0]->get_entries();
    // Two buttons between a box's begin and end entries make four. Entry 0 is the box, so the
    // buttons are found at 1 and 2.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].style, PromptEntry::EntryStyle::VBoxBegin);
    EXPECT_EQ(entries[1].text, "menu_back_to_hub");
    EXPECT_EQ(entries[1].style, PromptEntry::EntryStyle::ButtonBad);
    EXPECT_EQ(entries[2].entry_id, 1);
    EXPECT_EQ(entries[3].style, PromptEntry::EntryStyle::BoxEnd);
    EXPECT_TRUE(prompts[0]->has_close_button());

    // Presses the restart by its entry id, the id that entries[2] carries, and not by its position
    // in the list.
    prompts[0]->press_entry(1);
    EXPECT_EQ(hud.hidden, 1);
    EXPECT_TRUE(manager->is_transitioning) << "the level again behind the fade";
    // The loader thread takes real time, however fast the frames go.
    for (int i = 0; i < 100'000 && manager->is_transitioning; ++i) tree.step(1.0 / 60.0);
    EXPECT_FALSE(give_up.get()) << "freed with the old root";
    // The menu outlives the level, so a button left behind by the old root would make this two.
    EXPECT_EQ(menu->get_node(menu->_elements_path)->find_children_of_type<eng::Button>().size(), 1u)
        << "the new root's own";
}

TEST_F(GameTest, KillsEnemiesByForceOrOnlyProcessingOnesAndClearsShots) {
    play();
    Level* level = manager->current_level.get();
    auto* running = level->add_new<Health>();
    auto* stopped = level->add_new<Health>();
    for (Health* health : {running, stopped}) health->add_to_group("enemy_healths");
    // The two healths differ in their process mode alone, so that is what decides the first call.
    stopped->set_process_mode(eng::Node::ProcessMode::Disabled);
    tree.step_frames(1);
    // With false the stopped health is spared. The call without an argument further down takes it
    // as well.
    Game::instance.get()->kill_all_enemies(false);
    EXPECT_FALSE(running->is_alive());
    EXPECT_TRUE(stopped->is_alive());
    Game::instance.get()->kill_all_enemies();
    EXPECT_FALSE(stopped->is_alive());

    auto* shot = level->add_new<KillableShot>();
    shot->add_to_group("enemy_projectile");
    // A plain shot that has already vanished this frame is left to be freed.
    auto* vanished = level->add_new<eng::Node3D>("Vanished");
    // Already queued for freeing but still in the group, so kill_all_projectiles comes across it
    // and must raise no problem.
    vanished->add_to_group("enemy_projectile");
    vanished->queue_free();
    const eng::Weak<eng::Node3D> gone = vanished;
    // Hides the fixture's log, so problems logged earlier in this test are not counted below.
    LogCapture log;
    Game::instance.get()->kill_all_projectiles();
    EXPECT_TRUE(shot->killed);
    tree.step_frames(1);
    EXPECT_EQ(gone.get(), nullptr);
    // gtest evaluates the message only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(GameTest, TargetsAreTheNearestProcessingNodeOrTheMean) {
    eng::Node3D origin;
    std::vector<std::unique_ptr<eng::Node3D>> made;
    std::vector<eng::Node*> nodes;
    for (eng::Vector3 at :
         {eng::Vector3(5, 0, 0), eng::Vector3(1, 0, 0), eng::Vector3(-1, 0, 0), eng::Vector3(0, 0, 3)}) {
        made.push_back(std::make_unique<eng::Node3D>());
        made.back()->set_position(at);
        // The raw pointers stay valid when ownership moves to the tree's root below, since the
        // nodes themselves do not move.
        nodes.push_back(made.back().get());
    }
    auto* root = tree.get_root();
    for (auto& node : made) root->add_child(std::move(node));
    nodes[0]->set_process_mode(eng::Node::ProcessMode::Disabled);
    // (1, 0, 0) and (-1, 0, 0) are both one unit away, so the order in the list decides.
    EXPECT_EQ(Game::get_target_from_vector(&origin, nodes, Game::Target_Style::Nearest),
              eng::Vector3(1, 0, 0))
        << "the first of equals; the stopped one is skipped";
    // The mean runs over the three processing nodes: x = (1 - 1 + 0) / 3 = 0 and z = 3 / 3 = 1.
    // Counting the stopped node at x = 5 would give x = 1.25 and z = 0.75.
    const eng::Vector3 mean = Game::get_target_from_vector(&origin, nodes, Game::Target_Style::Medium);
    EXPECT_NEAR(mean.z, 1.0f, 1e-6f);
    EXPECT_NEAR(mean.x, 0.0f, 1e-6f);
    // With no candidates the result is the zero vector.
    EXPECT_EQ(Game::get_target_from_vector(&origin, {}, Game::Target_Style::Nearest), eng::Vector3());
}

}  // namespace
