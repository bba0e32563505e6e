/*
 * Compiles the mesh shaders for a range of feature sets and checks the keys that tell the sets
 * apart. The suite's hidden window supplies the GL context that building a program needs, while
 * the test of equal keys works on plain values and needs none. Together the tests hold the key to
 * two rules: sets that need different programs differ, and sets whose difference cannot show are
 * equal.
 */
#include "engine/render/gl_mesh_shader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/render/gl_program.h"
#include "tests/support/gl_window.h"

using namespace eng;

namespace {

// Builds the mesh shaders in a hidden window (under Xvfb and Mesa in CI).
class GlMeshShader : public ::testing::Test {
protected:
    // One window serves the whole suite, so the context is created once and outlives every program
    // built in the tests.
    static void SetUpTestSuite() { open_gl_window(Vector2i(16, 16)); }
    static void TearDownTestSuite() { close_gl_window(); }
};

// Each switch on its own, every billboard, tone mapper and glow, then everything at once.
std::vector<MeshShaderFeatures> feature_sets() {
    std::vector<MeshShaderFeatures> sets;
    // Each set starts from the defaults plus one directional light, then takes its own change, so
    // most sets differ from the baseline in a single field.
    auto add = [&](auto change) {
        MeshShaderFeatures f;
        f.directional_lights = 1;
        change(f);
        sets.push_back(f);
    };
    // The baseline itself, with nothing changed.
    add([](MeshShaderFeatures&) {});
    add([](MeshShaderFeatures& f) { f.billboard = 1; });
    add([](MeshShaderFeatures& f) { f.billboard = 2; });
    add([](MeshShaderFeatures& f) { f.vertex_color = true; });
    add([](MeshShaderFeatures& f) { f.albedo_texture = true; });
    add([](MeshShaderFeatures& f) { f.detail_texture = true; });
    add([](MeshShaderFeatures& f) { f.cut_off = true; });
    add([](MeshShaderFeatures& f) { f.flat_color = true; });
    add([](MeshShaderFeatures& f) { f.lit = false; });
    add([](MeshShaderFeatures& f) { f.keeps_angles = true; });
    // With the baseline's single light and the pair in the last set, the directional count is
    // tried at 0, 1, 2 and 32.
    add([](MeshShaderFeatures& f) { f.directional_lights = 0; });
    add([](MeshShaderFeatures& f) { f.directional_lights = 32; });
    add([](MeshShaderFeatures& f) { f.omni_lights = true; });
    add([](MeshShaderFeatures& f) { f.shadow = true; });
    add([](MeshShaderFeatures& f) { f.fog = true; });
    for (std::uint8_t t = 1; t < 4; ++t) add([t](MeshShaderFeatures& f) { f.tonemapper = t; });
    for (std::uint8_t g = 1; g < 3; ++g) add([g](MeshShaderFeatures& f) { f.glow = g; });
    add([](MeshShaderFeatures& f) { f.adjust = true; });
    add([](MeshShaderFeatures& f) {
        // The surface stays lit here, because an unlit one would drop the lights and the shadow
        // from the key.
        f.vertex_color = f.albedo_texture = f.detail_texture = f.cut_off = f.flat_color = true;
        f.omni_lights = f.shadow = f.fog = f.adjust = true;
        f.directional_lights = 2;
        f.tonemapper = 3;
        f.glow = 2;
    });
    return sets;
}

}  // namespace

TEST_F(GlMeshShader, EveryFeatureSetBuildsAndHasAKeyOfItsOwn) {
    std::set<std::uint32_t> keys;
    for (const MeshShaderFeatures& f : feature_sets()) {
        const GlProgram program("mesh", mesh_vertex_source(f), mesh_fragment_source(f));
        EXPECT_TRUE(program.is_valid()) << mesh_fragment_source(f);
        // Insertion reports false for a key already present, so two sets with one key fail here
        // and the fragment source is printed.
        EXPECT_TRUE(keys.insert(f.key()).second) << mesh_fragment_source(f);
    }
}

TEST(MeshShaderFeatures, SwitchesThatCannotMatterShareAProgram) {
    MeshShaderFeatures unshaded;
    unshaded.lit = false;
    MeshShaderFeatures unshaded_in_light = unshaded;
    unshaded_in_light.directional_lights = 2;
    // Lights, shadow and kept angles matter to lighting alone, so on an unlit surface they must
    // leave the key as it was.
    unshaded_in_light.omni_lights = unshaded_in_light.shadow = unshaded_in_light.keeps_angles = true;
    EXPECT_EQ(unshaded_in_light.key(), unshaded.key());

    MeshShaderFeatures billboard;
    billboard.billboard = 1;
    MeshShaderFeatures billboard_keeping_angles = billboard;
    // A billboard makes the kept angles irrelevant in the same way, even on a lit surface.
    billboard_keeping_angles.keeps_angles = true;
    EXPECT_EQ(billboard_keeping_angles.key(), billboard.key());
}
