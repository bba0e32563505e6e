/*
 * Holds, lifts and steps a Holdable to check how charge passes turn into finished holds, and what
 * a finish then sets off: payment, tasks, score, sounds or the end of the button. Tests configure
 * the button through the callback of `add_button`, which runs before the button enters the tree,
 * then press and step until enough passes have gone by. Results come back through the `finished`
 * counter, the lines in `heard`, the posted sounds and the logged problems. The counter and the
 * lines carry over from one button to the next, so tests that loop over cases reset those they
 * compare.
 */
#include "game/systems/pressable/holdable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/systems/score/score_world.h"
#include "tests/support/finger_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

using Lines = std::vector<std::string>;

// A price tag over a purse of coins of its own.
class PurseTag : public CoinsChangerTag {
public:
    int coins = 0;
    int amount = 0;
    // Must be set before the button can call the tag, since the overrides write through it without
    // a null check.
    Lines* heard = nullptr;

    // Kept as the tag keeps it, since the tag shows its amount again whenever it enters the tree.
    void set_change_amount(int change) override { amount = _change_amount = change; }
    void start_interacting() override { heard->push_back("interacting"); }
    void stop_interacting() override { heard->push_back("not interacting"); }
    bool check_enough_coins() override {
        // A price is a negative amount: with -50, 40 coins come to -10 and fail, while 60 leave 10
        // and pass. Only a failure is recorded, so a passing check adds no line to `heard`.
        const bool enough = coins + amount >= 0;
        if (!enough) heard->push_back("check_fail");
        return enough;
    }
    bool do_change() override {
        // Tested again here because the coins may have changed since the check on press; a refused
        // payment leaves them untouched.
        if (coins + amount < 0) return false;
        coins += amount;
        return true;
    }
};

// A condition with a fixed answer.
class FixedCondition : public Condition {
public:
    bool value = true;
    bool is_condition() const override { return value; }
};

// Lives longer than the tree, whose nodes may still signal while it goes.
struct Heard {
    LogCapture log;
    Lines heard;
};

// Bases are destroyed in reverse order, so `Heard` must stand before `FingerWorld` for the log and
// the lines to outlast the tree.
struct HoldableTest : testing::Test, Heard, FingerWorld {
    SoundPosts sound{tree, "SFX_Interactable"};
    Holdable* button = nullptr;
    int finished = 0;

    // The hold button scene, set up by `setup` before it enters the tree.
    void add_button(const std::function<void(Holdable&)>& setup = {}) {
        auto made = eng::load<eng::PackedScene>(Holdable::SCENE_PATH)->instantiate_as<Holdable>();
        // Children, modes and costs have to be in place now, because entering the tree already
        // acts on them: a false `condition_to_exist` frees the button, and an initial cost reaches
        // the tag.
        if (setup) setup(*made);
        button = tree.get_root()->add_child(std::move(made));
        button->button_hold_finished.connect([this] { ++finished; });
        // Drops whatever was posted during entry, so tests see only the sounds of their own
        // presses.
        sound.clear();
    }
    HoldableChargingFeedback* feedback() const { return button->button_pressed_feedback.get(); }
    // Steps until the feedback has counted `loops` passes since the press (at most ten seconds).
    void step_until_loops(int loops) {
        // Running out of frames is not reported here; the caller's next expectations have to catch
        // it.
        for (int i = 0; i < 600 && feedback()->get_loops() < loops; ++i) step();
    }
    bool posted(const std::string& event) const {
        for (const std::string& line : sound.posts())
            if (line.starts_with(event + " ")) return true;
        return false;
    }
};

TEST_F(HoldableTest, HeldForSevenLoopsAResetButtonOfThreeFinishesTwiceChargingFasterAllTheWhile) {
    add_button();
    press(0, eng::Vector3());
    step(10);
    EXPECT_DOUBLE_EQ(feedback()->get_speed(), 1.0);
    const double speeds[] = {1.70, 1.85};
    for (int pass = 1; pass <= 2; ++pass) {
        step_until_loops(pass);
        step(4);
        EXPECT_NEAR(feedback()->get_speed(), speeds[pass - 1], 1e-6) << pass;
    }
    // The feedback counts passes since the press, while `button->loops` starts over at each
    // finish: 7 passes are 3 + 3 + 1, hence two finishes and a count of 1.
    step_until_loops(7);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(button->loops, 1);
    EXPECT_TRUE(posted("PLAY_INT_HOLDABLE_BUTTON_CHARGE"));
    lift(0);
    step(60);
    EXPECT_FALSE(feedback()->is_playing()) << "the pass wound back to its start";
    EXPECT_TRUE(posted("STOP_INT_HOLDABLE_BUTTON_CHARGE"));
}

