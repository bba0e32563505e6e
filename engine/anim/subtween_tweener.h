#pragma once

#include <memory>

#include "engine/anim/tweener.h"

namespace eng {

class Tween;

/// Runs a whole tween as one step of another; the outer tween drives it.
class SubtweenTweener final : public Tweener {
public:
    /// Drives `subtween`.
    explicit SubtweenTweener(std::shared_ptr<Tween> subtween) : _subtween(std::move(subtween)) {}

    /// Waits `seconds` before the nested tween starts.
    SubtweenTweener& set_delay(double seconds) {
        _delay = seconds;
        return *this;
    }

    // See Tweener::start
    void start() override;
    // See Tweener::step
    bool step(double& delta) override;
    // See Tweener::is_target_valid
    bool is_target_valid() const override;

private:
    std::shared_ptr<Tween> _subtween;
};

}  // namespace eng
