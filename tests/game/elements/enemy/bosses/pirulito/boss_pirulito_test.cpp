/*
 * Checks the lollipop boss by calling its attacks and parts directly: fans and machine guns, the
 * curtain of shots, the lamps' lasers, the shield, the screens, the sprite stack and the sidekick.
 * LollipopTest holds the world, the clock and the records of sounds and log lines; its step moves
 * clock and tree together, while run processes a command by hand, because the level is not given
 * it. CurtainTest builds on this with one command that is prepared once and then processed frame
 * by frame. The tick source, the K key and the object pools are global, so the fixture's
 * destructor resets them.
 */
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/events/key.h"
#include "engine/input/input.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/attacks/enemy_laser_area.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_lamp.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_nando_sidekick.h"
#include "game/elements/enemy/bosses/pirulito/element_zur_shield.h"
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito.h"
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito_nando_e_nene.h"
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito_screen.h"
#include "game/elements/player/player.h"
#include "game/systems/health/health.h"
#include "game/systems/level/commands/cmd.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/projectile/proj_enemy_basic.h"
#include "game/systems/projectile/proj_enemy_basic_global.h"
#include "game/systems/score/score_giver.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

using Entry = Graphic_Boss_Pirulito_NandoENene::Entry;
constexpr double kFrame = 1.0 / 60.0;
const eng::Vector3 BOSS_AT(0.0f, 0.0f, -12.0f);

// The lollipop in a level, seeded, under a clock that moves with the frames; its fight is not run.
struct LollipopTest : testing::Test {
    LollipopTest() {
        eng::seed(50);
        // Set in the constructor body, after the world member has been built, because that world
        // brings a clock of its own. The callback reads now_usec through this fixture.
        eng::Time::set_ticks_source([this] { return now_usec; });
        auto made = eng::load<eng::PackedScene>(Boss_Pirulito::SCENE_PATH)->instantiate_as<Boss_Pirulito>();
        made->set_position(BOSS_AT);
        boss = world.level->add_child(std::move(made));
        step(2);
        // Drops the sounds of the boss's arrival, so that a test counts what it causes itself.
        sounds.clear();
    }
    // Releases K even when a test stopped half-way, and drops the callback that points into this
    // fixture. The pools are emptied here, while the world still exists, since members are
    // destroyed after this body.
    ~LollipopTest() override {
        eng::Input::parse_input_event(eng::InputEventKey(eng::Key::K, false));
        eng::Time::set_ticks_source({});
        ObjectPool::clear_all();
    }

    // 16'667 microseconds are one sixtieth of a second. With tick = false the frames go on while
    // the clock stands still, which separates code that counts frames from code that reads the
    // ticks.
    void step(int frames, bool tick = true) {
        for (int i = 0; i < frames; ++i) {
            if (tick) now_usec += 16'667;
            world.tree.step_frames(1);
        }
    }
    void step_seconds(double seconds) { step(int(seconds / kFrame + 0.5)); }
    // Steps a command with the frames until it finishes or `limit` frames have passed; the frames it took.
    int run(const Level::CmdRef& command, int limit) {
        // The command is prepared once, then processed before each tree step. The frame in which
        // it finishes is stepped too and counts: a command done on its first call gives 1, one
        // still running at the limit gives -1.
        command->_prepare();
        for (int frame = 0; frame < limit; ++frame) {
            const bool done = command->_cmd_process(kFrame);
            step(1);
            if (done) return frame + 1;
        }
        return -1;
    }
    template <class Shot>
    std::vector<Shot*> shots() {
        return provider.get_topmost_node()->find_children_of_type<Shot>(true);
    }
    // A post begins with the event's name and a space. The space is part of the match, so that a
    // name does not also match a longer one that begins with it.
    int posted(const std::string& event) const {
        const auto posts = sounds.posts();
        return int(std::count_if(posts.begin(), posts.end(),
                                 [&](const std::string& post) { return post.starts_with(event + " "); }));
    }
    Graphic_Boss_Pirulito_NandoENene& sprite() { return *boss->graphic->nando_e_nene(); }
    // The angle of the shot's z axis around the vertical, in degrees: (0, 0, 1) gives 0, (1, 0, 0)
    // gives 90 and (-1, 0, 1) gives -45.
    static float yaw_of(const eng::Node3D* shot) {
        const eng::Vector3 z = shot->get_global_basis().z_axis();
        return eng::rad_to_deg(std::atan2(z.x, z.z));
    }

