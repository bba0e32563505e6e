/*
 * Checks how stored shader parameters, an instance's overrides and the role mapped to each name
 * combine into the albedo of a look.
 */
#include "engine/render/shader_material.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(ShaderMaterial, InstanceParametersReplaceTheMaterialsOfTheSameNameAndMappedNamesTakeTheirOwnRole) {
    ShaderMaterial shield;
    shield.set_shader_parameter("albedo", Color(0.5f, 0.5f, 1, 1));
    shield.set_shader_parameter("Light2", Color(1, 1, 1, 0.5f));
    shield.set_shader_parameter("Transparency", 0.25f);
    // The tint multiplies the albedo and Transparency takes away from it: alpha is 1 * 0.5 * (1 -
    // 0.25) = 0.375.
    EXPECT_EQ(shield.get_look(nullptr).albedo, Color(0.5f, 0.5f, 1, 0.375f));

    ShaderParams hit;
    hit.set("Light2", Color(1, 0, 0, 1));
    EXPECT_EQ(shield.get_look(&hit).albedo, Color(0.5f, 0, 0, 0.75f)) << "the instance's tint, not both";

    // This effect's "Transparency" is how much of it shows.
    shield.map_parameter("Transparency", ShaderRole::Alpha);
    EXPECT_EQ(shield.get_look(&hit).albedo, Color(0.5f, 0, 0, 0.25f));
    shield.map_parameter("Light2", ShaderRole::None);
    EXPECT_EQ(shield.get_look(&hit).albedo, Color(0.5f, 0.5f, 1, 0.25f));
    // Role None only keeps the value out of the look; it still reads back, and asking for another
    // kind gives the fallback.
    EXPECT_EQ(shield.get_shader_parameter<Color>("Light2", Color::BLACK), Color(1, 1, 1, 0.5f));
    EXPECT_EQ(shield.get_shader_parameter<float>("Light2", -1.0f), -1.0f);
}
