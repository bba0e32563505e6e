/*
 * Moves simulated fingers over Pressable nodes and compares the signals they emit, in order, with
 * an expected list. A test places its pads, then presses, drags or lifts a finger and steps the
 * world so that contacts are found before it looks at the result. Pads passed through listen()
 * write into one shared list, so the order of events across two pads can be compared as well.
 * Priorities, refused presses, tethers, disabling and removal are driven this way; the last tests
 * read posted sounds and log lines instead.
 */
#include "game/systems/pressable/pressable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/elements/player/player_token.h"
#include "game/systems/pressable/pressable_kill.h"
#include "tests/support/finger_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

const eng::Vector3 PAD_SIZE(2, 2, 2);
// Out of reach of the pads, which stand at x = 3 or nearer to the origin.
const eng::Vector3 FAR_AWAY(30, 0, 0);

// Lives longer than the tree, whose nodes may still signal while it goes.
struct Heard {
    LogCapture log;
    std::vector<std::string> heard;
};

// The order of the bases matters. They are destroyed from right to left, so FingerWorld goes
// before Heard and a signal sent during that teardown still finds the list it writes to.
struct PressableTest : testing::Test, Heard, FingerWorld {
    // A pressable with a box area, named `name`, whose signals are written down as "name:signal".
    Pressable* add_pad(const std::string& name, eng::Vector3 at, int priority = 0) {
        auto made = std::make_unique<Pressable>();
        made->set_name(name);
        made->set_position(at);
        made->pressable_priority = priority;
        // The area becomes a child of the pad, and both it and the priority are set before the pad
        // enters the tree.
        made->pressable_area = add_box_area(made.get(), PAD_SIZE);
        Pressable* pad = tree.get_root()->add_child(std::move(made));
        listen(pad);
        return pad;
    }
    // Each lambda copies the prefix, because the local string is gone by the time a signal fires.
    // Call this once for a pad: a second call would connect again and write its lines twice.
    void listen(Pressable* pad) {
        const std::string n = pad->get_name() + ":";
        pad->pressed.connect([this, n] { heard.push_back(n + "pressed"); });
        pad->pressed_player.connect(
            [this, n](const Player::Touch&) { heard.push_back(n + "pressed_player"); });
        pad->changed_pressed_state.connect(
            [this, n](bool on) { heard.push_back(n + (on ? "state(true)" : "state(false)")); });
        pad->released.connect([this, n] { heard.push_back(n + "released"); });
        pad->released_player.connect(
            [this, n](const Player::Touch&) { heard.push_back(n + "released_player"); });
        pad->tethered.connect([this, n] { heard.push_back(n + "tethered"); });
        pad->tether_released.connect([this, n](bool back) {
            heard.push_back(n + (back ? "tether_released(true)" : "tether_released(false)"));
        });
        pad->disabled_changed.connect(
            [this, n](bool off) { heard.push_back(n + (off ? "disabled(true)" : "disabled(false)")); });
    }
    // Only the emissions of the signal `what`.
    std::vector<std::string> heard_of(const std::string& what) const {
        std::vector<std::string> out;
        // Compares the whole signal name without its argument: "pad:state(true)" gives
        // "state(true)" and then "state". A line without a bracket is kept to its end, so asking
        // for "pressed" does not also return "pressed_player".
        for (const std::string& line : heard)
            if (const std::string signal = line.substr(line.find(':') + 1);
                signal.substr(0, signal.find('(')) == what)
                out.push_back(line);
        return out;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(PressableTest, AFingerOnTwoPressesTheHigherPriorityWhicheverItEnteredFirst) {
    for (const bool high_first : {true, false}) {
        SCOPED_TRACE(high_first);
        heard.clear();
        // The finger comes from x = -2, so the pad at -0.8 is entered first and the one at 0.8
        // second. Swapping the two signs swaps the order of entry while the priorities stay with
        // their pads.
        Pressable* low = add_pad("low", eng::Vector3(high_first ? 0.8f : -0.8f, 0, 0), 0);
        Pressable* high = add_pad("high", eng::Vector3(high_first ? -0.8f : 0.8f, 0, 0), 1);
        press(0, eng::Vector3(-2, 0, 0));
        step();
        drag(0, eng::Vector3(0, 0, 0));
        step();
        EXPECT_TRUE(high->is_pressed());
        EXPECT_FALSE(low->is_pressed());
        // If the high pad is entered first, the low one is not pressed at all. Otherwise low is
        // pressed alone for a moment and gives the finger up when high is reached, which is why it
        // has a release of its own below.
        EXPECT_EQ(heard_of("pressed"),
                  high_first ? Lines{"high:pressed"} : (Lines{"low:pressed", "high:pressed"}));
        EXPECT_TRUE(touch()->pressedInLifetime);
        lift(0);
        step();
        EXPECT_EQ(heard_of("released"),
                  high_first ? Lines{"high:released"} : (Lines{"low:released", "high:released"}));
        // Freeing takes effect with the step, so the next round does not meet these pads under its
        // finger.
        low->queue_free();
        high->queue_free();
        step();
    }
}

// Going back to the left pad is a complete new press with its own signals, not a silent return to
// the earlier one.
TEST_F(PressableTest, AmongEqualPrioritiesTheLastEnteredIsPressedAndLeavingItFallsBack) {
    Pressable* left = add_pad("left", eng::Vector3(-0.8f, 0, 0));
    Pressable* right = add_pad("right", eng::Vector3(0.8f, 0, 0));
    press(0, eng::Vector3(-2, 0, 0));
    step();
    EXPECT_TRUE(left->is_pressed());
    drag(0, eng::Vector3(0, 0, 0));
    step();
    EXPECT_FALSE(left->is_pressed());
    EXPECT_TRUE(right->is_pressed());
    drag(0, eng::Vector3(-2, 0, 0));
    step();
    EXPECT_TRUE(left->is_pressed());
    EXPECT_FALSE(right->is_pressed());
    // The pad that loses the finger finishes its release before the other announces its press.
    // Within either group the plain signal comes first, then the one with the player, then the
    // change of state.
    EXPECT_EQ(heard,
              (Lines{"left:pressed", "left:pressed_player", "left:state(true)", "left:released",
                     "left:released_player", "left:state(false)", "right:pressed", "right:pressed_player",
                     "right:state(true)", "right:released", "right:released_player", "right:state(false)",
                     "left:pressed", "left:pressed_player", "left:state(true)"}));
}

TEST_F(PressableTest, TwoFingersCountTwiceAndOneReleaseKeepsItPressed) {
    Pressable* pad = add_pad("pad", eng::Vector3());
    press(0, eng::Vector3(-0.5f, 0, 0));
    press(1, eng::Vector3(0.5f, 0, 0));
    step();
    // One emission for each finger, although the pad was already pressed when the second one
    // counted. The state itself ends with the last finger, as the two lifts below show.
    EXPECT_EQ(heard_of("pressed"), (Lines{"pad:pressed", "pad:pressed"}));
    lift(0);
    step();
    EXPECT_EQ(heard_of("released"), Lines{"pad:released"});
    EXPECT_TRUE(pad->is_pressed());
    EXPECT_EQ(pad->current, nullptr) << "cleared when any press ends";
    lift(1);
    step();
    EXPECT_FALSE(pad->is_pressed());
}

TEST_F(PressableTest, DownwardOnlyRefusesASlidOrOldFingerButTakesAFreshPress) {
    struct Case {
        const char* name;
        bool slide_on;
        std::uint64_t wait_msec;
    };
    // Each case isolates one reason for refusal. The first finger has touched something else but
    // waits no extra time; the second has touched nothing but is 160 ms old, just past the limit
    // of 150 ms.
    for (const Case& c : {Case{"slid on", true, 0}, Case{"older than 0.15 s", false, 160}}) {
        SCOPED_TRACE(c.name);
        heard.clear();
        Pressable* pad = add_pad("pad", eng::Vector3(3, 0, 0));
        pad->pressable_only_if_downwards = true;
        int processed = 0;
        // The lambda refers to a local of this round. That holds because the pad is freed and
        // stepped away before the round ends.
        pad->pressed_process.connect([&](const Player::Touch&, double) { ++processed; });
        if (c.slide_on) {
            // The finger's feeler brushes another area before it slides on.
            eng::Area3D* brushed = add_box_area(tree.get_root()->add_new<eng::Node3D>(), PAD_SIZE);
            brushed->set_position(eng::Vector3(-3, 0, 0));
            press(0, eng::Vector3(-3, 0, 0));
            step();
            drag(0, eng::Vector3(3, 0, 0));
        } else {
            // Starting out here keeps the finger clear of any area, including the brushed one that
            // the first round leaves in the tree at x = -3.
            press(0, FAR_AWAY);
            step();
            advance_msec(c.wait_msec);
            drag(0, eng::Vector3(3, 0, 0));
        }
        step(3);
        EXPECT_FALSE(pad->is_pressed());
        EXPECT_GE(processed, 2) << "the finger still runs its pressing every frame";
        // The refused finger slides off before it is lifted, so both ways of ending a contact are
        // covered: neither may announce a release for a press that was not accepted.
        drag(0, FAR_AWAY);
        step();
        lift(0);
        step();
        // The streamed front() is evaluated only if the check fails, and then the list has an
        // element to show.
        EXPECT_TRUE(heard.empty()) << heard.front();

        // A new finger that lands directly on the pad is accepted, so the refusals above came from
        // the finger and not from the pad's state.
        press(1, eng::Vector3(3, 0, 0));
        step();
        EXPECT_TRUE(pad->is_pressed());
        lift(1);
        step();
        pad->queue_free();
        step();
    }
}

TEST_F(PressableTest, ARefusedPressReleasesNothingWhileAnAcceptedOneStaysCounted) {
    Pressable* pad = add_pad("pad", eng::Vector3());
    pad->pressable_only_if_downwards = true;
    press(0, eng::Vector3());
    step();
    press(1, FAR_AWAY);
    step();
    // Set by hand to mark the finger as one that has already pressed something, which is enough
    // for the pad to refuse it when it slides on.
    touch(1)->pressedInLifetime = true;
    drag(1, eng::Vector3(0.5f, 0, 0));
    step();
    lift(1);
    step();
    EXPECT_TRUE(pad->is_pressed());
    // Finger 0 still holds the pad. If the refused finger were counted down on leaving, the count
    // would reach zero and the pad would be let go under finger 0.
    EXPECT_EQ(heard_of("released"), Lines{});
}

// Leaving the box with a tether set does not end the press. At x = 1.9 the finger is off the pad,
// whose edge is at 1, but within the tether of 2.0, so the pad keeps it as current_tethered.
// Coming back ends the tether with true and causes no second press.
TEST_F(PressableTest, ATetherHoldsAFingerUntilItIsFartherThanItsDistance) {
    Pressable* pad = add_pad("pad", eng::Vector3());
    pad->pressable_tether_distance = 2.0f;
    press(0, eng::Vector3());
    step();
    drag(0, eng::Vector3(1.9f, 0, 0));
    step();
    EXPECT_TRUE(pad->is_pressed());
    EXPECT_EQ(pad->current_tethered.get(), token());
    drag(0, eng::Vector3(0, 0, 0));
    step();
    EXPECT_EQ(pad->current_tethered.get(), nullptr);
    // The finger is tethered a second time first, so that the move to 2.1 breaks an existing
    // tether. It ends with false, and only then do the release signals follow.
    drag(0, eng::Vector3(1.9f, 0, 0));
    step();
    drag(0, eng::Vector3(2.1f, 0, 0));
    step(2);
    EXPECT_FALSE(pad->is_pressed());
    EXPECT_EQ(heard, (Lines{"pad:pressed", "pad:pressed_player", "pad:state(true)", "pad:tethered",
                            "pad:tether_released(true)", "pad:tethered", "pad:tether_released(false)",
                            "pad:released", "pad:released_player", "pad:state(false)"}));
}

TEST_F(PressableTest, ASecondFingerBreaksTheTetherOfTheFirst) {
    Pressable* pad = add_pad("pad", eng::Vector3());
    // Long enough that distance cannot be the cause: the finger goes no farther than 1.8, so the
    // tether can break only through the second finger.
    pad->pressable_tether_distance = 5.0f;
    press(0, eng::Vector3());
    step();
    drag(0, eng::Vector3(1.8f, 0, 0));
    step();
    ASSERT_EQ(pad->current_tethered.get(), token(0));
    press(1, eng::Vector3(-0.5f, 0, 0));
    step();
    EXPECT_EQ(pad->current_tethered.get(), nullptr);
    EXPECT_EQ(token(0)->currentPresseable.get(), nullptr);
    EXPECT_EQ(token(1)->currentPresseable.get(), pad);
    EXPECT_TRUE(pad->is_pressed());
    // The first finger's press is released while the second one's counts, so the pad stays pressed
    // through the exchange.
    EXPECT_EQ(heard_of("released"), Lines{"pad:released"});
    EXPECT_EQ(heard_of("tether_released"), Lines{"pad:tether_released(false)"});
}

// The repeated call changes nothing and emits nothing. Disabling ends the press as well, and since
// the area leaves the world, enabling it again makes the resting finger count as newly entered.
TEST_F(PressableTest, DisablingTwiceEmitsOnceAndTakesItsAreasOutOfTheWorld) {
    Pressable* pad = add_pad("pad", eng::Vector3());
    press(0, eng::Vector3());
    step();
    pad->set_disabled(true);
    pad->set_disabled(true);
    step();
    EXPECT_FALSE(pad->is_pressed());
    EXPECT_FALSE(pad->pressable_area->is_in_world());
    pad->set_disabled(false);
    step();
    EXPECT_TRUE(pad->is_pressed()) << "the finger still there enters again";
    EXPECT_EQ(heard_of("disabled"), (Lines{"pad:disabled(true)", "pad:disabled(false)"}));
}

TEST_F(PressableTest, ALiftedFingerEndsItsPressAndNeverStartsTheNextOne) {
    // Under the button lies a pressable whose press would kill a cube; the finger meets the button first.
    Pressable* over = add_pad("over", eng::Vector3(), 1);
    auto made = std::make_unique<Pressable_Kill>();
    made->set_name("under");
    made->pressable_area = add_box_area(made.get(), PAD_SIZE);
    auto* cube = made->add_new<Health>("Health");
    made->health_to_kill = cube;
    Pressable_Kill* under = tree.get_root()->add_child(std::move(made));
    listen(under);
    press(0, eng::Vector3(0.3f, 0, 0));
    step();
    // Held weakly because the body deletes itself after the lift; the last check reads whether it
    // is gone.
    eng::Weak<PlayerToken> body = token();
    ASSERT_EQ(body->currentPresseable.get(), over);
    heard.clear();
    ASSERT_TRUE(cube->is_alive());
    // Checked without a step in between. Losing the upper pad normally hands the finger to the
    // next best one, and here that would kill the cube during the lift itself.
    lift(0);
    EXPECT_EQ(heard_of("pressed"), Lines{});
    EXPECT_EQ(heard_of("released"), Lines{"over:released"});
    EXPECT_FALSE(under->is_pressed());
    EXPECT_TRUE(cube->is_alive());
    // The lifted finger's body fades for 0.1 s before it frees itself.
    step(8);
    EXPECT_EQ(body.get(), nullptr);
}

TEST_F(PressableTest, APressKillsTheHealthOfAKillPressableWithTheFingerAsOrigin) {
    Health* health = nullptr;
    Pressable_Kill* harmless = nullptr;
    for (const bool with_health : {true, false}) {
        auto made = std::make_unique<Pressable_Kill>();
        made->pressable_area = add_box_area(made.get(), PAD_SIZE);
        made->set_position(eng::Vector3(with_health ? 0.0f : 5.0f, 0, 0));
        if (with_health) health = made->add_new<Health>("Health");
        made->health_to_kill = health;
        Pressable_Kill* added = tree.get_root()->add_child(std::move(made));
        if (!with_health) harmless = added;
    }
    health->set_max_health(5.0f);
    Health::DamagePtr killing;
    // Keeps the damage that caused the death, so that its origin and its scoring flag can be read
    // after the step.
    health->dead_damage.connect([&](const Health::DamagePtr& d, Health*) { killing = d; });
    press(0, eng::Vector3());
    press(1, eng::Vector3(5, 0, 0));
    step();
    EXPECT_FALSE(health->is_alive());
    // An assertion that stops the test, because the next lines dereference the pointer.
    ASSERT_NE(killing, nullptr);
    EXPECT_EQ(killing->origin.get(), token(0));
    EXPECT_FALSE(killing->scores);
    EXPECT_TRUE(harmless->is_pressed()) << "without a health a press kills nothing";
}

TEST_F(PressableTest, APressableLeavingTheTreeIsDroppedAndTheNextBestIsPressed) {
    Pressable* under = add_pad("under", eng::Vector3(), 0);
    Pressable* over = add_pad("over", eng::Vector3(), 1);
    press(0, eng::Vector3());
    step();
    // detach() hands over ownership. Keeping the result in a variable keeps the pad alive, so it
    // can still be asked for its state; the change to the other pad has happened by the time the
    // call returns, without a step.
    std::unique_ptr<eng::Node> taken = over->detach();
    EXPECT_FALSE(over->is_pressed());
    EXPECT_TRUE(under->is_pressed());
    EXPECT_EQ(token()->get_presseables(), std::vector<Pressable*>{under});
}

TEST_F(PressableTest, PressAndReleaseSoundsArePostedOnThePressable) {
    SoundPosts sound(tree, "SFX_Interactable");
    Pressable* pad = add_pad("pad", eng::Vector3());
    pad->_sfx_pressed = std::make_shared<eng::SoundEvent>("PLAY_INT_HOLDABLE_BUTTON_ON");
    pad->_sfx_released = std::make_shared<eng::SoundEvent>("PLAY_INT_HOLDABLE_BUTTON_OFF");
    // Drops whatever was posted during the setup, so the list holds just this press and release.
    sound.clear();
    press(0, eng::Vector3());
    step();
    lift(0);
    step();
    EXPECT_EQ(sound.posts(),
              (Lines{"PLAY_INT_HOLDABLE_BUTTON_ON on pad", "PLAY_INT_HOLDABLE_BUTTON_OFF on pad"}));
}

TEST_F(PressableTest, FindPressableLooksDepthFirstAndLogsItsSearch) {
    auto* root = tree.get_root()->add_new<eng::Node3D>("Root");
    auto* branch = root->add_new<eng::Node3D>("Branch");
    auto* deep = branch->add_new<Pressable>("Deep");
    root->add_new<Pressable>("Shallow");
    // Deep lies two levels down but in the first branch, so it is found before the direct child
    // Shallow.
    EXPECT_EQ(Pressable::FindPressable(root), deep);
    // Without recursion the children are not searched either: Shallow sits directly under the root
    // and is still not returned.
    EXPECT_EQ(Pressable::FindPressable(root, false), nullptr);
    log.lines.clear();
    Pressable::FindPressable(branch, true, false, true);
    EXPECT_EQ(log.lines,
              (Lines{"looking for presseable in Branch's Deep (true), recursive: true", "FOUND in Deep"}));
}

TEST_F(PressableTest, DebugLinesTellTheContactsAndTheTether) {
    Pressable* pad = add_pad("pad", eng::Vector3());
    pad->debug = true;
    pad->pressable_tether_distance = 2.0f;
    press(0, eng::Vector3());
    step();
    // The log line carries the number of the physics frame, so it has to be read before the world
    // steps again.
    const std::string frame = std::to_string(tree.get_physics_frames());
    const std::string name = token()->get_name();
    EXPECT_EQ(log.count("[PRESSABLE] touched by " + name + " (is it token? " + name + ") [" + frame + "]"),
              1);
    EXPECT_EQ(log.count("[PRESSABLE] pad PRESSED player " + name), 1);
    EXPECT_EQ(log.count("[PRESSABLE] Pressing pad"), 1);
    drag(0, eng::Vector3(5, 0, 0));
    step(2);
    // The frame is read after both steps, so the tether has to give way in the second of them. The
    // doubled bracket belongs to the logged text, which is compared as it stands.
    EXPECT_EQ(log.count("[PRESSABLE] try to remove tethered " + name + " (current: " + name + ")) [" +
                        std::to_string(tree.get_physics_frames()) + "]"),
              1);
    EXPECT_EQ(log.count("[PRESSABLE] Unpressing pad"), 1);
}

TEST_F(PressableTest, AFingerAskedToLogsEveryChangeOfItsStack) {
    Pressable* pad = add_pad("pad", eng::Vector3());
    // The finger lands beside the pad first, because its token has to exist before its logging can
    // be switched on. The drag onto the pad is then the first change to be logged.
    press(0, eng::Vector3(5, 0, 0));
    step();
    token()->debug_pressables = true;
    const std::string name = token()->get_name();
    drag(0, eng::Vector3());
    step();
    const std::string frame = std::to_string(tree.get_physics_frames());
    EXPECT_EQ(log.count("[PLAYER TOKEN] Add pressed in lifetime to " + name + " [" + frame + "]"), 1);
    EXPECT_EQ(log.count("[PLAYER TOKEN] " + name + " Pressables 'pad', current pad. (Added pad)"), 1);
    drag(0, eng::Vector3(5, 0, 0));
    step();
    // An empty stack is written as an empty pair of quotes, with <null> as the current pad.
    EXPECT_EQ(log.count("[PLAYER TOKEN] " + name + " Pressables '', current <null>. (Removed pad)"), 1);
    EXPECT_FALSE(pad->is_pressed());
}

}  // namespace
