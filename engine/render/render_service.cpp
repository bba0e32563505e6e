#include "engine/render/render_service.h"

#include <algorithm>
#include <tuple>

#include "engine/render/camera_3d.h"
#include "engine/render/display_server.h"
#include "engine/render/environment.h"
#include "engine/render/light_3d.h"
#include "engine/render/matrix.h"
#include "engine/render/mesh_surface.h"
#include "engine/render/render_scenario.h"
#include "engine/render/rendering_server.h"
#include "engine/render/sub_viewport.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/render/visual_instance_3d.h"
#include "engine/render/world_environment.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace eng {

namespace {

int depth_of(const Node* node) {
    int depth = 0;
    for (const Node* p = node->get_parent(); p; p = p->get_parent()) ++depth;
    return depth;
}

// Opaque items are grouped by material and geometry so they batch, front to back within a group (the GPU
// skips hidden fragments); see-through ones go back to front by priority; items without depth test last.
bool draw_before(const DrawItem& a, const DrawItem& b) {
    if (a.pass != b.pass) return a.pass < b.pass;
    if (a.priority != b.priority) return a.priority < b.priority;
    if (a.pass == DrawPass::Opaque) {
        const auto ka = std::make_tuple(a.material, a.surface->get_id(), a.instance_params);
        const auto kb = std::make_tuple(b.material, b.surface->get_id(), b.instance_params);
        if (ka != kb) return ka < kb;
        return a.depth < b.depth;
    }
    return a.depth > b.depth;
}

bool same_batch(const DrawItem& a, const DrawItem& b) {
    return a.pass == b.pass && a.material == b.material && a.surface->get_id() == b.surface->get_id() &&
           a.instance_params == b.instance_params && !a.instances && !b.instances;
}

}  // namespace

RenderService::RenderService(SceneTree& tree) : _tree(tree) {
    DisplayServer::get().window_resized.connect(this, [this](Vector2i) { sync_root_size(); });
}

RenderService::~RenderService() = default;

RenderService& RenderService::of(SceneTree& tree) {
    return tree.service<RenderService>();
}

void RenderService::canvas_submit(int layer, const CanvasDrawList& list, const Viewport* viewport) {
    if (list.is_empty()) return;
    const Viewport* target = viewport ? viewport : _tree.get_root();
    _pending.push_back({target->get_instance_id(), {layer, list}});
}

std::shared_ptr<Image> RenderService::get_viewport_image(const Viewport* viewport) const {
    const Viewport* target = viewport ? viewport : _tree.get_root();
    return RenderingServer::get().get_viewport_image(target->get_instance_id());
}

void RenderService::add_sub_viewport(SubViewport* viewport) {
    _sub_viewports.push_back(viewport);
}

void RenderService::remove_sub_viewport(SubViewport* viewport) {
    std::erase(_sub_viewports, viewport);
}

void RenderService::add_notifier(VisibleOnScreenNotifier3D* notifier) {
    _notifiers.push_back(notifier);
}

void RenderService::remove_notifier(VisibleOnScreenNotifier3D* notifier) {
    std::erase(_notifiers, notifier);
}

void RenderService::sync_root_size() {
    _tree.get_root()->set_size(DisplayServer::get().window_get_size());
}

void RenderService::process(double, double real_delta) {
    DisplayServer::get().count_frame(real_delta);
    // A signal handler may free notifiers, so walk a snapshot of weak handles.
    std::vector<Weak<VisibleOnScreenNotifier3D>> notifiers(_notifiers.begin(), _notifiers.end());
    for (const auto& n : notifiers)
        if (VisibleOnScreenNotifier3D* notifier = n.get()) notifier->update_on_screen();
}

