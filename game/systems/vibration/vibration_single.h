#pragma once

#include "engine/scene/node.h"
#include "engine/scene/resource.h"

/// A vibration recipe of one pulse, set in scenes.
class VibrationSingle : public eng::ResourceClones<VibrationSingle> {
public:
    double duration_ms = 500.0;  ///< length of the pulse in milliseconds
    float amplitude = -1.0f;     ///< strength 0 to 1; -1 asks for the device's default strength
    int priority = 1;            ///< priority of the request

    /// Plays the recipe with its length and strength scaled; `node` is the one it plays for.
    virtual void vibrate(eng::Node* node, double duration_multiplier = 1.0,
                         double amplitude_multiplier = 1.0);
    /// Ends a running recipe (a pulse cannot be ended).
    virtual void interrupt() {}
};
