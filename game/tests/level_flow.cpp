/*
 * Opens a level through the level manager and loops between two of them by way of an end menu of
 * its own. The registrations at the bottom tie resource paths to factories: a LevelInfo names the
 * path of a LevelSet, whose parent scene builds a FlowLevel, which brings a game pack with it.
 * Inside that pack, Game receives the same tally scene for a clear and for a death. The tally
 * collects the result lines, picks the next LevelInfo and calls the manager again, which closes
 * the loop. The parts find each other through paths and the manager, player and menu instances, so
 * those lookups are checked before use.
 */
#include "game/tests/level_flow.h"

#include <memory>
#include <string>

#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/world_environment.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"
#include "game/modules/graphic_settings/graphic_settings_manager.h"
#include "game/modules/menu_system/menu.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/game/game.h"
#include "game/systems/kv7_meta/star_info.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_set.h"
#include "game/systems/level/level_transition.h"
#include "game/systems/score/score_manager.h"
#include "game/tests/test_scene_level.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

namespace {

constexpr const char* FIRST_LEVEL = "res://tests/level_flow/lvl_flow_1";
constexpr const char* SECOND_LEVEL = "res://tests/level_flow/lvl_flow_2";
constexpr double LEVEL_SECONDS = 3.0;
// The tally goes on by itself, so a run without a mouse keeps changing level.
constexpr double TALLY_SECONDS = 4.0;
const eng::Vector3 EYE(0.0f, 9.0f, 9.0f);

// The tally of both menus: its lines in a column, and a button that goes on (after a clear: to the other
// level; after a death: the same level again).
class FlowTally : public eng::Clones<FlowTally, eng::CanvasLayer>,
                  public LevelEndMenu,
                  public LevelEndMenu::StarsLine {
public:
    // go_on reads this info to choose the destination. While it is null there is no path to
    // compare, and go_on hands the null on as it is.
    void set_level(const std::shared_ptr<LevelInfo>& info) override { _info = info; }
    void set_performance(const std::string& text) override { line("score " + text); }
    void add_group(const std::shared_ptr<eng::Texture2D>&) override { line("--"); }
    void add_line(const std::string& title, const std::string& value, const std::shared_ptr<eng::Texture2D>&,
                  LineStyle, LineColor) override {
        line(title + "  " + value);
    }
    void add_separator() override {}
    void add_resume(const std::string&, const std::shared_ptr<eng::Texture2D>&, bool) override {}
    // The tally serves as its own stars line, so the stars land in the same column as the other
    // lines. The pointer lives no longer than the tally.
    LevelEndMenu::StarsLine* add_stars_line() override { return this; }
    void set_star_gained() override {}
    // Target 100, unlocked and new, reads "star 100 won new"; a star not yet won is just "star
    // 100".
    void add_star(int target, bool unlocked, bool is_new) override {
        line(std::string("star ") + std::to_string(target) + (unlocked ? " won" : "") +
             (is_new ? " new" : ""));
    }

    // Both handles are filled in by build_tally before the node is ready. They are weak because
    // the tree owns the nodes; every use checks them first.
    eng::Weak<eng::VBoxContainer> _lines;
    eng::Weak<eng::Button> _go_on;

protected:
    // Ties the tally to the level it reports on: once the manager starts to remove that level, the
    // tally queues its own deletion. The button and the timer both lead to go_on, whichever comes
    // first.
    void _ready() override {
        if (LevelManager* manager = LevelManager::instance.get())
            manager->removing_current_level.connect(this, [this] { queue_free(); });
        if (eng::Button* button = _go_on.get()) button->pressed.connect(this, &FlowTally::go_on);
        eng::start(go_on_later());
    }

private:
    // Text that arrives when the column is gone is dropped silently.
    void line(const std::string& text) {
        if (eng::VBoxContainer* lines = _lines.get()) lines->add_new<eng::Label>("Line", text);
    }
    eng::Coro<> go_on_later() {
        co_await eng::seconds(TALLY_SECONDS);
        go_on();
    }
    // Can be reached twice, by a click and by the timer. The is_transitioning test drops the later
    // call while a change is running; without it a click at 3.9 s and the timer at 4 s would each
    // start a change.
    void go_on() {
        LevelManager* manager = LevelManager::instance.get();
        if (!manager || manager->is_transitioning) return;
        // One class serves both menus, so the paused tree is what tells a death from a clear. A
        // clear menu shown in a paused tree would replay the same level.
        const bool lost = get_tree()->is_paused();
        // After a death this stays as it is and the same level opens again. After a clear the path
        // decides: the first level's info leads to the second, and any other path leads to the
        // first.
        std::shared_ptr<LevelInfo> next = _info;
        if (!lost && _info)
            next = eng::load<LevelInfo>(_info->get_path() == LevelFlowScene::FIRST_LEVEL_INFO
                                            ? LevelFlowScene::SECOND_LEVEL_INFO
                                            : LevelFlowScene::FIRST_LEVEL_INFO);
        eng::start(manager->change_with_transition(
            eng::load<eng::PackedScene>(LevelTransition::FADEOUT_SCENE_PATH), std::move(next)));
    }

    std::shared_ptr<LevelInfo> _info;
};

std::unique_ptr<eng::Node> build_tally() {
    auto tally = std::make_unique<FlowTally>();
    tally->set_layer(50);
    // The game-over menu appears in a paused tree, and the tally has to keep processing there for
    // its button to answer.
    tally->set_process_mode(eng::Node::ProcessMode::Always);
    auto* panel = tally->add_new<eng::PanelContainer>();
    panel->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::Center);
    auto* column = panel->add_new<eng::VBoxContainer>();
    // The lines get a column of their own inside the outer one, so Continue stays below them
    // however many are added later.
    tally->_lines = column->add_new<eng::VBoxContainer>();
    tally->_go_on = column->add_new<eng::Button>("GoOn", "Continue");
    return tally;
}

