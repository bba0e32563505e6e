/*
 * Sets up a small 3D view with a pause button and a status line for trying out the settings. build
 * makes the nodes and keeps weak handles to the cube and the label; _ready then shows the pause
 * menu, and _process turns the cube and rewrites the line. The menu and the quality manager are
 * reached through their shared instances and checked for null, so the cube and the line go on
 * without them.
 */
#include "game/tests/settings_scene.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/display_server.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/label.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/modules/graphic_settings/graphic_settings_enabler_3d.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/menu_system/pause_button.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_services.h"

namespace {

constexpr float MARGIN = 24.0f;
constexpr int STATUS_SIZE = 24;
// A full turn takes about 7.9 s (6.28 / 0.8).
constexpr float CUBE_TURN = 0.8f;  // radians a second
const eng::Vector3 EYE(0, 2.5f, 5);

}  // namespace

std::unique_ptr<eng::Node> SettingsScene::build() {
    auto root = std::make_unique<SettingsScene>();
    root->set_name("Settings");
    add_background_and_sun(*root, KV7Colors::GREY);
    auto* camera = root->add_new<eng::Camera3D>("Camera");
    camera->look_at_from_position(EYE, eng::Vector3());

    auto* enabler = root->add_new<Graphic_Settings_Enabler3D>("HiddenAtLow");
    // The condition sits on the enabler and the cube is its child, so the cube itself needs no
    // knowledge of the quality.
    enabler->in_conditions = {GraphicSettingsManager::Quality::Low};
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(eng::Vector3(1.5f, 1.5f, 1.5f));
    auto* cube = enabler->add_new<eng::MeshInstance3D>("Cube", mesh);
    cube->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::GREENISH_BLUE));
    root->_cube = cube;

    auto* layer = root->add_new<eng::CanvasLayer>("Layer", 1);
    // Starts empty; _process writes the text on each frame.
    auto* status = layer->add_new<eng::Label>("Status", "");
    status->set_auto_translate(false);
    status->add_theme_font_size_override("font_size", STATUS_SIZE);
    status->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::BottomLeft, int(MARGIN));
    root->_status = status;
    auto* pause = layer->add_new<PauseButton>("PauseButton", "Pause");
    pause->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::BottomRight, int(MARGIN));
    return root;
}

void SettingsScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
}

void SettingsScene::_ready() {
    // A missing menu is logged and ends only this method; the scene keeps running.
    PauseMenu* menu = Menu::instance.get();
    if (!menu) {
        eng::push_error("[SETTINGS] No pause menu");
        return;
    }
    // No level transition ends here, which is what shows the menu in the game.
    menu->show();
}

void SettingsScene::_process(double delta) {
    // Scaling by delta keeps the speed the same when the frame cap is changed: about 0.013 radians
    // a frame at 60 FPS, 0.027 at 30.
    if (eng::Node3D* cube = _cube.get()) cube->rotate_y(float(delta) * CUBE_TURN);
    eng::Label* status = _status.get();
    if (!status) return;
    const eng::DisplayServer& display = eng::DisplayServer::get();
    const GraphicSettingsManager* graphics = GraphicSettingsManager::instance.get();
    // A cap of 0 or less reads as none, and a missing manager gives -1, for example "FPS 60 (cap
    // none), quality -1".
    status->set_text(eng::str("FPS ", int(display.get_frames_per_second()), " (cap ",
                              display.get_max_fps() > 0 ? std::to_string(display.get_max_fps()) : "none",
                              "), quality ", graphics ? int(graphics->get_quality()) : -1));
}

const eng::SceneRegistration registration{SettingsScene::SCENE_PATH, SettingsScene::build};