    std::uint64_t now_usec = 1'000'000;
    // Declared before the provider and the sound record, which are built from it.
    LevelWorld world;
    TestLevelProvider provider{world.level};
    SoundPosts sounds{world.tree, "SFX_Enemy"};
    LogCapture log;
    Boss_Pirulito* boss = nullptr;
};

TEST_F(LollipopTest, AFanFiresEachAngleToBothSidesAndZeroOnce) {
    struct Case {
        std::vector<float> angles;
        std::vector<float> yaws;
    };
    // The order is part of the check: each angle other than 0 gives its negative first, so {0, 22}
    // becomes 0, -22, 22.
    for (const Case& c : {Case{{0, 15, 30}, {0, -15, 15, -30, 30}}, Case{{0, 22}, {0, -22, 22}}}) {
        std::vector<float> yaws;
        boss->shoot_multiple_angles(boss->graphic->get_middle_shot_origin(), c.angles, {0, 0, 1},
                                    [&yaws](eng::Node3D* shot) { yaws.push_back(std::round(yaw_of(shot))); });
        EXPECT_EQ(yaws, c.yaws);
    }
}

TEST_F(LollipopTest, MachineGunsFireTheirCountsInTheirTimeAndTheSecondRunStartsAtTheOtherEdge) {
    struct Case {
        // The counts fit shots + 1 positions, of which hole_every fire and hole stay empty in
        // turn. For 240 there are 241 positions: 13 rounds of 18 give 13 * 12 = 156, and the 7
        // left over all fire, which makes 163. At 0.05 s each, 241 positions take 12.05 s. With
        // hole_every = 0 there are no holes, so 20 gives 21.
        int shots, in_line, hole_every, hole;
        int fired;
        double seconds;
    };
    for (const Case& c :
         {Case{240, 18, 12, 6, 163, 12.05}, Case{120, 18, 12, 6, 84, 6.3}, Case{20, 18, 0, 6, 21, 1.05}}) {
        // Every shot, also one the pool hands out again after an earlier one left the screen.
        std::vector<float> yaws;
        std::vector<ProjEnemyBasic*> fired;
        // The signal only notes the shot. Its yaw is read after the command has finished its step,
        // when the shot has been turned, and before the tree steps on.
        const std::uint64_t watch = world.tree.node_added.connect([&fired](eng::Node* node) {
            if (auto* shot = dynamic_cast<ProjEnemyBasic*>(node)) fired.push_back(shot);
        });
        const Level::CmdRef gun =
            boss->cmd_machine_gun(world.level, c.shots, 0.05f, 90.0f, c.in_line, c.hole_every, c.hole);
        gun->_prepare();
        int frames = 0;
        // The frame limit ends the loop for a gun that does not finish.
        for (bool done = false; !done && frames < 6000; ++frames) {
            done = gun->_cmd_process(kFrame);
            for (const ProjEnemyBasic* shot : fired) yaws.push_back(std::round(yaw_of(shot)));
            fired.clear();
            step(1);
        }
        // The callback refers to the vector of this turn of the loop, so it is disconnected before
        // that vector goes.
        world.tree.node_added.disconnect(watch);
        EXPECT_EQ(int(yaws.size()), c.fired) << c.shots;
        // Each hole's wait may round up to a whole frame.
        EXPECT_NEAR(frames * kFrame, c.seconds, 0.25) << c.shots;
        // 90 degrees over 18 shots are 5 degrees each, so the twelfth shot stands at -45 + 11 * 5
        // = 10. The hole of 6 takes up the rest of the line, and the next shot opens the line that
        // runs back from +45.
        if (c.hole_every == 12) {
            ASSERT_GT(yaws.size(), 13u);
            EXPECT_EQ(yaws[0], -45.0f);
            EXPECT_EQ(yaws[11], 10.0f) << "the first run ends at +10";
            EXPECT_EQ(yaws[12], 45.0f) << "the second run starts at +45";
        }
    }
}

TEST_F(LollipopTest, AMachineGunWithoutShotsInALineFiresNothingAndSaysSo) {
    // A result of 1 means that the command was done on its first call and did not wait for shots
    // that cannot come.
    EXPECT_EQ(run(boss->cmd_machine_gun(world.level, 10, 0.05f, 90.0f, 0, 0, 0), 10), 1);
    EXPECT_TRUE(shots<ProjEnemyBasic>().empty());
    ASSERT_EQ(log.problems.size(), 1u);
}

