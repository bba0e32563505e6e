/*
 * Keeps one on-screen flag and reports only its flips: the render service, joined on entry and
 * left on exit, passes a camera and frustum to `update_on_screen`, which stores the new flag
 * before the hook and the signal run.
 */
#include "engine/render/visible_on_screen_notifier_3d.h"

#include "engine/render/camera_3d.h"
#include "engine/render/matrix.h"
#include "engine/render/render_service.h"

namespace eng {

void VisibleOnScreenNotifier3D::_enter_tree() {
    RenderService::of(*get_tree()).add_notifier(this);
}

void VisibleOnScreenNotifier3D::_exit_tree() {
    RenderService::of(*get_tree()).remove_notifier(this);
    // Leaving while in view counts as going off screen, so listeners still get their exit.
    if (_on_screen) {
        _on_screen = false;
        _on_screen_changed(false);
        screen_exited.emit();
    }
}

void VisibleOnScreenNotifier3D::update_on_screen(const Camera3D* camera,
                                                 const std::array<Plane, 6>& frustum) {
    const bool on = camera && is_visible_in_tree() &&
                    Camera3D::is_aabb_in_frustum(frustum, xform_aabb(get_global_transform(), _aabb));
    if (on == _on_screen) return;
    _on_screen = on;
    _on_screen_changed(on);
    if (on)
        screen_entered.emit();
    else
        screen_exited.emit();
}

}  // namespace eng
