#pragma once

class ChildLine3D;

/// What the level's copter files need of a copter: it follows a path line from a start offset along it.
/// The copter enemy implements it; `make_copters` finds it on the created object by a cast.
class LevelCopter {
public:
    virtual ~LevelCopter() = default;

    /// Distance along the line added to the travelled distance when the copter samples its line; negative
    /// starts it behind the line's start.
    float offsetLinePosition = 0.0f;

    /// Follows `line` itself, or a copy of its points taken now when `as_value`, from `offset` along it
    /// (the new `offsetLinePosition`).
    virtual void set_line(ChildLine3D* line, bool as_value = true, float offset = 0.0f) = 0;
};
