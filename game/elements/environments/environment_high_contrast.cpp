#include <memory>

#include "engine/access/high_contrast_controller.h"
#include "engine/render/environment.h"
#include "engine/scene/resource_registration.h"
#include "game/systems/level/level_camera_controller.h"

namespace {

// The camera's environment in high contrast: the scenery sinks into a fog of the background colour, whose
// density the camera rig sets from the player's background visibility.
std::shared_ptr<eng::Resource> make_environment() {
    auto environment = std::make_shared<eng::Environment>();
    environment->set_background_mode(eng::Environment::BackgroundMode::Color);
    environment->set_background_color(eng::HighContrastController::BACKGROUND_COLOR);
    environment->set_ambient_light_color(eng::Color(0.6f, 0.6f, 0.6f));
    environment->set_fog_enabled(true);
    environment->set_fog_light_color(eng::HighContrastController::BACKGROUND_COLOR);
    return environment;
}

const eng::ResourceRegistration registration{LevelCameraController::ENVIRONMENT_HIGH_CONTRAST,
                                             make_environment};

}  // namespace
