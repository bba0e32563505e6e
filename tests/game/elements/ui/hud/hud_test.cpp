/*
 * Builds a small scene tree around the in-game display and checks its screen tints and effects,
 * boss bar, timer, level sign, and when it shows and leaves. Most tests call make() first, which
 * hangs a level under the level manager and puts the display in it, then act on the display and
 * let time pass with step() or step_seconds(). Those move the fake clock and the tree together, so
 * real-time stops and scaled game time can both be measured. The helpers that read the overlays go
 * through hud, so they may only be used once it is set.
 */
#include "game/elements/ui/hud/hud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/screen_effect_node.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/time/time_manager.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

// Length of one step in seconds. Waits are rounded to whole steps, so 0.1 s is 6 of them.
constexpr double kFrame = 1.0 / 60.0;

::testing::AssertionResult near(eng::Color got, eng::Color want) {
    // Absolute and per channel: an alpha of 0.265 passes for 0.25, one of 0.28 does not.
    const float tolerance = 0.02f;
    if (std::abs(got.r - want.r) < tolerance && std::abs(got.g - want.g) < tolerance &&
        std::abs(got.b - want.b) < tolerance && std::abs(got.a - want.a) < tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << ") is not (" << want.r
           << ", " << want.g << ", " << want.b << ", " << want.a << ")";
}

// A level under the level manager's tree with the display in it; with a player unless asked not to.
class HUDTest : public ::testing::Test {
protected:
    // Without a player the display is still moved under the manager but stays hidden.
    void make(bool with_player = true) {
        audio.start();
        manager = audio.tree.add_singleton(
            eng::load<eng::PackedScene>(LevelManager::SCENE_PATH)->instantiate_as<LevelManager>());
        time = audio.tree.get_root()->add_new<TimeManager>();
        // The level plays inside the manager's viewport, as the manager plays its levels.
        level = manager->find_child("LevelViewport", true)->add_new<eng::Node>("Level");
        if (with_player) level->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
        hud = level->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate_as<HUD>());
        // The display becomes visible a frame after it enters; by the end of these two it hangs
        // under the manager and no longer under the level.
        step(2);
    }
    // Frames of real time: the clock moves with them.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // One frame is 16666.67 µs, rounded to 16667, so sixty frames put the clock 20 µs past
            // a second. The clock moves before the tree, so code run in that frame already sees
            // the new time.
            audio.now_usec += std::uint64_t(std::lround(kFrame * 1e6));
            audio.tree.step(kFrame);
        }
    }
    // Rounds to the nearest frame: 0.4 s is 24 frames, while 0.005 s steps nothing at all.
    void step_seconds(double seconds) { step(int(std::lround(seconds / kFrame))); }
    eng::Color add() const { return hud->add.get()->get_color(); }
    eng::Color alpha() const { return hud->alpha.get()->get_color(); }
    bool overlays_shown() const { return hud->add.get()->is_visible() && hud->alpha.get()->is_visible(); }
    // Not the opposite of overlays_shown(): with just one overlay visible both return false, so a
    // test must ask for the state it expects.
    bool overlays_hidden() const { return !hud->add.get()->is_visible() && !hud->alpha.get()->is_visible(); }

    // Declared before the tree, so it is destroyed after it and still exists while the tree is
    // torn down.
    LogCapture log;
    AudioWorld audio;
    LevelManager* manager = nullptr;
    eng::Node* level = nullptr;
    TimeManager* time = nullptr;
    // Points into the tree without owning: once the display has been freed, this pointer must not
    // be read.
    HUD* hud = nullptr;
};

// The two colours are those the overlays must have as soon as the effect is asked for, before a
// frame has passed.
struct EffectCase {
    std::string name;
    ScreenEffect effect;
    eng::Color add_from;
    eng::Color alpha_from;
    double seconds;  // of real time until both overlays hide
};

class HUDEffects : public HUDTest, public ::testing::WithParamInterface<EffectCase> {};

// Brackets the end of the effect within 0.1 s on either side. LongFlash, at 1.0 s, must still show
// after 0.9 s (54 frames) and be hidden after 1.1 s.
TEST_P(HUDEffects, StartAtTheirColoursAndHideAtTheirEnd) {
    const EffectCase& c = GetParam();
    make();
    hud->make_screen_effect(c.effect);
    EXPECT_TRUE(near(add(), c.add_from));
    EXPECT_TRUE(near(alpha(), c.alpha_from));
    EXPECT_TRUE(overlays_shown());
    step_seconds(c.seconds - 0.1);
    EXPECT_TRUE(overlays_shown());
    step_seconds(0.2);
    EXPECT_TRUE(overlays_hidden());
    EXPECT_EQ(hud->current_screen_fx_tween, nullptr);
}