// Makes what a level needs around it: the test game pack, the HUD and the key hints. The Game
// found in the pack is used unchecked, so make_game_pack has to supply one.
std::unique_ptr<eng::Node> build_pack() {
    std::unique_ptr<eng::Node3D> pack = test_scenes::make_game_pack(EYE);
    Game* game = test_scenes::game_of(*pack);
    // PackedScene keeps the function, not a node, so each instantiation builds a new tally.
    // Sharing one scene between both fields is enough because go_on tells the two cases apart
    // itself.
    game->_level_clear_scene = std::make_shared<eng::PackedScene>(build_tally);
    game->_game_over_scene = game->_level_clear_scene;
    pack->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate());
    auto* keys = pack->add_new<eng::Label>("Keys", "Esc: pause   D: die   1-4: quality");
    keys->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::BottomLeft, 16);
    return pack;
}

// A test level: its environment (sky and ground of its own colours), the sign, a wait and the end.
class FlowLevel : public eng::Clones<FlowLevel, Level> {
public:
    // Must be set before the level enters the tree, since _ready loads the info from it.
    std::string info_path;

protected:
    // The queue shows the sign, then waits 3 s; with nothing queued after that, the level is at
    // its end.
    void _ready() override {
        std::shared_ptr<LevelInfo> info = eng::load<LevelInfo>(info_path);
        cmd_array({cmd_show_level_info(info), cmd_wait_seconds(LEVEL_SECONDS)});
    }
};

// Builds a level completely in code. The two levels differ in name, info path and colours alone,
// so a change of sky and ground shows that the transition really reached the other level.
std::unique_ptr<eng::Node> build_level(const char* name, std::string_view info_path, eng::Color sky,
                                       eng::Color ground) {
    auto level = std::make_unique<FlowLevel>();
    level->set_name(name);
    level->info_path = std::string(info_path);
    level->_game_pack_scene = std::make_shared<eng::PackedScene>(build_pack);
    auto* environment = level->add_new<LevelEnvironment>("LevelEnvironment");
    auto* sun = environment->add_new<eng::DirectionalLight3D>();
    sun->set_shadow(true);
    sun->set_rotation(eng::Vector3(-1.0f, 0.6f, 0.0f));
    auto* world = environment->add_new<eng::WorldEnvironment>();
    auto look = std::make_shared<eng::Environment>();
    look->set_background_mode(eng::Environment::BackgroundMode::Color);
    look->set_background_color(sky);
    look->set_ambient_light_color(sky);
    look->set_ambient_light_energy(0.4f);
    look->set_glow_enabled(true);
    look->set_tonemapper(eng::Environment::ToneMapper::Filmic);
    world->set_environment(look);
    // LevelEnvironment is given its light and world through these fields; being its children is
    // not what links them here.
    environment->_light = sun;
    environment->_environment = world;
    auto plane = std::make_shared<eng::PlaneMesh>();
    plane->set_size(eng::Vector2(30.0f, 30.0f));
    level->add_new<eng::MeshInstance3D>(plane)->set_material_override(
        std::make_shared<eng::StandardMaterial3D>(ground));
    return level;
}

