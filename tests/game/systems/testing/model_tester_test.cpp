/*
 * Loads the model tester's scene with two small models registered here and checks what its
 * selection lists and its container hold. The fixture swaps in the models before the scene enters
 * the tree. The tests then call the selection handlers directly, with good and bad indices, and
 * take a screenshot into a temporary user folder.
 */
#include "game/systems/testing/model_tester.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/option_button.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

constexpr const char* ANIMATED = "res://tests/model_tester/animated";
constexpr const char* STILL = "res://tests/model_tester/still";

// Registered during static initialisation, so both paths can be loaded by the time a test runs.
const eng::SceneRegistration animated{ANIMATED, [] {
                                          auto model = std::make_unique<eng::Node3D>();
                                          model->set_name("Animated");
                                          auto* player = model->add_new<eng::AnimationPlayer>("Player");
                                          for (const char* name : {"idle", "walk"})
                                              player->add_animation(name, std::make_shared<eng::Animation>());
                                          return model;
                                      }};
// Has no animation player, which is the case that must disable the animation list.
const eng::SceneRegistration still{STILL, [] {
                                       auto model = std::make_unique<eng::Node3D>();
                                       model->set_name("Still");
                                       return model;
                                   }};

// Goes through the loader, so the path has to be one of those registered above.
std::shared_ptr<ModelInfo> info(const char* path, const char* name) {
    auto made = std::make_shared<ModelInfo>();
    made->scene = eng::load<eng::PackedScene>(path);
    made->name = name;
    return made;
}

// The tester's scene with two models of its own: one with two animations, one with none.
struct ModelTesterScene : testing::Test {
    ModelTesterScene() {
        auto scene = eng::load<eng::PackedScene>(ModelTester::SCENE_PATH)->instantiate();
        tester = scene->find_child_of_type<ModelTester>();
        // Replaces the scene's own list while it is still detached, so the tester starts with
        // these two models and the indices in the tests are fixed: 0 is animated, 1 is still.
        tester->modelInfos = {info(ANIMATED, "Animated"), info(STILL, "Still")};
        // Ownership moves to the tree here; the tester pointer found earlier remains valid.
        tree.get_root()->add_child(std::move(scene));
        tree.step_frames(1);
    }
    // Reads the texts from the button itself, so the tests compare what a user would see.
    std::vector<std::string> animation_options() const {
        std::vector<std::string> texts;
        eng::OptionButton* options = tester->animationSelectButton.get();
        for (int i = 0; i < options->get_item_count(); ++i) texts.push_back(options->get_item_text(i));
        return texts;
    }

    LogCapture log;
    // Declared before the tree, so it is destroyed after it and the folder outlasts the scene.
    TempUserDir user;
    eng::SceneTree tree;
    ModelTester* tester = nullptr;
};

TEST_F(ModelTesterScene, ShowsTheFirstModelWithItsAnimationsAtItsOwnSize) {
    EXPECT_EQ(tree.get_root()->get_content_scale_size(), ModelTester::CONTENT_SIZE);
    EXPECT_EQ(tester->modelSelectButton.get()->get_item_count(), 2);
    // Stops the test here on null, since the next lines use the model.
    ASSERT_NE(tester->get_model(), nullptr);
    EXPECT_EQ(tester->get_model()->get_name(), "Animated");
    EXPECT_EQ(animation_options(), (std::vector<std::string>{"idle", "walk"}));
    // Index 1 is the second option, "walk".
    tester->on_animation_selected(1);
    EXPECT_EQ(tester->get_animation_player()->get_assigned_animation(), "walk");
}

TEST_F(ModelTesterScene, AModelWithoutAPlayerDisablesTheAnimationsAndBadIndicesChangeNothing) {
    tester->on_model_selected(1);
    // Gives the replaced model a frame to go away before the children are counted.
    tree.step_frames(1);
    EXPECT_EQ(tester->get_model()->get_name(), "Still");
    EXPECT_EQ(tester->parentContainer.get()->get_child_count(), 1);
    EXPECT_TRUE(tester->animationSelectButton.get()->is_disabled());
    EXPECT_TRUE(animation_options().empty());
    // The list is empty now, so even index 0 is out of range.
    tester->on_animation_selected(0);
    // Just indices 0 and 1 exist, so the shown model has to stay.
    tester->on_model_selected(5);
    EXPECT_EQ(tester->get_model()->get_name(), "Still");
    // Counts over the whole test, set-up included: the steps above may log one problem between
    // them.
    EXPECT_EQ(log.problems.size(), 1u);
}

TEST_F(ModelTesterScene, TheScreenshotGoesToTheUserDataFolder) {
    eng::start(tester->takeScreenshot());
    // The screenshot is taken by a coroutine that needs frames to pass before its file exists.
    tree.step_frames(3);
    EXPECT_TRUE(std::filesystem::exists(user.path() / "devlocal" / "screenshots" / "screenshot.png"));
}

}  // namespace
