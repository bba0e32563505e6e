/*
 * Hands a scaled pulse to VibrationManager, with fractions of a millisecond dropped, so a length
 * of 0.9 ms becomes 0 and plays nothing.
 */
#include "game/systems/vibration/vibration_single.h"

#include <cmath>

#include "game/systems/vibration/vibration_manager.h"

void VibrationSingle::vibrate(eng::Node*, double duration_multiplier, double amplitude_multiplier) {
    VibrationManager::vibrate(priority, int(std::floor(duration_ms * duration_multiplier)),
                              float(amplitude * amplitude_multiplier));
}
