/*
 * Unless the curve is disabled, each call starts a coroutine that cuts the total time into
 * samples, sends each to VibrationManager and sleeps through it. The calls share call_id: a new
 * wave or an interrupt raises it, and a running coroutine notices when it next wakes and stops. A
 * sample already sent is not called back.
 */
#include "game/systems/vibration/vibration_wave.h"

#include <algorithm>
#include <cmath>

#include "engine/coro/await_frame.h"
#include "game/systems/utils/log_utils.h"
#include "game/systems/vibration/vibration_manager.h"

namespace {

// Summed sample lengths land a hair off whole milliseconds; the milliseconds left are counted within this.
constexpr double MS_SLACK = 1e-6;
// The handset plays a sample in real time, whatever the game's speed and pause.
constexpr eng::TimerOptions REAL_TIME{.process_always = true, .ignore_time_scale = true};

}  // namespace

void VibrationWave::vibrate(eng::Node* node, double duration_multiplier, double amplitude_multiplier) {
    if (disable_curve) {
        VibrationSingle::vibrate(node, duration_multiplier, amplitude_multiplier);
        return;
    }
    if (!curve_amplitude_multiplier) {
        LogUtils::log_error("VibrationWave without its curve_amplitude_multiplier cannot vibrate.");
        return;
    }
    const double total = duration_ms / 1000.0 * duration_multiplier;
    // The coroutine shares ownership of the recipe, which therefore lives as long as the wave
    // runs; the node is held weakly, and losing it stops the wave.
    auto self = std::static_pointer_cast<VibrationWave>(shared_from_this());
    eng::start(play(std::move(self), node, ++call_id, total, amplitude_multiplier));
}

eng::Coro<> VibrationWave::play(std::shared_ptr<VibrationWave> wave, eng::Weak<eng::Node> node, int id,
                                double total, double amplitude_multiplier) {
    double elapsed = 0.0;
    while (elapsed < total) {
        const float x = float(elapsed / total);
        // For 500 ms in samples of 50 the last remainder may come out as 49.9999999; the slack
        // keeps it from being rounded down to 49.
        const int left_ms = int(std::floor((total - elapsed) * 1000.0 + MS_SLACK));
        const int sample_ms = std::min(wave->sample_duration_ms, left_ms);
        // A sample of 0 ms would leave elapsed where it is, and the loop would not end.
        if (sample_ms < 1) co_return;
        const double strength =
            wave->amplitude * amplitude_multiplier * wave->curve_amplitude_multiplier->sample_baked(x);
        VibrationManager::vibrate(wave->priority, sample_ms, float(strength));
        co_await eng::seconds(sample_ms / 1000.0, REAL_TIME);
        if (!wave->is_ok(node, id)) co_return;
        elapsed += sample_ms / 1000.0;
        if (wave->pause_duration_base_ms <= 0 || !wave->curve_pause) continue;
        const double pause =
            wave->pause_duration_base_ms / 1000.0 * wave->curve_pause->sample_baked(float(elapsed / total));
        if (pause <= 0.0) continue;
        co_await eng::seconds(pause, REAL_TIME);
        if (!wave->is_ok(node, id)) co_return;
        // Pauses use up the total as well, so they leave room for fewer samples.
        elapsed += pause;
    }
}
