#pragma once

/// A shot that can be advanced along its way: a weapon that fires late calls `walk` with the lateness, so
/// the shot stands where it would be had it been fired on time.
class WalkableShot {
public:
    /// Moves the shot on by `seconds` of its own motion.
    virtual void walk(double seconds) = 0;

protected:
    ~WalkableShot() = default;
};
