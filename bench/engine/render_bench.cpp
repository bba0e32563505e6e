#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <array>
#include <memory>

#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/capsule_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/display_server.h"
#include "engine/render/gl_rendering_server.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/prism_mesh.h"
#include "engine/render/render_service.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

constexpr Vector2i kSize{1280, 720};

// 2,000 instances of five primitive kinds with three materials, spread over a grid the camera sees whole,
// under a sun that casts shadows when asked.
void build_scene(SceneTree& tree, bool shadows = false) {
    tree.get_root()->set_size(kSize);
    const std::array<std::shared_ptr<Mesh>, 5> meshes = {
        std::make_shared<BoxMesh>(), std::make_shared<SphereMesh>(), std::make_shared<CylinderMesh>(),
        std::make_shared<CapsuleMesh>(), std::make_shared<PrismMesh>()};
    const std::array<std::shared_ptr<Material>, 3> materials = {
        std::make_shared<StandardMaterial3D>(Color(0.9f, 0.2f, 0.2f)),
        std::make_shared<StandardMaterial3D>(Color(0.2f, 0.8f, 0.3f)),
        std::make_shared<StandardMaterial3D>(Color(0.2f, 0.3f, 0.9f))};
    for (int i = 0; i < 2000; ++i) {
        auto* m = tree.get_root()->add_new<MeshInstance3D>(meshes[i % 5]);
        m->set_material_override(materials[(i / 5) % 3]);
        m->set_position(Vector3(float(i % 50) * 1.6f - 40.0f, 0.0f, -float(i / 50) * 1.6f));
        m->set_scale(Vector3(0.5f, 0.5f, 0.5f));
    }
    auto* sun = tree.get_root()->add_new<DirectionalLight3D>();
    sun->rotate_x(-1.0f);
    sun->set_shadow(shadows);
    auto* camera = tree.get_root()->add_new<Camera3D>();
    camera->look_at_from_position(Vector3(0, 45, 25), Vector3(0, 0, -30));
}

// The renderer's own CPU work a frame (gather, cull, sort, batch) with the null back-end, without the
// sun's shadow casters (argument 0) and with them (1).
void BM_GatherFrameOf2000Instances(benchmark::State& state) {
    SceneTree tree;
    build_scene(tree, state.range(0) != 0);
    tree.step(1.0 / 60);
    for (auto _ : state) RenderService::of(tree).draw();
    const ViewPass& pass = RenderService::of(tree).get_last_frame().passes[0];
    state.counters["items"] = double(pass.items.size());
    state.counters["casters"] = double(pass.shadow.casters.size());
}
BENCHMARK(BM_GatherFrameOf2000Instances)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole frame drawn with the GL back-end and waited for (needs a display: run under xvfb-run there is
// none), without the sun's shadow (argument 0) and with it (1). Frames per second are 1 / real time; the
// draw calls counter shows the batching.
void BM_GlFrameOf2000Instances(benchmark::State& state) {
    DisplayServer& display = DisplayServer::get();
    if (!display.create_window("kv7 bench", kSize, true)) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    {
        auto server = std::make_unique<GlRenderingServer>();
        RenderingServer::install(std::move(server));
        SceneTree tree;
        build_scene(tree, state.range(0) != 0);
        tree.step(1.0 / 60);
        glFinish();
        for (auto _ : state) {
            tree.step(1.0 / 60);
            glFinish();
        }
        state.counters["draw_calls"] = RenderingServer::get().get_stats().draw_calls;
        state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    }
    RenderingServer::install(nullptr);
    display.destroy_window();
}
BENCHMARK(BM_GlFrameOf2000Instances)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame without waiting for the GPU: the CPU time the renderer spends submitting it.
void BM_GlSubmitFrameOf2000Instances(benchmark::State& state) {
    DisplayServer& display = DisplayServer::get();
    if (!display.create_window("kv7 bench", kSize, true)) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    {
        RenderingServer::install(std::make_unique<GlRenderingServer>());
        SceneTree tree;
        build_scene(tree);
        tree.step(1.0 / 60);
        for (auto _ : state) {
            RenderService::of(tree).draw();
            state.PauseTiming();
            glFinish();
            state.ResumeTiming();
        }
    }
    RenderingServer::install(nullptr);
    display.destroy_window();
}
BENCHMARK(BM_GlSubmitFrameOf2000Instances)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
