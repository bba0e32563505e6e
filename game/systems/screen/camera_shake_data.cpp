/*
 * Forwards a recipe to CameraShaker, which does the shaking itself.
 */
#include "game/systems/screen/camera_shake_data.h"

#include "game/systems/utils/camera_shaker.h"

void CameraShakeData::screen_shake() const {
    CameraShaker::screen_shake(this);
}