// The 2.975 s of Damaged is its 2 s of game time stretched over real time: the stop gives 0 s of
// it, the slow-down 0.5 * 0.05 = 0.025 s, and the remaining 1.975 s run at full speed, so 0.5 +
// 0.5 + 1.975. A change to the stop, the slow-down or the fade changes this number.
INSTANTIATE_TEST_SUITE_P(
    HUD, HUDEffects,
    ::testing::Values(
        // Damaged stands still for 0.5 s, runs at 0.05 for 0.5 s more, then fades the rest of its 2 s.
        EffectCase{"ShortFlash", ScreenEffect::ShortFlash, {0.8f, 0.8f, 0.8f, 0.25f}, {0, 0, 0, 0}, 0.325},
        EffectCase{
            "PowerupFlash", ScreenEffect::PowerupFlash, {0.925f, 0.925f, 0.975f, 0.65f}, {0, 0, 0, 0}, 0.525},
        EffectCase{"LongFlash", ScreenEffect::LongFlash, {1, 1, 1, 1}, {0, 0, 0, 0}, 1.0},
        EffectCase{"Damaged", ScreenEffect::Damaged, {0, 0, 0, 0}, {1, 0, 1, 0.5f}, 2.975},
        EffectCase{"BossDeath", ScreenEffect::BossDeath, {0.5f, 0.5f, 0.65f, 0}, {0, 0, 0, 0}, 9.3}),
    [](const ::testing::TestParamInfo<EffectCase>& info) { return info.param.name; });

TEST_F(HUDTest, BossDeathWhitensForEightSecondsHoldsThenFades) {
    make();
    hud->make_screen_effect(ScreenEffect::BossDeath);
    // The extra 0.025 s carries the wait a frame or two past the end of the rise, so that full
    // white has been reached.
    step_seconds(8.0 + 0.025);
    EXPECT_TRUE(near(add(), {1, 1, 1, 1}));
    step_seconds(0.6);
    // Quintic easing in: most of the fade comes at its end.
    EXPECT_GT(add().a, 0.9f);
    // Brings the total to about 9.225 s, just short of the 9.3 s at which the overlays hide, so
    // the fade is caught while still running.
    step_seconds(0.6);
    EXPECT_LT(add().a, 0.5f);
}

TEST_F(HUDTest, AShortFlashDuringABossDeathWinsAndItsOwnEndHidesTheOverlays) {
    make();
    hud->make_screen_effect(ScreenEffect::BossDeath);
    step_seconds(4.0);
    hud->make_screen_effect(ScreenEffect::ShortFlash);
    EXPECT_TRUE(near(add(), {0.8f, 0.8f, 0.8f, 0.25f}));
    step_seconds(0.4);
    EXPECT_TRUE(overlays_hidden());
    // Shown again by hand so that a whiteout still running would give itself away, either by
    // changing the colour or by hiding the overlay. The waits add up to 4 + 0.4 + 6 = 10.4 s, past
    // the 9.3 s a boss death lasts.
    hud->add.get()->set_visible(true);
    step_seconds(6.0);
    // The whiteout was stopped: nothing of it runs on.
    EXPECT_TRUE(near(add(), {0.8f, 0.8f, 0.8f, 0}));
    EXPECT_TRUE(hud->add.get()->is_visible());
}

TEST_F(HUDTest, DamagedHoldsStillInRealTimeThenFadesInGameTime) {
    make();
    hud->make_screen_effect(ScreenEffect::Damaged);
    EXPECT_DOUBLE_EQ(audio.tree.get_time_scale(), 0.0);
    // With the time scale at 0 the fade gets no game time, so the colour is still the starting
    // one.
    step_seconds(0.45);
    EXPECT_TRUE(near(alpha(), {1, 0, 1, 0.5f}));
    step_seconds(0.1);
    // The stop is over; the slow-down runs until a second after the hit.
    EXPECT_DOUBLE_EQ(audio.tree.get_time_scale(), 0.05);
    step_seconds(0.5);
    EXPECT_DOUBLE_EQ(audio.tree.get_time_scale(), 1.0);
    // 1.05 s after the hit only about 0.075 s of the 2 s fade has passed in game time: 0.025 s
    // during the slow-down and 0.05 s after it. The tint is therefore still strong.
    EXPECT_GT(alpha().a, 0.3f);
    step_seconds(2.0);
    EXPECT_TRUE(overlays_hidden());
}

