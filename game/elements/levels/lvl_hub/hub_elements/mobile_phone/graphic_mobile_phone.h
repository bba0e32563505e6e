#pragma once

#include <memory>
#include <string_view>

#include "engine/core/property.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/node_3d.h"

/// The look of the hub's phone: its screen glows with `screen_brightness` (0 to 1), which the hub scene's
/// animations drive.
class GraphicMobilePhone : public eng::Clones<GraphicMobilePhone, eng::Node3D> {
public:
    static constexpr std::string_view SCENE_PATH =
        "res://elements/levels/lvl_hub/hub_elements/mobile_phone/graphic_mobile_phone";

    std::shared_ptr<eng::StandardMaterial3D> screen_material;
    float brightness_multiplier = 8.0f;

    /// The screen's emission energy over `brightness_multiplier` with a material, else the value stored.
    float get_screen_brightness() const;
    /// Stores it and sets the screen's emission energy to it times `brightness_multiplier`; ignored without
    /// a material.
    void set_screen_brightness(float brightness);

private:
    float _screen_brightness = 0.0f;
};

namespace hub_prop {
/// The glow of a phone's screen, for the hub's animations.
inline constexpr eng::Property<GraphicMobilePhone, float> screen_brightness{
    [](const GraphicMobilePhone& phone) { return phone.get_screen_brightness(); },
    [](GraphicMobilePhone& phone, const float& v) { phone.set_screen_brightness(v); }, "screen_brightness"};
}  // namespace hub_prop
