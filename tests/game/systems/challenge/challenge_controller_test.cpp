/*
 * Plays a challenge's begin, metrics, victory and fail steps through the ChallengeController scene
 * in a small level world. Commands are queued on the level with a trace mark behind them, so a
 * test can tell whether a command has ended or still waits. Time is stepped by hand, and the
 * checks read the panels' states between steps along with the sounds, prize altars and problems
 * that came up. Panels move from Hidden through Showing to Shown and back through Hiding, but not
 * every style passes through all four.
 */
#include "game/systems/challenge/challenge_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math_funcs.h"
#include "engine/scene/resource_loader.h"
#include "engine/ui/cpu_particles_2d.h"
#include "game/elements/powerups/altar/generic_altar.h"
#include "game/systems/challenge/challenge_info.h"
#include "game/systems/challenge/challenge_panel_begin.h"
#include "game/systems/challenge/challenge_panel_metrics.h"
#include "game/systems/challenge/challenge_panel_victory.h"
#include "game/systems/challenge/challenge_text_pop.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/pressable/holdable.h"
#include "tests/support/command_trace.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

using State = ChallengePanel::State;

// The prizes are all the same holdable scene, so tests can tell altars apart only by their order.
// With 0 the list stays empty.
std::shared_ptr<ChallengeInfo> info_with_prizes(int prizes) {
    auto info = std::make_shared<ChallengeInfo>();
    for (int i = 0; i < prizes; ++i)
        info->scene_prizes.push_back(eng::load<eng::PackedScene>(Holdable::SCENE_PATH));
    return info;
}

// The members are built in the order written, and later ones need earlier ones: the sounds and the
// controller use the world's tree, and the panel pointers come from the controller. The log comes
// first, so it also catches problems from the setup.
struct ChallengeControllerTest : testing::Test {
    LogCapture log;
    LevelWorld world;
    SoundPosts sound{world.tree, "SFX_UI"};
    CommandTrace trace;
    // The tree owns the controller. This pointer and the panel pointers below only borrow.
    ChallengeController* controller = world.tree.get_root()->add_child(
        eng::load<eng::PackedScene>(ChallengeController::SCENE_PATH)->instantiate_as<ChallengeController>());
    ChallengePanelBegin* begin = controller->_panel_begin.get();
    ChallengePanelMetrics* metrics = controller->_panel_metrics.get();
    ChallengePanelVictory* victory = controller->_panel_victory.get();

    void run(Level::CmdRef command) {
        // The mark sits behind the command in the same queue, so it is written only once the
        // command has ended.
        world.level->cmd_array({std::move(command), cmd_callable(trace.mark("done"))});
    }
    // True for exactly one mark. A test that runs a second command has to clear the trace first.
    bool done() const { return trace.calls == std::vector<std::string>{"done"}; }
};

TEST_F(ChallengeControllerTest, BeginShowsTheMetricsAfterTheBeginPanelHasHiddenItselfOrAtOnce) {
    auto info = std::make_shared<ChallengeInfo>();
    // The second argument says whether to wait for the begin panel. Without waiting, both panels
    // are on their way after one frame and the command has ended.
    run(controller->cmd_begin(info, false));
    world.tree.step_frames(1);
    EXPECT_EQ(begin->get_state(), State::Showing);
    EXPECT_EQ(metrics->get_state(), State::Showing) << "without waiting, in the same step";
    EXPECT_TRUE(done());
    EXPECT_EQ(begin->_title.get()->get_text(), "menu_challenge_begin_title");
    EXPECT_EQ(begin->_text.get()->get_text(), "GO GO GO");
    EXPECT_EQ(sound.posts(), std::vector<std::string>{"PLAY_UI_CHALLENGE_BEGIN on ChallengeController"});

    world.step_seconds(3.0);
    EXPECT_EQ(begin->get_state(), State::Hidden) << "the one-shot panel hides itself";
    EXPECT_FALSE(begin->is_visible());
    // The metrics panel has to be hidden again before the second run, or its later appearance
    // would prove nothing.
    metrics->hide_and_clear();
    world.step_seconds(0.5);
    ASSERT_EQ(metrics->get_state(), State::Hidden);

    trace.calls.clear();
    run(controller->cmd_begin(info, true));
    // One second in, the begin panel is still up, so the metrics must hold back. After three
    // seconds it has gone and they follow.
    world.step_seconds(1.0);
    EXPECT_EQ(begin->get_state(), State::Showing);
    EXPECT_EQ(metrics->get_state(), State::Hidden);
    world.step_seconds(2.0);
    EXPECT_EQ(begin->get_state(), State::Hidden);
    // Showing or Shown would both do here; what counts is that the panel has started.
    EXPECT_NE(metrics->get_state(), State::Hidden);
    EXPECT_TRUE(done());
}

