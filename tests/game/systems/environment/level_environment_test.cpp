/*
 * Checks how a level environment becomes the main one, takes over from its predecessor, and
 * follows commands and the graphics quality. The static calls act on the main environment, which
 * the latest one added becomes. An environment starts in the current scene and moves to the tree's
 * root a frame later. States go to its animation tree as flags or, without a tree, to its
 * animation player by name.
 */
#include "game/systems/environment/level_environment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/modules/graphic_settings/graphic_settings_manager.h"
#include "game/systems/level/level_commands.h"
#include "tests/support/graphic_settings.h"
#include "tests/support/log_capture.h"

namespace {

using Quality = GraphicSettingsManager::Quality;

// A tree that takes its states as fields, as a level's own tree does.
class FlagTree : public eng::Clones<FlagTree, eng::AnimationTree> {
public:
    // Keeps the value under its path, so a test can read back what the environment has sent.
    void set(std::string_view path, const eng::Variant& value) override { flags[std::string(path)] = value; }
    std::map<std::string, eng::Variant> flags;
};

class LevelEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = add_graphic_settings(tree);
        // add_environment puts its node into the current scene, so one has to exist first.
        tree.change_scene(std::make_unique<eng::Node>());
    }
    // gtest calls this before the fixture's members are destroyed, so the tree still exists here.
    void TearDown() override { reset_graphic_settings(); }
    // An environment with a sun, a world environment whose look has everything on, and a player with a
    // "boss" animation, added to the scene.
    LevelEnvironment* add_environment(const char* name) {
        auto made = std::make_unique<LevelEnvironment>();
        made->set_name(name);
        auto* light = made->add_new<eng::DirectionalLight3D>();
        light->set_shadow(true);
        auto* world = made->add_new<eng::WorldEnvironment>();
        auto look = std::make_shared<eng::Environment>();
        look->set_glow_enabled(true);
        look->set_fog_enabled(true);
        look->set_adjustment_enabled(true);
        look->set_tonemapper(eng::Environment::ToneMapper::Aces);
        world->set_environment(look);
        auto* player = made->add_new<eng::AnimationPlayer>();
        player->add_animation("boss", std::make_shared<eng::Animation>(1.0));
        // The links are set while the environment is outside the tree, so they are in place when
        // add_child brings it in.
        made->_light = light;
        made->_environment = world;
        made->_animation = player;
        return tree.get_current_scene()->add_child(std::move(made));
    }

    LogCapture log;
    eng::SceneTree tree;
    GraphicSettingsManager* settings = nullptr;
};

TEST_F(LevelEnvironmentTest, TheNextEnvironmentFreesThePreviousAndMovesToTheRootAFrameLater) {
    // No environment has been added yet, so the three static calls have nothing to act on and must
    // return quietly.
    EXPECT_NO_FATAL_FAILURE(LevelEnvironment::set_state("boss")) << "nothing without a main environment";
    LevelEnvironment::set_tree_parameter("boss_phase", eng::Variant(2));
    LevelEnvironment::set_animation_speed_scale(0.0);

    LevelEnvironment* first = add_environment("First");
    // `first` will be freed further down, so its end is read through a weak reference and not
    // through the raw pointer.
    eng::Weak<LevelEnvironment> first_alive = first;
    EXPECT_EQ(first->get_parent(), tree.get_current_scene());
    tree.step_frames(1);
    EXPECT_EQ(first->get_parent(), tree.get_root()) << "moved to the root";
    LevelEnvironment* second = add_environment("Second");
    // The first environment sits at the root by now, outside the scene. It is the arrival of the
    // second that gets it freed.
    tree.step_frames(2);
    EXPECT_FALSE(first_alive.get());
    EXPECT_EQ(LevelEnvironment::main_environment.get(), second);
    LevelEnvironment::set_state("boss");
    EXPECT_EQ(second->_animation.get()->get_current_animation(), "boss");
    LevelEnvironment::set_animation_speed_scale(0.0);
    EXPECT_EQ(second->_animation.get()->get_speed_scale(), 0.0);
    auto command = cmd_level_environment("final_boss");
    EXPECT_EQ(command->_get_text(0), "CMD_Level_Environment (final_boss)");
}

TEST_F(LevelEnvironmentTest, StatesRaiseTreeFlagsOrPlayAnimationsWithoutATree) {
    LevelEnvironment* environment = add_environment("Env");
    // The flag alone is not enough: `_tree` is still null, so the state is played as an animation.
    environment->set_state_as_tree_boolean = true;
    LevelEnvironment::set_state("boss");
    EXPECT_EQ(environment->_animation.get()->get_current_animation(), "boss") << "no tree: played";
    auto* flags = environment->add_new<FlagTree>();
    environment->_tree = flags;
    // With a tree linked, the state becomes a true flag under its own name. The player has no
    // "mid_boss" animation, so the name need not match one.
    LevelEnvironment::set_state("mid_boss");
    LevelEnvironment::set_tree_parameter("boss_phase", eng::Variant(2));
    EXPECT_EQ(flags->flags["mid_boss"], eng::Variant(true));
    EXPECT_EQ(flags->flags["boss_phase"], eng::Variant(2));
}

TEST_F(LevelEnvironmentTest, FollowsTheGraphicsQualityAndRestoresTheScenesLook) {
    LevelEnvironment* environment = add_environment("Env");
    // Held as a shared pointer, so the scene's own look stays alive and comparable while another
    // one takes its place.
    const std::shared_ptr<eng::Environment> own = environment->_environment.get()->get_environment();
    struct Case {
        Quality quality;
        bool post_process, light, shadow;
    };
    // The order matters. Mid turns the post effects off but keeps the sun, Low takes the sun and
    // its shadow as well, and High comes after Low to show that each of them returns to what the
    // scene had.
    const Case cases[] = {{Quality::Ultra, true, true, true},
                          {Quality::Mid, false, true, true},
                          {Quality::Low, false, false, false},
                          {Quality::High, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.quality));
        settings->set_quality(c.quality);
        // Read again for each row, since Low puts another Environment object in place.
        const eng::Environment* look = environment->_environment.get()->get_environment().get();
        EXPECT_EQ(look->is_glow_enabled(), c.post_process);
        EXPECT_EQ(look->is_fog_enabled(), c.post_process);
        EXPECT_EQ(look->is_adjustment_enabled(), c.post_process);
        // At Mid the object is still the scene's own, so its tonemapper is changed in place to
        // Linear, and High has to bring Aces back.
        EXPECT_EQ(look->get_tonemapper(),
                  c.post_process ? eng::Environment::ToneMapper::Aces : eng::Environment::ToneMapper::Linear);
        EXPECT_EQ(environment->_light.get()->is_visible(), c.light);
        EXPECT_EQ(environment->_light.get()->has_shadow(), c.shadow);
        if (c.quality == Quality::Low) {
            EXPECT_NE(look, own.get()) << "a flat ambient light replaces the scene's look";
            // Compared as six hex digits, with alpha left out.
            EXPECT_EQ(look->get_ambient_light_color().to_html(false), "d2eaff");
            EXPECT_EQ(look->get_ambient_light_energy(), 3.0f);
        } else {
            EXPECT_EQ(look, own.get());
        }
    }
    // The last row left the quality at High with the sun visible. The frame moves the environment
    // to the root, so a link to the settings lost in that move would leave the sun on below.
    tree.step_frames(1);
    settings->set_quality(Quality::Low);
    EXPECT_EQ(environment->get_parent(), tree.get_root()) << "at the root, it still follows the settings";
    EXPECT_FALSE(environment->_light.get()->is_visible());
}

}  // namespace
