#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec4.hpp>

#include "bench/engine/bare_gl_frame.h"
#include "bench/engine/baseline.h"
#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/capsule_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/desktop_loop.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/display_server.h"
#include "engine/render/gl_rendering_server.h"
#include "engine/render/matrix.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/prism_mesh.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_quality.h"
#include "engine/render/render_service.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

constexpr Vector2i kSize{1280, 720};
// The phone's upright screen, as the game frame is drawn.
constexpr Vector2i kPhoneSize{720, 1280};

using Meshes = std::array<std::shared_ptr<Mesh>, 5>;

// Five primitive kinds with the engine's default tessellation.
Meshes default_meshes() {
    return {std::make_shared<BoxMesh>(), std::make_shared<SphereMesh>(), std::make_shared<CylinderMesh>(),
            std::make_shared<CapsuleMesh>(), std::make_shared<PrismMesh>()};
}

// The same kinds low-poly: 16 segments, spheres of 8 rings, capsules of 4.
Meshes game_meshes() {
    auto sphere = std::make_shared<SphereMesh>();
    sphere->set_radial_segments(16);
    sphere->set_rings(8);
    auto cylinder = std::make_shared<CylinderMesh>();
    cylinder->set_radial_segments(16);
    auto capsule = std::make_shared<CapsuleMesh>();
    capsule->set_radial_segments(16);
    capsule->set_rings(4);
    return {std::make_shared<BoxMesh>(), sphere, cylinder, capsule, std::make_shared<PrismMesh>()};
}

const std::array<Color, 3> kColors = {Color(0.9f, 0.2f, 0.2f), Color(0.2f, 0.8f, 0.3f),
                                      Color(0.2f, 0.3f, 0.9f)};

// What a frame shows: its meshes, the view size, how many columns the grid of instances has and whether
// the renderer draws every mesh at full detail.
struct Look {
    Meshes meshes;
    Vector2i size = kSize;
    int columns = 50;
    bool full_detail = false;
};

// The built scene's parts that the baselines take their view and objects from.
struct Scene {
    std::vector<MeshInstance3D*> instances;
    DirectionalLight3D* sun = nullptr;
    Camera3D* camera = nullptr;
};

// 2,000 instances of five primitive kinds with three materials, spread over a grid that the camera sees
// whole, under a sun that casts shadows when asked.
Scene build_scene(SceneTree& tree, bool shadows = false, const Look& look = {default_meshes()}) {
    tree.get_root()->set_size(look.size);
    std::array<std::shared_ptr<Material>, 3> materials;
    for (std::size_t i = 0; i < materials.size(); ++i)
        materials[i] = std::make_shared<StandardMaterial3D>(kColors[i]);
    Scene scene;
    const float half_width = float(look.columns) * 0.8f;
    for (int i = 0; i < 2000; ++i) {
        auto* m = tree.get_root()->add_new<MeshInstance3D>(look.meshes[std::size_t(i % 5)]);
        m->set_material_override(materials[std::size_t((i / 5) % 3)]);
        m->set_position(
            Vector3(float(i % look.columns) * 1.6f - half_width, 0.0f, -float(i / look.columns) * 1.6f));
        m->set_scale(Vector3(0.5f, 0.5f, 0.5f));
        scene.instances.push_back(m);
    }
    scene.sun = tree.get_root()->add_new<DirectionalLight3D>();
    scene.sun->rotate_x(-1.0f);
    scene.sun->set_shadow(shadows);
    scene.camera = tree.get_root()->add_new<Camera3D>();
    const float depth = 2000.0f / float(look.columns) * 1.6f;
    scene.camera->look_at_from_position(Vector3(0, 45, 25), Vector3(0, 0, -depth * 0.47f));
    return scene;
}

// What a list of the engine's items draws, as plain GL draws it: one instanced batch for each surface
// (the coarser copy the engine chose, where it chose one) and material, in the material's colour.
std::vector<bench::BareGlFrame::Batch> batches_of(const std::vector<DrawItem>& items) {
    std::vector<bench::BareGlFrame::Batch> batches;
    std::vector<const Material*> materials;
    for (const DrawItem& item : items) {
        std::size_t b = 0;
        while (b < batches.size() &&
               (batches[b].surface != item.surface.get() || materials[b] != item.material))
            ++b;
        if (b == batches.size()) {
            const Color c = static_cast<const StandardMaterial3D*>(item.material)->get_albedo();
            batches.push_back({item.surface.get(), glm::vec4(c.r, c.g, c.b, c.a), {}});
            materials.push_back(item.material);
        }
        batches[b].models.push_back(to_mat4(item.transform));
    }
    return batches;
}

