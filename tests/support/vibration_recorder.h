/*
 * Diverts the vibration hook into a list for as long as the recorder lives. The hook belongs to
 * the manager's class, not to one manager, so recorders should not overlap: the first one
 * destroyed empties it.
 */
#pragma once

#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/vibration/vibration_manager.h"

// A vibration manager in a tree whose pulses reach a list instead of the handset.
struct VibrationRecorder {
    struct Pulse {
        int duration_ms;
        float amplitude;
        // Amplitudes are compared exactly, without a tolerance.
        bool operator==(const Pulse&) const = default;
    };

    eng::SceneTree tree;
    VibrationManager* manager = tree.get_root()->add_new<VibrationManager>();
    std::vector<Pulse> pulses;

    VibrationRecorder() {
        VibrationManager::set_platform_vibrate([this](int ms, float amplitude) {
            pulses.push_back({ms, amplitude});
        });
    }
    // The hook holds `this`, so it is emptied before the list goes away.
    ~VibrationRecorder() { VibrationManager::set_platform_vibrate({}); }
    VibrationRecorder(const VibrationRecorder&) = delete;
    VibrationRecorder& operator=(const VibrationRecorder&) = delete;
};
