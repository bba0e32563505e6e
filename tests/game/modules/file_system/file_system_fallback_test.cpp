/*
 * Exercises a FileSystemFallback whose main side is the cloud, reached through the
 * SocialPlatformManager in the scene tree, and whose fallback is an in-memory store. The fake
 * service answers through deferred calls and the store answers inside the call, so the read and
 * write helpers step frames before looking at the result. Tests seed and inspect both stores
 * directly to see which side served a request. The fixture starts with a manager that is not
 * initialised; a test that needs a working cloud calls use_cloud first.
 */
#include "game/modules/file_system/file_system_fallback.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/message_queue.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/modules/file_system/file_system_social.h"
#include "game/modules/social_platform_system/social_platform_manager.h"
#include "tests/support/log_capture.h"

namespace {

// A games service holding cloud copies; it answers in a later frame, as the real ones do.
class FakeCloud : public eng::Clones<FakeCloud, SocialPlatformSystem> {
public:
    bool signed_in = true;
    bool failing = false;
    // Points at the fixture's map, so the copies survive a change of manager. It must be set
    // before the first request, since the deferred calls dereference it unchecked.
    std::map<std::string, std::string>* copies = nullptr;

    bool supports_cloud_save() override { return signed_in; }
    void get_cloud_save_data(const std::string& file_name, ReadSuccess success, Failure fail) override {
        // The name and callbacks are captured by value because the lambda runs after this function
        // has returned. The service itself is captured as a raw pointer and must still exist when
        // the frame is stepped.
        eng::call_deferred([this, file_name, success, fail]() {
            if (failing)
                fail("cloud down");
            else
                success((*copies)[file_name]);
        });
    }
    void save_cloud_save_data(const std::string& file_name, const std::string& data, WriteSuccess success,
                              Failure fail) override {
        eng::call_deferred([this, file_name, data, success, fail]() {
            if (failing) {
                fail("cloud down");
                return;
            }
            (*copies)[file_name] = data;
            success();
        });
    }
};

// Device-local storage in memory, answering inside the call.
class MemoryFiles : public FileSystem {
public:
    std::map<std::string, std::string> files;
    void _get_data(const std::string& file_name, ReadSuccess success, Failure) override {
        // An unknown name yields an empty string through operator[], so this store reports a
        // missing file as a successful empty read.
        success(files[file_name]);
    }
    void _save_data(const std::string& file_name, const std::string& data, WriteSuccess success,
                    Failure) override {
        files[file_name] = data;
        success();
    }
    void _keep_damaged_copy(const std::string& file_name, const std::string& data, KeepSuccess success,
                            Failure) override {
        files[file_name + ".kept"] = data;
        success(file_name + ".kept");
    }
};

class FileSystemChain : public ::testing::Test {
protected:
    // The manager is deliberately left without initialize(): the tests about waiting requests
    // depend on that state.
    void SetUp() override {
        manager = tree.get_root()->add_new<SocialPlatformManager>();
        chain.main_file_system = std::make_shared<FileSystemSocial>();
        chain.fallback_file_system = local;
    }

    // A fresh manager with its own service, initialised.
    void use_cloud(bool signed_in, bool failing) {
        // queue_free only queues the old node, so the pointer is moved to the new manager straight
        // away.
        manager->queue_free();
        manager = tree.get_root()->add_new<SocialPlatformManager>();
        // The factory has to be set before initialize() for the manager to get this service. The
        // flags are captured by value because the lambda outlives this call.
        manager->set_backend_factory([this, signed_in, failing]() {
            auto cloud = std::make_unique<FakeCloud>();
            cloud->signed_in = signed_in;
            cloud->failing = failing;
            cloud->copies = &cloud_copies;
            return cloud;
        });
        eng::start(manager->initialize());
    }

    std::string read(const std::string& name) {
        std::string answer = "<none>";
        chain._get_data(
            name, [&](const std::string& text) { answer = text; },
            [&](const std::string& error) { answer = "failed: " + error; });
        tree.step_frames(3);
        return answer;
    }

    std::string write(const std::string& name, const std::string& data) {
        std::string answer = "<none>";
        chain._save_data(
            name, data, [&]() { answer = "ok"; }, [&](const std::string& error) { answer = error; });
        tree.step_frames(3);
        return answer;
    }

