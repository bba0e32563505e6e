#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/packed_scene.h"

/// One body segment of the snake. It must be destroyed twice: "Alive Health" dying breaks it (it shows
/// broken and loses its aiming point "Enemy Marker"), "Dead Health" dying blows it up. Once it has been
/// on screen, `time_outside_screen` seconds off screen in all make it vanish; one that never came on screen
/// stays. The snake's head sets its place and listens to its signals.
class SnakeSegment : public eng::Clones<SnakeSegment, eng::StaticBody3D> {
public:
    int index = 0;                                       ///< its 1-based place in the chain
    int total_bodies = 0;                                ///< the chain's length
    std::shared_ptr<eng::PackedScene> explosion_vfx;     ///< effect where it breaks or blows up
    double time_outside_screen = 1.0;                    ///< seconds off screen before it vanishes
    eng::Weak<eng::VisibleOnScreenNotifier3D> notifier;  ///< its screen notifier

    /// The first health died.
    eng::Signal<> died_once;
    /// The second health died.
    eng::Signal<> died_second;
    /// It is going.
    eng::Signal<> vanished;

    /// Makes its effect where it is.
    void explode();
    /// Announces that it goes and frees it at the end of the frame (once).
    void vanish();
    /// Kills the first health, and half a second later the second.
    void kill();
    bool has_entered_screen() const { return _entered_screen; }
    bool is_vanishing() const { return _vanishing; }

    void on_first_death();
    void on_second_death();
    void on_screen_entered() { _entered_screen = true; }

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Coro<> kill_both();

    double _outside = 0.0;
    bool _entered_screen = false;
    bool _vanishing = false;
};
