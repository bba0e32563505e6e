/*
 * Pins a warning effect to the screen edge nearest to an object that has stayed out of view for a
 * while, and moves it along each frame. Once the object comes into view, the effect is released
 * and no further one is made.
 */
#include "game/elements/attack_previews/out_of_screen_warning_origin.h"

#include "engine/math/rect2.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/viewport.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pooling/instantiate_utils.h"

void OutOfScreenWarningOrigin::_ready() {
    VisibleOnScreenNotifier3D::_ready();
    screen_entered.connect(this, [this] {
        set_visible(true);
        _already_on_screen = true;
    });
}

void OutOfScreenWarningOrigin::_process(double delta) {
    if (eng::Node3D* vfx = _vfx.get()) {
        place_at_edge(*vfx);
        if (!is_on_screen()) return;
        // Moves the effect out from under this node, so that it no longer depends on it. Without
        // such a node it stays a child, but is no longer steered.
        if (eng::Node3D* elements = InstantiateUtils::get_topmost_instantiate_node())
            vfx->reparent(elements, true);
        _vfx = nullptr;
        return;
    }
    if (is_on_screen() || _already_on_screen) return;
    _count += delta;
    if (_count <= time_to_appear) return;
    auto made = eng::load<eng::PackedScene>(VFX_SCENE_PATH)->instantiate_as<eng::Node3D>();
    // The count stays above the limit, so a failed attempt is repeated next frame.
    if (!made) return;
    _vfx = add_child(std::move(made));
    place_at_edge(*_vfx.get());
}

void OutOfScreenWarningOrigin::place_at_edge(eng::Node3D& vfx) {
    const eng::Camera3D* camera = LevelCameraController::main_camera.get();
    const eng::Viewport* viewport = get_viewport();
    if (!camera || !viewport) return;
    const eng::Vector3 origin = get_global_position();
    const eng::Rect2 rect = viewport->get_visible_rect();
    eng::Vector2 point = camera->unproject_position(origin);
    const float left = rect.position.x + margin_x;
    const float right = rect.position.x + rect.size.x - margin_x;
    const float top = rect.position.y + margin_y;
    const float bottom = rect.position.y + rect.size.y - margin_y;
    bool shown = true;
    // With margin_x 50 on a 1920 wide view, x = 2000 becomes 1870. Past a corner both sides must
    // be allowed; one refusal hides this node.
    if (point.x < left) {
        point.x = left;
        shown = shown && appear_left;
    } else if (point.x > right) {
        point.x = right;
        shown = shown && appear_right;
    }
    if (point.y < top) {
        point.y = top;
        shown = shown && appear_up;
    } else if (point.y > bottom) {
        point.y = bottom;
        shown = shown && appear_down;
    }
    if (!shown) set_visible(false);
    const eng::Transform3D eye = camera->get_global_transform();
    // Depth along the view axis, not straight-line distance: from an unrotated camera at zero, (3,
    // 0, -10) gives 10.
    const float depth = (origin - eye.origin).dot(-eye.basis.get_column(2).normalized());
    vfx.set_global_position(camera->project_position(point, depth));
}
