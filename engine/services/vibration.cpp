/*
 * Plays rumble pulses on one SDL haptic device held in a file-wide pointer, and logs a pulse that
 * no device played. While the pointer is set, the SDL haptic subsystem is held open too, so
 * opening and closing change both together.
 */
#include "engine/services/vibration.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

namespace {

SDL_Haptic* g_haptic = nullptr;

}  // namespace

bool Vibration::open_haptic_device() {
    if (g_haptic) return true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
    for (int i = 0; i < SDL_NumHaptics() && !g_haptic; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            g_haptic = haptic;
        } else {
            SDL_HapticClose(haptic);
        }
    }
    // Undoes the SDL_InitSubSystem above, because close_haptic_device returns early when no device
    // was kept.
    if (!g_haptic) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return g_haptic != nullptr;
}

void Vibration::close_haptic_device() {
    if (!g_haptic) return;
    // The device is closed before the subsystem it belongs to.
    SDL_HapticClose(g_haptic);
    g_haptic = nullptr;
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool Vibration::has_haptic_device() {
    return g_haptic != nullptr;
}

void Vibration::vibrate(int duration_ms, float amplitude) {
    if (duration_ms < 0) {
        push_error(str("[VIBRATION] A pulse cannot last ", duration_ms, " ms"));
        return;
    }
    if (duration_ms == 0) return;
    // An amplitude of 1.5 plays at 1.0, and -1 plays at 0.6.
    const float strength = amplitude < 0.0f ? DEFAULT_STRENGTH : std::min(amplitude, 1.0f);
    if (g_haptic && SDL_HapticRumblePlay(g_haptic, strength, static_cast<Uint32>(duration_ms)) == 0) return;
    print(amplitude < 0.0f ? str("[VIBRATION] ", duration_ms, " ms at the default strength")
                           : str("[VIBRATION] ", duration_ms, " ms at strength ", strength));
}

}  // namespace eng