TEST_F(HUDTest, ATintHidesAtItsEndOnlyWhenAsked) {
    make();
    // The last argument is left out here, and its default hides the overlay when the tint ends.
    hud->make_screen_add(eng::Color(0, 0, 1, 1), eng::Color(0, 1, 0, 0), 0.5, eng::Ease::In,
                         eng::Trans::Cubic);
    EXPECT_TRUE(near(add(), {0, 0, 1, 1}));
    EXPECT_TRUE(hud->add.get()->is_visible());
    step_seconds(0.6);
    EXPECT_TRUE(overlays_hidden());

    // With false the overlay stays up in its end colour, here for 0.5 s beyond the tint's own
    // length, until deactivate_all_over_screen() hides it.
    hud->make_screen_add(eng::Color(0, 0, 0, 0), eng::Color(1, 1, 1, 1), 0.5, eng::Ease::In,
                         eng::Trans::Quart, false);
    step_seconds(1.0);
    EXPECT_TRUE(near(add(), {1, 1, 1, 1}));
    EXPECT_TRUE(hud->add.get()->is_visible());
    hud->deactivate_all_over_screen();
    EXPECT_TRUE(overlays_hidden());
}

TEST_F(HUDTest, ScreenEffectNodeSignalsRightAfterStarting) {
    make();
    auto* node = level->add_new<ScreenEffectNode>("Flash");
    node->effect = ScreenEffect::LongFlash;
    int done = 0;
    node->screen_effect_done.connect(node, [&done] { ++done; });
    // No frame is stepped before the check: the signal comes from within the call, although the
    // flash itself lasts a second.
    node->do_screen_effect();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(near(add(), {1, 1, 1, 1}));
    // The step lets the queued deletion happen, so the second call finds no display. It must still
    // signal, or whoever waits for the signal would hang.
    hud->queue_free();
    step(1);
    node->do_screen_effect();
    EXPECT_EQ(done, 2);
}

// A boss whose life the bar follows.
class Boss : public eng::Object {
public:
    double life = 1.0;
    double get_life() const { return life; }
};

TEST_F(HUDTest, BossBarFollowsItsGetterThroughTheCurveUntilTheBossIsGone) {
    make();
    SoundPosts sound(audio.tree, "Music");
    auto boss = std::make_unique<Boss>();
    auto info = std::make_shared<BossInfo>();
    info->boss_id = "boss_name";
    info->boss_presentation_text = "boss_line";
    hud->show_boss_life(info, eng::Callable<double()>(boss.get(), &Boss::get_life));
    // Changed after the getter was handed over, so the bar can show 0.25 only by calling the
    // getter during the step.
    boss->life = 0.25;
    step(1);
    eng::Range* bar = hud->_boss_progress.get();
    EXPECT_DOUBLE_EQ(bar->get_value(), 0.25);
    EXPECT_EQ(hud->_boss_label.get()->get_text(), "boss_name");
    EXPECT_EQ(hud->_boss_presentation_label.get()->get_text(), "boss_line");
    // The whole list is compared, order included: the running music stops before the boss music
    // starts, and nothing else may be posted.
    EXPECT_EQ(sound.posts(),
              (std::vector<std::string>{"MUSIC_STOP on AudioManager", "MUSIC_BOSS_START on AudioManager"}));

    // A second boss is ignored, music included.
    sound.clear();
    Boss other;
    other.life = 0.9;
    // Had the second getter been taken, the bar would read 0.9 after the step.
    hud->show_boss_life(info, eng::Callable<double()>(&other, &Boss::get_life),
                        ZK::EVENTS::MUSIC_BOSS_FINAL_PHASE1_START);
    step(1);
    EXPECT_DOUBLE_EQ(bar->get_value(), 0.25);
    EXPECT_TRUE(sound.posts().empty());

    auto curve = std::make_shared<eng::Curve>();
    curve->add_point(eng::Vector2(0, 0));
    curve->add_point(eng::Vector2(1, 0.5f));
    hud->_boss_progress_curve = curve;
    // A reading that is not a number is skipped, and the bar keeps its last value.
    boss->life = std::nan("");
    step(1);
    EXPECT_DOUBLE_EQ(bar->get_value(), 0.25);
    boss->life = 0.5;
    step(1);
    EXPECT_NEAR(bar->get_value(), curve->sample(0.5f), 1e-6);
    const double last = bar->get_value();
    // The getter's object is destroyed while the bar is still on. The next step must neither
    // change the value nor turn the bar off; show_boss_death() does the latter.
    boss.reset();
    step(1);
    EXPECT_DOUBLE_EQ(bar->get_value(), last);
    EXPECT_TRUE(hud->_boss_hud_animation.get()->is_set_to_on());
}

