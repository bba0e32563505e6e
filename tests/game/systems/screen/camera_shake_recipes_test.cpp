/*
 * Loads two shared shake recipes by path and checks that each has some strength and some duration.
 */
#include "game/systems/screen/camera_shake_recipes.h"

#include <gtest/gtest.h>

#include "engine/scene/resource_loader.h"
#include "game/systems/screen/camera_shake_data.h"

namespace {

TEST(CameraShakeRecipes, TheSharedRecipesLoadByPathAndShake) {
    for (std::string_view path : {camera_shake_recipes::SMALL, camera_shake_recipes::BOSS_DEATH}) {
        auto recipe = eng::load<CameraShakeData>(path);
        ASSERT_NE(recipe, nullptr) << path;
        // Summing the two lengths lets a recipe use just one kind of strength.
        EXPECT_GT(recipe->absolute_strength.length() + recipe->rotated_strength.length(), 0.0f) << path;
        EXPECT_GT(recipe->durationIn + recipe->durationOut, 0.0) << path;
    }
}

}  // namespace
