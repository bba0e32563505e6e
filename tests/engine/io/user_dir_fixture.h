#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/io/project_settings.h"
#include "tests/support/temp_user_dir.h"

/// Points "user://" at a fresh temporary folder for the test and removes it afterwards.
struct UserDirFixture : testing::Test {
    TempUserDir user_dir;
    std::string dir = user_dir.path().string();

    void TearDown() override { eng::ProjectSettings::reset(); }
};