TEST_F(LollipopTest, HoldingKForFourFramesDealsOneHundred) {
    step_seconds(0.5);
    const float before = boss->health->get_health();
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::K, true));
    for (int i = 0; i < 4; ++i) {
        // A hit opens an immunity window, and the clock moves only 16.7 ms a frame, so the next
        // frame's hit would be lost. With the window closed each time, four frames deal 4 * 25 =
        // 100.
        boss->health->immunityMark = Health::WINDOW_CLOSED;
        step(1);
    }
    EXPECT_FLOAT_EQ(before - boss->health->get_health(), 100.0f);
}

// ---------------------------------------------------------------- the curtain

struct CurtainTest : LollipopTest {
    CurtainTest() {
        curtain = boss->_cmd_shoot_constant(world.level, 0.3f);
        curtain->_prepare();
    }
    // Keeps the order used by run: the command is processed first, then the clock and the tree
    // move.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            curtain->_cmd_process(kFrame);
            step(1);
        }
    }
    // Read from the data shared under the name boss, not from a single shot.
    float speed() const { return ProjEnemyBasic_Global::get_data("boss").speed_multiplier; }
    Level::CmdRef curtain;
};

TEST_F(CurtainTest, WithoutFingersRowsComeEveryPointNineSecondsAndTheFirstIsInverted) {
    frames(1);
    EXPECT_TRUE(boss->is_vulnerable());
    EXPECT_TRUE(ProjEnemyBasic_Global::get_data("boss").can_leave_screen);
    // At a multiplier of 0.5 the curtain covers 0.45 in 0.9 s, which is 54 frames. After 55 frames
    // in all there is still no row, and two frames later there is one.
    frames(54);
    EXPECT_TRUE(boss->get_curtain_rows().empty())
        << "0.45 reached after 0.9 s adds no row until it is passed";
    frames(2);
    ASSERT_EQ(boss->get_curtain_rows().size(), 1u);
    EXPECT_NEAR(speed(), 0.5f, 1e-4f);
    // An inverted row holds shots where its pattern holds 0.
    const int shots_in_row = int(boss->get_curtain_rows()[0]->get_child_count());
    EXPECT_TRUE(shots_in_row == 4 || shots_in_row == 3 || shots_in_row == 6 || shots_in_row == 2)
        << shots_in_row;
    // Nine seconds would be enough for ten more rows at one each 0.9 s, so the count of five comes
    // from the cap.
    frames(60 * 9);
    EXPECT_EQ(boss->get_curtain_rows().size(), 5u) << "at most five rows";
}

TEST_F(CurtainTest, AFingerSlowsTheCurtainAndLightsBothLampsUntilItLifts) {
    frames(2);
    // A finger is down as the player counts them.
    Player* player = Player::instance.get();
    ASSERT_NE(player, nullptr);
    // Put straight into the player's list, without an input event, since the curtain goes by the
    // touches the player holds.
    player->currentTouches.push_back(std::make_shared<Player::TouchData>());
    frames(3);
    EXPECT_NEAR(speed(), 0.41f, 1e-4f);
    EXPECT_TRUE(boss->lamp_left()->is_using_laser());
    EXPECT_TRUE(boss->lamp_right()->is_using_laser());
    // With the 3 frames before, the finger has been down for 243 frames, about 4.05 s, still
    // within the 4.5 s. The 60 frames that follow bring it to 5.05 s and past them.
    frames(60 * 4);
    EXPECT_NEAR(speed(), 0.41f, 1e-4f) << "for 4.5 s";
    frames(60);
    EXPECT_LT(speed(), 0.41f) << "then the cosine falls from there";
    player->currentTouches.clear();
    frames(2);
    EXPECT_FALSE(boss->lamp_left()->is_using_laser());
    EXPECT_FALSE(boss->lamp_right()->is_using_laser());
    frames(2);
    EXPECT_NEAR(speed(), 0.5f, 1e-4f);
}

// ---------------------------------------------------------------- the parts

