#pragma once

#include "game/systems/tasks/task.h"

class PlayerWeapon;

/// Gives the player its first `PlayerWeapon` child: starting it equips that weapon, which moves under the
/// player. A second start finds no weapon left.
class Task_AddWeapon : public eng::Clones<Task_AddWeapon, Task> {
public:
    /// The weapon it gives, its first `PlayerWeapon` child; none (with an error) without one.
    PlayerWeapon* get_weapon() const;

protected:
    // See Task::_start_task
    eng::Coro<> _start_task() override;
};
