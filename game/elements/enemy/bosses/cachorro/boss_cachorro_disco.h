#pragma once

#include "game/elements/player/player.h"
#include "game/systems/qor3d.h"

/// The dog's round plate: a finger pressing it turns it about the vertical like a turntable, and what lies
/// under its child "Items" turns with it. A finger that moves one unit along the circumference turns it
/// `angle_velocity` degrees wherever it presses; moving toward or away from the centre, or being carried
/// by the camera, turns nothing. Its pressable is its child "Pressable".
class Boss_Cachorro_Disco : public eng::Clones<Boss_Cachorro_Disco, QOR3D> {
public:
    /// Degrees of turn per world unit of finger travel along the circumference.
    float angle_velocity = 10.0f;

    /// Adds `angle` degrees to the plate's turn.
    void rotate_angle(float angle);
    /// Connected to the plate's pressable: the frame's turn under the touch's finger.
    void _on_pressable_pressed_process(const Player::Touch& touch, double delta);
    /// The turn, in degrees, that a finger at `finger` moving by `displacement` (camera movement already
    /// taken off) gives a plate centred at `centre`.
    float turn_for(eng::Vector3 centre, eng::Vector3 finger, eng::Vector3 displacement) const;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
};
