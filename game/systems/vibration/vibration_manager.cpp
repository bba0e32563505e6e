/*
 * Forwards static calls to the manager that became ready last, where each accepted request runs as
 * a coroutine: it records its priority, sends the pulse to the replacement function or the
 * handset, waits out the duration and removes its record. The list of records is the shared state,
 * and its highest priority is the bar the next request must reach.
 */
#include "game/systems/vibration/vibration_manager.h"

#include <algorithm>

#include "engine/coro/await_frame.h"
#include "engine/services/vibration.h"

namespace {

// What every priority passes when nothing runs.
constexpr int NO_PRIORITY = -9999;

VibrationManager::PlatformVibrate& platform_vibrate() {
    static VibrationManager::PlatformVibrate platform;
    return platform;
}

}  // namespace

eng::Weak<VibrationManager> VibrationManager::instance;

void VibrationManager::vibrate(int priority, int duration_ms, float amplitude) {
    if (VibrationManager* manager = instance.get())
        eng::start(manager->vibrate_single(priority, duration_ms, amplitude));
}

void VibrationManager::set_platform_vibrate(PlatformVibrate platform) {
    platform_vibrate() = std::move(platform);
}

void VibrationManager::_ready() {
    instance = this;
}

eng::Coro<> VibrationManager::vibrate_single(int priority, int duration_ms, float amplitude) {
    // An equal priority passes: while 1 is running, another 1 still plays and 0 is dropped.
    if (!enabled || priority < get_current_priority() || amplitude == 0.0f || duration_ms == 0) co_return;
    const VibrationID entry = get_new_id(priority);
    vibrations.push_back(entry);
    if (amplitude < 0.0f) amplitude = -1.0f;
    if (platform_vibrate()) {
        platform_vibrate()(duration_ms, amplitude);
    } else {
        eng::Vibration::vibrate(duration_ms, amplitude);
    }
    co_await eng::seconds(duration_ms / 1000.0);
    // Other requests may have come and gone during the wait, so the entry is found by its id, not
    // by its position.
    std::erase_if(vibrations, [&](const VibrationID& v) { return v.id == entry.id; });
}

int VibrationManager::get_current_priority() const {
    int highest = NO_PRIORITY;
    for (const VibrationID& v : vibrations) highest = std::max(highest, v.priority);
    return highest;
}

VibrationManager::VibrationID VibrationManager::get_new_id(int priority) {
    return VibrationID{++current_vibration, priority};
}
