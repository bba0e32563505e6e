/*
 * Draws small scenes with the GL back-end and checks pixels read back from the picture. The suite
 * opens one hidden 96 by 64 window and installs one rendering server for all tests, while each
 * test gets a fresh scene tree with a 64 by 64 root and a camera three units in front of the
 * origin. A test builds its scene, calls draw to step the tree and fetch the root's picture, then
 * compares chosen pixels. Since each draw steps a new frame, a change to the scene or the quality
 * shows in the next picture.
 */
#include "engine/render/gl_rendering_server.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/display_server.h"
#include "engine/render/environment.h"
#include "engine/render/label_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/omni_light_3d.h"
#include "engine/render/quad_mesh.h"
#include "engine/render/render_quality.h"
#include "engine/render/render_scenario.h"
#include "engine/render/render_service.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/world_environment.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/support/pinned_libraries.h"

using namespace eng;

namespace {

// Draws with the GL back-end into a hidden window (under Xvfb and Mesa in CI).
class GlRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(DisplayServer::get().create_window("kv7 tests", Vector2i(96, 64), true));
        // The window comes first because the server needs its GL context. A failed assertion
        // leaves this function at once, so an invalid server is not installed.
        auto server = std::make_unique<GlRenderingServer>();
        ASSERT_TRUE(server->is_valid());
        RenderingServer::install(std::move(server));
        pin_loaded_libraries();
    }
    static void TearDownTestSuite() {
        // The server is dropped while the window and its context still exist; the other order
        // would leave it releasing GL objects without a context.
        RenderingServer::install(nullptr);
        DisplayServer::get().destroy_window();
    }

    GlRender() {
        tree.get_root()->set_size(Vector2i(64, 64));
        camera = tree.get_root()->add_new<Camera3D>();
        camera->set_position(Vector3(0, 0, 3));
    }

    // An unshaded material shows its colour without any light, so a test can predict the pixel
    // from the colour alone.
    static std::shared_ptr<StandardMaterial3D> unshaded(Color c) {
        auto m = std::make_shared<StandardMaterial3D>(c);
        m->set_shading_mode(Material::ShadingMode::Unshaded);
        return m;
    }
    MeshInstance3D* add_box(Vector3 at, std::shared_ptr<Material> material) {
        auto* box = tree.get_root()->add_new<MeshInstance3D>(std::make_shared<BoxMesh>());
        box->set_position(at);
        box->set_material_override(std::move(material));
        return box;
    }
    std::shared_ptr<Image> draw() {
        // The step draws the frame, so it has to come before the picture is fetched.
        tree.step(1.0 / 60);
        return RenderService::of(tree).get_viewport_image(nullptr);
    }
    // The camera looks at the origin, so this pixel shows whatever stands there. Each call draws a
    // new frame.
    Color centre() { return draw()->get_pixel(32, 32); }

    SceneTree tree;
    Camera3D* camera = nullptr;
};

// Alpha is not compared. The default tolerance of 0.02 is about five steps of an eight-bit
// channel.
void expect_color(Color got, Color want, float tolerance = 0.02f) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

}  // namespace

TEST_F(GlRender, UnshadedRedBoxAtTheCentreReadsRedOverTheBackground) {
    RenderService::of(tree).set_default_clear_color(Color::BLUE);
    add_box(Vector3(), unshaded(Color::RED));
    const auto image = draw();
    ASSERT_EQ(image->get_size(), Vector2i(64, 64));
    expect_color(image->get_pixel(32, 32), Color::RED);
    expect_color(image->get_pixel(1, 1), Color::BLUE);
}

// The root draws into a picture of its own, or straight into the window when it has the window's size,
// and back again; each frame reads back alike.
TEST_F(GlRender, RootReadsBackAlikeInAPictureOfItsOwnAndInTheWindow) {
    RenderService::of(tree).set_default_clear_color(Color::BLUE);
    add_box(Vector3(), unshaded(Color::RED));
    const Vector2i window = DisplayServer::get().window_get_size();
    // Going back to 64 by 64 at the end also covers leaving the window again, not just entering
    // it.
    for (const Vector2i size : {Vector2i(64, 64), window, Vector2i(64, 64)}) {
        SCOPED_TRACE(size.x);
        tree.get_root()->set_size(size);
        const auto image = draw();
        ASSERT_EQ(image->get_size(), size);
        expect_color(image->get_pixel(size.x / 2, size.y / 2), Color::RED);
        expect_color(image->get_pixel(1, 1), Color::BLUE);
        // Checked separately because the colour comparison ignores alpha.
        EXPECT_FLOAT_EQ(image->get_pixel(1, 1).a, 1.0f);
    }
}

