#include "engine/render/render_service.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera_3d.h"
#include "engine/render/display_server.h"
#include "engine/render/environment.h"
#include "engine/render/light_3d.h"
#include "engine/render/material.h"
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

// Maps the canvas coordinates shown onto the part of the picture they land in.
CanvasTransform stretch_transform(Rect2 shown, Rect2 stretch) {
    const Vector2 scale(stretch.size.x / std::max(shown.size.x, 1.0f),
                        stretch.size.y / std::max(shown.size.y, 1.0f));
    return CanvasTransform::translation(stretch.position) * CanvasTransform::scaling(scale) *
           CanvasTransform::translation(-shown.position);
}

// Bits of `depth` that order as the number does (minus zero as zero).
std::uint32_t ordered_bits(float depth) {
    const auto bits = std::bit_cast<std::uint32_t>(depth == 0.0f ? 0.0f : depth);
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

}  // namespace

// Where an item goes in draw order. Opaque items are grouped by material and geometry so they batch, front
// to back within a group (the GPU skips hidden fragments); see-through ones go back to front by priority;
// items without depth test last. Items that compare equal keep the order they were gathered in.
struct RenderService::DrawKey {
    std::uint64_t pass_priority;  ///< The pass above the priority, which is offset to sort as unsigned.
    std::uintptr_t material;      ///< Zero outside the opaque pass, as are the two below.
    std::uint64_t surface;
    std::uintptr_t params;
    /// The depth (negated outside the opaque pass: back to front) as bits that sort as the number does,
    /// above the place the item was gathered in; integers compare much faster than a float and its tie.
    std::uint64_t depth_index;

    bool operator<(const DrawKey& o) const {
        if (pass_priority != o.pass_priority) return pass_priority < o.pass_priority;
        if (material != o.material) return material < o.material;
        if (surface != o.surface) return surface < o.surface;
        if (params != o.params) return params < o.params;
        return depth_index < o.depth_index;
    }
    std::uint32_t index() const { return std::uint32_t(depth_index); }

    // Made in its place in the list of keys: one made apart and copied in stalls on the copy's reads.
    // Forced inline, as one is made for every item (the compiler leaves it a call in the long gather).
    [[gnu::always_inline]] DrawKey(const DrawItem& item, std::uint32_t index) {
        const std::uint64_t priority = std::uint32_t(item.priority) ^ 0x80000000u;
        const bool opaque = item.pass == DrawPass::Opaque;
        pass_priority = (std::uint64_t(item.pass) << 32) | priority;
        material = opaque ? reinterpret_cast<std::uintptr_t>(item.material) : 0;
        surface = opaque ? item.surface->get_id() : 0;
        params = opaque ? reinterpret_cast<std::uintptr_t>(item.instance_params) : 0;
        depth_index = (std::uint64_t(ordered_bits(opaque ? item.depth : -item.depth)) << 32) | index;
    }
};

namespace {

// Surfaces live as long as the items that hold them, so the same surface is the same pointer.
bool same_batch(const DrawItem& a, const DrawItem& b) {
    return a.pass == b.pass && a.material == b.material && a.surface == b.surface &&
           a.instance_params == b.instance_params && !a.instances && !b.instances;
}

}  // namespace

void RenderService::Ordering::start(std::vector<DrawItem>& items) const {
    items.resize(slots.size());
}

template <class Item>
void RenderService::Ordering::add(Item&& item, std::vector<DrawItem>& items) {
    const auto place = std::uint32_t(keys.size());
    keys.emplace_back(item, place);
    if (place < slots.size())
        items[slots[place]] = std::forward<Item>(item);
    else
        items.push_back(std::forward<Item>(item));
}

inline const DrawItem& RenderService::Ordering::key_added(const std::vector<DrawItem>& items,
                                                          std::uint32_t place) {
    const DrawItem& item = items[place < slots.size() ? slots[place] : place];
    keys.emplace_back(item, place);
    return item;
}

