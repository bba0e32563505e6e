/*
 * Runs the launcher as one coroutine: swell, fire the pairs, shrink, free itself. _ready starts
 * launch, which copies the firing list into a stack that next_projectile empties, and shoot hands
 * the indices to spawn. Meanwhile _process moves the node along with the camera, so shots fired
 * later start further on.
 */
#include "game/elements/player/projectiles/player_projectile_tap_green.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "game/elements/player/projectiles/projectile_wave_movement.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace {

constexpr double GROW_SECONDS = 0.4;
constexpr float GROWN = 1.25f;
// Kept above zero, since a zero scale would leave the node's basis without an inverse.
constexpr float SHRUNK = 0.01f;

}  // namespace

void Player_Projectile_TapGreen::_ready() {
    eng::start(launch());
}

void Player_Projectile_TapGreen::_process(double) {
    // Only z is followed; sideways camera movement leaves the launcher where it is.
    if (const LevelCameraController* rig = LevelCameraController::instance.get())
        global_translate(eng::Vector3(0.0f, 0.0f, rig->last_frame_movement().z));
}

eng::Coro<> Player_Projectile_TapGreen::launch() {
    // Reversed because next_projectile pops from the back: {0, 1, 2} is stored as {2, 1, 0} and 0
    // comes out first.
    _projectiles.assign(projectiles.rbegin(), projectiles.rend());
    if (auto* scale = dynamic_cast<eng::Node3D*>(find_child("Scale", false)))
        scale->set_scale(eng::Vector3(SHRUNK, SHRUNK, SHRUNK));
    co_await grow(GROWN, eng::Ease::Out, eng::Trans::Elastic)->finished;
    // Integer division drops an odd last index: five entries make two pairs and the fifth is not
    // fired.
    const std::size_t pairs = projectiles.size() / 2;
    for (std::size_t i = 0; i < pairs; ++i) {
        // Two statements fix which index is popped first; as arguments of one call their order
        // would be unspecified.
        const int first = next_projectile();
        const int second = next_projectile();
        shoot(first, second);
        // The wait also follows the last pair, so the shrinking starts one interval after it.
        co_await eng::seconds(interval_between_projectiles);
    }
    co_await grow(SHRUNK, eng::Ease::In, eng::Trans::Circ)->finished;
    queue_free();
}

std::shared_ptr<eng::Tween> Player_Projectile_TapGreen::grow(float to, eng::Ease ease, eng::Trans trans) {
    std::shared_ptr<eng::Tween> tween = create_tween();
    if (auto* scale = dynamic_cast<eng::Node3D*>(find_child("Scale", false))) {
        tween->tween_property(scale, eng::prop::scale, eng::Vector3(to, to, to), GROW_SECONDS)
            .set_ease(ease)
            .set_trans(trans);
    } else {
        // Without "Scale" an empty interval takes the same time, so launch still has a `finished`
        // to wait for.
        tween->tween_interval(GROW_SECONDS);
    }
    return tween;
}

int Player_Projectile_TapGreen::next_projectile() {
    if (_projectiles.empty()) return -1;
    const int index = _projectiles.back();
    _projectiles.pop_back();
    return index;
}

void Player_Projectile_TapGreen::shoot(int projectile1, int projectile2) {
    spawn(projectile1, true);
    spawn(projectile2, false);
}

eng::Node3D* Player_Projectile_TapGreen::spawn(int index, bool inverted) {
    // Also catches the -1 that next_projectile returns for an empty stack. The range is tested
    // before the element is read.
    if (index < 0 || std::size_t(index) >= proj_to_instantiate.size() ||
        !proj_to_instantiate[std::size_t(index)]) {
        eng::push_error(
            eng::str("Green launcher: no shot at index ", index, " of ", proj_to_instantiate.size()));
        return nullptr;
    }
    eng::Node3D* origin = projectile_origin.get();
    // A launcher looked at on its own, outside a level, fires beside itself without the pool.
    eng::Node* parent = InstantiateUtils::get_topmost_instantiate_node();
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide.
    eng::Node3D* shot =
        ::spawn(proj_to_instantiate[std::size_t(index)], {.at = origin ? origin : this,
                                                          .ignore_rotation = true,
                                                          .parent = parent ? parent : get_parent(),
                                                          .pooled = parent != nullptr});
    if (shot) make_inverted(shot, inverted);
    return shot;
}

void Player_Projectile_TapGreen::make_inverted(eng::Node* node, bool inverted) {
    if (!node) return;
    if (auto* wave = dynamic_cast<Projectile_WaveMovement*>(node->find_child("*Wave*", false)))
        wave->set_inverted(inverted);
}
