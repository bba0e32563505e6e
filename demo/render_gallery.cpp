/*
 * Builds a scene that puts many kinds of drawables side by side and animates some of them. When
 * the node is ready it builds the main world, then a small separate world in a sub-viewport, and
 * last connects the corner drawing to the render service's signal before each draw. The pointers
 * and the ribbon mesh stored while building are used without checks later, so building has to
 * finish before the first frame. Each processed frame advances one clock, which drives the morph
 * and the ribbon and also the flash drawn over the corner.
 */
#include "demo/render_gallery.h"

#include <algorithm>
#include <cmath>

#include "engine/render/animated_sprite_3d.h"
#include "engine/render/array_mesh.h"
#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/capsule_mesh.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/environment.h"
#include "engine/render/image_texture.h"
#include "engine/render/label_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/omni_light_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/prism_mesh.h"
#include "engine/render/quad_mesh.h"
#include "engine/render/render_scenario.h"
#include "engine/render/render_service.h"
#include "engine/render/shader_material.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/sprite_3d.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/sub_viewport.h"
#include "engine/render/torus_mesh.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/render/world_environment.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace demo {

using namespace eng;

namespace {

std::shared_ptr<StandardMaterial3D> lit(Color c) {
    return std::make_shared<StandardMaterial3D>(c);
}

std::shared_ptr<StandardMaterial3D> unshaded(Color c) {
    auto m = std::make_shared<StandardMaterial3D>(c);
    m->set_shading_mode(Material::ShadingMode::Unshaded);
    return m;
}

// Adds a mesh to the parent and returns a plain pointer to it; the parent owns the node. The
// material is set as an override on the instance, so the mesh itself stays unchanged. The position
// is in the parent's space.
MeshInstance3D* place(Node* parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                      Vector3 at) {
    auto* m = parent->add_new<MeshInstance3D>(std::move(mesh));
    m->set_material_override(std::move(material));
    m->set_position(at);
    return m;
}

// A round dot with a soft edge, for sprites and the animation frames.
std::shared_ptr<ImageTexture> dot(int size, Color color, float radius) {
    auto image = Image::create(size, size);
    // The centre in pixel coordinates: for 64 pixels it is 31.5, halfway between pixels 31 and 32,
    // which keeps the dot symmetric.
    const float c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The distance as a share of half the image, so the radius means the same at each
            // size: 0 is the centre and about 1 the middle of a side.
            const float d = std::hypot(x - c, y - c) / (size * 0.5f);
            // The edge fades over 1/8 of that scale. With a radius of 0.9, alpha is full up to
            // 0.775, is 0.4 at 0.85 and reaches zero at 0.9.
            const float a = std::clamp((radius - d) * 8.0f, 0.0f, 1.0f);
            image->set_pixel(x, y, Color(color.r, color.g, color.b, color.a * a));
        }
    }
    return ImageTexture::create_from_image(image);
}

// A left-to-right gradient, used as a detail texture.
std::shared_ptr<ImageTexture> gradient() {
    auto image = Image::create(64, 1);
    // Dividing by 63, not 64, makes the last pixel exactly the second colour.
    for (int x = 0; x < 64; ++x)
        image->set_pixel(x, 0, Color(1, 1, 1).lerp(Color(0.2f, 0.2f, 0.6f), x / 63.0f));
    return ImageTexture::create_from_image(image);
}

}  // namespace

void RenderGallery::_ready() {
    build_world();
    build_sub_viewport();
    // Connected last because submit_corner() reads _sub, which build_sub_viewport() sets.
    RenderService::of(*get_tree()).before_draw.connect(this, [this] { submit_corner(); });
}

