#pragma once

#include "engine/ui/control.h"

/// What the pieces of the heads-up display scene share: the lengths of its own animations, in seconds,
/// kept in one place for tuning, and its margin.
namespace hud_scene {

struct AnimationTimes {
    double sign_in = 0.35;          ///< the level sign fades in
    double sign_hold = 2.2;         ///< and stays
    double sign_out = 0.6;          ///< then fades out
    double coins_pop = 0.3;         ///< the amount or the coin pops
    double coins_not_enough = 0.5;  ///< the coin flashes red
    double text_in = 0.15;          ///< a panel's pop-up text grows in
    double text_hold = 1.1;         ///< and stays
    double text_change_hold = 1.6;  ///< a new weapon's name stays longer
    double text_out = 0.3;          ///< then fades out
    double tap_flash = 0.25;        ///< the tap badge flashes on a tap or a failed one
};
inline constexpr AnimationTimes TIMES;

/// Distance of the display's parts from the screen's edges, in interface pixels.
inline constexpr float MARGIN = 16.0f;

/// `control`, which the pointer passes through: the display never takes a touch from the level.
template <class T>
T* ignoring_mouse(T* control) {
    control->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    return control;
}

}  // namespace hud_scene
