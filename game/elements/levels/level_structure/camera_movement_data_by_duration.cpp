#include <memory>

#include "engine/scene/resource_registration.h"
#include "game/systems/level/level_camera_movement_data.h"

namespace {

// The default move of the stage measures: as its name says, a fixed duration.
std::shared_ptr<eng::Resource> make_by_duration() {
    auto data = std::make_shared<CameraMovementData>();
    data->camera_duration_style = CameraMovementData::DURATION;
    data->camera_duration = 1.9f;
    return data;
}

const eng::ResourceRegistration registration{CameraMovementData::DEFAULT_DATA_PATH, make_by_duration};

}  // namespace