void RenderGallery::build_world() {
    auto env = std::make_shared<Environment>();
    env->set_background_mode(Environment::BackgroundMode::Color);
    env->set_background_color(Color(0.55f, 0.7f, 0.85f));
    env->set_ambient_light_color(Color(0.45f, 0.5f, 0.6f));
    env->set_fog_enabled(true);
    env->set_fog_density(0.02f);
    // The same colour as the background, so distant ground fades into it without a visible edge.
    // Change the two together.
    env->set_fog_light_color(Color(0.55f, 0.7f, 0.85f));
    env->set_tonemapper(Environment::ToneMapper::Filmic);
    env->set_tonemap_exposure(1.1f);
    env->set_glow_enabled(true);
    env->set_glow_intensity(0.3f);
    env->set_adjustment_enabled(true);
    env->set_adjustment_saturation(1.15f);
    add_new<WorldEnvironment>()->set_environment(env);

    auto* camera = add_new<Camera3D>();
    camera->look_at_from_position(Vector3(0, 7, 19), Vector3(0, 1, 0));
    auto* sun = add_new<DirectionalLight3D>();
    // A directional light has no meaningful place, so the origin serves as the eye and the target
    // gives only the direction: down, and slightly towards negative x and z.
    sun->look_at_from_position(Vector3(), Vector3(-0.4f, -1, -0.6f));
    sun->set_energy(0.9f);
    sun->set_shadow(true);
    auto* lamp = add_new<OmniLight3D>();
    lamp->set_position(Vector3(4, 1.5f, 2));
    lamp->set_color(Color(1, 0.6f, 0.2f));
    lamp->set_energy(2.0f);
    lamp->set_range(5.0f);

    auto ground = std::make_shared<PlaneMesh>();
    ground->set_size(Vector2(60, 60));
    auto ground_material = lit(Color(0.35f, 0.6f, 0.35f));
    ground_material->set_detail_albedo(gradient());
    place(this, ground, ground_material, Vector3());

    // A row of primitives, lit.
    const std::shared_ptr<Mesh> shapes[] = {std::make_shared<BoxMesh>(),      std::make_shared<SphereMesh>(),
                                            std::make_shared<CylinderMesh>(), std::make_shared<CapsuleMesh>(),
                                            std::make_shared<PrismMesh>(),    std::make_shared<TorusMesh>()};
    const Color colors[] = {Color(0.9f, 0.3f, 0.3f), Color(0.95f, 0.8f, 0.3f),  Color(0.3f, 0.7f, 0.9f),
                            Color(0.7f, 0.4f, 0.9f), Color(0.9f, 0.55f, 0.25f), Color(0.4f, 0.9f, 0.6f)};
    // Both arrays need six entries. The centres run from -6.25 to 6.25 in steps of 2.5, symmetric
    // about the middle of the scene.
    for (int i = 0; i < 6; ++i) {
        MeshInstance3D* m = place(this, shapes[i], lit(colors[i]), Vector3(-6.25f + i * 2.5f, 1.0f, -2));
        // The box is kept for _process(), which turns it; the other shapes in the row stay still.
        if (i == 0) _spinner = m;
    }

    // Outline by a next pass drawn over front faces culled the other way, and a see-through overlay.
    auto outlined = lit(Color(0.95f, 0.95f, 0.95f));
    auto outline = unshaded(Color::BLACK);
    outline->set_cull_mode(Material::CullMode::Front);
    outlined->set_next_pass(outline);
    auto* with_overlay = place(this, std::make_shared<SphereMesh>(), outlined, Vector3(-5, 1, 3));
    with_overlay->set_material_overlay(unshaded(Color(1, 0, 0.5f, 0.25f)));

    // A row of small lamps along the back, more than a view's first eight lights.
    for (int i = 0; i < 10; ++i) {
        // The bulbs stand from x = -9 to x = 9. Hues go from 0 to 0.9 and stop short of 1, which
        // would be the red of the first bulb again.
        auto* bulb = add_new<OmniLight3D>();
        bulb->set_position(Vector3(-9.0f + i * 2.0f, 0.4f, -6));
        bulb->set_color(Color::from_hsv(i / 10.0f, 0.8f, 1.0f));
        bulb->set_range(2.0f);
        bulb->set_energy(1.5f);
    }

    // A capsule drawn in one flat colour, as high contrast draws a group.
    auto* flat = place(this, std::make_shared<CapsuleMesh>(), lit(Color::WHITE), Vector3(9, 1, 3));
    RenderScenario::of(*get_viewport()->get_world_3d())
        .set_color_scope(flat, get_instance_id(), Color(1, 0.1f, 0.6f));

    // Transparency, additive blending, emission, unshaded and per-instance parameters.
    place(this, std::make_shared<BoxMesh>(), lit(Color(0.2f, 0.5f, 1.0f, 0.45f)), Vector3(-2.5f, 1, 3));
    auto additive = unshaded(Color(1.0f, 0.5f, 0.1f, 0.8f));
    additive->set_blend_mode(Material::BlendMode::Add);
    place(this, std::make_shared<SphereMesh>(), additive, Vector3(0, 1, 3));
    auto glowing = lit(Color(0.2f, 0.2f, 0.2f));
    glowing->set_emission_enabled(true);
    glowing->set_emission(Color(0.2f, 1.0f, 0.6f));
    glowing->set_emission_energy(1.5f);
    place(this, std::make_shared<TorusMesh>(), glowing, Vector3(2.5f, 1, 3));
    auto params = std::make_shared<ShaderMaterial>();
    params->set_shader_parameter("albedo", Color(1, 1, 0.3f));
    auto* faded = place(this, std::make_shared<CylinderMesh>(), params, Vector3(5, 1, 3));
    // Set on the instance and not on the material, so another mesh using the same material could
    // have a different value.
    faded->set_instance_shader_parameter("alpha", 0.5f);

    // A mesh with a blend shape, morphed every frame.
    auto morph = std::make_shared<ArrayMesh>();
    // The shape is declared before the surface is added, and the surface then brings one list of
    // positions for it. It is the first shape, hence index 0 in _process().
    morph->add_blend_shape("tall");
    MeshArrays box = std::make_shared<BoxMesh>()->get_surface(0)->get_arrays();
    std::vector<Vector3> tall = box.positions;
    // Only y is scaled, about the mesh's origin, so the box grows both up and down: a vertex at
    // 0.4 goes to 1.0 and one at -0.4 to -1.0. The vertex count and order stay those of the base
    // positions, as a blend needs.
    for (Vector3& p : tall) p.y *= 2.5f;
    morph->add_surface_from_arrays(MeshSurface::Primitive::Triangles, box, {tall},
                                   lit(Color(0.9f, 0.4f, 0.7f)));
    // No override here: the material comes with the surface added above.
    _morph = place(this, morph, nullptr, Vector3(7, 1, -2));

    // A ribbon of triangle strips rebuilt every frame.
    _ribbon = std::make_shared<ImmediateMesh>();
    auto ribbon_material = unshaded(Color::WHITE);
    ribbon_material->set_vertex_color_use_as_albedo(true);
    // The ribbon is a flat sheet without thickness, so both of its sides have to be drawn.
    ribbon_material->set_cull_mode(Material::CullMode::Disabled);
    place(this, _ribbon, ribbon_material, Vector3(0, 3.5f, -4));

    // Sprites: one facing the camera, one seen through everything; an animated one; a label.
    auto* billboard = add_new<Sprite3D>(dot(64, Color(1, 0.9f, 0.2f), 0.9f));
    billboard->set_billboard_mode(Material::BillboardMode::Enabled);
    billboard->set_position(Vector3(-7, 3, 0));
    auto* xray = add_new<Sprite3D>(dot(32, Color(1, 0.2f, 0.2f), 0.6f));
    xray->set_no_depth_test(true);
    xray->set_position(Vector3(-6.25f, 1, -3.5f));
    // Four dots with radii 0.4, 0.55, 0.7 and 0.85 make a growing pulse; at 6 frames per second
    // one pass takes two thirds of a second.
    auto frames = std::make_shared<SpriteFrames>();
    for (int i = 0; i < 4; ++i)
        frames->add_frame("default", dot(48, Color(0.3f, 0.6f, 1.0f), 0.4f + 0.15f * i));
    frames->set_animation_speed("default", 6);
    auto* animated = add_new<AnimatedSprite3D>();
    animated->set_sprite_frames(frames);
    animated->set_billboard_mode(Material::BillboardMode::FixedY);
    animated->set_position(Vector3(7, 3.5f, 0));
    animated->play();
    auto* label = add_new<Label3D>("Label", "render gallery");
    label->set_billboard_mode(Material::BillboardMode::Enabled);
    label->set_position(Vector3(0, 5.5f, -2));
    label->set_modulate(Color(1, 0.95f, 0.8f));

    // Particles rising from the lamp.
    auto* particles = add_new<CPUParticles3D>();
    auto spark = std::make_shared<SphereMesh>();
    spark->set_radius(0.08f);
    spark->set_height(0.16f);
    auto spark_material = unshaded(Color(1, 0.7f, 0.2f, 0.9f));
    spark_material->set_blend_mode(Material::BlendMode::Add);
    spark->set_material(spark_material);
    particles->set_mesh(spark);
    particles->set_amount(60);
    particles->set_lifetime(1.5);
    particles->set_direction(Vector3(0, 1, 0));
    particles->set_spread(25);
    particles->set_initial_velocity_min(2);
    particles->set_initial_velocity_max(3.5f);
    // Over the life of 1.5 seconds, a spark sent straight up at 3.5 rises 3.5 * 1.5 - 0.5 * 1.5 *
    // 1.5² = about 3.6 units, and one at 2 rises about 1.3. Speed, gravity and lifetime therefore
    // set the height of the plume together.
    particles->set_gravity(Vector3(0, -1.5f, 0));
    particles->set_position(Vector3(4, 0.5f, 2));

    auto* notifier = add_new<VisibleOnScreenNotifier3D>();
    notifier->set_position(Vector3(0, 1, -20));
}