// The scene as plain GL draws it, the surfaces and shadow casters of the engine's last frame of `tree`
// (with the engine's shadow map of the sun when it drew one).
std::unique_ptr<bench::BareGlFrame> bare_frame(const Scene& scene, const Look& look, SceneTree& tree) {
    const ViewPass& pass = RenderService::of(tree).get_last_frame().passes.back();
    const std::vector<bench::BareGlFrame::Batch> batches = batches_of(pass.items);
    const Transform3D camera = scene.camera->get_global_transform();
    const glm::mat4 view = glm::inverse(to_mat4(camera));
    const glm::mat4 projection =
        scene.camera->get_projection_for(Vector2(float(look.size.x), float(look.size.y)));
    const Vector3 sun = -scene.sun->get_global_transform().basis.get_column(2);
    const glm::ivec2 size(look.size.x, look.size.y);

    const ShadowMap& map = pass.shadow;
    if (map.light < 0)
        return std::make_unique<bench::BareGlFrame>(batches, view, projection, glm::vec3(sun.x, sun.y, sun.z),
                                                    size);
    bench::BareGlFrame::Shadow shadow;
    shadow.size = map.size;
    shadow.view_projection = map.view_projection;
    shadow.bias = 1.5f * map.texel;
    const Vector3 forward = (-camera.basis.z_axis()).normalized();
    shadow.camera_forward = glm::vec3(forward.x, forward.y, forward.z);
    shadow.camera_position = glm::vec3(camera.origin.x, camera.origin.y, camera.origin.z);
    shadow.distance = map.distance;
    shadow.casters = batches_of(map.casters);
    return std::make_unique<bench::BareGlFrame>(batches, view, projection, glm::vec3(sun.x, sun.y, sun.z),
                                                size, &shadow);
}

// The baseline's gather: what plain code keeps of a drawn object, and one frame's culling, choice of
// detail, sorting and batching of them (with the shadow map's casters when it has one).
struct PlainObject {
    Transform3D transform;
    AABB box;
    const MeshSurface* surface;
    const Material* material;
    bool visible = true;
};
struct PlainItem {
    const MeshSurface* surface;
    const Material* material;
    Transform3D transform;
    float depth;
};

class PlainGather {
public:
    explicit PlainGather(const std::vector<MeshInstance3D*>& instances) {
        for (const MeshInstance3D* m : instances)
            _objects.push_back(std::make_unique<PlainObject>(
                PlainObject{m->get_global_transform(), m->get_aabb(), m->get_mesh()->get_surface(0).get(),
                            m->get_material_override().get()}));
    }

