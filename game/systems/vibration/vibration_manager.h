#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"

/// The one door to the handset's vibration: a request reaches the platform only while no request of a
/// higher priority is still running. A node of the level's scenes; the last one to become ready serves.
class VibrationManager : public eng::Clones<VibrationManager, eng::Node> {
public:
    /// One accepted request whose time has not run out yet.
    struct VibrationID {
        int id = 0;        ///< from the manager's counter
        int priority = 0;  ///< the request's priority
    };
    /// The platform's pulse: a duration in milliseconds and a strength of 0 to 1, or -1 for the default.
    using PlatformVibrate = std::function<void(int duration_ms, float amplitude)>;

    /// The manager that became ready last; it stays set after that manager leaves.
    static eng::Weak<VibrationManager> instance;

    bool enabled = true;  ///< off drops every request

    /// The running requests.
    std::vector<VibrationID> vibrations;
    /// The counter from which entries take their id.
    int current_vibration = 0;

    /// A pulse through the current manager; nothing without one.
    static void vibrate(int priority, int duration_ms = 500, float amplitude = -1.0f);
    /// Replaces the platform's pulse (tests record it); an empty function restores the handset's.
    static void set_platform_vibrate(PlatformVibrate platform);

    /// Passes the pulse to the platform unless a higher priority runs, then holds its priority for its
    /// duration in game time (also while paused).
    eng::Coro<> vibrate_single(int priority = 0, int duration_ms = 500, float amplitude = -1.0f);
    /// The highest priority running, or -9999 when none runs.
    int get_current_priority() const;
    /// Counts the counter up and makes an entry with it.
    VibrationID get_new_id(int priority);

protected:
    // See Node::_ready
    void _ready() override;
};