void RenderGallery::build_sub_viewport() {
    _sub = add_new<SubViewport>();
    _sub->set_size(Vector2i(200, 200));
    // With a world of its own the sub-viewport shows nothing of the main scene, so it needs the
    // camera, light and mesh added below as its own children.
    _sub->set_use_own_world_3d(true);
    _sub->set_clear_color(Color(0.1f, 0.1f, 0.15f));
    auto* camera = _sub->add_new<Camera3D>();
    camera->set_position(Vector3(0, 0, 3));
    _sub->add_new<DirectionalLight3D>()->rotate_x(-0.7f);
    place(_sub, std::make_shared<TorusMesh>(), lit(Color(0.9f, 0.6f, 0.2f)), Vector3())->rotate_x(0.8f);
}

void RenderGallery::rebuild_ribbon() {
    // Surfaces from the last frame go first; otherwise each frame would add another ribbon to the
    // mesh.
    _ribbon->clear_surfaces();
    _ribbon->surface_begin(MeshSurface::Primitive::TriangleStrip);
    // The inclusive bound gives 41 cross-sections of two vertices each: 82 vertices, which a strip
    // joins into 80 triangles. It also makes t reach exactly 1, so the ribbon ends at x = 6.
    for (int i = 0; i <= 40; ++i) {
        const float t = i / 40.0f;
        const float x = -6.0f + 12.0f * t;
        // The clock moves the wave at 2 radians per second, a cycle of about 3.1 seconds, and the
        // 8 radians along the length show about one and a quarter waves at once.
        const float y = std::sin(static_cast<float>(_time) * 2.0f + t * 8.0f) * 0.5f;
        _ribbon->surface_set_color(Color(t, 0.4f, 1.0f - t));
        // Lower then upper vertex at each step gives the zigzag order a strip needs; the ribbon is
        // 0.3 high.
        _ribbon->surface_add_vertex(Vector3(x, y - 0.15f, 0));
        _ribbon->surface_add_vertex(Vector3(x, y + 0.15f, 0));
    }
    _ribbon->surface_end();
}

