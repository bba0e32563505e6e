/*
 * Turns on the developer overlay and the pause menu and reports their live state in a label.
 * build() makes the background and the state panel; _ready starts a coroutine that waits for the
 * developer manager, then enables the tools, adds three text callbacks and places the menu. From
 * then on _process refreshes the label and _input records the mouse and scrolls the menu. The
 * callbacks are bound to this node, so _exit_tree removes them by the paths they were added under.
 */
#include "game/tests/dev_manager_scene.h"

#include <algorithm>

#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/style_box_flat.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/dev_manager/src/test_info.h"
#include "game/modules/menu_system/menu.h"

namespace {

constexpr int TEXT_SIZE = 14;
// Room for the four lines of the state.
constexpr float STATE_HEIGHT = 80.0f;
constexpr float MARGIN = 12.0f;
// The pause menu's root section stands right of the overlay; the mouse wheel scrolls it.
const eng::Vector2 MENU_POSITION(130.0f, 8.0f);
constexpr float MENU_SCALE = 0.7f;
// How far one wheel notch moves the menu, in the units of its position.
constexpr float WHEEL_STEP = 60.0f;
const eng::Color BACKGROUND(0.1f, 0.12f, 0.16f);
const eng::Color STATE_COLOR(1.0f, 0.85f, 0.4f);

// These paths serve as keys for both adding and removing the callbacks, so both places must use
// the same constants.
constexpr const char* PROCESS_PATH = "Demo/Frames/Process";
constexpr const char* PHYSICS_PATH = "Demo/Frames/Physics";
constexpr const char* MOUSE_PATH = "Demo/Mouse";

const char* yes_no(bool value) {
    return value ? "yes" : "no";
}

}  // namespace

std::unique_ptr<eng::Node> DevManagerScene::build() {
    auto scene = std::make_unique<DevManagerScene>();
    scene->set_name("DevManagerScene");
    // The scene's own parts sit below the overlay and the menu.
    auto* layer = scene->add_new<eng::CanvasLayer>("Background", -1);
    auto* background = layer->add_new<eng::ColorRect>("Fill", BACKGROUND);
    background->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    // A full-screen control would otherwise take mouse events; the panel and label below ignore
    // them for the same reason.
    background->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    // The state line stands at the bottom, above the menu.
    auto* hud = scene->add_new<eng::CanvasLayer>("Hud", 1);
    auto* panel = hud->add_new<eng::PanelContainer>("Panel");
    panel->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::BottomWide);
    // The preset pins the panel to the bottom edge, so a negative top offset raises its upper
    // edge: -80 makes it 80 high. It must follow the preset, which sets the offsets itself.
    panel->set_offset(eng::Control::SIDE_TOP, -STATE_HEIGHT);
    // The fill has no transparency, so a menu scrolled behind the panel does not show through the
    // text.
    panel->add_theme_stylebox_override("panel", std::make_shared<eng::StyleBoxFlat>(BACKGROUND));
    panel->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* state = panel->add_new<eng::Label>("State", std::string());
    // The text is put together from live values and is not a message key, so it must not be looked
    // up for translation.
    state->set_auto_translate(false);
    state->add_theme_font_size_override("font_size", TEXT_SIZE);
    state->add_theme_color_override("font_color", STATE_COLOR);
    state->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    scene->_state = state;
    return scene;
}

void DevManagerScene::_ready() {
    // It keeps counting the shortcuts while the menu pauses the game.
    set_process_mode(ProcessMode::Always);
    eng::start(show_tools());
}