TEST_F(HoldableTest, AWaitingButtonFinishesOnceUntilTheFingerPressesAgain) {
    add_button([](Holdable& b) {
        b.hold_finished_mode = Holdable::HoldFinishedMode::WAIT_NEXT_PRESS;
        b.animation_loops = 1;
    });
    press(0, eng::Vector3());
    // Two seconds is time for more than one pass of a single-loop hold, so a count of 1 shows that
    // the finger still down does not start another.
    step(120);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(button->waiting_next_press);
    EXPECT_FALSE(feedback()->is_playing());
    lift(0);
    step();
    press(0, eng::Vector3());
    step(120);
    EXPECT_EQ(finished, 2);
}

TEST_F(HoldableTest, APriceIsCheckedOnPressAndPaidWhenTheHoldFinishes) {
    for (const int coins : {40, 60}) {
        SCOPED_TRACE(coins);
        heard.clear();
        finished = 0;
        PurseTag* tag = nullptr;
        add_button([&](Holdable& b) {
            b.animation_loops = 1;
            tag = b.add_new<PurseTag>("Tag");
            tag->heard = &heard;
            tag->coins = coins;
            b._coins_changer_tag = tag;
            b._initial_cost = 50;
        });
        // The cost of 50 has already reached the tag as -50 when the button entered the tree.
        EXPECT_EQ(tag->amount, -50);
        press(0, eng::Vector3());
        step(45);
        lift(0);
        step();
        const bool can_pay = coins >= 50;
        EXPECT_EQ(finished, can_pay ? 1 : 0);
        EXPECT_EQ(tag->coins, can_pay ? coins - 50 : coins);
        // With 40 coins the check fails on press and no hold finishes; with 60 it passes and the
        // finish takes the coins down to 10.
        EXPECT_EQ(heard, can_pay ? (Lines{"interacting", "not interacting"})
                                 : (Lines{"interacting", "check_fail", "not interacting"}));
        // Freeing is deferred, so the step removes this button before the next case puts another
        // in the same place.
        button->queue_free();
        step();
    }
}

TEST_F(HoldableTest, APaymentThatFailsAtTheEndLeavesTheButtonResting) {
    PurseTag* tag = nullptr;
    add_button([&](Holdable& b) {
        b.animation_loops = 1;
        tag = b.add_new<PurseTag>("Tag");
        tag->heard = &heard;
        tag->coins = 60;
        b._coins_changer_tag = tag;
        b.set_cost(50);
    });
    press(0, eng::Vector3());
    step();
    // The check on press has passed with 60 coins. Now 10 - 50 is below zero, so the payment at
    // the end of the pass is refused.
    tag->coins = 10;
    step(45);
    EXPECT_EQ(finished, 0);
    // The mode was left at its default, under which a hold goes on charging after a finish, so the
    // waiting comes from the refused payment.
    EXPECT_TRUE(button->waiting_next_press);
    EXPECT_EQ(tag->coins, 10);
}

TEST_F(HoldableTest, ASecondFingerRestartsTheCountAndLiftingEitherStopsTheCharge) {
    // Ten loops keep the hold from finishing during the test, so only the second press can bring
    // the count back to 0.
    add_button([](Holdable& b) { b.animation_loops = 10; });
    press(0, eng::Vector3(-0.3f, 0, 0));
    step_until_loops(2);
    EXPECT_EQ(button->loops, 2);
    press(1, eng::Vector3(0.3f, 0, 0));
    step();
    EXPECT_EQ(button->loops, 0);
    lift(0);
    step(60);
    EXPECT_FALSE(feedback()->is_playing());
    // The second finger is still down: being pressed and charging are separate states.
    EXPECT_TRUE(button->is_pressed());
}

TEST_F(HoldableTest, LoopsOfMinusOneOrZeroNeverChargeButStillSquashAndSound) {
    for (const int loops : {-1, 0}) {
        SCOPED_TRACE(loops);
        log.problems.clear();
        add_button([loops](Holdable& b) { b.animation_loops = loops; });
        press(0, eng::Vector3());
        step();
        EXPECT_EQ(button->button_graphic->_button_parent->get_scale().y, 0.1f) << "the press squash";
        step(120);
        lift(0);
        step();
        EXPECT_EQ(finished, 0);
        EXPECT_FALSE(feedback()->is_playing());
        EXPECT_EQ(sound.posts(), (Lines{"PLAY_INT_HOLDABLE_BUTTON_ON on Holdable",
                                        "PLAY_INT_HOLDABLE_BUTTON_OFF on Holdable"}));
        // Zero is reported as a problem, while -1 is accepted without a word.
        EXPECT_EQ(log.problems.size(), loops == 0 ? 1u : 0u);
        button->queue_free();
        step();
    }
}