// Sorts the keys rather than the items. The items already stand where the last order put their keys, so
// in a still view, where that order holds again, none has to move; otherwise they are moved into their
// places in one forward walk, whose reads do not wait on each other.
void RenderService::Ordering::finish(std::vector<DrawItem>& items, std::vector<DrawBatch>& batches) {
    // The keys differ in their places, so only the sorted order passes this.
    bool kept = order.size() == keys.size();
    for (std::size_t i = 1; kept && i < order.size(); ++i) kept = keys[order[i - 1]] < keys[order[i]];
    if (!kept) {
        std::sort(keys.begin(), keys.end());
        sorted.reserve(keys.size());
        for (const DrawKey& key : keys) {
            const std::uint32_t place = key.index();
            sorted.push_back(std::move(items[place < slots.size() ? slots[place] : place]));
        }
        items.swap(sorted);
        sorted.clear();
        order.resize(keys.size());
        slots.resize(keys.size());
        for (std::uint32_t i = 0; i < keys.size(); ++i) {
            order[i] = keys[i].index();
            slots[order[i]] = i;
        }
    }
    keys.clear();
    // The batch that grows is kept out of the list: counted there, each item would wait on the last one's
    // store before it could find its batch's first item.
    DrawBatch open;
    if (!batches.empty()) {
        open = batches.back();
        batches.pop_back();
    }
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        if (open.count && same_batch(items[open.first], items[i])) {
            ++open.count;
        } else {
            if (open.count) batches.push_back(open);
            open = {i, 1};
        }
    }
    if (open.count) batches.push_back(open);
}

