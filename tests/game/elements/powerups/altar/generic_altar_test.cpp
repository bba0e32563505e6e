/*
 * Drives three shop altars through their life: closed, started, finished, restarted and destroyed.
 * The fixture links them in a chain, altar 0 to 1 and 1 to 2, so a test can watch the end of one
 * altar arrive at the others. Finger presses land at the altars' positions in a simulated world,
 * and the tests step frames to let charging and animations go on. Weak references show which nodes
 * are gone, while counters fed by signals record closings and completed holds.
 */
#include "game/elements/powerups/altar/generic_altar.h"

#include <gtest/gtest.h>

#include <array>

#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"
#include "game/systems/pressable/holdable.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/finger_world.h"
#include "tests/support/log_capture.h"

namespace {

// Lives longer than the tree, whose nodes may still signal while it goes.
struct Heard {
    LogCapture log;
    std::array<int, 3> turned_off{};
    int hold_finished = 0;
};

// Three shop altars in a row across the view, each holding a hold button that completes in one charge loop.
struct GenericAltarTest : testing::Test, Heard, FingerWorld {
    TestLevelProvider level{tree.get_root()};
    std::array<eng::Weak<GenericAltar>, 3> altars;
    std::array<eng::Weak<Holdable>, 3> buttons;

    static constexpr float SPACING = 3.0f;

    GenericAltarTest() {
        for (int i = 0; i < 3; ++i) {
            auto* altar = tree.get_root()->add_child(
                eng::load<eng::PackedScene>(GenericAltar::SCENE_PATH)->instantiate_as<GenericAltar>());
            altar->set_position(eng::Vector3(SPACING * float(i - 1), 0, 0));
            auto button = eng::load<eng::PackedScene>(Holdable::SCENE_PATH)->instantiate_as<Holdable>();
            button->hold_finished_mode = Holdable::HoldFinishedMode::DESTROY;
            button->animation_loops = 1;
            // The weak reference is taken before the move, which hands over ownership but leaves
            // the node at the same address.
            buttons[std::size_t(i)] = button.get();
            altar->add_obj(std::move(button));
            altar->_anim_onoff.get()->turned_off.connect([this, i] { ++turned_off[std::size_t(i)]; });
            altars[std::size_t(i)] = altar;
        }
        altars[1].get()->obj_hold_finished.connect([this] { ++hold_finished; });
        altars[0].get()->connect_altar(altars[1].get());
        altars[1].get()->connect_altar(altars[2].get());
        // Closings signalled during setup are dropped here, so a test can expect exactly one.
        turned_off = {};
    }
    void start_all() {
        for (const auto& altar : altars) altar.get()->start_altar();
        step(30);
    }
    // Holds a finger on altar `i` for `seconds`, then lifts it.
    void hold(int i, double seconds) {
        // Altars 0, 1 and 2 stand at x = -3, 0 and 3, as placed in the constructor. At 60 steps a
        // second, 3.0 seconds become 180 steps.
        press(0, eng::Vector3(SPACING * float(i - 1), 0, 0));
        step(int(seconds * 60));
        lift(0);
        step();
    }
};

TEST_F(GenericAltarTest, AnAddedObjectWaitsClosedAndDisabledUntilTheAltarStarts) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(altars[std::size_t(i)].get()->_anim_onoff.get()->is_set_to_off());
        EXPECT_TRUE(buttons[std::size_t(i)].get()->is_disabled());
        EXPECT_EQ(buttons[std::size_t(i)].get()->get_parent(),
                  altars[std::size_t(i)].get()->_obj_pivot.get());
    }
    hold(1, 3.0);
    EXPECT_EQ(hold_finished, 0) << "a closed altar's button does not charge";
    start_all();
    EXPECT_TRUE(altars[1].get()->_anim_onoff.get()->is_set_to_on());
    EXPECT_FALSE(buttons[1].get()->is_disabled());
}

TEST_F(GenericAltarTest, CompletingTheMiddleHoldDestroysItAndFinishesTheLinkedAltarsOnceEach) {
    start_all();
    press(0, eng::Vector3());
    // The loop stops as soon as the altar is gone; the 180 frames only bound the wait if it never
    // goes.
    for (int frame = 0; frame < 180 && altars[1].get(); ++frame) step();
    EXPECT_EQ(altars[1].get(), nullptr) << "destroyed";
    EXPECT_EQ(hold_finished, 1);
    int effects = 0;
    // The effect is looked for under the level's topmost node, not under the altar, because it has
    // to remain after the altar is destroyed.
    for (const eng::Node* spawned : level.get_topmost_node()->get_children())
        effects += spawned->get_scene_file_path() == vfx_explosion::SCENE_PATH ? 1 : 0;
    EXPECT_EQ(effects, 1) << "its effect";
    lift(0);
    step(30);
    for (const int i : {0, 2}) {
        SCOPED_TRACE(i);
        GenericAltar* altar = altars[std::size_t(i)].get();
        ASSERT_NE(altar, nullptr);
        EXPECT_TRUE(altar->is_finished());
        EXPECT_EQ(turned_off[std::size_t(i)], 1);
        EXPECT_TRUE(buttons[std::size_t(i)].get()->is_disabled());
    }
    const int finished_before = hold_finished;
    hold(0, 3.0);
    hold(2, 3.0);
    EXPECT_NE(buttons[0].get(), nullptr) << "a finished altar's button cannot be held";
    EXPECT_NE(buttons[2].get(), nullptr);
    EXPECT_EQ(hold_finished, finished_before);
}

TEST_F(GenericAltarTest, AFinishedAltarStandsThroughADestroyAndOpensAgainWhenRestarted) {
    start_all();
    GenericAltar* altar = altars[0].get();
    altar->finish_altar();
    altar->destroy_altar();
    step(30);
    // The raw pointer is used again below, so the test must stop here if the altar has gone.
    ASSERT_NE(altars[0].get(), nullptr) << "still standing";
    EXPECT_TRUE(altar->_anim_onoff.get()->is_set_to_off());
    EXPECT_TRUE(altars[1].get()->is_finished()) << "finishing went along the links";
    EXPECT_TRUE(altars[2].get()->is_finished());
    altar->start_altar();
    step(30);
    EXPECT_FALSE(altar->is_finished());
    EXPECT_TRUE(altar->_anim_onoff.get()->is_set_to_on());
    EXPECT_FALSE(buttons[0].get()->is_disabled());
    altar->destroy_altar();
    step();
    // The raw pointer may no longer be used at this point, so the weak reference is asked instead.
    EXPECT_EQ(altars[0].get(), nullptr);
}

}  // namespace
