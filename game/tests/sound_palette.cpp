/*
 * Builds and runs a scene for hearing the game's sounds next to its colour palette. build() joins
 * the world, the sound nodes and the panel before anything is in the tree, and keeps weak handles
 * to the sound nodes and the status label. The panel's buttons reach the sound nodes through those
 * handles. _ready() lays the shared pause menu over the upper half and listens to the log, and
 * _process() shows the newest audio manager line under the loop's state. _exit_tree() removes the
 * listener and hides the menu.
 */
#include "game/tests/sound_palette.h"

#include <memory>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/audio/sound_event.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/player/player.h"
#include "game/modules/menu_system/menu.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_services.h"

namespace {

constexpr int ONCE_NODES = 3;
constexpr int SWATCH_COLUMNS = 2;
constexpr float SWATCH_SIZE = 28.0f;
constexpr int MARGIN = 24;
constexpr float MENU_HEIGHT_RATIO = 0.5f;  // the menu above, the panel below: the screen is upright
constexpr const char* LOOP_BEGIN = "PLAY_ENEMY_LASER_ATTACK";
constexpr const char* LOOP_END = "STOP_ENEMY_LASER_ATTACK";
constexpr const char* ONCE_EVENT = "PLAY_ENEMY_DESTROY";
// The camera looks up a little, so the sound nodes show at the foot of the upright screen, under the panel.
const eng::Vector3 EYE(0.0f, 4.0f, 10.0f);
// The view axis climbs 2 units over 10, about 11 degrees, while a node at the origin lies 4 below
// the eye, about 22 degrees down. It therefore shows some 33 degrees under the centre of the view.
const eng::Vector3 LOOK_AT(0.0f, 6.0f, 0.0f);
const eng::Vector3 LASER_AT(1.8f, 0.0f, 0.0f);
// A tone that no swatch and no button has, so that each shows.
const eng::Color BACKGROUND(0.12f, 0.16f, 0.2f);

eng::MeshInstance3D* add_cube(eng::Node* parent, eng::Color color) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(eng::Vector3(0.6f, 0.6f, 0.6f));
    auto* cube = parent->add_new<eng::MeshInstance3D>(mesh);
    cube->set_material_override(std::make_shared<eng::StandardMaterial3D>(color));
    return cube;
}

eng::SoundEmitter3D* add_emitter(eng::Node* parent, const char* event) {
    auto* emitter = parent->add_new<eng::SoundEmitter3D>(event);
    emitter->event = std::make_shared<eng::SoundEvent>(event);
    return emitter;
}

void add_world(eng::Node3D& root) {
    add_background_and_sun(root, BACKGROUND);
    // The listener follows the level camera; the camera rig needs a player.
    auto* rig = root.add_new<LevelCameraController>("CameraRig");
    rig->add_new<eng::Camera3D>()->look_at_from_position(EYE, LOOK_AT);
    root.add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
}

// The looping laser in the middle and the three once-per-frame nodes of one event in a row in front of it.
void add_sounds(SoundPaletteScene& root, eng::Weak<ZkEvent3DLoop>& loop,
                std::vector<eng::Weak<ZKEvent3DOncePerFrame>>& once) {
    auto* laser = root.add_new<ZkEvent3DLoop>("Laser");
    laser->set_position(LASER_AT);
    add_cube(laser, KV7Colors::RED_LIGHT);
    // Both emitters are plain children of the loop node and no pointer to them is kept here,
    // unlike the once-per-frame nodes, which get theirs through zkEvent.
    add_emitter(laser, LOOP_BEGIN);
    add_emitter(laser, LOOP_END);
    // The out parameters are private fields of the scene, out of reach for a free function, so
    // build() passes them in by reference.
    loop = laser;
    for (int i = 0; i < ONCE_NODES; ++i) {
        auto* node = root.add_new<ZKEvent3DOncePerFrame>(eng::str("Once", i));
        // The row starts at x -1.8 and steps by 0.9, so three nodes stand at -1.8, -0.9 and 0. A
        // fifth would come to 1.8, the laser's own x, and its cube would cut into the laser's.
        node->set_position(eng::Vector3(float(i) * 0.9f - 1.8f, 0.0f, 0.5f));
        add_cube(node, KV7Colors::GREENISH_BLUE);
        node->zkEvent = add_emitter(node, ONCE_EVENT);
        once.push_back(node);
    }
}

eng::Button* add_button(eng::Node* parent, const char* text, SoundPaletteScene* scene,
                        void (SoundPaletteScene::*action)()) {
    auto* button = parent->add_new<eng::Button>(text, text);
    button->pressed.connect(scene, action);
    return button;
}

