#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/io/project_settings.h"

/// Points "user://" at a fresh temporary folder for the test and removes it afterwards.
struct UserDirFixture : testing::Test {
    std::string dir;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kv7-user-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        eng::ProjectSettings::set_user_data_dir(dir);
    }
    void TearDown() override {
        eng::ProjectSettings::reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};
