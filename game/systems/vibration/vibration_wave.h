#pragma once

#include <memory>

#include "engine/anim/curve.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"
#include "game/systems/vibration/vibration_single.h"

/// A pulse played as a train of short samples whose strength follows a curve over the wave's progress,
/// with optional pauses between them. Each sample is a request of its own to the vibration manager.
class VibrationWave : public eng::ResourceClones<VibrationWave, VibrationSingle> {
public:
    // Wave
    std::shared_ptr<eng::Curve>
        curve_amplitude_multiplier;  ///< strength factor over progress 0 to 1; required unless disabled
    int sample_duration_ms = 50;     ///< length of one sample
    int pause_duration_base_ms = 0;  ///< longest pause after a sample; 0 means no pauses
    std::shared_ptr<eng::Curve> curve_pause;  ///< pause factor over progress
    bool disable_curve = false;               ///< play as one plain pulse
    /// Number of the latest call: a running wave whose number is no longer the latest stops.
    int call_id = 0;

    // See VibrationSingle::vibrate
    void vibrate(eng::Node* node, double duration_multiplier = 1.0,
                 double amplitude_multiplier = 1.0) override;
    // See VibrationSingle::interrupt
    void interrupt() override { ++call_id; }
    /// Whether the wave of call `id` for `node` may go on.
    bool is_ok(const eng::Weak<eng::Node>& node, int id) const { return node.get() && call_id == id; }

private:
    static eng::Coro<> play(std::shared_ptr<VibrationWave> wave, eng::Weak<eng::Node> node, int id,
                            double total, double amplitude_multiplier);
};