// Runs before each draw and fills a new list each time. Later commands cover earlier ones, so the
// order is frame, view, flash.
void RenderGallery::submit_corner() {
    CanvasDrawList list;
    // The plate spans 8 to 144 and the view 12 to 140, which leaves a border of 4 on each side.
    list.draw_rect(Rect2(8, 8, 136, 136), Color(1, 1, 1, 0.8f));
    list.draw_texture_rect(_sub->get_texture(), Rect2(12, 12, 128, 128));
    // A pulsing flash added over the corner view.
    list.set_blend_mode(BlendMode::Add);
    // Shifts the sine from -1..1 to 0..1, so the alpha below swings between 0 and 0.4 and is never
    // negative.
    const float flash = 0.5f + 0.5f * std::sin(static_cast<float>(_time) * 3.0f);
    list.draw_rect(Rect2(12, 12, 128, 128), Color(0.8f, 0.8f, 0.8f, 0.4f * flash));
    RenderService::of(*get_tree()).canvas_submit(0, list);
}

void RenderGallery::_process(double delta) {
    // The clock moves first, so the morph and the ribbon below both use this frame's time.
    _time += delta;
    // One radian per second whatever the frame rate, so a full turn takes about 6.3 seconds.
    _spinner->rotate_y(static_cast<float>(delta));
    // The weight stays between 0, the plain box, and 1, the fully stretched one; a cycle takes
    // about 4.2 seconds.
    _morph->set_blend_shape_value(0, 0.5f + 0.5f * std::sin(static_cast<float>(_time) * 1.5f));
    rebuild_ribbon();
}

// A namespace-scope constant, constructed during static initialisation. Being const gives it
// internal linkage, so another source file in this namespace can use the same name.
const SceneRegistration registration{RenderGallery::SCENE_PATH,
                                     [] { return std::make_unique<RenderGallery>(); }};

}  // namespace demo