TEST_F(HoldableTest, TheConditionChoosesTheTaskOfAFinishedHold) {
    struct Case {
        const char* name;
        bool with_condition;
        bool value;
        const char* started;
    };
    const Case cases[] = {{"false condition", true, false, "false task"},
                          {"true condition", true, true, "true task"},
                          {"no condition", false, false, "false task"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        add_button([&](Holdable& b) {
            b.animation_loops = 1;
            // One finish per press, so that `heard` holds exactly one task line however many
            // passes would fit into the 45 frames.
            b.hold_finished_mode = Holdable::HoldFinishedMode::WAIT_NEXT_PRESS;
            auto* when_true = b.add_new<Task>("True");
            when_true->started.connect([this] { heard.push_back("true task"); });
            auto* when_false = b.add_new<Task>("False");
            when_false->started.connect([this] { heard.push_back("false task"); });
            b.condition_true_task = when_true;
            b.condition_false_task = when_false;
            // Without a chooser `condition` stays unset, and the finish then takes the false task.
            if (c.with_condition) {
                auto* chooser = b.add_new<FixedCondition>();
                chooser->value = c.value;
                b.condition = chooser;
            }
        });
        press(0, eng::Vector3());
        step(45);
        EXPECT_EQ(heard, Lines{c.started});
        lift(0);
        button->queue_free();
        step();
    }
}

TEST_F(HoldableTest, AFalseConditionToExistFreesTheButtonAsItEnters) {
    add_button([](Holdable& b) {
        auto* exists = b.add_new<FixedCondition>();
        exists->value = false;
        b.condition_to_exist = exists;
    });
    // The button outlives its entry and goes during the next step, so a weak pointer is needed to
    // see that it is gone.
    eng::Weak<Holdable> alive = button;
    step();
    EXPECT_EQ(alive.get(), nullptr);
}

TEST_F(HoldableTest, ADestroyedButtonMakesNoReleaseSound) {
    log.problems.clear();
    add_button([](Holdable& b) {
        b.animation_loops = 1;
        b.hold_finished_mode = Holdable::HoldFinishedMode::DESTROY;
    });
    eng::Weak<Holdable> alive = button;
    press(0, eng::Vector3());
    step(45);
    // The finger was never lifted: the button goes as a result of the finish itself, and `button`
    // must not be used from here on.
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(posted("PLAY_INT_HOLDABLE_BUTTON_OFF"));
    EXPECT_TRUE(posted("PLAY_INT_HOLDABLE_BUTTON_ON"));
    EXPECT_TRUE(posted("STOP_INT_HOLDABLE_BUTTON_CHARGE")) << "the charge sound stops with it";
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(HoldableTest, EveryFinishedHoldPaysTheGiversScore) {
    log.problems.clear();
    TestGameplayRoot root;
    auto* manager = tree.get_root()->add_new<ScoreManager>();
    step();
    int paid = 0;
    manager->score_gained.connect([&](int, const std::shared_ptr<ScoreInfo>&, ScoreGiver*) { ++paid; });
    add_button([](Holdable& b) {
        b.animation_loops = 1;
        auto* giver = b.add_new<ScoreGiver>("ScoreGiver");
        giver->info = std::make_shared<ScoreInfo>();
        giver->info->adds_to_combo = false;
        b.score_giver_on_finish = giver;
    });
    press(0, eng::Vector3());
    // One press is enough, as the default mode keeps charging after each finish. The bound of 600
    // frames ends the loop if the finishes stop coming.
    for (int i = 0; i < 600 && finished < 3; ++i) step();
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(paid, 3);
    // Each finish pays 10, and with the combo off the third is worth no more than the first.
    EXPECT_EQ(manager->get_current_score(), 30);
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

TEST_F(HoldableTest, LeavingTheScreenFreesTheButtonUnlessItIsProtected) {
    for (const bool protect : {false, true}) {
        SCOPED_TRACE(protect);
        add_button([protect](Holdable& b) {
            if (protect) b.protect_against_leaving_screen();
        });
        eng::Weak<Holdable> alive = button;
        step();
        // Calls the handler directly, so no camera or button has to move.
        button->_on_visible_on_screen_notifier_3d_screen_exited();
        step();
        EXPECT_EQ(alive.get() != nullptr, protect);
        // Only a protected button still exists here; for the other, `button` already points to a
        // freed node.
        if (protect) button->queue_free();
        step();
    }
}

}  // namespace