    // One frame seen through `pass`'s camera (its shadow map, if it has one, takes the casters).
    void gather(const ViewPass& pass) {
        _items.clear();
        _casters.clear();
        _batches = 0;
        const Transform3D& camera = pass.camera_transform;
        const Vector3 forward = (-camera.basis.z_axis()).normalized();
        const glm::mat4 view_projection = pass.projection * glm::inverse(to_mat4(camera));
        const std::array<Plane, 6> frustum = frustum_of(view_projection);
        const std::array<Plane, 6> map = frustum_of(pass.shadow.view_projection);
        const bool casting = pass.shadow.light >= 0;
        // A caster must also be able to shadow the part of the view that shows shadows: it lies on no
        // outer side of it that the light leaves it by (the view's far side moves in to the shadow's reach).
        std::array<Plane, 6> shown = frustum;
        shown[4] = Plane(forward, camera.origin + forward * pass.shadow.distance);
        const Vector3 light = casting ? pass.lights[std::size_t(pass.shadow.light)].direction : Vector3();
        const float tolerance = 1.0f / (0.5f * float(pass.size.y) * pass.projection[1][1]);
        for (const auto& o : _objects) {
            if (!o->visible) continue;
            const AABB box = xform_aabb(o->transform, o->box);
            const bool seen = inside(frustum, box);
            const bool casts =
                casting && inside(map, box) && std::none_of(shown.begin(), shown.end(), [&](const Plane& p) {
                    return p.normal.dot(light) >= 0.0f && p.distance_to(box.get_support(-p.normal)) > 0.0f;
                });
            if (!seen && !casts) continue;
            const float depth = (box.get_center() - camera.origin).dot(forward);
            const PlainItem item{detail(*o, depth, tolerance), o->material, o->transform, depth};
            if (seen) _items.push_back(item);
            if (casts) _casters.push_back(item);
        }
        sort_and_batch(_items);
        sort_and_batch(_casters);
    }
    std::size_t items() const { return _items.size(); }
    std::size_t casters() const { return _casters.size(); }

private:
    // The six planes of a view-projection's clip box, normals pointing out: each keeps inside where
    // w + c >= 0 or w - c >= 0 for a clip coordinate c.
    static std::array<Plane, 6> frustum_of(const glm::mat4& m) {
        std::array<Plane, 6> planes;
        for (int i = 0; i < 6; ++i) {
            const int axis = i / 2;
            const float side = (i % 2) ? 1.0f : -1.0f;
            const glm::vec4 row(m[0][3] + side * m[0][axis], m[1][3] + side * m[1][axis],
                                m[2][3] + side * m[2][axis], m[3][3] + side * m[3][axis]);
            const float length = Vector3(row.x, row.y, row.z).length();
            planes[std::size_t(i)] = Plane(Vector3(-row.x, -row.y, -row.z) / length, row.w / length);
        }
        return planes;
    }
    static bool inside(const std::array<Plane, 6>& planes, const AABB& box) {
        for (const Plane& p : planes)
            if (p.distance_to(box.get_support(-p.normal)) > 0.0f) return false;
        return true;
    }
    static const MeshSurface* detail(const PlainObject& o, float depth, float tolerance) {
        const auto& details = o.surface->get_details();
        if (details.empty()) return o.surface;
        const Vector3 scale = o.transform.basis.get_scale().abs();
        const float largest = std::max({scale.x, scale.y, scale.z});
        const float nearest = depth - 0.5f * o.surface->get_aabb().size.length() * largest;
        if (nearest <= 0.0f) return o.surface;
        for (auto d = details.rbegin(); d != details.rend(); ++d)
            if (d->error <= tolerance * nearest / largest) return d->surface.get();
        return o.surface;
    }
    void sort_and_batch(std::vector<PlainItem>& items) {
        std::sort(items.begin(), items.end(), [](const PlainItem& a, const PlainItem& b) {
            if (a.material != b.material) return a.material < b.material;
            if (a.surface != b.surface) return a.surface < b.surface;
            return a.depth < b.depth;
        });
        for (std::size_t i = 0; i < items.size(); ++i)
            if (i == 0 || items[i].surface != items[i - 1].surface ||
                items[i].material != items[i - 1].material)
                ++_batches;
    }

    std::vector<std::unique_ptr<PlainObject>> _objects;
    std::vector<PlainItem> _items;
    std::vector<PlainItem> _casters;
    std::size_t _batches = 0;
};