TEST_F(HUDTest, BossDeathTurnsTheBarOffAndPostsItsMusic) {
    make();
    SoundPosts sound(audio.tree, "Music");
    Boss boss;
    hud->show_boss_life(std::make_shared<BossInfo>(), eng::Callable<double()>(&boss, &Boss::get_life));
    // Showing the boss posts the same two events as the death below, so without clearing the list
    // would hold four.
    sound.clear();
    hud->show_boss_death(false, ZK::EVENTS::MUSIC_BOSS_START);
    EXPECT_TRUE(hud->_boss_hud_animation.get()->is_set_to_off());
    EXPECT_EQ(sound.posts(),
              (std::vector<std::string>{"MUSIC_STOP on AudioManager", "MUSIC_BOSS_START on AudioManager"}));
    // Off again, a new boss shows.
    step_seconds(0.5);
    hud->show_boss_life(std::make_shared<BossInfo>(), eng::Callable<double()>(&boss, &Boss::get_life));
    EXPECT_TRUE(hud->_boss_hud_animation.get()->is_set_to_on());
}

struct TimerCase {
    double max_time;
    double seconds;
    std::string text;
    int tint;  // 0 ok, 1 half-way, 2 not ok
};

TEST_F(HUDTest, TimerShowsMinutesAndSecondsAndWarnsNearItsLimit) {
    make();
    // Seconds are cut, not rounded (59.9 gives 00:59), and minutes do not roll over into hours
    // (6000 gives 100:00). The half-way tint starts when less than 10 s are left, so 290 of 300 is
    // still ok and 290.1 is not; the last tint needs the limit to be passed, so 300 is half-way
    // and 300.1 is not ok. A limit of 0 is half-way from the start.
    const std::vector<TimerCase> cases = {
        {300, 59.9, "00:59", 0},  {300, 60, "01:00", 0},    {300, 6000, "100:00", 2},
        {300, 290, "04:50", 0},   {300, 290.1, "04:50", 1}, {300, 300, "05:00", 1},
        {300, 300.1, "05:00", 2}, {0, 0, "00:00", 1},       {0, 0.5, "00:00", 2},
    };
    HUD_Timer* timer = hud->timer.get();
    // In the order that TimerCase::tint indexes, and taken from the timer's own colours, so other
    // colours in the scene need no change here.
    const eng::Color tints[] = {timer->ok_color, timer->ok_color.lerp(timer->not_ok_color, 0.5f),
                                timer->not_ok_color};
    for (const TimerCase& c : cases) {
        timer->set_times(c.max_time);
        hud->set_seconds_in_game(c.seconds);
        EXPECT_EQ(timer->label.get()->get_text(), c.text) << c.seconds;
        EXPECT_TRUE(near(timer->label.get()->get_modulate(), tints[c.tint]))
            << c.max_time << " " << c.seconds;
    }
    // The level's range reaches the timer.
    hud->set_timer_range(120);
    EXPECT_DOUBLE_EQ(timer->get_max_time(), 120);
}

TEST_F(HUDTest, ShowsAFrameLaterUnderTheLevelManagerAndGoesWithTheLevel) {
    make();
    EXPECT_TRUE(hud->is_visible());
    EXPECT_EQ(hud->get_parent(), manager);
    EXPECT_EQ(LevelHud::current.get(), hud);
    EXPECT_EQ(ScreenEffectDisplay::current.get(), hud);
    // The raw hud pointer cannot tell that the display has gone; this one turns null when it is
    // freed.
    const eng::Weak<HUD> alive = hud;
    manager->removing_current_level.emit();
    step(1);
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_EQ(LevelHud::current.get(), nullptr);
}

// make() does not fit here, as it places the level inside the manager. The manager exists in this
// tree too, but the scene is not under it, so the display must keep its parent.
TEST_F(HUDTest, StaysInASceneRunOnItsOwn) {
    audio.start();
    audio.tree.add_singleton(eng::load<eng::PackedScene>(LevelManager::SCENE_PATH)->instantiate());
    audio.tree.change_scene(std::make_unique<eng::Node>());
    eng::Node* scene = audio.tree.get_current_scene();
    scene->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
    hud = scene->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate_as<HUD>());
    step(2);
    EXPECT_EQ(hud->get_parent(), scene);
    EXPECT_TRUE(hud->is_visible_in_tree());
}

TEST_F(HUDTest, NeverShowsInALevelWithoutAPlayer) {
    make(false);
    EXPECT_FALSE(hud->is_visible());
    EXPECT_EQ(hud->get_parent(), manager);
}

TEST_F(HUDTest, TheLevelSignShowsTheLevelInItsColour) {
    make();
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = "lvl_test";
    info->lvl_color = eng::Color(1, 0, 0);
    // The text, colour and animation are all checked without a step, so they must be set before
    // the call returns.
    hud->show_level_info(info);
    EXPECT_EQ(hud->_level_name_label.get()->get_text(), "lvl_test");
    EXPECT_TRUE(near(hud->_level_to_set_sign_color.get()->get_self_modulate(), eng::Color(1, 0, 0)));
    EXPECT_EQ(hud->_level_show_animation.get()->get_current_animation(), "show");
}

}  // namespace
