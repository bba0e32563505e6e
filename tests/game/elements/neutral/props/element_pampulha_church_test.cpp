/*
 * Hits the church through the Health nodes of its zones and follows what its signals, shake and
 * model do. Damage from all zones goes into one pool of 3 points: before start_challenge() it is
 * capped at 0.1, and afterwards it can bring the church down. Destruction is reported at once,
 * while the sinking takes some seconds and ends with grounded. The fixture counts frames, so the
 * time between the two can be measured.
 */
#include "game/elements/neutral/props/element_pampulha_church.h"

#include <gtest/gtest.h>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct ChurchTest : testing::Test {
    ChurchTest() {
        church = tree.get_root()->add_child(eng::load<eng::PackedScene>(Element_PampulhaChurch::SCENE_PATH)
                                                ->instantiate_as<Element_PampulhaChurch>());
        church->damaged.connect([this] { ++damaged; });
        // Stores the frame number rather than a flag, which shows both how often the signal came
        // and when.
        church->destroyed.connect([this] { destroyed_at.push_back(frame); });
        church->grounded.connect([this] { grounded_at.push_back(frame); });
        tree.step_frames(1);
    }
    // A hit of `amount` on zone `zone`.
    void hit(float amount, int zone = 0) {
        auto* health = church->get_node<Health>(std::string(Element_PampulhaChurch::ZONES[zone]) + "/Health");
        // Emits the hit signal directly, so the zone's own health amount and immunity play no
        // part.
        health->hit.emit(std::make_shared<Health::DamageData>(amount), health);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i, ++frame) tree.step_frames(1);
    }
    float shake() const { return church->get_node<Node3DShaker>("Node3DShaker")->shake_amplitude; }
    eng::SceneTree tree;
    Element_PampulhaChurch* church = nullptr;
    int damaged = 0;
    int frame = 0;
    std::vector<int> destroyed_at;
    std::vector<int> grounded_at;
};

TEST_F(ChurchTest, BeforeTheChallengeHitsAreCappedAndItStands) {
    EXPECT_FLOAT_EQ(church->get_remaining_hp(), 3.0f);
    for (int zone = 0; zone < 4; ++zone) hit(1.0f, zone);
    // Four hits of 1 add up to 4, but the total stays at the cap, while the damaged signal still
    // comes for each hit.
    EXPECT_FLOAT_EQ(church->get_damaged_number(), 0.1f);
    EXPECT_EQ(damaged, 4);
    EXPECT_FALSE(church->is_destroyed());
    step(10);
    EXPECT_GT(shake(), 0.0f);
}

TEST_F(ChurchTest, InTheChallengeThreeHitsOfOneBringItDownOnceAndItSinks) {
    church->start_challenge();
    hit(1.0f);
    hit(1.0f, 2);
    EXPECT_FALSE(church->is_destroyed());
    hit(1.0f, 3);
    EXPECT_TRUE(church->is_destroyed());
    EXPECT_EQ(destroyed_at.size(), 1u);
    // A hit after the fall is still counted and takes the remainder to 3 - 4 = -1, but destroyed
    // must not be sent again.
    hit(1.0f);
    EXPECT_EQ(damaged, 4);
    EXPECT_FLOAT_EQ(church->get_remaining_hp(), -1.0f);
    step(60 * 4);
    EXPECT_EQ(destroyed_at.size(), 1u);
    ASSERT_EQ(grounded_at.size(), 1u);
    // 210 frames are 3.5 seconds at 60 frames a second; the 240 stepped above leave room for that.
    EXPECT_NEAR(grounded_at[0] - destroyed_at[0], 210, 2);
    EXPECT_TRUE(church->is_grounded());
    EXPECT_FLOAT_EQ(church->get_node<eng::Node3D>("Node3DShaker/pampulha_church")->get_position().y, -10.0f);
}

TEST_F(ChurchTest, AnInvincibleChurchShakesButTakesNothing) {
    church->start_challenge();
    church->make_invincible();
    // Five hits of 1 would be more than enough to destroy it if any damage got through.
    for (int i = 0; i < 5; ++i) hit(1.0f);
    EXPECT_EQ(damaged, 5);
    EXPECT_FLOAT_EQ(church->get_damaged_number(), 0.0f);
    // Even a direct call must do nothing while the church is invincible.
    church->destroy_routine();
    EXPECT_FALSE(church->is_destroyed());
    step(15);
    EXPECT_GT(shake(), 0.0f);
}

TEST_F(ChurchTest, APressSquashesItAndAReleaseSpringsItBack) {
    church->pressed();
    step(10);
    const eng::Vector3 squashed = church->get_node<eng::Node3D>("Node3DShaker/pampulha_church")->get_scale();
    // Pressed down to 0.7 of its height and widened to 1.1 on both other axes.
    EXPECT_TRUE(squashed.is_equal_approx(eng::Vector3(1.1f, 0.7f, 1.1f)));
    church->released();
    step(30);
    EXPECT_TRUE(church->get_node<eng::Node3D>("Node3DShaker/pampulha_church")
                    ->get_scale()
                    .is_equal_approx(eng::Vector3::ONE));
}

}  // namespace
