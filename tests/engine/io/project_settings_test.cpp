#include "engine/io/project_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "user_dir_fixture.h"

using namespace eng;

using ProjectSettingsTest = UserDirFixture;

TEST_F(ProjectSettingsTest, VirtualPathsResolveIntoTheirFolders) {
    // The trailing slash must not be doubled in the joined path.
    ProjectSettings::set_resource_dir("/content/");
    EXPECT_EQ(ProjectSettings::globalize_path("res://translations/text.csv"),
              "/content/translations/text.csv");
    EXPECT_EQ(ProjectSettings::globalize_path("user://slot_1"), dir + "/slot_1");
    EXPECT_EQ(ProjectSettings::globalize_path("user://"), dir);
    EXPECT_EQ(ProjectSettings::globalize_path("/tmp/shots"), "/tmp/shots");
}

TEST_F(ProjectSettingsTest, PathsThatLeaveTheirFolderAreRefused) {
    Log::set_console_enabled(false);
    for (const char* path :
         {"user://../x", "user://a/../../x", "res://..", "user:///etc/passwd", "res://a/.."}) {
        EXPECT_EQ(ProjectSettings::globalize_path(path), "") << path;
    }
    Log::set_console_enabled(true);
    for (const char* name : {"", "/abs", "..", "a/../b", "../a"})
        EXPECT_FALSE(ProjectSettings::is_confined(name)) << name;
    EXPECT_FALSE(ProjectSettings::is_confined(std::string("a\0b", 3)));
    // Dots count only when ".." is a whole component, so "..a" and "a.." are ordinary names.
    for (const char* name : {"slot_1", "a/b.c", "..a", "a..", "./a"})
        EXPECT_TRUE(ProjectSettings::is_confined(name)) << name;
}

TEST_F(ProjectSettingsTest, UserFolderDefaultsToXdgDataHomeThenHome) {
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"XDG_DATA_HOME", "HOME"})
        if (const char* v = getenv(name)) saved.emplace_back(name, v);
    // Drops the fixture's temporary folder so that the default is worked out from the environment.
    ProjectSettings::set_user_data_dir("");
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(ProjectSettings::get_user_data_dir(), "/data/kv7");
    ProjectSettings::reset();
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and HOME decides. The reset above
    // is needed for the folder to be worked out anew.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(ProjectSettings::get_user_data_dir(), "/home/player/.local/share/kv7");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}

TEST_F(ProjectSettingsTest, SettingsComeFromTheContentFileAndCanBeSet) {
    ProjectSettings::set_resource_dir(dir);
    // The stream is a temporary, closed at the end of this statement and so complete before the
    // first setting is read.
    std::ofstream(dir + "/project_settings.json") << R"({"application/config/version":"1.2.3"})";
    EXPECT_EQ(ProjectSettings::get_setting(ProjectSettings::VERSION).as_string(), "1.2.3");
    EXPECT_FALSE(ProjectSettings::has_setting("missing"));
    EXPECT_EQ(ProjectSettings::get_setting("missing", 5).as_int(), 5);
    ProjectSettings::set_setting("missing", "now");
    EXPECT_EQ(ProjectSettings::get_setting("missing").as_string(), "now");
}