    LogCapture log;
    eng::SceneTree tree;
    // Not owned: the tree holds the node, and after queue_free this pointer must not be used once
    // a frame has been stepped.
    SocialPlatformManager* manager = nullptr;
    std::map<std::string, std::string> cloud_copies;
    // Shared with the chain as its fallback, so tests can seed and check the same map the chain
    // uses.
    std::shared_ptr<MemoryFiles> local = std::make_shared<MemoryFiles>();
    FileSystemFallback chain;
};

TEST_F(FileSystemChain, ReadsAndWritesFollowTheSignInAndTheCloudCopy) {
    struct Case {
        const char* name;
        bool signed_in;
        bool failing;
        const char* cloud_copy;
        const char* expected_read;
        const char* expected_cloud_after_write;
        const char* expected_local_after_write;
    };
    // An empty cloud copy counts as no copy when reading, so "local" is returned, yet the write
    // still goes to the cloud and leaves the local text alone. When the cloud fails or is signed
    // out, the write lands locally and the cloud keeps "cloud".
    const Case cases[] = {
        {"cloud holds a copy", true, false, "cloud", "cloud", "new", "local"},
        {"cloud copy empty", true, false, "", "local", "new", "local"},
        {"cloud fails", true, true, "cloud", "local", "cloud", "new"},
        {"signed out", false, false, "cloud", "local", "cloud", "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cloud_copies = {{"slot_1", c.cloud_copy}};
        local->files = {{"slot_1", "local"}};
        use_cloud(c.signed_in, c.failing);
        EXPECT_EQ(read("slot_1"), c.expected_read);
        // The write reports "ok" even in the failing row: once the fallback has stored the text,
        // the cloud's error does not reach the caller.
        EXPECT_EQ(write("slot_1", "new"), "ok");
        EXPECT_EQ(cloud_copies["slot_1"], c.expected_cloud_after_write);
        EXPECT_EQ(local->files["slot_1"], c.expected_local_after_write);
    }
}

TEST_F(FileSystemChain, CloudRequestsWaitForTheManagersInitialisation) {
    local->files = {{"game_settings", "local"}};
    std::string answer;
    chain._get_data(
        "game_settings", [&](const std::string& text) { answer = text; }, nullptr);
    // Five frames pass without an answer, which shows that the request is held and not sent early
    // to the fallback. It is then answered inside start(), with no further frame needed.
    tree.step_frames(5);
    EXPECT_EQ(answer, "");
    eng::start(manager->initialize());
    EXPECT_EQ(answer, "local");
}

TEST_F(FileSystemChain, ARequestWaitingOnAManagerThatGoesAwayIsStillAnswered) {
    local->files = {{"slot_2", "local"}};
    std::string answer;
    chain._get_data(
        "slot_2", [&](const std::string& text) { answer = text; }, nullptr);
    // The manager goes away without ever being initialised, so the held request must be released
    // by its removal and then served from local storage.
    manager->queue_free();
    tree.step_frames(3);
    EXPECT_EQ(answer, "local");
}

TEST_F(FileSystemChain, WithoutAnyManagerTheCloudAnswersNotSupported) {
    manager->queue_free();
    tree.step_frames(1);
    std::string error;
    // Used without the chain, because the fallback would otherwise hide the error. The frame
    // stepped above lets the queued removal take effect first.
    FileSystemSocial cloud;
    cloud._save_data("slot_1", "x", nullptr, [&](const std::string& e) { error = e; });
    EXPECT_EQ(error, "Not supported");
}

TEST_F(FileSystemChain, ADamagedCopyIsKeptOnTheDeviceWhereverTheTextCameFrom) {
    // With a working, signed-in cloud, an ordinary save would go there; the damaged text must
    // still reach the local store, unchanged.
    use_cloud(true, false);
    std::string kept_as;
    chain._keep_damaged_copy(
        "slot_1", "{\"cloud\":", [&](const std::string& name) { kept_as = name; }, nullptr);
    EXPECT_EQ(kept_as, "slot_1.kept");
    EXPECT_EQ(local->files["slot_1.kept"], "{\"cloud\":");
}

}  // namespace