namespace {

// Whether an item darkens what lies behind it from a light: opaque surfaces that keep their own
// orientation (a billboard turns to the camera, not to the light).
bool casts_shadow(const DrawItem& item) {
    return item.cast_shadow && item.pass == DrawPass::Opaque &&
           item.material->get_billboard_mode() == Material::BillboardMode::Disabled;
}

// How far toward the light, past the view, a caster can stand and still darken it (world units).
constexpr float kCasterReach = 50.0f;

// Planes readied for testing many boxes: a box lies beyond a plane when its corner deepest inside (its
// support against the normal, as AABB::get_support picks it) does, and which corner that is depends on
// the normal alone, so it is picked once for the view rather than once for every box and plane.
class BoxSides {
public:
    // Adds a plane whose normal points out.
    void add(const Plane& plane) {
        const Vector3 inward = -plane.normal;
        _sides[_count++] = {plane, inward.x > 0.0f, inward.y > 0.0f, inward.z > 0.0f};
    }
    // Whether `box` lies beyond none of the planes (Camera3D::is_aabb_in_frustum for a view's six).
    bool holds(const AABB& box) const {
        const Vector3 e = box.end();
        for (std::size_t i = 0; i < _count; ++i) {
            const Side& s = _sides[i];
            const Vector3 support(s.far_x ? e.x : box.position.x, s.far_y ? e.y : box.position.y,
                                  s.far_z ? e.z : box.position.z);
            if (s.plane.distance_to(support) > 0.0f) return false;
        }
        return true;
    }

private:
    struct Side {
        Plane plane;
        bool far_x = false, far_y = false, far_z = false;  ///< Whether the support takes the box's far end.
    };
    std::array<Side, 6> _sides{};
    std::size_t _count = 0;
};

// Where a directional light's shadow map looks from (the light's space and the box of it that the map
// covers) and the sides of the part of the view that shows shadows (the camera's frustum cut at the
// shadow distance) that the light leaves it by.
struct ShadowVolume {
    Transform3D world_to_light;
    AABB box;
    BoxSides exits;
};

// Whether a box can darken the part of the view that shows shadows: it lies in the map, and its shadow,
// cast along the light, can reach that part (it is not beyond a side of it that the light leaves by).
bool can_shadow(const ShadowVolume& v, const AABB& box) {
    return xform_aabb(v.world_to_light, box).intersects(v.box) && v.exits.holds(box);
}

// Fits the map around a sphere holding the camera's view up to `distance` (a sphere, so the map keeps its
// size while the camera turns), with the centre snapped to whole texels so that edges do not crawl while
// the camera moves.
ShadowVolume fit_shadow(const ViewPass& pass, const std::array<Plane, 6>& frustum, Vector3 direction,
                        float distance, ShadowMap& map) {
    const glm::mat4 inverse = glm::inverse(pass.projection);
    Vector3 corners[8];
    for (int i = 0; i < 4; ++i) {
        const float x = (i & 1) ? 1.0f : -1.0f;
        const float y = (i & 2) ? 1.0f : -1.0f;
        glm::vec4 n = inverse * glm::vec4(x, y, -1.0f, 1.0f);
        glm::vec4 f = inverse * glm::vec4(x, y, 1.0f, 1.0f);
        n /= n.w;
        f /= f.w;
        const float span = n.z - f.z;
        const float t = span > 1e-6f ? std::clamp((distance + n.z) / span, 0.0f, 1.0f) : 1.0f;
        const glm::vec4 end = n + (f - n) * t;
        corners[i] = pass.camera_transform.xform(Vector3(n.x, n.y, n.z));
        corners[i + 4] = pass.camera_transform.xform(Vector3(end.x, end.y, end.z));
    }
    Vector3 centre;
    for (const Vector3& c : corners) centre += c;
    centre /= 8.0f;
    float radius = 0.0f;
    for (const Vector3& c : corners) radius = std::max(radius, (c - centre).length());
    radius = std::ceil(radius * 16.0f) / 16.0f;

    const Basis basis = Basis::looking_at(direction, Vector3::UP);
    const float texel = 2.0f * radius / float(map.size);
    Vector3 local = basis.transposed().xform(centre);
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    const Transform3D world_to_light = Transform3D(basis, basis.xform(local)).affine_inverse();
    const float reach = radius + kCasterReach;
    map.texel = texel;
    map.distance = distance;
    map.view_projection =
        glm::ortho(-radius, radius, -radius, radius, -reach, radius) * to_mat4(world_to_light);
    // The frustum's far side (its second plane) moves in to the shadow distance.
    std::array<Plane, 6> shown = frustum;
    const Vector3 forward = (-pass.camera_transform.basis.z_axis()).normalized();
    shown[1] = Plane(forward, pass.camera_transform.origin + forward * distance);
    BoxSides exits;
    for (const Plane& p : shown)
        if (p.normal.dot(direction) >= 0.0f) exits.add(p);
    return {world_to_light,
            AABB(Vector3(-radius, -radius, -radius), Vector3(2 * radius, 2 * radius, radius + reach)), exits};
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
    // A signal handler may free notifiers, so walk a snapshot of weak handles. The view's planes are
    // worked out once for each viewport met, not once for each notifier.
    _notifier_snapshot.assign(_notifiers.begin(), _notifiers.end());
    const Viewport* viewport_met = nullptr;
    const Camera3D* camera = nullptr;
    std::array<Plane, 6> frustum{};
    for (const auto& n : _notifier_snapshot) {
        VisibleOnScreenNotifier3D* notifier = n.get();
        if (!notifier) continue;
        if (const Viewport* viewport = notifier->get_viewport(); viewport != viewport_met || !viewport) {
            viewport_met = viewport;
            camera = Camera3D::get_viewport_camera(viewport);
            if (camera) frustum = camera->get_frustum();
        }
        notifier->update_on_screen(camera, frustum);
    }
    _notifier_snapshot.clear();
}

void RenderService::gather_world(const Viewport& viewport, ViewPass& pass) {
    const Camera3D* camera = Camera3D::get_viewport_camera(&viewport);
    World3D* world = viewport.get_world_3d();
    RenderScenario* scenario = camera && world ? world->find_ext<RenderScenario>() : nullptr;
    // The lists hold the last frame's items until a gather writes over them (see Ordering).
    if (!scenario) {
        pass.items.clear();
        pass.shadow.casters.clear();
    }
    if (!camera || !world) return;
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
    pass.glow_blur = _quality.glow_blur && pass.environment && pass.environment->is_glow_enabled();
    if (!scenario) return;

    const auto frustum = camera->get_frustum();
    gather_lights(*scenario, frustum, pass);

    std::optional<ShadowVolume> shadow;
    ShadowMap& map = pass.shadow;
    if (_quality.shadows && _quality.shadow_size > 0) {
        auto it = std::find_if(pass.lights.begin(), pass.lights.end(),
                               [](const RenderLight& l) { return l.directional && l.shadow; });
        if (it != pass.lights.end()) {
            map.light = static_cast<int>(it - pass.lights.begin());
            map.size = _quality.shadow_size;
            shadow =
                fit_shadow(pass, frustum, it->direction, std::min(_quality.shadow_distance, pass.z_far), map);
        }
    }

    DrawContext context{pass.camera_transform, (-pass.camera_transform.basis.z_axis()).normalized(),
                        &pass.items, scenario};
    // Pixels a world unit spans one unit in front of a perspective camera, or anywhere in an orthographic
    // view (whose projection leaves w at 1).
    const float pixels = 0.5f * float(pass.size.y) * pass.projection[1][1];
    context.detail_tolerance = pixels > 0.0f ? _quality.detail_threshold / pixels : 0.0f;
    context.perspective = pass.projection[2][3] != 0.0f;
    // Seen items go straight into the pass's list (see Ordering); what lies out of view but may shadow into
    // it is drawn apart first and only its casters kept.
    context.slots = &_items.slots;
    DrawContext unseen = context;
    unseen.items = &_unseen;
    unseen.slots = nullptr;
    _items.start(pass.items);
    _casters.start(map.casters);
    const std::uint32_t mask = camera->get_cull_mask();
    BoxSides view;
    for (const Plane& p : frustum) view.add(p);
    for (const VisualInstance3D* instance : scenario->instances) {
        if (!(instance->get_layer_mask() & mask) || !instance->is_visible_in_tree()) continue;
        const AABB box = xform_aabb(instance->get_global_transform(), instance->get_aabb());
        const bool seen = view.holds(box);
        const bool casts = shadow && can_shadow(*shadow, box);
        if (seen) {
            const std::uint32_t first = context.added;
            instance->add_draw_items(context);
            for (std::uint32_t place = first; place < context.added; ++place) {
                const DrawItem& item = _items.key_added(pass.items, place);
                if (casts && casts_shadow(item)) _casters.add(item, map.casters);
            }
        } else if (casts) {
            instance->add_draw_items(unseen);
            for (DrawItem& item : _unseen)
                if (casts_shadow(item)) _casters.add(std::move(item), map.casters);
            _unseen.clear();
        }
    }
    _items.finish(pass.items, pass.batches);
    _casters.finish(map.casters, map.batches);
}

void RenderService::gather_lights(const RenderScenario& scenario, const std::array<Plane, 6>& frustum,
                                  ViewPass& pass) const {
    const Vector3 eye = pass.camera_transform.origin;
    // How far the light's reach lies from the camera; directional lights reach everywhere.
    auto gap = [&](const RenderLight& l) {
        return l.directional ? -1.0f : std::max((l.position - eye).length() - l.range, 0.0f);
    };
    for (const Light3D* light : scenario.lights) {
        if (!light->is_visible_in_tree()) continue;
        RenderLight l = light->get_render_light();
        const bool outside = !l.directional &&
                             std::any_of(frustum.begin(), frustum.end(),
                                         [&](const Plane& p) { return p.distance_to(l.position) > l.range; });
        if (!outside) pass.lights.push_back(l);
    }
    std::stable_sort(pass.lights.begin(), pass.lights.end(),
                     [&](const RenderLight& a, const RenderLight& b) { return gap(a) < gap(b); });
    const auto most = static_cast<std::size_t>(std::clamp(_quality.max_lights, 0, RenderQuality::MAX_LIGHTS));
    if (pass.lights.size() > most) pass.lights.resize(most);
}

void RenderService::draw() {
    before_draw.emit();
    // The last frame's lists' storage is filled again by this one, while it is in the cache; its items are
    // written over where they stay the same (see Ordering).
    _spare_passes = std::move(_last_frame.passes);
    _last_frame.passes.clear();
    for (ViewPass& p : _spare_passes) {
        p.lights.clear();
        p.shadow.batches.clear();
        p.batches.clear();
        p.canvas.clear();
    }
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
        ViewPass pass = spare_pass();
        pass.viewport = sub->get_instance_id();
        pass.size = sub->get_size();
        pass.canvas_rect = sub->get_visible_rect();
        pass.stretch_rect = Rect2(Vector2(), Vector2(float(pass.size.x), float(pass.size.y)));
        pass.canvas_transform = stretch_transform(pass.canvas_rect, pass.stretch_rect);
        pass.transparent_background = sub->get_transparent_background();
        pass.clear_color = sub->get_clear_color();
        gather_world(*sub, pass);
        frame.passes.push_back(std::move(pass));
    }

    Window* root = _tree.get_root();
    ViewPass pass = spare_pass();
    pass.viewport = root->get_instance_id();
    pass.root = true;
    pass.size = root->get_size();
    pass.canvas_rect = root->get_visible_rect();
    pass.stretch_rect = root->get_stretch_rect();
    pass.canvas_transform = stretch_transform(pass.canvas_rect, pass.stretch_rect);
    pass.clear_color = _clear_color;
    gather_world(*root, pass);
    frame.passes.push_back(std::move(pass));
    // Passes of viewports that no longer draw let their items go.
    _spare_passes.clear();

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

ViewPass RenderService::spare_pass() {
    ViewPass pass;
    if (_spare_passes.empty()) return pass;
    ViewPass& spare = _spare_passes.back();
    pass.lights = std::move(spare.lights);
    pass.shadow.casters = std::move(spare.shadow.casters);
    pass.shadow.batches = std::move(spare.shadow.batches);
    pass.items = std::move(spare.items);
    pass.batches = std::move(spare.batches);
    pass.canvas = std::move(spare.canvas);
    _spare_passes.pop_back();
    return pass;
}

}  // namespace eng
