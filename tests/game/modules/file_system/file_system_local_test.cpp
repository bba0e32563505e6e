/*
 * Runs FileSystemLocal against real files in a temporary user directory and compares the exact
 * bytes left on disk. The tests cover plain saves and reads, a write interrupted before its
 * rename, the keeping of damaged text, and clearing. Requests answer inside the call, so results
 * are checked right after it with no frames to step.
 */
#include "game/modules/file_system/file_system_local.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/time.h"

#include "engine/io/project_settings.h"
#include "tests/support/temp_user_dir.h"

namespace {

// Writes the new text to a temporary file, then fails where the rename would be: a crash at that point.
class FailingRename : public FileSystemLocal {
protected:
    // Stands in for the step of a save that swaps in the new content. The stream is a temporary,
    // so it is flushed and closed at the end of its statement, and the target file is never
    // touched.
    eng::Error _replace_file(const std::string& path, std::string_view content) override {
        std::ofstream(eng::ProjectSettings::globalize_path(path) + ".tmp-crash", std::ios::binary) << content;
        return eng::Error::FileCantWrite;
    }
};

class FileSystemLocalTest : public ::testing::Test {
protected:
    std::string read(FileSystem& files, const std::string& name) {
        std::string answer = "<none>";
        files._get_data(
            name, [&](const std::string& text) { answer = text; },
            [&](const std::string& error) { answer = "failed: " + error; });
        return answer;
    }
    // Declared before the file system, so it is constructed first and destroyed last.
    TempUserDir user_dir;
    FileSystemLocal files;
};

TEST_F(FileSystemLocalTest, AWrittenDocumentIsItsTextAndOneLineFeed) {
    // A file that doesn't exist reads as empty text through the success callback, not as a
    // failure.
    EXPECT_EQ(read(files, "slot_1"), "");
    bool saved = false;
    files._save_data(
        "slot_1", "{\"META.SLOT_NAME\":\"Olá\"}", [&]() { saved = true; }, nullptr);
    EXPECT_TRUE(saved);
    EXPECT_EQ(user_dir.bytes_of("slot_1"), "{\"META.SLOT_NAME\":\"Olá\"}\n");
    // The added line feed comes back on reading, so the text read is one character longer than the
    // text saved.
    EXPECT_EQ(read(files, "slot_1"), "{\"META.SLOT_NAME\":\"Olá\"}\n");
}

TEST_F(FileSystemLocalTest, AWriteCutOffBeforeTheRenameLeavesTheOldDocumentWhole) {
    files._save_data("slot_1", "{\"A\":\"old\"}", nullptr, nullptr);
    FailingRename crashing;
    std::string error;
    crashing._save_data("slot_1", "{\"A\":\"new\"}", nullptr, [&](const std::string& e) { error = e; });
    EXPECT_EQ(error, "Error opening file: slot_1.\nError: " + std::to_string(int(eng::Error::FileCantWrite)));
    EXPECT_EQ(read(files, "slot_1"), "{\"A\":\"old\"}\n");
}

TEST_F(FileSystemLocalTest, ADamagedCopyGetsAFreshNameAndTheFileThatWasReadMovesThereWhole) {
    const std::string bytes = "{\"A\":\"\xC3";  // not UTF-8 at its end: it reads back as a replacement
    std::ofstream(user_dir.path() / "slot_1", std::ios::binary) << bytes;
    std::vector<std::string> kept;
    auto keep = [&](const std::string& text) {
        files._keep_damaged_copy(
            "slot_1", text, [&](const std::string& name) { kept.push_back(name); }, nullptr);
    };
    // A fixed clock gives both kept copies the same time stamp, which forces the second one to
    // take the "-2" suffix.
    eng::Time::set_unix_time_source([] { return 1714564800.0; });  // 2024-05-01 12:00:00 UTC
    keep(read(files, "slot_1"));
    // This text did not come from slot_1, which the first call has already moved away, so it is
    // written out as given, without a line feed.
    keep("{\"from\":\"the cloud\"");
    // Restored before the assertion, because a failing ASSERT_EQ leaves the test at once and would
    // keep the fixed time in force. The assertion also guards the indexing of kept below.
    eng::Time::set_unix_time_source(nullptr);
    ASSERT_EQ(kept, (std::vector<std::string>{"slot_1.damaged.20240501T120000Z",
                                              "slot_1.damaged.20240501T120000Z-2"}));
    EXPECT_EQ(user_dir.bytes_of(kept[0]), bytes);
    EXPECT_FALSE(std::filesystem::exists(user_dir.path() / "slot_1"));
    EXPECT_EQ(user_dir.bytes_of(kept[1]), "{\"from\":\"the cloud\"");
}

TEST_F(FileSystemLocalTest, ClearingKeepsALineFeedAndAMissingFileIsAnError) {
    std::string error;
    files._clear_data("slot_9", nullptr, [&](const std::string& e) { error = e; });
    EXPECT_EQ(error, "File slot_9 doesn't exist.");
    files._save_data("slot_9", "{}", nullptr, nullptr);
    // Clearing keeps the file and reduces it to a single line feed, whereas clearing a name that
    // was never saved is an error.
    files._clear_data("slot_9", nullptr, nullptr);
    EXPECT_EQ(user_dir.bytes_of("slot_9"), "\n");
}

}  // namespace
