#include "engine/io/file_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/io/project_settings.h"
#include "user_dir_fixture.h"

using namespace eng;

using FileAccessTest = UserDirFixture;

TEST_F(FileAccessTest, WritesReadsAndTruncatesInTheUserFolder) {
    {
        // The inner scope destroys the handle before the checks below, so they read a closed file
        // and not one with text still on its way.
        std::unique_ptr<FileAccess> file = FileAccess::open("user://slot_1", FileAccess::ModeFlags::Write);
        ASSERT_TRUE(file);
        EXPECT_TRUE(file->store_string("{\"coins\":12}\n"));
    }
    EXPECT_TRUE(std::filesystem::exists(dir + "/slot_1"));
    EXPECT_TRUE(FileAccess::file_exists("user://slot_1"));
    EXPECT_EQ(FileAccess::get_file_as_string("user://slot_1"), "{\"coins\":12}\n");

    {
        // ReadWrite keeps what is there, unlike Write: the 13 bytes from above must survive the
        // open for resize(3) to leave {"c.
        std::unique_ptr<FileAccess> file =
            FileAccess::open("user://slot_1", FileAccess::ModeFlags::ReadWrite);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->resize(3), Error::Ok);
        EXPECT_EQ(file->get_length(), 3u);
        EXPECT_EQ(file->get_as_text(), "{\"c");
    }
    // Opening for writing empties what was there.
    ASSERT_TRUE(FileAccess::open("user://slot_1", FileAccess::ModeFlags::Write));
    // The handle from the statement above was a temporary, so it is already closed here.
    EXPECT_EQ(FileAccess::get_file_as_string("user://slot_1"), "");
}

TEST_F(FileAccessTest, OpenErrorsSayWhy) {
    // The failures are expected, so their log lines are muted. The checks below are EXPECT, which
    // carry on after a failure, so the line that turns the console on again is reached.
    Log::set_console_enabled(false);
    struct Case {
        const char* path;
        FileAccess::ModeFlags mode;
        Error error;
    };
    std::filesystem::create_directory(dir + "/folder");
    // ReadWrite does not create a missing file, and Write does not create missing parent folders.
    // Climbing out of the user folder has its own error, and a folder exists but does not open as
    // a file.
    const Case cases[] = {
        {"user://missing", FileAccess::ModeFlags::Read, Error::FileNotFound},
        {"user://missing", FileAccess::ModeFlags::ReadWrite, Error::FileNotFound},
        {"user://no/such/folder/file", FileAccess::ModeFlags::Write, Error::FileNotFound},
        {"user://../escape", FileAccess::ModeFlags::Write, Error::FileBadPath},
        {"user://folder", FileAccess::ModeFlags::Read, Error::FileCantOpen},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(FileAccess::open(c.path, c.mode)) << c.path;
        EXPECT_EQ(FileAccess::get_open_error(), c.error) << c.path;
    }
    // Starts as Ok so that the check proves the call wrote it. The empty text alone could also
    // come from an empty file.
    Error error = Error::Ok;
    EXPECT_EQ(FileAccess::get_file_as_string("user://missing", &error), "");
    EXPECT_EQ(error, Error::FileNotFound);
    EXPECT_FALSE(FileAccess::file_exists("user://folder"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir).parent_path() / "escape"));
    Log::set_console_enabled(true);
}

TEST_F(FileAccessTest, TextReadsAsUtf8WithBadBytesReplaced) {
    ASSERT_TRUE(FileAccess::open("user://t", FileAccess::ModeFlags::Write)
                    ->store_string("ok ação \xC3(\xED\xA0\x80!"));
    // \xC3 announces a second byte but "(" is not one, so it alone is replaced and "(" stays.
    // \xED\xA0\x80 would encode a surrogate, which UTF-8 forbids, and each of its three bytes gets
    // its own U+FFFD.
    EXPECT_EQ(FileAccess::get_file_as_string("user://t"),
              "ok ação \xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD!");
}

TEST_F(FileAccessTest, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
    ASSERT_EQ(FileAccess::write_file_atomic("user://game_settings", "old text that is longer\n"), Error::Ok);
    // Shorter than the first text on purpose: a write over the old bytes would leave their tail
    // behind "new\n".
    ASSERT_EQ(FileAccess::write_file_atomic("user://game_settings", "new\n"), Error::Ok);
    EXPECT_EQ(FileAccess::get_file_as_string("user://game_settings"), "new\n");
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) entries += entry.exists();
    EXPECT_EQ(entries, 1);
    struct stat info {};
    ASSERT_EQ(stat((dir + "/game_settings").c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IRUSR);
    EXPECT_TRUE(info.st_mode & S_IWUSR);
}

TEST_F(FileAccessTest, FailedAtomicWriteKeepsTheOldFile) {
    ASSERT_EQ(FileAccess::write_file_atomic("user://slot_2", "kept\n"), Error::Ok);
    EXPECT_EQ(FileAccess::write_file_atomic("user://missing_folder/slot_2", "x"), Error::FileNotFound);
    // Renaming onto a folder fails after the temporary file is written: it must go again.
    std::filesystem::create_directory(dir + "/folder");
    EXPECT_NE(FileAccess::write_file_atomic("user://folder", "x"), Error::Ok);
    EXPECT_EQ(FileAccess::get_file_as_string("user://slot_2"), "kept\n");
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) entries += entry.exists();
    // slot_2 and the folder. A third entry would be a temporary file left by one of the failed
    // writes.
    EXPECT_EQ(entries, 2);
}
