/*
 * Checks a recursive file listing against real files in a user folder made for the test: which
 * files it finds, how the extension filter compares, and what a folder that can't be opened gives.
 */
#include "game/systems/files/file_utils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/io/dir_access.h"
#include "tests/engine/io/user_dir_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using FileUtilsTest = UserDirFixture;

TEST_F(FileUtilsTest, ListsFilesBelowTheFolderAndFiltersByExactExtension) {
    ASSERT_EQ(eng::DirAccess::make_dir_recursive("user://levels/boss"), eng::Error::Ok);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the listing starts.
    for (const char* name : {"/levels/a.tres", "/levels/b.TRES", "/levels/boss/c.tres", "/levels/notes.txt"})
        std::ofstream(dir + name) << "x";
    const std::vector<std::string> all = FileUtils::get_all_files("user://levels");
    EXPECT_EQ(all.size(), 4u);
    // The list passed in is extended, so "kept" comes first although it does not end in "tres".
    // "b.TRES" is left out because letter case counts.
    const std::vector<std::string> found = FileUtils::get_all_files("user://levels", "tres", false, {"kept"});
    EXPECT_EQ(found, (std::vector<std::string>{"kept", "user://levels/a.tres", "user://levels/boss/c.tres"}));
}

TEST_F(FileUtilsTest, AFolderThatCannotBeOpenedIsReportedAndAddsNothing) {
    LogCapture log;
    EXPECT_TRUE(FileUtils::get_all_files("user://missing").empty());
    EXPECT_EQ(log.count("[FILE UTILS] Error when trying to access user://missing."), 1);
}

}  // namespace