// The renderer's own CPU work a frame (gather, cull, sort, batch) with the null back-end, without the
// sun's shadow casters (argument 0) and with them (1), beside the same culling, choice of detail, sorting
// and batching of plain objects.
void BM_GatherFrameOf2000Instances(benchmark::State& state) {
    SceneTree tree;
    const Scene scene = build_scene(tree, state.range(0) != 0);
    tree.step(1.0 / 60);
    const ViewPass& pass = RenderService::of(tree).get_last_frame().passes[0];
    PlainGather plain(scene.instances);
    const ViewPass view = pass;
    bench::run_beside_baseline(
        state, [&] { RenderService::of(tree).draw(); }, [&] { plain.gather(view); });
    const ViewPass& last = RenderService::of(tree).get_last_frame().passes[0];
    state.counters["items"] = double(last.items.size());
    state.counters["casters"] = double(last.shadow.casters.size());
    state.counters["baseline_items"] = double(plain.items());
    state.counters["baseline_casters"] = double(plain.casters());
}
BENCHMARK(BM_GatherFrameOf2000Instances)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Draws frames of `look` with the GL back-end, waiting for each (needs a display: run under xvfb-run where
// there is none), beside the same frame drawn with plain GL calls; argument 0 without the sun's shadow, 1
// with it (the baseline draws the same shadow map first). The desktop build's heap settings are on. Frames
// per second are 1 / real time; draw calls show the batching, triangles the vertex work.
void gl_frame(benchmark::State& state, const Look& look) {
    DisplayServer& display = DisplayServer::get();
    if (!display.create_window("kv7 bench", look.size, true)) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    set_desktop_heap();
    {
        RenderingServer::install(std::make_unique<GlRenderingServer>());
        SceneTree tree;
        if (look.full_detail) {
            RenderQuality quality = RenderService::of(tree).get_quality();
            quality.detail_threshold = 0.0f;
            RenderService::of(tree).set_quality(quality);
        }
        const Scene scene = build_scene(tree, state.range(0) != 0, look);
        tree.step(1.0 / 60);
        const std::unique_ptr<bench::BareGlFrame> bare = bare_frame(scene, look, tree);
        glFinish();
        bench::run_beside_baseline(
            state,
            [&] {
                tree.step(1.0 / 60);
                glFinish();
            },
            [&] {
                bare->draw();
                glFinish();
            },
            bench::Clock::Wall);
        const RenderStats& stats = RenderingServer::get().get_stats();
        state.counters["draw_calls"] = stats.draw_calls;
        state.counters["triangles"] = double(stats.primitives);
        state.counters["baseline_triangles"] = double(bare->get_triangles());
        state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    }
    RenderingServer::install(nullptr);
    display.destroy_window();
}

// 2,000 instances of the engine's default primitives on a landscape screen.
void BM_GlFrameOf2000Instances(benchmark::State& state) {
    gl_frame(state, {default_meshes()});
}
BENCHMARK(BM_GlFrameOf2000Instances)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A game-like frame: 2,000 low-poly instances on the phone's upright screen, most of them a few pixels
// wide, so the renderer draws coarser copies of its round ones; the target is 60 fps on Mesa's software
// rasteriser under Xvfb. The second argument 1 draws every mesh at full detail instead.
void BM_GlGameFrameOf2000Instances(benchmark::State& state) {
    gl_frame(state, {game_meshes(), kPhoneSize, 20, state.range(1) != 0});
}
BENCHMARK(BM_GlGameFrameOf2000Instances)
    ->ArgNames({"shadow", "full_detail"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same frame without waiting for the GPU: the wall time the renderer spends submitting it (with Mesa's
// software rasteriser this holds the vertex work, done at each draw call), beside the bare frame's
// submission of the same draws.
void BM_GlSubmitFrameOf2000Instances(benchmark::State& state) {
    DisplayServer& display = DisplayServer::get();
    if (!display.create_window("kv7 bench", kSize, true)) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    {
        RenderingServer::install(std::make_unique<GlRenderingServer>());
        SceneTree tree;
        const Look look{default_meshes()};
        const Scene scene = build_scene(tree, false, look);
        tree.step(1.0 / 60);
        const std::unique_ptr<bench::BareGlFrame> bare = bare_frame(scene, look, tree);
        glFinish();
        // Each side's submissions alone are timed; the waits for the GPU between them are not.
        auto submitted = [](auto&& submit) {
            const double start = bench::seconds_on(bench::Clock::Wall);
            submit();
            return bench::seconds_on(bench::Clock::Wall) - start;
        };
        double engine = 0;
        for (auto _ : state) {
            engine += submitted([&] { RenderService::of(tree).draw(); });
            state.PauseTiming();
            glFinish();
            state.ResumeTiming();
        }
        double baseline = 0;
        for (std::int64_t i = 0; i < state.iterations(); ++i) {
            baseline += submitted([&] { bare->draw(); });
            glFinish();
        }
        state.counters["baseline_us"] = baseline / double(state.iterations()) * 1e6;
        state.counters["ratio"] = baseline > 0 ? engine / baseline : 0.0;
    }
    RenderingServer::install(nullptr);
    display.destroy_window();
}
BENCHMARK(BM_GlSubmitFrameOf2000Instances)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
