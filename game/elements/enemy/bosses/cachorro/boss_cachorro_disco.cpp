/*
 * Turns the plate by the part of a finger's movement that runs along the circle around its centre.
 * The pressable reports each pressed frame, the camera's own movement is taken off, and turn_for()
 * converts the rest to degrees for rotate_angle().
 */
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_disco.h"

#include "engine/math/math_funcs.h"
#include "game/elements/player/player_token.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pressable/pressable.h"

namespace {

const eng::Vector3 UP(0.0f, 1.0f, 0.0f);
constexpr float QUARTER_TURN = 1.57079633f;

}  // namespace

void Boss_Cachorro_Disco::_connect_scene() {
    if (auto* pressable = dynamic_cast<Pressable*>(get_node_or_null("Pressable")))
        pressable->pressed_process.connect(this, &Boss_Cachorro_Disco::_on_pressable_pressed_process);
}

void Boss_Cachorro_Disco::rotate_angle(float angle) {
    rotate_y(eng::deg_to_rad(angle));
}

float Boss_Cachorro_Disco::turn_for(eng::Vector3 centre, eng::Vector3 finger,
                                    eng::Vector3 displacement) const {
    eng::Vector3 radius = finger - centre;
    // Height is dropped, so a finger above or below the plate's centre counts by its horizontal
    // place alone.
    radius.y = 0.0f;
    // At the very centre no direction of travel turns the plate.
    if (radius.is_zero_approx()) return 0.0f;
    // The unit tangent. A finger at (2, 0, 0) gives (0, 0, -1), so moving by (0, 0, -0.5) turns
    // the plate 5 degrees at the default rate.
    const eng::Vector3 orbit = radius.rotated(UP, QUARTER_TURN).normalized();
    return displacement.dot(orbit) * angle_velocity;
}

void Boss_Cachorro_Disco::_on_pressable_pressed_process(const Player::Touch& touch, double) {
    const PlayerToken* token = touch ? touch->instance.get() : nullptr;
    if (!token) return;
    eng::Vector3 displacement = token->last_frame_displacement;
    if (const LevelCameraController* rig = LevelCameraController::instance.get())
        displacement -= rig->last_frame_movement();
    rotate_angle(turn_for(get_global_position(), token->get_global_position(), displacement));
}
