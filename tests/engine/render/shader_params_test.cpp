/*
 * Checks the store that keeps one typed value per name, and the table that gives a parameter name
 * its default role in drawing.
 */
#include "engine/render/shader_params.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(ShaderParams, AnyNameHoldsOneValueOfAnyKindAndReadsBackOnlyAsThatKind) {
    ShaderParams params;
    params.set("Light2", Color::RED);
    params.set("offset", Vector2(1, 2));
    params.set("wind", Vector3(0, 0, 1));
    // Setting a used name replaces both value and kind in its first slot, so the count stays 3 and
    // entry 0 is still Light2.
    params.set("Light2", 0.5f);
    ASSERT_EQ(params.get_entries().size(), 3u);
    EXPECT_EQ(params.get_entries()[0].name, "Light2");
    EXPECT_EQ(params.get<float>("Light2"), 0.5f);
    EXPECT_FALSE(params.get<Color>("Light2"));
    EXPECT_EQ(params.get<Vector2>("offset"), Vector2(1, 2));
    EXPECT_EQ(params.get<Vector3>("wind"), Vector3(0, 0, 1));
    EXPECT_EQ(params.find("missing"), nullptr);
    params.erase("offset");
    EXPECT_EQ(params.find("offset"), nullptr);
    EXPECT_EQ(params.get_entries().size(), 2u);
}

TEST(ShaderParams, DefaultRolesCoverTheGamesNamesAndLeaveOthersUndrawn) {
    EXPECT_EQ(default_shader_role("alpha"), ShaderRole::Alpha);
    EXPECT_EQ(default_shader_role("InstanceAlpha"), ShaderRole::None) << "only the overlays that map it";
    EXPECT_EQ(default_shader_role("Cutoff"), ShaderRole::CutOff);
    EXPECT_EQ(default_shader_role("Transparency"), ShaderRole::Transparency);
    EXPECT_EQ(default_shader_role("Light"), ShaderRole::Tint);
    EXPECT_EQ(default_shader_role("Light2"), ShaderRole::Tint);
    EXPECT_EQ(default_shader_role("emission_energy_multiplier"), ShaderRole::EmissionEnergy);
    // Case counts: "Cutoff" has a role, while "cutoff" has none.
    EXPECT_EQ(default_shader_role("cutoff"), ShaderRole::None);
}
