/*
 * Checks the altar's moving parts: two spring-driven doors, the inside that fades and grows as
 * they open, the wobble of the whole altar and the sound of shutting. The fixture puts one altar
 * in a tree, and the tests change its inputs, step frames and read back door values, angles and
 * posted sounds. The last test works on the door spring alone, with numbers small enough to follow
 * by hand.
 */
#include "game/elements/powerups/altar/graphic_altar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/math/math_funcs.h"
#include "engine/render/image_texture.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

struct GraphicAltarTest : testing::Test {
    LogCapture log;
    eng::SceneTree tree;
    // Built from the tree, so it has to be declared after it.
    SoundPosts sound{tree, "SFX_Interactable"};
    Graphic_Altar* altar = nullptr;

    GraphicAltarTest() {
        // A fixed seed makes any random choice the altar draws the same on each run, which the
        // numeric ranges below rely on.
        eng::seed(31);
        altar = tree.get_root()->add_child(
            eng::load<eng::PackedScene>(Graphic_Altar::SCENE_PATH)->instantiate_as<Graphic_Altar>());
        // Sounds posted while the altar entered the tree are forgotten, so the tests count only
        // what they cause.
        sound.clear();
    }
    int shut_sounds() const {
        const auto posts = sound.posts();
        return int(std::count_if(posts.begin(), posts.end(), [](const std::string& post) {
            // The space at the end of the prefix closes the event name, so a longer name with the
            // same beginning is not counted.
            return post.starts_with("PLAY_INT_ALTAR_CLOSE_END ");
        }));
    }
};

TEST_F(GraphicAltarTest, ItStartsShutWithItsInsideHiddenAndSpritesSizedByTheirTextures) {
    EXPECT_FALSE(altar->is_open());
    EXPECT_FLOAT_EQ(altar->get_door_l().value, Graphic_Altar::DOOR_L_CLOSED);
    EXPECT_FLOAT_EQ(altar->get_door_r().value, Graphic_Altar::DOOR_R_CLOSED);
    EXPECT_FLOAT_EQ(altar->get_transparency_inside(), 0.0f);
    EXPECT_EQ(altar->get_instantiate_place()->get_process_mode(), eng::Node::ProcessMode::Disabled);
    const float box_pixels = float(altar->inside_sprite_box.get()->get_texture()->get_width());
    // Pixel size times texture width is the width in the world: a texture 200 pixels wide would
    // need 0.01 to make the box 2 wide. The left sprite is checked with the same pixel count and
    // comes out half as wide.
    EXPECT_FLOAT_EQ(altar->inside_sprite_box.get()->get_pixel_size() * box_pixels, 2.0f);
    EXPECT_FLOAT_EQ(altar->inside_sprite_l.get()->get_pixel_size() * box_pixels, 1.0f);
    tree.step_frames(30);
    EXPECT_EQ(shut_sounds(), 0) << "shut from the start, it makes no shutting sound";
    EXPECT_NEAR(altar->get_instantiate_place()->get_scale().y, 0.1f, 1e-4f);
    EXPECT_TRUE(log.problems.empty());
}

TEST(GraphicAltar, ASpriteWithoutATextureKeepsItsSizeWithAnError) {
    LogCapture log;
    eng::SceneTree tree;
    auto altar = eng::load<eng::PackedScene>(Graphic_Altar::SCENE_PATH)->instantiate_as<Graphic_Altar>();
    // The altar is still outside the tree, so the texture and size set here are what it finds when
    // it enters. The pointer stays good after the move because the tree then owns the same node.
    eng::Sprite3D* sprite = altar->inside_sprite_l.get();
    sprite->set_texture(std::make_shared<eng::ImageTexture>());
    sprite->set_pixel_size(0.25f);
    tree.get_root()->add_child(std::move(altar));
    EXPECT_FLOAT_EQ(sprite->get_pixel_size(), 0.25f);
    ASSERT_EQ(log.problems.size(), 1u);
}

TEST_F(GraphicAltarTest, OpeningSwingsTheDoorsOutHardAndTheyNeverPassTheirOvershoot) {
    altar->set_open(true);
    EXPECT_NEAR(altar->get_door_l().vel, 775.0f, 1.0f);
    EXPECT_NEAR(altar->get_door_r().vel, -775.0f, 1.0f);
    // What stands in the altar is processed only from opening on; while shut, this node is
    // Disabled.
    EXPECT_EQ(altar->get_instantiate_place()->get_process_mode(), eng::Node::ProcessMode::Inherit);
    // Each extreme starts at the far end of the range, so the first frame already replaces it.
    float left_max = -180.0f;
    float right_min = 180.0f;
    for (int frame = 0; frame < 240; ++frame) {
        tree.step_frames(1);
        left_max = std::max(left_max, altar->get_door_l().value);
        right_min = std::min(right_min, altar->get_door_r().value);
    }
    EXPECT_LE(left_max, 35.0f);
    EXPECT_GE(right_min, -35.0f);
    EXPECT_GT(left_max, Graphic_Altar::DOOR_L_OPEN) << "the left door overshoots";
    EXPECT_LT(right_min, Graphic_Altar::DOOR_R_OPEN) << "the right door overshoots";
    // The wide tolerance allows for doors that are still swinging a little after 240 frames.
    EXPECT_NEAR(altar->get_door_l().value, Graphic_Altar::DOOR_L_OPEN, 15.0f);
    EXPECT_NEAR(altar->get_door_r().value, Graphic_Altar::DOOR_R_OPEN, 15.0f);
    EXPECT_FLOAT_EQ(altar->get_transparency_inside(), 1.0f);
    EXPECT_FALSE(altar->mesh_vanish.get()->is_visible()) << "a fully faded glow is hidden";
    EXPECT_NEAR(altar->get_instantiate_place()->get_scale().y, 1.0f, 1e-4f);
}

