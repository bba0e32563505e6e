#pragma once

namespace eng {

/// How a tree timer counts: `create_timer(0.5, {.ignore_time_scale = true})`, `co_await seconds(2, {...})`.
struct TimerOptions {
    bool process_always = true;      ///< counts while the tree is paused
    bool in_physics = false;         ///< counts in physics steps rather than process frames
    bool ignore_time_scale = false;  ///< counts real time, not scaled time
};

}  // namespace eng
