/*
 * Builds the shared shake recipes and registers each builder under its path; fields a builder
 * leaves alone keep the defaults of CameraShakeData.
 */
#include "game/systems/screen/camera_shake_recipes.h"

#include <memory>

#include "engine/scene/resource_registration.h"
#include "game/systems/screen/camera_shake_data.h"

namespace {

std::shared_ptr<eng::Resource> make_small() {
    auto data = std::make_shared<CameraShakeData>();
    data->absolute_strength = eng::Vector3(0.12f, 0.12f, 0.0f);
    data->durationIn = 0.03;
    data->durationOut = 0.18;
    return data;
}

std::shared_ptr<eng::Resource> make_boss_death() {
    auto data = std::make_shared<CameraShakeData>();
    data->absolute_strength = eng::Vector3(0.6f, 0.6f, 0.2f);
    data->rotated_strength = eng::Vector3(0.0f, 0.3f, 0.0f);
    // Lasts 2.9 s in all, against 0.21 s for the small shake.
    data->durationIn = 0.4;
    data->durationOut = 2.5;
    // Replaces the default In: the fall is quick at first, then tails off.
    data->easeOut = eng::Ease::Out;
    return data;
}

const eng::ResourceRegistration small{camera_shake_recipes::SMALL, make_small};
const eng::ResourceRegistration boss_death{camera_shake_recipes::BOSS_DEATH, make_boss_death};

}  // namespace
