#include "game/startup/startup_scene.h"

#include <gtest/gtest.h>

#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/time/time_manager.h"
#include "game/systems/time/time_slowdown.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_user_dir.h"

namespace {

class StartupScene : public ::testing::Test {
protected:
    void SetUp() override { FileManager::reset(); }
    void TearDown() override {
        eng::OS::set_auto_accept_quit(true);  // the save manager turned it off for the whole run
        FileManager::reset();
    }

    LogCapture log;
    TempUserDir user_dir;
    eng::SceneTree tree;
};

TEST_F(StartupScene, TheTimeManagerRunsTheTimeScaleFromTheStart) {
    ASSERT_TRUE(kv7::install_startup_scene(tree, {}));
    tree.step_frames(1);
    ASSERT_NE(TimeManager::instance.get(), nullptr);
    EXPECT_NE(TimeManager::instance.get()->_time_control_on_off_anim.get(), nullptr) << "made from its scene";

    auto made = std::make_unique<TimeSlowdown>();
    made->time_delta = 0.5;
    TimeSlowdown* slowdown = tree.get_current_scene()->add_child(std::move(made));
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 0.5);
    slowdown->queue_free();
    tree.step_frames(1);
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 1.0);
}

TEST_F(StartupScene, TheGlobalSingletonsAreTheTreesAndTheCurrentInstances) {
    ASSERT_TRUE(kv7::install_startup_scene(tree, {}));
    tree.step_frames(1);
    EXPECT_NE(SaveManager::instance.get(), nullptr);
    EXPECT_EQ(tree.get_singleton<SaveManager>(), SaveManager::instance.get());
    EXPECT_NE(SocialPlatformManager::instance.get(), nullptr);
    EXPECT_EQ(tree.get_singleton<SocialPlatformManager>(), SocialPlatformManager::instance.get());
    EXPECT_EQ(tree.get_singleton<TimeManager>(), TimeManager::instance.get());
    EXPECT_NE(AudioManager::instance.get(), nullptr);
    EXPECT_EQ(tree.get_singleton<AudioManager>(), AudioManager::instance.get());
    EXPECT_NE(AudioManager::instance.get()->get_listener(), nullptr) << "its start-up runs";
    ASSERT_NE(Menu::instance.get(), nullptr);
    EXPECT_FALSE(Menu::instance.get()->is_visible());
}

TEST_F(StartupScene, RefusesALevelBeforeLevelsExistAndASceneThatDoesNotExist) {
    const kv7::StartupOptions refused[] = {{.level = "res://levels/level_1"},
                                           {.scene = "res://no/such/scene"}};
    for (const kv7::StartupOptions& options : refused) {
        SCOPED_TRACE(options.level + options.scene);
        EXPECT_FALSE(kv7::install_startup_scene(tree, options));
        tree.step_frames(1);
        EXPECT_EQ(tree.get_current_scene(), nullptr);
    }
}

}  // namespace
