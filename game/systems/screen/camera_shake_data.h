#pragma once

#include "engine/math/easing.h"
#include "engine/math/vector3.h"
#include "engine/scene/resource.h"

/// A screen-shake recipe: how strong the shake is and how it rises and falls. Playing it shakes every live
/// camera shaker.
class CameraShakeData : public eng::ResourceClones<CameraShakeData> {
public:
    eng::Vector3 absolute_strength;     ///< peak amplitude per axis, in the axes of the shaker's parent
    eng::Vector3 rotated_strength;      ///< peak amplitude per axis in world axes, turned into the camera's
    double durationIn = 0.0;            ///< seconds to rise to the peak
    eng::Ease easeIn = eng::Ease::Out;  ///< ease of the rise
    eng::Trans transIn = eng::Trans::Sine;   ///< transition of the rise
    double durationOut = 0.0;                ///< seconds to fall back to zero
    eng::Ease easeOut = eng::Ease::In;       ///< ease of the fall
    eng::Trans transOut = eng::Trans::Sine;  ///< transition of the fall

    /// Shakes every live camera shaker with this recipe.
    void screen_shake() const;
};
