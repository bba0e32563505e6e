/*
 * Hides the label when ready and starts a looping tween on its alpha; one cycle takes 0.1 + 0.75 +
 * 0.45 = 1.3 seconds.
 */
#include "game/systems/ui/tutorial_3d_label.h"

#include "engine/anim/tween.h"
#include "engine/core/callable.h"

namespace {

constexpr double FADE_OUT_SECONDS = 0.1;
constexpr double FADE_IN_SECONDS = 0.75;
constexpr double REST_SECONDS = 0.45;

}  // namespace

void Tutorial3DLabel::_connect_scene() {
    if (eng::VisibleOnScreenNotifier3D* notifier = _notifier.get())
        notifier->screen_exited.connect(this, [this] { queue_free(); });
}

void Tutorial3DLabel::_ready() {
    set_visible(false);
    const eng::Callable<void(float)> alpha(static_cast<eng::Label3D*>(this), &eng::Label3D::set_alpha,
                                           "set_alpha");
    std::shared_ptr<eng::Tween> pulse = create_tween();
    // Zero sets no limit on the number of loops.
    pulse->set_loops(0);
    pulse->tween_method(alpha, 1.0f, 0.0f, FADE_OUT_SECONDS);
    pulse->tween_method(alpha, 0.0f, 1.0f, FADE_IN_SECONDS);
    // Follows the fade in, so the label rests at full alpha.
    pulse->tween_interval(REST_SECONDS);
}