// The palette's swatches with their names, the buttons and a status line, in the right part of the screen.
eng::Label* add_panel(SoundPaletteScene& root) {
    auto* layer = root.add_new<eng::CanvasLayer>();
    auto* column = layer->add_new<eng::VBoxContainer>();
    column->set_anchors_preset(eng::Control::LayoutPreset::FullRect);
    // The preset sets all four anchors, so the top one is moved after it. On a screen 1000 high
    // the column then runs from 524 to 976: half the height plus the margin, down to the margin
    // above the bottom edge.
    column->set_anchor(eng::Control::SIDE_TOP, MENU_HEIGHT_RATIO);
    column->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    column->set_offset(eng::Control::SIDE_LEFT, MARGIN);
    column->set_offset(eng::Control::SIDE_TOP, MARGIN);
    column->set_offset(eng::Control::SIDE_RIGHT, -MARGIN);
    column->set_offset(eng::Control::SIDE_BOTTOM, -MARGIN);
    auto* buttons = column->add_new<eng::HBoxContainer>();
    buttons->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    add_button(buttons, "Start loop", &root, &SoundPaletteScene::start_loop);
    add_button(buttons, "Stop loop", &root, &SoundPaletteScene::stop_loop);
    add_button(buttons, "Three at once", &root, &SoundPaletteScene::fire_three);
    auto* status = column->add_new<eng::Label>();
    status->set_auto_translate(false);
    status->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* swatches = column->add_new<eng::GridContainer>();
    // Each swatch fills two cells, the colour and then its name, so two swatches side by side need
    // four grid columns.
    swatches->set_columns(SWATCH_COLUMNS * 2);
    swatches->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    for (const KV7Colors::Named& named : KV7Colors::ALL) {
        auto* swatch = swatches->add_new<eng::ColorRect>(named.color);
        swatch->set_custom_minimum_size(eng::Vector2(SWATCH_SIZE, SWATCH_SIZE));
        swatch->set_mouse_filter(eng::Control::MouseFilter::Ignore);
        auto* name = swatches->add_new<eng::Label>("Name", std::string(named.name));
        name->set_auto_translate(false);
        name->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
        name->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    }
    return status;
}

}  // namespace

std::unique_ptr<eng::Node> SoundPaletteScene::build() {
    auto root = std::make_unique<SoundPaletteScene>();
    root->set_name("SoundPalette");
    add_world(*root);
    add_sounds(*root, root->_loop, root->_once);
    root->_status = add_panel(*root);
    return root;
}

void SoundPaletteScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
}

void SoundPaletteScene::_ready() {
    if (PauseMenu* menu = Menu::instance.get()) {
        menu->set_anchors_preset(eng::Control::LayoutPreset::FullRect);
        menu->set_anchor(eng::Control::SIDE_BOTTOM, MENU_HEIGHT_RATIO);
        menu->set_offset(eng::Control::SIDE_LEFT, MARGIN);
        menu->set_offset(eng::Control::SIDE_TOP, MARGIN);
        menu->set_offset(eng::Control::SIDE_RIGHT, -MARGIN);
        // No margin here: the menu ends at the middle line and the panel keeps its own margin
        // below it.
        menu->set_offset(eng::Control::SIDE_BOTTOM, 0);
        menu->show();
        eng::start(open_volume_rows());
    }
    // The listener captures this, so it must be removed before the scene goes; the id kept here is
    // what _exit_tree() needs for that.
    _log_listener = eng::Log::add_listener([this](const eng::LogLine& line) {
        if (line.text.starts_with("[AUDIO MANAGER]")) _last_line = line.text;
    });
}

// The menu opens on its first page, where the volume rows are, once the audio manager has added them.
eng::Coro<> SoundPaletteScene::open_volume_rows() {
    // Looks once a frame for a slider on the volume page, the sign that the rows exist. The
    // instance is read anew after each wait, since the menu may have gone meanwhile; the loop then
    // ends and nothing is opened.
    while (Menu::instance.get() &&
           !Menu::instance.get()->get_aggregator({"General", "Volume"})->find_child_of_type<eng::HSlider>())
        co_await eng::next_frame();
    if (PauseMenu* menu = Menu::instance.get()) menu->go_to_aggregator("General");
}

void SoundPaletteScene::_exit_tree() {
    eng::Log::remove_listener(_log_listener);
    if (PauseMenu* menu = Menu::instance.get()) menu->hide();
}

void SoundPaletteScene::_process(double) {
    eng::Label* status = _status.get();
    ZkEvent3DLoop* loop = _loop.get();
    if (!status || !loop) return;
    const eng::PlayingId playing = loop->get_playing_id();
    std::string text = eng::str("laser: ", playing ? eng::str("playing as ", playing) : std::string("idle"),
                                "\n", _last_line);
    // Comparing first leaves the label alone in frames where neither the loop's state nor the log
    // line changed.
    if (text != status->get_text()) status->set_text(std::move(text));
}

void SoundPaletteScene::start_loop() {
    if (ZkEvent3DLoop* loop = _loop.get()) loop->start_loop();
}

void SoundPaletteScene::stop_loop() {
    if (ZkEvent3DLoop* loop = _loop.get()) loop->stop_loop();
}

// The posts all happen within one call and so in one frame, which is the case the once-per-frame
// nodes exist for.
void SoundPaletteScene::fire_three() {
    for (const eng::Weak<ZKEvent3DOncePerFrame>& once : _once)
        if (ZKEvent3DOncePerFrame* node = once.get()) node->post_event();
}

// Constructed during static initialisation, so the path is known before any scene is asked for.
// Being const it has internal linkage, and other files can reuse the name.
const eng::SceneRegistration registration{SoundPaletteScene::SCENE_PATH, &SoundPaletteScene::build};
