#pragma once

#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace eng {

/// A countdown node: it processes with its node (so it stops while paused unless its mode says otherwise).
class Timer : public Clones<Timer, Node> {
public:
    /// Whether it counts in process frames or physics steps.
    enum class ProcessCallback { Idle, Physics };

    Timer() = default;
    /// Copies the settings; the copy is stopped.
    Timer(const Timer& other) = default;

    /// Seconds from start to timeout.
    double wait_time = 1.0;
    /// Stops after the first timeout instead of starting again.
    bool one_shot = false;
    /// Starts when it enters the tree.
    bool autostart = false;

    /// Starts (or restarts) the countdown, with `seconds` replacing the wait time when positive.
    void start(double seconds = -1.0);
    /// Stops the countdown.
    void stop();
    /// Whether it is counting.
    bool is_stopped() const { return !_countdown->running; }
    /// Seconds left (0 when stopped).
    double get_time_left() const { return _countdown->running ? _countdown->left : 0.0; }
    /// Holds the countdown without stopping it.
    void set_paused(bool paused) { _paused = paused; }
    bool is_paused() const { return _paused; }
    void set_process_callback(ProcessCallback callback);
    ProcessCallback get_process_callback() const { return _callback; }

    /// Emitted when the countdown reaches zero.
    Signal<> timeout;

protected:
    void _ready() override;
    void _process(double delta) override;
    void _physics_process(double delta) override;

private:
    void advance(double delta);

    struct Countdown {
        double left = 0.0;
        bool running = false;
    };

    ProcessCallback _callback = ProcessCallback::Idle;
    bool _paused = false;
    RunState<Countdown> _countdown;
};

}  // namespace eng
