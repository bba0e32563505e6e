/*
 * Checks the hub's welcome crowd, the phone's glowing screen and the phone's chat and ringing,
 * each in a small scene tree built in the test. Time passes only when a test steps the tree, so a
 * timer or an animation stands still between steps. PhoneWorld puts the phone beside a player
 * because the chat shows its effect there, as a lock on the player's touches.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_welcome.h"
#include "game/elements/levels/lvl_hub/hub_elements/mobile_phone/graphic_mobile_phone.h"
#include "game/elements/levels/lvl_hub/hub_elements/mobile_phone/hub_mobile_phone.h"
#include "game/elements/player/player.h"
#include "game/systems/switchable/switch_animations.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Steps whole frames, rounded to the nearest: 1.9 seconds are 114 steps.
void seconds(eng::SceneTree& tree, double s) {
    for (int i = 0; i < int(s * 60.0 + 0.5); ++i) tree.step(FRAME);
}

// The tree owns the crowd, so the returned pointer is good only while the tree lives and the crowd
// has not been freed.
HUBWelcome* crowd_of(eng::SceneTree& tree, int size) {
    auto* welcome = tree.get_root()->add_new<HUBWelcome>("Welcome");
    for (int i = 0; i < size; ++i) welcome->npcs.emplace_back(welcome->add_new<eng::Node3D>("NPC"));
    return welcome;
}

// A node queued for deletion remains a child until the tree gets to delete it, and the tests count
// without stepping, so such nodes are left out.
int live_npcs(const HUBWelcome& welcome) {
    int live = 0;
    for (eng::Node* child : welcome.get_children()) live += !child->is_queued_for_deletion();
    return live;
}

TEST(HUBWelcome, TheCrowdThinsToItsMaximumAndOneMoreGoesOnHalfTheDraws) {
    std::vector<int> kept_five_of_three;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        eng::SceneTree tree;
        HUBWelcome* welcome = crowd_of(tree, 5);
        // Seeded after the crowd is built, right before the draw, so each seed fixes the outcome
        // of its round.
        eng::seed(seed);
        welcome->set_npc_max_count(3);
        kept_five_of_three.push_back(live_npcs(*welcome));
    }
    int threes = 0;
    for (int kept : kept_five_of_three) {
        EXPECT_TRUE(kept == 3 || kept == 2) << kept;
        threes += kept == 3;
    }
    // Together with the check above, both outcomes must turn up within the 40 seeds; the exact
    // share is left open.
    EXPECT_GT(threes, 0);
    EXPECT_LT(threes, 40);
    // The two ends need no seed: a maximum of 0 leaves nobody, and 8 for a crowd of 5 removes
    // nobody.
    const std::pair<int, int> fixed[] = {{0, 0}, {8, 5}};
    for (const auto& [maximum, kept] : fixed) {
        eng::SceneTree tree;
        HUBWelcome* welcome = crowd_of(tree, 5);
        welcome->set_npc_max_count(maximum);
        EXPECT_EQ(live_npcs(*welcome), kept) << maximum;
    }
}

TEST(HUBWelcome, AnAreaLeftAndCalledBackWithinThreeSecondsGoesWhenTheFirstTimerEnds) {
    eng::SceneTree tree;
    // Held weakly because the area frees itself, and the empty reference is how the test notices.
    eng::Weak<HUBWelcome> welcome(crowd_of(tree, 1));
    welcome.get()->set_to_destroy();
    seconds(tree, 1.0);
    welcome.get()->cancel_destroy();
    welcome.get()->set_to_destroy();
    // The clock stands at 1.0 + 1.9 = 2.9 seconds, just short of the first timer's three. The next
    // 0.2 pass it at 3.1, long before a timer begun at 1.0 would end at 4.0.
    seconds(tree, 1.9);
    EXPECT_NE(welcome.get(), nullptr);
    seconds(tree, 0.2);
    EXPECT_EQ(welcome.get(), nullptr);
}

TEST(GraphicMobilePhone, TheScreenGlowsEightTimesItsBrightnessAndIgnoresWritesWithoutAMaterial) {
    GraphicMobilePhone phone;
    phone.set_screen_brightness(0.5f);
    // The write without a material is dropped, not kept for later. With one, 0.5 * 8 gives an
    // energy of 4, and reading divides it back to 0.5.
    EXPECT_EQ(phone.get_screen_brightness(), 0.0f);
    phone.screen_material = std::make_shared<eng::StandardMaterial3D>();
    phone.set_screen_brightness(0.5f);
    EXPECT_FLOAT_EQ(phone.screen_material->get_emission_energy(), 4.0f);
    EXPECT_FLOAT_EQ(phone.get_screen_brightness(), 0.5f);
}

// A phone whose switch and ringing are scale switches, beside a player, without a chat.
struct PhoneWorld {
    PhoneWorld() {
        player = tree.get_root()->add_child(
            eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
        phone = tree.get_root()->add_new<HUBMobilePhone>("Phone");
        phone->add_new<eng::Node3D>("Look");
        auto* raise = phone->add_new<Switch_Oning_Offing_AnimationPlayer>("Raise");
        SwitchAnimations::add_node_scale(*raise, "Look", eng::Vector3(2, 2, 2), eng::Vector3(1, 1, 1));
        phone->_animation = raise;
        auto* ring = phone->add_new<Switch_Oning_Offing_AnimationPlayer>("Ring");
        // Both ends have the same scale, so ringing never alters the look and only the switch's
        // state tells whether it is on.
        SwitchAnimations::add_node_scale(*ring, "Look", eng::Vector3(1, 1, 1), eng::Vector3(1, 1, 1));
        phone->_ringing_animation = ring;
        tree.step_frames(1);
    }
    bool locked() const { return player->are_touches_locked(); }

    eng::SceneTree tree;
    Player* player = nullptr;
    HUBMobilePhone* phone = nullptr;
};

// Each way out gets its own world, so a lock left by one cannot hide in the next. The lock is
// there as soon as show_zap() starts, before any frame has passed.
TEST(HUBMobilePhone, TheChatLocksTouchesAndUnlocksThemOnEveryWayOut) {
    {
        PhoneWorld world;
        int finished = 0;
        world.phone->zap_finished.connect(world.phone, [&] { ++finished; });
        eng::start(world.phone->show_zap());
        EXPECT_TRUE(world.locked());
        seconds(world.tree, 1.0);
        EXPECT_EQ(finished, 1) << "no chat: it closes at once once raised";
        EXPECT_FALSE(world.locked());
    }
    {
        PhoneWorld world;
        eng::start(world.phone->show_zap());
        // Two frames leave the phone still rising, so show_zap() is suspended halfway when the
        // switch is turned off; the same holds for the freed phone below.
        world.tree.step_frames(2);
        world.phone->_animation.get()->set_switch(false);
        seconds(world.tree, 0.5);
        EXPECT_FALSE(world.locked()) << "switched off while rising";
    }
    {
        PhoneWorld world;
        eng::start(world.phone->show_zap());
        world.tree.step_frames(2);
        world.phone->queue_free();
        seconds(world.tree, 0.5);
        EXPECT_FALSE(world.locked()) << "freed while rising";
    }
}

// Being asked to ring and showing it are separate states: while the phone is up the ring's switch
// is off but is_ringing() stays true, and that is what brings the ringing back until
// stop_ringing().
TEST(HUBMobilePhone, TheRingingHidesWhileThePhoneIsUpAndComesBackAfterwards) {
    PhoneWorld world;
    world.phone->start_ringing();
    Switch_Oning_Offing_AnimationPlayer* ring = world.phone->_ringing_animation.get();
    EXPECT_TRUE(ring->is_set_to_on());
    eng::start(world.phone->show_zap());
    EXPECT_TRUE(ring->is_set_to_off());
    EXPECT_TRUE(world.phone->is_ringing());
    seconds(world.tree, 2.0);
    EXPECT_FALSE(world.phone->is_on());
    EXPECT_TRUE(ring->is_set_to_on());
    world.phone->stop_ringing();
    EXPECT_TRUE(ring->is_set_to_off());
}

}  // namespace
