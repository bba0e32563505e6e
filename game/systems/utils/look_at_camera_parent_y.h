#pragma once

#include <string>

#include "game/systems/utils/look_at_camera.h"

/// A camera billboard that takes on its parent's roll.
class LookAtCameraParentY : public eng::Clones<LookAtCameraParentY, LookAtCamera> {
public:
    std::string explanation = "getting parent y";  ///< documents the node in scenes

    /// Minus the parent's own rotation about Z.
    float get_forward_rotation() const override;
};