eng::Coro<> DevManagerScene::show_tools() {
    // The manager may not exist yet, or may exist but not be initialised, so both are checked
    // again each frame. There is no time limit: without a manager the coroutine keeps waiting.
    for (;;) {
        const DevManager* dev = DevManager::instance.get();
        if (dev && dev->is_initialized()) break;
        co_await eng::next_frame();
    }
    // Cannot be null here: the loop ends only with a live manager, and nothing is awaited between
    // that check and this line.
    DevManager* dev = DevManager::instance.get();
    if (!dev->tools_enabled()) dev->enable_developer_tools();
    dev->set_setting(DevManager::SETTING_DEBUG_UI_ENABLED, true);
    if (eng::Button* toggle = dev->get_boxes_toggle()) toggle->set_pressed(true);
    dev->add_debug_callback(
        eng::Callable<std::string()>(this, &DevManagerScene::process_frame_text, "frames"), PROCESS_PATH);
    dev->add_debug_callback(
        eng::Callable<std::string()>(this, &DevManagerScene::physics_frame_text, "physics_frames"),
        PHYSICS_PATH);
    dev->add_debug_callback(eng::Callable<std::string()>(this, &DevManagerScene::mouse_text, "mouse"),
                            MOUSE_PATH);
    // The menu is optional; without one the overlay still works. It is placed and scaled before it
    // is shown.
    if (MenuAggregator* menu = Menu::instance.get()) {
        menu->set_position(MENU_POSITION);
        menu->set_scale(eng::Vector2(MENU_SCALE, MENU_SCALE));
        menu->show();
    }
}

void DevManagerScene::_exit_tree() {
    // The manager is looked up afresh because it may already be gone when this scene leaves.
    if (DevManager* dev = DevManager::instance.get())
        for (const char* path : {PROCESS_PATH, PHYSICS_PATH, MOUSE_PATH}) dev->remove_debug_callback(path);
}

std::string DevManagerScene::process_frame_text() const {
    return eng::str("frame ", get_tree()->get_process_frames());
}

std::string DevManagerScene::physics_frame_text() const {
    return eng::str("physics frame ", get_tree()->get_physics_frames());
}

std::string DevManagerScene::mouse_text() const {
    // The casts cut off the fraction, so 12.9 shows as 12.
    return eng::str("mouse ", int(_mouse.x), ", ", int(_mouse.y));
}

void DevManagerScene::_input(const eng::InputEvent& event) {
    // Recorded before the checks below, so the position is kept up to date even when there is no
    // menu.
    if (const auto* motion = event.as<eng::InputEventMouseMotion>()) _mouse = motion->position;
    const auto* wheel = event.as<eng::InputEventMouseButton>();
    MenuAggregator* menu = Menu::instance.get();
    // Only the press counts, so one notch moves the menu once and not again on its release.
    if (!wheel || !wheel->pressed || !menu) return;
    const float step = wheel->button_index == eng::MouseButton::WheelUp     ? WHEEL_STEP
                       : wheel->button_index == eng::MouseButton::WheelDown ? -WHEEL_STEP
                                                                            : 0.0f;
    // The menu's end stops just above the state line.
    const float lowest = menu->get_parent_area_size().y - STATE_HEIGHT - menu->get_size().y * MENU_SCALE;
    // With a parent 720 high and a menu 1000 high, lowest is 720 - 80 - 700 = -60: from 8 one
    // notch down gives -52, and the next stops at -60 instead of -112. A menu 500 high gives
    // lowest = 290; std::min then makes both bounds 8, so it stays put and std::clamp never gets a
    // lower bound above its upper one.
    const float y =
        std::clamp(menu->get_position().y + step, std::min(lowest, MENU_POSITION.y), MENU_POSITION.y);
    menu->set_position(eng::Vector2(MENU_POSITION.x, y));
}

void DevManagerScene::_process(double) {
    // Counts the frame in which the shortcut goes down and not the time it is held.
    if (DevManager::get_shortcut_just_pressed(DevManager::ShortcutCommand::FinishLevel)) ++_finish_presses;
    if (DevManager::get_shortcut_just_pressed(DevManager::ShortcutCommand::SkipCutscene)) ++_skip_presses;
    // Held as a shared pointer so the profile stays alive while its name is read; null shows as
    // "none".
    const std::shared_ptr<TestInfo> profile = DevManager::test_info();
    const std::string text = eng::str(
        "Player immune (hold I with Shortcuts on): ", yes_no(DevManager::is_player_imune()),
        "\nFinish level (F) pressed: ", _finish_presses, "\nSkip cutscene (C) pressed: ", _skip_presses,
        "\nTest profile: ", profile ? profile->test_name : "none");
    // The text is rebuilt each frame but set only when it differs, which spares the label needless
    // updates.
    if (eng::Label* label = _state.get(); label && label->get_text() != text) label->set_text(text);
}

// A const at namespace scope has internal linkage, so the same name in other scene sources does
// not clash.
const eng::SceneRegistration registration{DevManagerScene::SCENE_PATH, DevManagerScene::build};