TEST_F(GlRender, TransparentQuadBlendsWithWhatLiesBehind) {
    RenderService::of(tree).set_default_clear_color(Color::BLUE);
    auto* quad = tree.get_root()->add_new<MeshInstance3D>(std::make_shared<QuadMesh>());
    // Half of white over blue gives 0.5 in red and green, and 0.5 + 0.5 = 1 in blue.
    quad->set_material_override(unshaded(Color(1, 1, 1, 0.5f)));
    expect_color(centre(), Color(0.5f, 0.5f, 1.0f), 0.03f);
}

TEST_F(GlRender, EmissionBrightensAnUnlitSurface) {
    auto env = std::make_shared<Environment>();
    tree.get_root()->add_new<WorldEnvironment>()->set_environment(env);
    auto material = std::make_shared<StandardMaterial3D>(Color(0.5f, 0.5f, 0.5f));
    add_box(Vector3(), material);
    // The scene has no lamp and the plain environment adds no light, so the grey box reads black.
    // That makes the later reading the emission colour by itself.
    const Color dark = centre();
    material->set_emission_enabled(true);
    material->set_emission(Color(0.2f, 0.6f, 0.2f));
    const Color lit = centre();
    expect_color(dark, Color::BLACK);
    expect_color(lit, Color(0.2f, 0.6f, 0.2f));
}

TEST_F(GlRender, FogTintsAFarObjectTowardTheFogColour) {
    auto env = std::make_shared<Environment>();
    env->set_fog_enabled(true);
    // The limits below agree with an exponential falloff. The near box's front face is 1.5 units
    // from the camera, which keeps exp(-0.075), about 0.93 of the red; the far one is 33 units
    // away and keeps exp(-1.65), about 0.19.
    env->set_fog_density(0.05f);
    env->set_fog_light_color(Color::GREEN);
    tree.get_root()->add_new<WorldEnvironment>()->set_environment(env);
    MeshInstance3D* box = add_box(Vector3(0, 0, 1), unshaded(Color::RED));
    const Color near = centre();
    box->set_position(Vector3(0, 0, -40));
    // Enlarging the box keeps it over the centre pixel at that distance and brings its front face
    // to z = -30.
    box->set_scale(Vector3(20, 20, 20));
    const Color far = centre();
    EXPECT_GT(near.r, 0.85f);
    EXPECT_GT(far.g, 0.8f);
    EXPECT_LT(far.r, 0.2f);
}

TEST_F(GlRender, AColourScopeDrawsItsColourAsPickedThroughLightAndFog) {
    auto env = std::make_shared<Environment>();
    env->set_fog_enabled(true);
    // Dense black fog and the lack of any lamp each darken the box, so the picked colour can come
    // through unchanged only if it bypasses both.
    env->set_fog_density(1.0f);
    env->set_fog_light_color(Color::BLACK);
    tree.get_root()->add_new<WorldEnvironment>()->set_environment(env);
    MeshInstance3D* box = add_box(Vector3(), std::make_shared<StandardMaterial3D>(Color::WHITE));
    expect_color(centre(), Color::BLACK);
    RenderScenario::of(*tree.get_root()->get_world_3d()).set_color_scope(box, 1, Color(0.9f, 0.3f, 0.6f));
    expect_color(centre(), Color(0.9f, 0.3f, 0.6f));
}

TEST_F(GlRender, AdditiveCanvasDrawingAddsToThePictureAndMixedDrawingCoversIt) {
    RenderService::of(tree).set_default_clear_color(Color(0, 0, 0.5f));
    CanvasDrawList list;
    // Drawn before the blend mode changes, so this half mixes: half of green over (0, 0, 0.5)
    // gives (0, 0.5, 0.25).
    list.draw_rect(Rect2(0, 0, 32, 64), Color(0, 1, 0, 0.5f));
    list.set_blend_mode(BlendMode::Add);
    // Adding leaves the blue below untouched, so this half reads (0, 0.5, 0.5).
    list.draw_rect(Rect2(32, 0, 32, 64), Color(0, 1, 0, 0.5f));
    RenderService::of(tree).canvas_submit(0, list);
    const auto image = draw();
    expect_color(image->get_pixel(16, 32), Color(0, 0.5f, 0.25f));
    expect_color(image->get_pixel(48, 32), Color(0, 0.5f, 0.5f));
}

