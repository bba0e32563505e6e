/*
 * Checks one face of the train on its own: its deaths and revivals, the easing of its animation
 * values, and its dead look. A face begins dead, so the tests start from that state and restore it
 * where they need it alive. The fixture steps one frame and then clears the recorded sounds, so
 * that only posts caused by a test are counted.
 */
#include "game/elements/enemy/bosses/trem/element_boss_train_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/animation_tree.h"
#include "engine/scene/resource_loader.h"
#include "game/systems/health/health.h"
#include "tests/support/level_world.h"
#include "tests/support/sound_posts.h"

namespace {

struct FaceTest : testing::Test {
    FaceTest() {
        face = world.level->add_child(
            eng::load<eng::PackedScene>(Boss_Trem_Face::SCENE_PATH)->instantiate_as<Boss_Trem_Face>());
        world.tree.step_frames(1);
        sounds.clear();
    }
    int posted(const std::string& event) const {
        const auto posts = sounds.posts();
        return int(std::count_if(posts.begin(), posts.end(),
                                 [&](const std::string& post) { return post.starts_with(event + " "); }));
    }
    // Reads what the animation tree has received, which can differ from the value the face itself
    // keeps.
    double opened_parameter() const {
        return face->get_node<eng::AnimationTree>("AnimationTree")
            ->get_float_parameter("parameters/BlendTree/Opened/blend_amount");
    }

    LevelWorld world;
    SoundPosts sounds{world.tree, "SFX_Enemy"};
    Boss_Trem_Face* face = nullptr;
};

TEST_F(FaceTest, TheFirstOpeningIsNoRevivalButEveryOpeningAfterADeathIs) {
    Health* health = face->get_health();
    EXPECT_EQ(health->get_health(), 0.0f) << "starts dead";
    EXPECT_EQ(health->get_max_amount(), 6.0f);
    // The first restore makes the face an enemy without the sound of a revival. Only after a real
    // death does the same call post that sound, so the order of the steps matters.
    face->restore();
    world.tree.step_frames(1);
    EXPECT_EQ(posted("PLAY_BOSS_LV3_CHILD_IMMUNE_DISABLE"), 0);
    EXPECT_EQ(face->get_accessibility_group(), "enemy");
    health->kill();
    world.tree.step_frames(1);
    EXPECT_EQ(posted("PLAY_BOSS_LV3_CHILD_IMMUNE_ENABLE"), 1);
    EXPECT_EQ(face->get_accessibility_group(), "neutral");
    face->restore();
    world.tree.step_frames(1);
    EXPECT_EQ(posted("PLAY_BOSS_LV3_CHILD_IMMUNE_DISABLE"), 1);
    EXPECT_EQ(face->get_accessibility_group(), "enemy");
}

TEST_F(FaceTest, ValuesEaseToTheirTargetsAndTheBlendFoldsBackPastOne) {
    const struct {
        float target;
        double shown;
    } cases[] = {{0.9f, 0.9}, {1.1f, 0.9}, {-0.3f, 0.3}, {0.0f, 0.0}};
    for (const auto& c : cases) {
        face->set_value(Boss_Trem_Face::Value::OPENED, c.target, 0.0f, 0.0f, 0.2);
        world.step_seconds(0.3);
        EXPECT_FLOAT_EQ(face->get_blend(Boss_Trem_Face::Value::OPENED).value, c.target);
        EXPECT_NEAR(opened_parameter(), c.shown, 1e-4) << c.target;
    }
}

TEST_F(FaceTest, TheDeadLookDarkensTheOverlayCopyAndLeavesTheSceneMaterialAlone) {
    const auto copy = face->get_overlay_copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, face->overlay);
    // No kill is needed, because the face is dead from the start and darkens by itself during this
    // time.
    world.step_seconds(1.2);
    EXPECT_TRUE(copy->get_albedo().is_equal_approx(eng::Color(0.0f, 0.0f, 0.0f, 0.7f)));
    EXPECT_NEAR(copy->get_emission_energy(), 0.0f, 1e-4f);
    // The material from the scene has to keep its values, since a change to it would reach
    // whatever else uses the same object.
    EXPECT_TRUE(face->overlay->get_albedo().is_equal_approx(eng::Color(0.0f, 0.0f, 0.0f, 0.0f)));
}

}  // namespace
