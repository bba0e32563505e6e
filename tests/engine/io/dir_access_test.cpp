#include "engine/io/dir_access.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "user_dir_fixture.h"

using namespace eng;

using DirAccessTest = UserDirFixture;

TEST_F(DirAccessTest, MakesFoldersRecursivelyAndAcceptsExistingOnes) {
    EXPECT_FALSE(DirAccess::dir_exists("user://shots/iPhone/2x"));
    EXPECT_EQ(DirAccess::make_dir_recursive("user://shots/iPhone/2x"), Error::Ok);
    EXPECT_TRUE(DirAccess::dir_exists("user://shots/iPhone/2x"));
    EXPECT_EQ(DirAccess::make_dir_recursive("user://shots/iPhone"), Error::Ok);
    EXPECT_EQ(DirAccess::make_dir_recursive(dir + "/plain/path"), Error::Ok);
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/plain/path"));
}

TEST_F(DirAccessTest, RefusesFoldersOutsideAndOverFiles) {
    Log::set_console_enabled(false);
    // One step down and two up lead out of the user folder, so the call is refused and nothing may
    // appear beside it.
    EXPECT_EQ(DirAccess::make_dir_recursive("user://a/../../b"), Error::FileBadPath);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir).parent_path() / "b"));
    std::ofstream(dir + "/file") << "x";
    // A file stands where a parent folder is needed; the test asks for a failure but does not fix
    // which error it is.
    EXPECT_NE(DirAccess::make_dir_recursive("user://file/sub"), Error::Ok);
    Log::set_console_enabled(true);
}

TEST_F(DirAccessTest, ListsFilesRecursivelyByExtension) {
    std::filesystem::create_directories(dir + "/t/sub");
    // "csv" has no extension and "e.csvx" has a longer one, so neither matches the filter, while
    // "a.CSV" does because case is ignored.
    for (const char* name : {"t/b.csv", "t/a.CSV", "t/sub/c.csv", "t/sub/d.txt", "t/csv", "t/e.csvx"})
        std::ofstream(dir + "/" + name) << "x";
    // Points back at its own ancestor. If the listing followed it, the unfiltered count would
    // exceed the six files.
    std::filesystem::create_directory_symlink(dir + "/t", dir + "/t/sub/loop");

    EXPECT_EQ(DirAccess::list_files_recursive("user://t", "csv"),
              (std::vector<std::string>{"a.CSV", "b.csv", "sub/c.csv"}));
    EXPECT_EQ(DirAccess::list_files_recursive("user://t").size(), 6u);
    Log::set_console_enabled(false);
    EXPECT_TRUE(DirAccess::list_files_recursive("user://none").empty());
    Log::set_console_enabled(true);
}

TEST_F(DirAccessTest, RenameMovesAFileWholeAndReportsAMissingOne) {
    // The last byte opens a UTF-8 sequence that never continues, so the content is not valid text
    // and must come through byte for byte.
    std::ofstream(dir + "/a", std::ios::binary) << "x\xC3";
    EXPECT_EQ(DirAccess::rename("user://a", "user://b"), Error::Ok);
    EXPECT_FALSE(std::filesystem::exists(dir + "/a"));
    std::ifstream moved(dir + "/b", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), "x\xC3");
    EXPECT_EQ(DirAccess::rename("user://a", "user://c"), Error::FileNotFound);
    EXPECT_EQ(DirAccess::rename("user://b", "user://../outside"), Error::FileBadPath);
}