// Each level is a set with no sub-levels: its scene lives only inside the level manager, where its game
// pack finds everything it needs.
std::shared_ptr<eng::Resource> level_set(const char* name, std::string_view info_path, eng::Color sky,
                                         eng::Color ground) {
    auto set = std::make_shared<LevelSet>();
    // The lambda copies a pointer and a view, not the characters, so the texts behind name and
    // info_path must outlive the set. The callers pass string literals and static constants, which
    // do.
    set->parent_level =
        std::make_shared<eng::PackedScene>([=] { return build_level(name, info_path, sky, ground); });
    return set;
}

// Links an info to its level by path: level_path has to be the path under which the LevelSet is
// registered. The star's id derives from the level's, so "lvl_flow_1" gives "lvl_flow_1_complete"
// and the two levels never share a star.
std::shared_ptr<eng::Resource> make_info(const char* id, const char* level_path) {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = id;
    info->lvl_resource_path = level_path;
    auto star = std::make_shared<StarInfo>();
    star->set_star_id(std::string(id) + "_complete");
    info->star_list = {star};
    return info;
}

std::unique_ptr<eng::Node> build_scene() {
    auto scene = std::make_unique<LevelFlowScene>();
    scene->set_name("LevelFlow");
    return scene;
}

}  // namespace

void LevelFlowScene::_ready() {
    test_scenes::start_accessibility(*get_tree());
    eng::start(open_first_level());
}

eng::Coro<> LevelFlowScene::open_first_level() {
    // Lets the frame of _ready finish before a level change begins. The manager is looked up after
    // the wait, so the pointer is current; without a manager no level opens.
    co_await eng::next_frame();
    LevelManager* manager = LevelManager::instance.get();
    if (!manager) co_return;
    co_await manager->change_with_transition(eng::load<eng::PackedScene>(LevelManager::LEVEL_TRANSITION),
                                             eng::load<LevelInfo>(FIRST_LEVEL_INFO));
}

void LevelFlowScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* key = event.as<eng::InputEventKey>();
    // Echo events are skipped, or holding Escape would keep flipping the pause menu.
    if (!key || !key->pressed || key->echo) return;
    if (key->keycode == eng::Key::Escape) {
        if (MenuAggregator* menu = Menu::instance.get()) menu->set_visible(!menu->is_visible());
    } else if (key->keycode == eng::Key::D) {
        // Emits the player's signal directly, so the game-over path can be tried without anything
        // in the level that hurts the player.
        if (Player* player = Player::instance.get()) player->dead.emit();
    } else if (key->keycode >= eng::Key::Num1 && key->keycode <= eng::Key::Num4) {
        // Counts from the first digit key, so 1 gives Quality(0) and 4 gives Quality(3). This
        // relies on consecutive key codes for the digits and on the order of the Quality values.
        if (GraphicSettingsManager* settings = GraphicSettingsManager::instance.get())
            settings->set_quality(GraphicSettingsManager::Quality(int(key->keycode) - int(eng::Key::Num1)));
    }
}

// These objects register during static initialization. The factories run later, on demand, so they
// may use constants such as EYE that need a constructor call themselves.
const eng::SceneRegistration registration{LevelFlowScene::SCENE_PATH, build_scene};
const eng::ResourceRegistration first_level{
    FIRST_LEVEL, [] {
        return level_set("FlowLevel1", LevelFlowScene::FIRST_LEVEL_INFO, eng::Color(0.45f, 0.6f, 0.85f),
                         eng::Color(0.3f, 0.55f, 0.3f));
    }};
const eng::ResourceRegistration second_level{
    SECOND_LEVEL, [] {
        return level_set("FlowLevel2", LevelFlowScene::SECOND_LEVEL_INFO, eng::Color(0.85f, 0.5f, 0.35f),
                         eng::Color(0.45f, 0.35f, 0.3f));
    }};
// Info and level refer to each other by path only. Neither factory loads the other, so the
// circular reference causes no endless loading.
const eng::ResourceRegistration first_info{LevelFlowScene::FIRST_LEVEL_INFO,
                                           [] { return make_info("lvl_flow_1", FIRST_LEVEL); }};
const eng::ResourceRegistration second_info{LevelFlowScene::SECOND_LEVEL_INFO,
                                            [] { return make_info("lvl_flow_2", SECOND_LEVEL); }};