TEST_F(GraphicAltarTest, AShutSoundsOnceAndASecondShutWithinASecondIsSilent) {
    altar->set_open(true);
    tree.step_frames(120);
    altar->set_open(false);
    tree.step_frames(20);
    ASSERT_EQ(shut_sounds(), 1);
    altar->set_open(true);
    tree.step_frames(10);
    // The door must first have left the band near its closed position, or the shut looked for
    // below would be met without any movement.
    ASSERT_GT(altar->get_door_l().value, Graphic_Altar::DOOR_L_CLOSED + 10.0f);
    altar->set_open(false);
    bool shut_again = false;
    for (int frame = 0; frame < 20; ++frame) {
        tree.step_frames(1);
        // The result is latched over the frames, as the door may touch the band and bounce out
        // again before the last one. Both shuts fall within 20 + 10 + 20 = 50 frames, less than a
        // second at 60 frames a second.
        shut_again = shut_again || altar->get_door_l().value <= Graphic_Altar::DOOR_L_CLOSED + 10.0f;
    }
    EXPECT_TRUE(shut_again);
    EXPECT_EQ(shut_sounds(), 1) << "within a second of the first";
}

TEST_F(GraphicAltarTest, OpeningAnOpenAltarDoesNothingUnlessForced) {
    altar->set_open(true);
    tree.step_frames(240);
    const float left_vel = altar->get_door_l().vel;
    altar->set_open(true);
    EXPECT_FLOAT_EQ(altar->get_door_l().vel, left_vel);
    altar->set_open(true, true);
    // Near their targets, the doors get the opening kick apart.
    EXPECT_GE(altar->get_door_l().vel, 300.0f);
    EXPECT_LE(altar->get_door_l().vel, 360.0f);
    EXPECT_LE(altar->get_door_r().vel, -240.0f);
    EXPECT_GE(altar->get_door_r().vel, -300.0f);
}

TEST_F(GraphicAltarTest, TheWobbleFollowsWalkingAndAPressedAltarRestsAtTheStoppedTilt) {
    // The two tilts differ so that the angle at rest tells which one was used.
    altar->rotation_x_base_idle = 3.0f;
    altar->rotation_x_base_stopped = 7.0f;
    struct Case {
        float velocity;
        bool pressed;
        bool wobbles;
        // Not read when the case wobbles.
        float rest_degrees;
    };
    // Pressing beats walking: at velocity 2.5 the pressed altar rests at 7 degrees, and only the
    // unpressed one wobbles. All cases share one altar, so each sets both inputs anew.
    for (const Case& c : {Case{2.5f, false, true, 0.0f}, Case{2.5f, true, false, 7.0f},
                          Case{0.0f, false, false, 3.0f}, Case{0.0f, true, false, 7.0f}}) {
        SCOPED_TRACE(testing::Message() << c.velocity << " pressed " << c.pressed);
        altar->set_velocity(c.velocity);
        altar->set_pressed(c.pressed);
        tree.step_frames(1);
        const float first = altar->get_wobble_angle();
        tree.step_frames(7);
        if (c.wobbles) {
            EXPECT_NE(altar->get_wobble_angle(), first);
            // Accepts 5.5 to 19.5 degrees, so the wobble swings about a tilt of its own, clear of
            // the idle 3.
            EXPECT_NEAR(altar->get_wobble_angle(), eng::deg_to_rad(12.5f), eng::deg_to_rad(7.0f));
        } else {
            EXPECT_FLOAT_EQ(altar->get_wobble_angle(), eng::deg_to_rad(c.rest_degrees));
            EXPECT_FLOAT_EQ(first, eng::deg_to_rad(c.rest_degrees));
        }
    }
}

TEST(GraphicAltarVelValue, StepsPullMoveThenBrakeAndReflectionsBounceOffTheBounds) {
    Graphic_Altar::VelValue spring;
    spring.set_value(10.0f);
    EXPECT_FLOAT_EQ(spring.vel, 10.0f) << "the jump becomes the velocity";
    spring.set_value_vel(0.0f, 0.0f);
    // The pull adds 10 * 1 * 0.5 = 5 to the velocity, the move adds 5 * 0.5 = 2.5 to the value,
    // and the brake then takes the velocity to 0. Braking before moving would leave the value at
    // 0.
    spring.step(10.0f, 2.0f, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(spring.vel, 5.0f * (1.0f - 2.0f * 0.5f));
    EXPECT_FLOAT_EQ(spring.value, 2.5f);
    spring.set_value_vel(40.0f, 100.0f);
    // The value is 5 past the upper bound of 35. It is put back on the bound, and the velocity
    // loses 5 times the strength of 50, going from 100 to -150.
    spring._clamp_reflect(-180.0f, 35.0f, 50.0f);
    EXPECT_FLOAT_EQ(spring.value, 35.0f);
    EXPECT_FLOAT_EQ(spring.vel, 100.0f - 5.0f * 50.0f);
    EXPECT_EQ(spring.to_string(), "35 (-150)");
}

}  // namespace
