/*
 * Tests SocialPlatformManager by itself, first without a service and then with RecordingService, a
 * stub that notes the identifiers it is handed. The factory gives the stub pointers to the test's
 * vectors, so what the manager forwards can be compared after the calls. Initialisation is checked
 * both when it ends at once and when it has to wait a frame.
 */
#include "game/modules/social_platform_system/social_platform_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/coro/await_frame.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/log_capture.h"

namespace {

// A signed-in service that records what reaches it.
class RecordingService : public eng::Clones<RecordingService, SocialPlatformSystem> {
public:
    // Both pointers have to be set before the first request, because the overrides write through
    // them directly.
    std::vector<int>* unlocked = nullptr;
    std::vector<int>* submitted = nullptr;
    bool is_authenticated() override { return true; }
    void unlock_achievement(int id, bool) override { unlocked->push_back(id); }
    // Stored negated, so one list keeps unlocks and reveals apart and in order. This works for
    // identifiers other than 0.
    void reveal_achievement(int id) override { unlocked->push_back(-id); }
    void submit_score(int id, std::int64_t) override { submitted->push_back(id); }
    // Waits one frame, which gives the test a moment when the manager isn't initialised yet.
    eng::Coro<> initialize_async() override { co_await eng::next_frame(); }
};

class SocialPlatformManagerTest : public ::testing::Test {
protected:
    LogCapture log;
    eng::SceneTree tree;
    // Created by the tree, which owns it, so the tree must be declared first.
    SocialPlatformManager* manager = tree.get_root()->add_new<SocialPlatformManager>();
};

TEST_F(SocialPlatformManagerTest, WithoutAServiceItInitialisesAtOnceAndAnswersAsNoService) {
    int emitted = 0;
    // Connected before initialize(), because without a service the signal is emitted during that
    // call.
    manager->initialized.connect(manager, [&]() { ++emitted; });
    eng::start(manager->initialize());
    EXPECT_TRUE(manager->is_initialized);
    EXPECT_EQ(emitted, 1);
    EXPECT_FALSE(manager->is_authenticated());
    EXPECT_FALSE(manager->supports_cloud_save());
    // With no service to ask, the manager still supplies usable texts and icons, the Play Games
    // ones.
    EXPECT_EQ(manager->get_achievements_text(), "playgames_achievements");
    EXPECT_EQ(manager->get_leaderboards_text(), "playgames_leaderboards");
    ASSERT_NE(manager->get_achievements_icon(), nullptr);
    EXPECT_NE(manager->get_leaderboards_icon(), nullptr);
}

TEST_F(SocialPlatformManagerTest, WaitsForTheServiceAndNeverPassesTheNoneValues) {
    std::vector<int> unlocked, submitted;
    manager->set_backend_factory([&]() {
        auto service = std::make_unique<RecordingService>();
        service->unlocked = &unlocked;
        service->submitted = &submitted;
        return service;
    });
    eng::start(manager->initialize());
    // The coroutine is suspended in the service's initialize_async(), so the manager can't report
    // itself ready before the next frame.
    EXPECT_FALSE(manager->is_initialized);
    tree.step_frames(1);
    EXPECT_TRUE(manager->is_initialized);
    EXPECT_EQ(manager->get_backend()->get_process_mode(), eng::Node::ProcessMode::Always);

    manager->unlock_achievement(SocialPlatformManager::ACH_NONE);
    manager->reveal_achievement(SocialPlatformManager::ACH_NONE);
    manager->unlock_achievement(SocialPlatformManager::ACH_START);
    manager->reveal_achievement(SocialPlatformManager::ACH_ENDING);
    manager->submit_score(SocialPlatformManager::HS_NONE, 5);
    manager->submit_score(SocialPlatformManager::HS_RICHEST, 5);
    // Five of the six calls would otherwise be hard to tell apart; the lists show that the
    // ACH_NONE and HS_NONE requests stopped at the manager, and the minus sign marks the reveal.
    EXPECT_EQ(unlocked,
              (std::vector<int>{SocialPlatformManager::ACH_START, -SocialPlatformManager::ACH_ENDING}));
    EXPECT_EQ(submitted, (std::vector<int>{SocialPlatformManager::HS_RICHEST}));
}

}  // namespace