TEST_F(ChallengeControllerTest, PrizesStandOnTheirPlacesTurnedByIndex) {
    struct Case {
        int prizes;
        std::vector<eng::Vector2> places;
        std::vector<eng::Vector2> expected_cells;
        std::vector<float> turns;
    };
    // The number of altars is the smaller of prizes and places, and an empty list of places stands
    // for three default cells. So 4 prizes without places give 3 altars, 3 prizes on 2 places give
    // 2, and 2 prizes on 4 places give 2. The turn is 5 degrees less for each index: 5, 0, -5.
    const Case cases[] = {
        {4, {}, {{-3, 22}, {0, 18}, {3, 22}}, {5, 0, -5}},
        {3, {{1, 2}, {4, 5}}, {{1, 2}, {4, 5}}, {5, 0}},
        {2, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{0, 1}, {1, 1}}, {5, 0}},
    };
    for (const Case& c : cases) {
        const int made = victory->make_altars(*info_with_prizes(c.prizes), c.places);
        const std::vector<GenericAltar*> altars = victory->get_altars();
        // The counts are asserted first, since the loop below indexes the expected cells and turns
        // by altar.
        ASSERT_EQ(made, int(c.expected_cells.size()));
        ASSERT_EQ(altars.size(), c.expected_cells.size());
        for (std::size_t i = 0; i < altars.size(); ++i) {
            // Places are grid cells, and the stage turns them into world positions.
            const eng::Vector2 cell = c.expected_cells[i];
            EXPECT_TRUE(
                altars[i]->get_global_position().is_equal_approx(world.stage->get_grid(cell.x, cell.y)))
                << c.prizes << " prizes, altar " << i;
            EXPECT_NEAR(altars[i]->get_rotation().y, eng::deg_to_rad(c.turns[i]), 1e-4);
            EXPECT_NE(dynamic_cast<Holdable*>(altars[i]->get_obj()), nullptr);
        }
    }
    // The altars of earlier calls are gone after one more frame. The three cases made 3 + 2 + 2
    // altars, and only the last 2 may remain.
    world.tree.step_frames(1);
    EXPECT_EQ(world.objs->find_children_of_type<GenericAltar>().size(), 2u)
        << "each call frees the altars of the one before";
}

TEST_F(ChallengeControllerTest, TakingTheMiddlePrizeClosesTheOthersHidesThePanelAndEndsTheVictory) {
    run(controller->cmd_victory(info_with_prizes(3)));
    world.tree.step_frames(1);
    EXPECT_EQ(sound.posts(), std::vector<std::string>{"PLAY_UI_CHALLENGE_VICTORY on ChallengeController"});
    EXPECT_EQ(victory->_title.get()->get_text(), "menu_challenge_victory_title");
    const std::vector<GenericAltar*> altars = victory->get_altars();
    ASSERT_EQ(altars.size(), 3u);
    // Half a second is enough for the panel to finish its show animation. By then the prizes can
    // be pressed, and the command still waits for one to be taken.
    world.step_seconds(0.5);
    EXPECT_EQ(victory->get_state(), State::Shown);
    for (GenericAltar* altar : altars)
        EXPECT_FALSE(dynamic_cast<Pressable*>(altar->get_obj())->is_disabled());
    EXPECT_FALSE(done());

    // Emitting the signal stands in for a player holding the button to the end. The other two
    // altars finish within this same call, before another frame is stepped.
    dynamic_cast<Holdable*>(altars[1]->get_obj())->button_hold_finished.emit();
    EXPECT_TRUE(altars[0]->is_finished());
    EXPECT_TRUE(altars[2]->is_finished());
    world.step_seconds(0.5);
    EXPECT_EQ(victory->get_state(), State::Hidden);
    EXPECT_TRUE(done());
}

TEST_F(ChallengeControllerTest, VictoryWithoutAPrizeAltarHidesItsPanelAndEnds) {
    // Without prizes there is nothing to take, whether the places are the default or given. The
    // command must still end, or the level's queue would stand still behind it.
    for (const std::vector<eng::Vector2>& places :
         {std::vector<eng::Vector2>{}, std::vector<eng::Vector2>{{9, 9}}}) {
        // Both records are emptied in each round, because done() accepts just one mark and the
        // problem count is meant for this run alone.
        trace.calls.clear();
        log.problems.clear();
        run(controller->cmd_victory(info_with_prizes(0), 0.0, places));
        world.step_seconds(0.5);
        EXPECT_EQ(victory->get_state(), State::Hidden);
        EXPECT_TRUE(done());
        EXPECT_EQ(log.problems.size(), 1u);
    }
}

