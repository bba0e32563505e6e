#pragma once

#include "engine/core/callable.h"
#include "game/systems/level/level.h"

class Health;

/// The pieces every boss fight is built from, so that a boss's `cmd_boss` reads as the list it runs.
///
/// A fight is one command tree. Each phase races an end condition against attack loops: the wait for
/// the condition is the first member of a parallel that ends with its first finished member, so in the
/// step the condition holds every loop still gets that step; then the loops are no longer stepped, and
/// what an attack already started goes on by itself. The next phase starts in the same step, and a loop
/// shared by two phases begins again from its first step.
namespace boss_fight {

/// A phase: `end` waited first, then `loops` side by side; it ends in the step `end` ends.
Level::CmdRef cmd_phase(Level::CmdRef end, Level::CmdList loops);
/// An attack loop: `steps` in turn, repeated without end.
Level::CmdRef cmd_loop(Level::CmdList steps);
/// Waits until `health`'s fraction of its maximum is strictly below `threshold`; a health that is gone
/// ends the wait.
Level::CmdRef cmd_wait_health_below(Health* health, float threshold);
/// Waits until `health` is no longer alive (or gone).
Level::CmdRef cmd_wait_health_dead(Health* health);
/// Whether `health`'s fraction is strictly below `threshold`; true once it is gone.
bool health_below(const Health* health, float threshold);
/// The boss bar's getter: `health`'s fraction of its maximum, 0 once it is gone.
eng::Callable<double()> life_getter(Health* health);

}  // namespace boss_fight
