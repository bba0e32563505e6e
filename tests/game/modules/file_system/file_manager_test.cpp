/*
 * Calls FileManager's static functions directly and checks what comes back through callbacks and
 * what lands in the captured log. No main file system is ever installed here, so requests can only
 * fail, while conflict resolution and change notices work on FileInfo objects built in memory. The
 * manager's state outlives a single test, which is why the fixture resets it on both sides.
 */
#include "game/modules/file_system/file_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/log_capture.h"

namespace {

FileInfoRef copy(const std::string& device, std::int64_t time) {
    auto info = std::make_shared<FileInfo>();
    info->file_name = "slot_1";
    info->device_name = device;
    info->modification_unix_time = time;
    return info;
}

class FileManagerTest : public ::testing::Test {
protected:
    // Without the reset, the null resolver set by one test would still be in place for whichever
    // test runs next.
    void SetUp() override { FileManager::reset(); }
    void TearDown() override { FileManager::reset(); }
    LogCapture log;
};

TEST_F(FileManagerTest, WithoutAMainSystemEveryRequestFailsAtOnceNamingTheFile) {
    std::vector<std::string> errors;
    auto fail = [&](const std::string& e) { errors.push_back(e); };
    FileManager::get_data("slot_1", nullptr, fail);
    FileManager::save_data("slot_2", "{}", nullptr, fail);
    FileManager::clear_data("slot_3", nullptr, fail);
    EXPECT_EQ(errors, (std::vector<std::string>{"File System not defined when loading file: slot_1",
                                                "File System not defined when saving file: slot_2",
                                                "File System not defined when removing file: slot_3"}));
}

TEST_F(FileManagerTest, TheDefaultResolverKeepsTheNewestAndTheLaterOfEqualTimes) {
    struct Case {
        std::vector<std::int64_t> times;
        std::size_t kept;
    };
    // Each row gives the times and the index that must win. In {40, 10, 40, 5} the second 40
    // replaces the first because ties go to the later entry, and 5 doesn't displace it, so index 2
    // is kept.
    const Case cases[] = {{{10, 30, 20}, 1}, {{30, 30}, 1}, {{40, 10, 40, 5}, 2}};
    for (const Case& c : cases) {
        std::vector<FileInfoRef> copies;
        for (std::int64_t t : c.times) copies.push_back(copy("phone", t));
        FileInfoRef kept;
        FileManager::resolve_file_conflicts(copies, [&](const FileInfoRef& info) { kept = info; });
        // Compares pointers, so the resolver has to hand back the very object it was given, not an
        // equal one.
        EXPECT_EQ(kept, copies[c.kept]);
    }
    EXPECT_EQ(log.last(),
              "[FileManager - Default ConflictResolver] Selected most recent file: "
              "FileInfo(slot_1 on phone at 1970-01-01T00:00:40 [40])");
}

TEST_F(FileManagerTest, AMissingResolverIsReportedAndLeavesTheConflictOpen) {
    FileManager::set_conflict_resolver(nullptr);
    bool answered = false;
    FileManager::resolve_file_conflicts({copy("a", 1), copy("b", 2)},
                                        [&](const FileInfoRef&) { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(log.last(), "[FileManager] No Conflict Resolver found!");
}

TEST_F(FileManagerTest, ACopyChangedElsewhereIsLogged) {
    // 1798678923 is 3723 seconds past midnight UTC, hence 01:02:03 in the expected text.
    FileManager::call_file_changed_externally_callback(copy("tablet", 1798678923));
    EXPECT_EQ(log.last(),
              "[FileManager] File has changed externally! FileInfo(slot_1 on tablet at 2026-12-31T01:02:03 "
              "[1798678923])");
}

}  // namespace