TEST_F(ChallengeControllerTest, MetricsShowTheirAreaOnlyWithADisplayButAlwaysRunTheirParticles) {
    std::vector<eng::CPUParticles2D*> particles =
        metrics->_particles_container.get()->find_children_of_type<eng::CPUParticles2D>();
    // Without this, an empty list would let the loops below pass without checking a single
    // emitter.
    ASSERT_FALSE(particles.empty());
    metrics->panel_show();
    // A few frames give the emitters time to bring out their first particles.
    world.tree.step_frames(10);
    EXPECT_FALSE(metrics->_displays_parent.get()->is_visible());
    for (eng::CPUParticles2D* emitter : particles) {
        EXPECT_TRUE(emitter->is_emitting());
        EXPECT_GT(emitter->get_active_count(), 0);
    }

    metrics->hide_and_clear();
    world.step_seconds(0.5);
    auto display = std::make_unique<eng::Control>();
    // Taken before the move, which leaves display empty. It shows later whether the panel really
    // freed the display.
    eng::Weak<eng::Control> shown = display.get();
    controller->add_metric_display(std::move(display));
    metrics->panel_show();
    EXPECT_TRUE(metrics->_displays_parent.get()->is_visible());
    metrics->hide_and_clear();
    // The emitters stop as soon as hiding begins, not when the animation ends. The display itself
    // is gone one frame later.
    for (eng::CPUParticles2D* emitter : particles) EXPECT_FALSE(emitter->is_emitting());
    world.tree.step_frames(1);
    EXPECT_EQ(shown.get(), nullptr);
}

TEST_F(ChallengeControllerTest, FailPostsTheControllersSoundAndPopsTheFailTitleWithoutThePopsOwn) {
    // The metrics are put up first so that failing has something to hide.
    metrics->panel_show();
    run(controller->cmd_fail(std::make_shared<ChallengeInfo>()));
    world.tree.step_frames(1);
    EXPECT_TRUE(done());
    EXPECT_EQ(metrics->get_state(), State::Hiding);
    ChallengeTextPop* pop = controller->_text_pop.get();
    EXPECT_EQ(pop->text_label.get()->get_text(), "menu_challenge_fail_title");
    EXPECT_EQ(pop->animation.get()->get_current_animation(), "fail");
    // The exact list proves that the pop stayed silent here, while set_text_pop below lets it play
    // its own sound.
    EXPECT_EQ(sound.posts(), std::vector<std::string>{"PLAY_UI_CHALLENGE_FAIL on ChallengeController"});

    // The fail sound is dropped so that the next check sees only the pop's post.
    sound.clear();
    controller->set_text_pop("hello");
    EXPECT_EQ(pop->animation.get()->get_current_animation(), "show");
    EXPECT_EQ(sound.posts(), std::vector<std::string>{"PLAY_UI_CHALLENGE_TEXTPOP on TextPop"});
}

TEST_F(ChallengeControllerTest, PanelsOfEachStyleShowAndHideAsTheirAnimationsSay) {
    auto* plain = world.tree.get_root()->add_new<ChallengePanel>("Plain");
    world.tree.step_frames(1);
    int hidden = 0;
    // Counts the completed hides: one for the real hide, and none for a second call on a panel
    // that is already hidden.
    plain->hide_completed.connect(plain, [&hidden] { ++hidden; });
    plain->panel_show();
    EXPECT_TRUE(plain->is_visible());
    EXPECT_EQ(plain->get_state(), State::Showing) << "a plain panel stays showing";
    // A plain panel passes over Hiding and is Hidden as soon as the call returns.
    plain->panel_hide();
    EXPECT_EQ(plain->get_state(), State::Hidden);
    EXPECT_EQ(hidden, 1);
    plain->panel_hide();
    EXPECT_EQ(hidden, 1) << "hidden already";

    // A one-shot panel hidden by hand is forced down, with a warning.
    begin->panel_show();
    begin->panel_hide();
    EXPECT_EQ(begin->get_state(), State::Hidden);
    // The whole log is compared, so the plain panel above must not have reported anything either.
    EXPECT_EQ(log.problems,
              std::vector<std::string>{"Hiding a panel that is hidden automatically. Will force hide it"});

    // A switchable panel never shown stays hiding, and shows later as usual.
    victory->panel_hide();
    world.step_seconds(0.5);
    EXPECT_EQ(victory->get_state(), State::Hiding);
    victory->panel_show();
    world.step_seconds(0.5);
    EXPECT_EQ(victory->get_state(), State::Shown);
    EXPECT_TRUE(victory->is_visible());
}

}  // namespace