TEST_F(GlRender, CanvasLayersScaleIntoTheLetterboxedPictureWithTheirClips) {
    // A 32 by 64 base resolution kept in a 64 by 64 picture lands on its middle half, between black bars.
    Window* root = tree.get_root();
    root->set_content_scale_size(Vector2i(32, 64));
    root->set_content_scale_mode(Window::ContentScaleMode::CanvasItems);
    root->set_content_scale_aspect(Window::ContentScaleAspect::Keep);
    CanvasDrawList list;
    list.draw_rect(Rect2(0, 0, 32, 64), Color::RED);
    // The base picture is drawn at scale 1 and shifted right by 16, so this clip covers picture
    // columns 32 to 47. Column 20 is base column 4, outside the clip and still red; column 44 is
    // base column 28 and green. A clip left unshifted would swap the two.
    list.push_clip(Rect2(16, 0, 16, 64));
    list.draw_rect(Rect2(0, 0, 32, 64), Color::GREEN);
    RenderService::of(tree).canvas_submit(0, list);
    const auto image = draw();
    expect_color(image->get_pixel(4, 32), Color::BLACK);
    expect_color(image->get_pixel(20, 32), Color::RED);
    expect_color(image->get_pixel(44, 32), Color::GREEN);
    expect_color(image->get_pixel(60, 32), Color::BLACK);
}

TEST_F(GlRender, ASunsShadowDarkensTheGroundBehindABoxUnlessTheQualityTurnsShadowsOff) {
    tree.get_root()->add_new<WorldEnvironment>()->set_environment(std::make_shared<Environment>());
    auto* sun = tree.get_root()->add_new<DirectionalLight3D>();
    sun->look_at(Vector3(0, -1, 1));  // down and toward +Z: shadows fall toward +Z
    sun->set_shadow(true);
    auto white = std::make_shared<StandardMaterial3D>(Color::WHITE);
    // The slab is 0.1 thick around y = -1, so its upper face lies at -0.95, the height of the two
    // ground points sampled below.
    add_box(Vector3(0, -1, 0), white)->set_scale(Vector3(20, 0.1f, 20));
    add_box(Vector3(0, 1, 0), white)->set_scale(Vector3(2, 2, 2));
    // The small z offset keeps the view direction from being exactly vertical, where an upward Y
    // axis could not settle the camera's roll.
    camera->look_at_from_position(Vector3(0, 6, 0.01f), Vector3());
    // Finds the pixel through the camera's own projection, so the samples stay tied to points in
    // the world.
    auto pixel = [&](const std::shared_ptr<Image>& image, Vector3 at) {
        const Vector2 p = camera->unproject_position(at);
        return image->get_pixel(int(p.x), int(p.y));
    };
    // The light falls at 45 degrees and the box reaches from y = 0 to 2 and z = -1 to 1. Its top
    // front edge drops 2.95 to the ground and so throws the shadow out to z = 3.95. The point at
    // 2.5 lies inside that and clear of the box as seen from above; the one at -3 lies on the
    // sunlit side.
    const Vector3 top(0, 2, 0), shaded(0, -0.95f, 2.5f), open(0, -0.95f, -3);
    const auto image = draw();
    EXPECT_GT(pixel(image, top).r, 0.6f);
    EXPECT_LT(pixel(image, shaded).r, 0.15f);
    EXPECT_GT(pixel(image, open).r, 0.6f);

    RenderQuality low;
    low.shadows = false;
    RenderService::of(tree).set_quality(low);
    // With shadows off, the same ground point must be as bright as the open ground was.
    EXPECT_GT(pixel(draw(), shaded).r, 0.6f);
}

TEST_F(GlRender, AStretchedConeShadesAsAConeBuiltAtThatHeight) {
    RenderService::of(tree).set_default_clear_color(Color::BLACK);
    // Both cones at full detail: the stretched one would otherwise draw a finer copy than the other.
    RenderQuality full;
    full.detail_threshold = 0.0f;
    RenderService::of(tree).set_quality(full);
    tree.get_root()->add_new<DirectionalLight3D>()->look_at(Vector3(-1, -0.3f, -1));
    // Height 2 unscaled and height 1 stretched by 2 give the same outline and radii, so any
    // difference between the pictures comes from shading.
    auto cone = [](float height) {
        auto mesh = std::make_shared<CylinderMesh>();
        mesh->set_top_radius(0.1f);
        mesh->set_bottom_radius(0.8f);
        mesh->set_height(height);
        return mesh;
    };
    auto* model = tree.get_root()->add_new<MeshInstance3D>(cone(2));
    model->set_material_override(std::make_shared<StandardMaterial3D>(Color::WHITE));
    model->rotate_z(0.5f);
    const auto built = draw();
    // Stretched along its own y axis, a short cone's sides face other ways than its matrix turns them.
    model->set_mesh(cone(1));
    // The radius shrinks by 0.7 over the short cone's height of 1, so a side normal runs along (1,
    // 0.7). The stretched cone needs (1, 0.35), which comes from dividing y by the scale;
    // multiplying would give (1, 1.4) and shade the sides wrongly.
    model->set_scale(Vector3(1, 2, 1));
    const auto stretched = draw();
    for (int y = 4; y < 64; y += 6)
        for (int x = 4; x < 64; x += 6) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            // Tighter than the default tolerance, since both cones should shade almost
            // identically.
            expect_color(stretched->get_pixel(x, y), built->get_pixel(x, y), 0.01f);
        }
}