void RenderService::gather_world(const Viewport& viewport, ViewPass& pass) const {
    const Camera3D* camera = Camera3D::get_viewport_camera(&viewport);
    World3D* world = viewport.get_world_3d();
    if (!camera || !world) return;
    RenderScenario* scenario = world->find_ext<RenderScenario>();
    pass.has_camera = true;
    pass.camera_transform = camera->get_global_transform();
    pass.projection = camera->get_projection_for(pass.canvas_rect.size);
    pass.z_near = camera->get_near();
    pass.z_far = camera->get_far();
    if (camera->get_environment()) {
        pass.environment = camera->get_environment().get();
    } else if (scenario) {
        for (const WorldEnvironment* w : scenario->environments) {
            if (w->get_environment()) {
                pass.environment = w->get_environment().get();
                break;
            }
        }
    }
    if (pass.environment && pass.environment->get_background_mode() == Environment::BackgroundMode::Color)
        pass.clear_color = pass.environment->get_background_color();
    if (!scenario) return;

    for (const Light3D* light : scenario->lights)
        if (light->is_visible_in_tree()) pass.lights.push_back(light->get_render_light());

    const auto frustum = camera->get_frustum();
    DrawContext context{pass.camera_transform, (-pass.camera_transform.basis.z_axis()).normalized(),
                        &pass.items, scenario};
    const std::uint32_t mask = camera->get_cull_mask();
    for (const VisualInstance3D* instance : scenario->instances) {
        if (!(instance->get_layer_mask() & mask) || !instance->is_visible_in_tree()) continue;
        const AABB box = xform_aabb(instance->get_global_transform(), instance->get_aabb());
        const bool outside = std::any_of(frustum.begin(), frustum.end(), [&](const Plane& p) {
            return p.distance_to(box.get_support(-p.normal)) > 0.0f;
        });
        if (!outside) instance->add_draw_items(context);
    }
    std::stable_sort(pass.items.begin(), pass.items.end(), draw_before);
    for (std::uint32_t i = 0; i < pass.items.size(); ++i) {
        if (!pass.batches.empty() && same_batch(pass.items[pass.batches.back().first], pass.items[i]))
            ++pass.batches.back().count;
        else
            pass.batches.push_back({i, 1});
    }
}

void RenderService::draw() {
    before_draw.emit();
    RenderFrame frame;
    frame.frame = _tree.get_process_frames();

    // Inner sub-viewports first: a viewport's picture must be ready before one above it shows it.
    std::vector<SubViewport*> subs = _sub_viewports;
    std::stable_sort(subs.begin(), subs.end(),
                     [](const SubViewport* a, const SubViewport* b) { return depth_of(a) > depth_of(b); });
    for (SubViewport* sub : subs) {
        if (sub->get_update_mode() == SubViewport::UpdateMode::Disabled) continue;
        if (sub->get_update_mode() == SubViewport::UpdateMode::Once)
            sub->set_update_mode(SubViewport::UpdateMode::Disabled);
        ViewPass pass;
        pass.viewport = sub->get_instance_id();
        pass.size = sub->get_size();
        pass.canvas_rect = sub->get_visible_rect();
        pass.stretch_rect = Rect2(Vector2(), Vector2(float(pass.size.x), float(pass.size.y)));
        pass.transparent_background = sub->get_transparent_background();
        pass.clear_color = sub->get_clear_color();
        gather_world(*sub, pass);
        frame.passes.push_back(std::move(pass));
    }

    Window* root = _tree.get_root();
    ViewPass pass;
    pass.viewport = root->get_instance_id();
    pass.root = true;
    pass.size = root->get_size();
    pass.canvas_rect = root->get_visible_rect();
    pass.stretch_rect = root->get_stretch_rect();
    pass.clear_color = _clear_color;
    gather_world(*root, pass);
    frame.passes.push_back(std::move(pass));

    // Canvas lists go to their viewport's pass, ordered by layer; the sort is stable within a layer.
    std::stable_sort(_pending.begin(), _pending.end(), [](const Pending& a, const Pending& b) {
        return a.submission.layer < b.submission.layer;
    });
    for (Pending& p : _pending) {
        for (ViewPass& v : frame.passes) {
            if (v.viewport == p.viewport) {
                v.canvas.push_back(std::move(p.submission));
                break;
            }
        }
    }
    _pending.clear();
    frame.released = std::move(_released);
    _released.clear();

    RenderingServer::get().draw_frame(frame);
    _last_frame = std::move(frame);
}

}  // namespace eng
