/*
 * Builds a phone from two boxes and maps its brightness to the emission energy of the screen's
 * material, which holds the value while there is one.
 */
#include "game/elements/levels/lvl_hub/hub_elements/mobile_phone/graphic_mobile_phone.h"

#include "engine/render/box_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"

namespace {

const eng::Vector3 BODY_SIZE(1.4f, 0.2f, 2.6f);
const eng::Vector3 SCREEN_SIZE(1.2f, 0.05f, 2.2f);

}  // namespace

float GraphicMobilePhone::get_screen_brightness() const {
    // Undoes the scaling of the setter: with a multiplier of 8, a brightness of 0.5 is stored as
    // energy 4 and read back as 4 / 8 = 0.5.
    return screen_material ? screen_material->get_emission_energy() / brightness_multiplier
                           : _screen_brightness;
}

void GraphicMobilePhone::set_screen_brightness(float brightness) {
    if (!screen_material) return;
    _screen_brightness = brightness;
    screen_material->set_emission_energy(brightness * brightness_multiplier);
}

namespace {

// A dark slab with a screen that glows in the accent colour.
std::unique_ptr<eng::Node> build_phone() {
    auto phone = std::make_unique<GraphicMobilePhone>();
    phone->set_name("GraphicMobilePhone");
    auto body = std::make_shared<eng::BoxMesh>();
    body->set_size(BODY_SIZE);
    phone->add_new<eng::MeshInstance3D>("Body", body)
        ->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::GREY_DARK));
    auto screen = std::make_shared<eng::BoxMesh>();
    screen->set_size(SCREEN_SIZE);
    auto glow = std::make_shared<eng::StandardMaterial3D>(KV7Colors::BLACK);
    glow->set_emission_enabled(true);
    glow->set_emission(KV7Colors::GREENISH_BLUE);
    // The phone and the screen's mesh share this material, so a change of brightness shows on the
    // mesh directly.
    phone->screen_material = glow;
    auto* shown = phone->add_new<eng::MeshInstance3D>("Screen", screen);
    shown->set_material_override(glow);
    // Centred on the body's top face at y = 0.1, the 0.05 thick screen stands out by 0.025.
    shown->set_position(eng::Vector3(0.0f, BODY_SIZE.y / 2.0f, 0.0f));
    // Must follow the assignment of `screen_material`, without which the setter does nothing.
    phone->set_screen_brightness(0.0f);
    return phone;
}

}  // namespace

const eng::SceneRegistration graphic_mobile_phone_registration{GraphicMobilePhone::SCENE_PATH, build_phone};
