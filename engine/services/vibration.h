#pragma once

namespace eng {

/// Handheld vibration: a pulse of a duration in milliseconds at a strength from 0 to 1 (negative asks for
/// the device's default strength). It rumbles the haptic device opened through SDL; without one (headless
/// runs, most desktops) each pulse is a log line.
class Vibration {
public:
    /// The strength used when a pulse asks for the device's default.
    static constexpr float DEFAULT_STRENGTH = 0.6f;

    /// Opens the first haptic device that can rumble; false when there is none.
    static bool open_haptic_device();
    /// Closes the haptic device, if one is open.
    static void close_haptic_device();
    /// Whether pulses reach a haptic device.
    static bool has_haptic_device();
    /// Plays a pulse; a zero duration does nothing, a negative one is an error.
    static void vibrate(int duration_ms, float amplitude = -1.0f);
};

}  // namespace eng
