/*
 * Checks how per-instance shader parameters change the look a standard material gives its surface
 * while the material itself stays as set. The tests put parameters into a ShaderParams, ask
 * get_look for the result and compare it with values worked out by hand. One test goes through the
 * parameter names singly, the other combines several to fix the order in which they apply.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/standard_material_3d.h"

using namespace eng;

TEST(Material, InstanceParametersOfTheNamesTheGameUsesChangeWhatTheSurfaceDraws) {
    struct Case {
        std::string name;
        ShaderValue value;
        Color albedo;
        float cut_off;
        Color emission;
        float energy;
    };
    const Color base(0.5f, 1.0f, 1.0f, 0.8f);
    const Color glow(0.2f, 0.4f, 0.6f);
    // Fades and tints multiply the base colour: alpha 0.25 gives 0.8 * 0.25 = 0.2, Transparency
    // 0.75 gives 0.8 * (1 - 0.75) = 0.2, and Light2 gives green 1 * 0.5 and alpha 0.8 * 0.5 = 0.4.
    const Case cases[] = {
        // The hint overlay's fade leaves a standard material as it is.
        {"InstanceAlpha", 0.5f, base, 0, glow, 2},
        {"alpha", 0.25f, Color(0.5f, 1, 1, 0.2f), 0, glow, 2},
        {"Transparency", 0.75f, Color(0.5f, 1, 1, 0.2f), 0, glow, 2},
        {"Cutoff", 0.3f, base, 0.3f, glow, 2},
        {"emission_energy_multiplier", 9.0f, base, 0, glow, 9},
        {"emission", Color::RED, base, 0, Color::RED, 2},
        {"Light2", Color(1, 0.5f, 0, 0.5f), Color(0.5f, 0.5f, 0, 0.4f), 0, glow, 2},
        {"Light", Color(1, 0, 1, 1), Color(0.5f, 0, 1, 0.8f), 0, glow, 2},
        {"albedo_color", Color::BLUE, Color::BLUE, 0, glow, 2},
        // A parameter no shader draws, and a known name with the wrong kind of value, change nothing.
        {"wobble", Vector3(1, 2, 3), base, 0, glow, 2},
        {"Cutoff", Color::RED, base, 0, glow, 2},
    };
    StandardMaterial3D material(base);
    material.set_emission_enabled(true);
    material.set_emission(glow);
    material.set_emission_energy(2);
    for (const Case& c : cases) {
        // A fresh set for each case, or parameters of earlier cases would still count.
        ShaderParams params;
        params.set(c.name, c.value);
        const SurfaceLook look = material.get_look(&params);
        EXPECT_EQ(look.albedo, c.albedo) << c.name;
        EXPECT_FLOAT_EQ(look.cut_off, c.cut_off) << c.name;
        EXPECT_EQ(look.emission, c.emission) << c.name;
        EXPECT_FLOAT_EQ(look.emission_energy, c.energy) << c.name;
    }
}

TEST(Material, ReplacingColoursApplyBeforeTintsAndFadesWhateverTheOrderSet) {
    StandardMaterial3D material(Color::WHITE);
    ShaderParams params;
    params.set("alpha", 0.5f);
    params.set("Light", Color(1, 0, 0, 1));
    params.set("albedo", Color(0.5f, 0.5f, 0.5f, 1));
    // The grey replaces white, the red tint then clears green and blue, and the fade halves alpha.
    // Applied in the order set, the grey would come last and undo both.
    EXPECT_EQ(material.get_look(&params).albedo, Color(0.5f, 0, 0, 0.5f));
}