TEST_F(GlRender, MoreThanEightLightsAllLightAViewAndTheQualityLimitDropsTheFarthest) {
    tree.get_root()->add_new<WorldEnvironment>()->set_environment(std::make_shared<Environment>());
    add_box(Vector3(), std::make_shared<StandardMaterial3D>(Color::WHITE));
    for (int i = 0; i < 12; ++i) {
        auto* lamp = tree.get_root()->add_new<OmniLight3D>();
        // The lamps stand about 1 to 1.11 units from the box's front face, close enough together
        // to count as nearly equal, and the long range keeps their falloff small.
        lamp->set_position(Vector3(0, 0, 1.5f + 0.01f * float(i)));
        lamp->set_range(100);
        // Twelve lamps of 0.06 add up to 0.72 and six to 0.36, near the expected 0.7 and 0.35. The
        // sum stays below 1, so clamping cannot hide a missing lamp.
        lamp->set_energy(0.06f);
    }
    const float twelve = centre().r;
    RenderQuality mid;
    // Half the lamps are allowed, so the brightness should halve.
    mid.max_lights = 6;
    RenderService::of(tree).set_quality(mid);
    const float six = centre().r;
    EXPECT_NEAR(twelve, 0.7f, 0.05f);
    EXPECT_NEAR(six, 0.35f, 0.05f);
}

TEST_F(GlRender, BlurredGlowSpillsPastABrightSurfacesEdgeWhereTheUnblurredGlowStaysInside) {
    RenderService::of(tree).set_default_clear_color(Color::BLACK);
    auto env = std::make_shared<Environment>();
    env->set_glow_enabled(true);
    env->set_glow_intensity(1.0f);
    env->set_glow_hdr_threshold(0.5f);
    tree.get_root()->add_new<WorldEnvironment>()->set_environment(env);
    // A colour of 3 is far above the glow threshold of 0.5, so the surface feeds the glow.
    auto bright = unshaded(Color(3, 3, 3));
    add_box(Vector3(), bright);
    // This pixel is 12 rows above the centre, past the edge of the box. Against a black
    // background, any light here has spilled out of the glow.
    auto outside = [&] { return draw()->get_pixel(32, 20).r; };
    EXPECT_GT(centre().r, 0.95f);
    EXPECT_GT(outside(), 0.03f);
    RenderQuality mid;
    mid.glow_blur = false;
    RenderService::of(tree).set_quality(mid);
    // The same pixel goes dark once the blur is off, which shows that the earlier light came from
    // the blur and not from the box.
    EXPECT_LT(outside(), 0.01f);
}

TEST_F(GlRender, Label3DDrawsTextPixelsOverTheBackground) {
    RenderService::of(tree).set_default_clear_color(Color::BLACK);
    auto* label = tree.get_root()->add_new<Label3D>("Label3D", "WW");
    label->set_modulate(Color::WHITE);
    // Without an outline, the bright pixels counted below come from the text itself.
    label->set_outline_size(0);
    label->set_pixel_size(0.04f);
    const auto image = draw();
    int lit = 0;
    for (int y = 0; y < image->get_height(); ++y)
        for (int x = 0; x < image->get_width(); ++x) lit += image->get_pixel(x, y).r > 0.5f;
    // A minimum count proves that text was drawn without tying the test to exact glyph shapes.
    EXPECT_GT(lit, 40) << lit;
}

TEST_F(GlRender, CaptureAfterTheDrawWritesAPngOfTheWindowSize) {
    const Vector2i window = DisplayServer::get().window_get_size();
    tree.get_root()->set_size(window);
    add_box(Vector3(), unshaded(Color::RED));
    const std::string path = ::testing::TempDir() + "kv7_capture.png";
    // The picture is saved from inside the signal, during the step, so this also checks that the
    // finished frame can already be read there. The handler refers to the local path, which must
    // outlive the step.
    tree.frame_post_draw.connect(
        [&] { RenderService::of(tree).get_viewport_image(nullptr)->save_png(path); });
    tree.step(1.0 / 60);
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    // The bytes are already in memory, so the file is removed before an assertion can end the test
    // early.
    std::remove(path.c_str());
    // The last field read below ends at byte 23, so this check keeps every index in range.
    ASSERT_GT(bytes.size(), 24u);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
    auto be32 = [&](std::size_t at) {
        return int(bytes[at]) << 24 | int(bytes[at + 1]) << 16 | int(bytes[at + 2]) << 8 | int(bytes[at + 3]);
    };
    // In a PNG, the eight signature bytes, the chunk length and the chunk type fill the first 16
    // bytes; the width follows, then the height at 20.
    EXPECT_EQ(be32(16), window.x);
    EXPECT_EQ(be32(20), window.y);
}
