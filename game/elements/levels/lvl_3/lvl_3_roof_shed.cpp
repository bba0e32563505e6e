/*
 * Builds the shed from boxes and registers it as a scene. The trigger under the roof starts the
 * explosion, and the roof's own `exploded` signal then hides its meshes.
 */
#include "game/elements/levels/lvl_3/lvl_3_roof_shed.h"

#include <memory>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/levels/lvl_3/lvl_3_roof_destroyer.h"
#include "game/elements/neutral/props/generic_exploder.h"
#include "game/elements/neutral/props/prop_models.h"
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"

namespace {

const eng::Vector3 WALLS(3.2f, 1.8f, 3.4f);
constexpr float ROOF_THICKNESS = 0.3f;
const eng::Color ROOF(0.55f, 0.58f, 0.62f);

std::unique_ptr<eng::Node> build_scene() {
    auto shed = std::make_unique<eng::Node3D>();
    shed->set_name("RoofShed");
    prop_models::add_box(shed.get(), "Walls", WALLS, eng::Vector3(0, WALLS.y / 2.0f, 0), KV7Colors::RED);
    auto* roof = shed->add_new<GenericExploder>("Roof");
    roof->explosion_VFX = eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH);
    // The roof's centre is at 1.8 + 0.15 = 1.95, so its underside rests on the walls.
    roof->set_position(eng::Vector3(0, WALLS.y + ROOF_THICKNESS / 2.0f, 0));
    // Its two slopes are the places of the burst.
    for (float side : {-1.0f, 1.0f})
        prop_models::add_box(roof, "Slope",
                             eng::Vector3(WALLS.x / 2.0f + 0.2f, ROOF_THICKNESS, WALLS.z + 0.3f),
                             eng::Vector3(side * WALLS.x / 4.0f, 0, 0), ROOF);
    // Has to be a direct child of the roof, because the trigger looks for the exploder in its
    // parent.
    roof->add_child(eng::load<eng::PackedScene>(Lvl3_RoofDestroyer::SCENE_PATH)->instantiate());
    // Goes through the roof's direct children only, so the walls, which belong to the shed, stay
    // visible.
    roof->exploded.connect(roof, [roof] {
        for (eng::Node* slope : roof->get_children())
            if (auto* mesh = dynamic_cast<eng::MeshInstance3D*>(slope)) mesh->set_visible(false);
    });
    return shed;
}

const eng::SceneRegistration registration{lvl_3_roof_shed::SCENE_PATH, build_scene};

}  // namespace