TEST_F(LollipopTest, TheStackPlaysItsTopAndHurtListsShareOneCounter) {
    Graphic_Boss_Pirulito_NandoENene& s = sprite();
    // Removes what the boss itself has stacked, so that the entry added next is the only one and
    // therefore the top.
    s.clear_stack();
    s.add_stack(Entry("part_1_idle"));
    EXPECT_EQ(s.get_playing(), "part_1_idle");
    // Each play moves one entry on in the list. A second list with a counter of its own would be
    // expected to open with its second entry as this one does; it opens with hurt1 because it goes
    // on from the shared count.
    for (const char* hurt : {"part_1_open_hurt2", "part_1_open_hurt3", "part_1_open_hurt4"}) {
        s.play(Entry(s.animation_1_open_hurt));
        EXPECT_EQ(s.get_playing(), hurt);
    }
    s.play(Entry(s.animation_2_hurt));
    EXPECT_EQ(s.get_playing(), "part_2_hurt1") << "the counter is shared by every list";
    step_seconds(1.0);
    EXPECT_EQ(s.get_playing(), "part_1_idle") << "a hurt plays once, then the top";
    // This entry is not on the stack. The call is logged all the same, but it changes neither the
    // stack nor what is playing.
    s.erase_stack(Entry("intro_speak"));
    EXPECT_EQ(s.get_stack().size(), 1u);
    EXPECT_EQ(s.get_playing(), "part_1_idle");
    EXPECT_TRUE(std::count(log.lines.begin(), log.lines.end(), "[nando] adding part_1_idle"));
    EXPECT_TRUE(std::count(log.lines.begin(), log.lines.end(), "[nando] erasing intro_speak"));
}

TEST_F(LollipopTest, AnAnimationTheSpriteLacksWarnsAndEndsItsWait) {
    sprite().play(Entry("no_such_animation"));
    // Stops the test here unless there is exactly one problem, because the next line reads the
    // first element.
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_NE(log.problems[0].find("no_such_animation"), std::string::npos);
}

TEST_F(LollipopTest, AnExplodedScreenKeepsShowingStatic) {
    Graphic_Boss_Pirulito_Screen* screen = boss->graphic->screen_left.get();
    screen->set_show(true);
    step_seconds(0.6);
    EXPECT_EQ(screen->panel->get_animation(), "panel_nando_show");
    screen->explode_tv();
    EXPECT_EQ(screen->panel->get_animation(), "panel_static");
    // Damage reaches the exploded screen in both ways, and the second that follows leaves time for
    // a delayed change of the panel to appear.
    screen->nando_damage(1.0);
    screen->on_health_hit(std::make_shared<Health::DamageData>(1.0f), nullptr);
    step_seconds(1.0);
    EXPECT_EQ(screen->panel->get_animation(), "panel_static");
}

TEST_F(LollipopTest, TheShieldSoundsOnEverySetOnAndItsCollisionFollowsIt) {
    Element_ZurShield* shield = boss->shield.get();
    sounds.clear();
    // Each state is set twice in a row. The second call changes nothing in the collision but posts
    // its sound again, hence two posts of each kind.
    for (const bool on : {true, true, false, false}) {
        shield->set_on(on);
        EXPECT_EQ(shield->collision->is_disabled(), !on);
    }
    EXPECT_EQ(posted("PLAY_BOSS_SHIELD_ENABLE"), 2);
    EXPECT_EQ(posted("PLAY_BOSS_SHIELD_DISABLE"), 2);
    shield->on_damaged();
    // A few frames let the red flash get under way, so that the hit has something to replace.
    step(3);
    shield->try_hit();
    EXPECT_EQ(shield->get_light(), shield->hit_color) << "a hit replaces the red flash with the white one";
    EXPECT_FLOAT_EQ(shield->get_transparency(), shield->max_transparency);
    EXPECT_EQ(posted("PLAY_BOSS_SHIELD_BLOCK"), 1);
}

TEST_F(LollipopTest, TheShieldTakesEveryShotOfABurstAndBlocksEachOnce) {
    Element_ZurShield* shield = boss->shield.get();
    shield->set_on(true, false);
    Health* glass = Health::FindHealth(shield);
    ASSERT_NE(glass, nullptr);
    sounds.clear();
    // Four shots in one frame, each opening the usual window: none may pass on to the boss.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(glass->damage(std::make_shared<Health::DamageData>(0.1f, shield, true))) << "shot " << i;
    // The four hits fall with no frame between them, so one sound for each shows that they are not
    // merged into one.
    step(1);
    EXPECT_EQ(posted("PLAY_BOSS_SHIELD_BLOCK"), 4);
}

TEST_F(LollipopTest, TheLampsBurnFingersOnlyNotTheBossTheyStandIn) {
    for (Boss_Pirulito_Lamp* lamp : {boss->lamp_left(), boss->lamp_right()}) lamp->start_laser_constant(0.0);
    step_seconds(1.0);
    // Without a laser that is really on, the untouched health below would prove nothing.
    ASSERT_TRUE(boss->lamp_left()->is_laser_active());
    EXPECT_FLOAT_EQ(boss->health->get_health(), boss->health->get_max_amount());
}

TEST_F(LollipopTest, ANewerTimedLaserSilencesTheOlderEvenUnderAStoppedClock) {
    Boss_Pirulito_Lamp* lamp = boss->lamp_left();
    lamp->use_laser();
    // Each call to use_laser gets a higher token, which lets an older routine see that a newer one
    // has taken over.
    const auto first = lamp->get_laser_token();
    lamp->use_laser();
    EXPECT_GT(lamp->get_laser_token(), first);
    // The clock stands still, so the laser's time has to come from the frames. After about 3.5 s
    // it is still on, and 0.6 s later it has ended.
    for (int i = 0; i < int(3.5 / kFrame); ++i) step(1, false);
    EXPECT_TRUE(lamp->is_using_laser()) << "the older routine did not end the newer one";
    for (int i = 0; i < int(0.6 / kFrame); ++i) step(1, false);
    EXPECT_FALSE(lamp->is_using_laser());
}

TEST_F(LollipopTest, AConstantLaserStoppedDuringItsWarningNeverFires) {
    Boss_Pirulito_Lamp* lamp = boss->lamp_right();
    int fired = 0;
    lamp->laser->started_laser.connect(lamp, [&fired] { ++fired; });
    lamp->start_laser_constant();
    // Started without an argument, the laser is still in its warning after one second. The two
    // seconds after the stop give a warning that went on the time to fire.
    step_seconds(1.0);
    lamp->stop_laser_constant();
    step_seconds(2.0);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(lamp->is_using_laser());
}

TEST_F(LollipopTest, AShotFromInFrontTiltsTheTopBackAndOneFromAsideTiltsItSideways) {
    Graphic_Boss_Pirulito* body = boss->graphic.get();
    auto* origin = world.level->add_new<eng::Node3D>("Shooter");
    // The shooter stands straight ahead on +z, so tilting away from it gives z = -1.
    origin->set_global_position(body->get_global_position() + eng::Vector3(0.0f, 0.0f, 8.0f));
    body->feedback_get_shot(origin);
    EXPECT_NEAR(body->get_tilt_direction().z, -1.0f, 1e-4f);
    origin->set_global_position(body->get_global_position() + eng::Vector3(0.5f, 0.0f, 8.0f));
    body->feedback_get_shot(origin);
    // Half a unit aside at a distance of 8 is a direction of only about 0.06 in x. A tilt beyond
    // -0.8 therefore shows that a small offset to the side is strongly enlarged.
    EXPECT_LT(body->get_tilt_direction().x, -0.8f);
    // Without a shooter there is no direction to tilt away from, and the tilt becomes zero.
    body->feedback_get_shot(nullptr);
    EXPECT_TRUE(body->get_tilt_direction().is_zero_approx());
}

TEST_F(LollipopTest, AHitOfThreePushesNandoHalfAUnitAndHeCrawlsBackAfterAPause) {
    auto made = eng::load<eng::PackedScene>(Boss_Pirulito_Nando_Sidekick::SCENE_PATH)
                    ->instantiate_as<Boss_Pirulito_Nando_Sidekick>();
    Boss_Pirulito_Nando_Sidekick* nando = world.level->add_child(std::move(made));
    const eng::Vector3 place(0.0f, 0.0f, -4.0f);
    // Jumping to the place he already stands on takes Nando through his arrival into Idle, the
    // state from which the push is measured.
    eng::start(nando->jump(place, place));
    step_seconds(1.2);
    ASSERT_EQ(nando->get_state(), Boss_Pirulito_Nando_Sidekick::State::Idle);
    // Puts him exactly on the spot, so that the distance below holds nothing but the push.
    nando->set_global_position(place);
    eng::start(nando->arreda(1.0f));
    // The push lasts 0.15 s; two more frames make sure it has ended before the distance is read.
    step_seconds(0.15 + 2 * kFrame);
    EXPECT_NEAR(nando->get_global_position().distance_to(place), 0.5f, 0.02f);
    // About 1.18 s after the push he is still in the pause, at 1.53 s he is crawling, and a second
    // later he is back to Idle.
    step_seconds(1.0);
    EXPECT_EQ(nando->get_state(), Boss_Pirulito_Nando_Sidekick::State::Hurt);
    step_seconds(0.35);
    EXPECT_EQ(nando->get_state(), Boss_Pirulito_Nando_Sidekick::State::Moving);
    step_seconds(1.0);
    EXPECT_EQ(nando->get_state(), Boss_Pirulito_Nando_Sidekick::State::Idle);
    EXPECT_TRUE(nando->score_giver->has_given());
}

}  // namespace
