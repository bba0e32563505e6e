#include "game/elements/levels/level_structure/road_stretch.h"

#include "engine/math/aabb.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/resource_loader.h"
#include "engine/text/translation_server.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/levels/level_structure/story_level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/level/level_wave.h"
#include "game/systems/level/level_wave_group.h"
#include "game/systems/stage/constant_piece_creator.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/ui/tutorial_3d_label.h"

namespace {

// The endless road's notifier spans the road's width just beyond its end.
const eng::AABB ENDLESS_ROAD_BOX(eng::Vector3(-8.0f, 0.0f, -1.0f), eng::Vector3(16.0f, 1.0f, 1.0f));
constexpr float WAVE_WIDTH = 9.5f;
constexpr float WAVE_HEIGHT = 3.0f;
// Where waves wait until a strip lays them out: far beyond any screen.
const eng::Vector3 WAVES_PARKED(0.0f, 0.0f, -5000.0f);
constexpr int LABEL_FONT_SIZE = 56;
constexpr float LABEL_PIXEL_SIZE = 0.014f;
constexpr int LABEL_OUTLINE = 14;
// The widest line of a label, in texels: about two thirds of the road's width on a phone held upright.
constexpr float LABEL_WIDTH = 900.0f;
// Copters come in at the side of the screen, a little ahead of the camera's point, low enough for the
// fingers and their shots to meet them.
constexpr float COPTER_SIDE = 8.0f;
constexpr float COPTER_AHEAD = -8.0f;
constexpr float COPTER_HEIGHT = 0.5f;
constexpr float COPTER_SPACING = 2.0f;

// How far ahead of the camera's point the road is laid before the first strip, and how far behind it, so the
// bottom of the screen has road too.
constexpr float ROAD_AHEAD = 28.0f;
constexpr float ROAD_BEHIND = 16.0f;
// Seconds the camera takes back to the middle of the road.
constexpr double CAMERA_TO_ROAD = 2.0;

Level::SceneList scenes_of(const std::vector<std::string_view>& paths) {
    Level::SceneList scenes;
    for (std::string_view path : paths) scenes.push_back(eng::load<eng::PackedScene>(path));
    return scenes;
}

void place(eng::Node& parent, const RoadStretch::Placed& placed) {
    std::unique_ptr<eng::Node> made = eng::load<eng::PackedScene>(placed.scene)->instantiate();
    if (!made) return;
    if (auto* spatial = dynamic_cast<eng::Node3D*>(made.get()))
        spatial->set_position(eng::Vector3(placed.x, 0.0f, placed.z));
    if (placed.setup) placed.setup(*made);
    parent.add_child(std::move(made));
}

// A sub-level before may have left the stage and the camera to one side of the road (the traffic
// challenge plays on a side of its street): the stretch plays on its middle. The stage comes back at once;
// the command is the camera's way back, or null when it stands there already.
Level::CmdRef centre_on_road(Level& level) {
    LevelStageController* stage = level.stage();
    LevelCameraController* rig = level.cam();
    if (!stage || !rig) return nullptr;
    stage->set_pivot_offset_x(0.0f);
    if (eng::is_equal_approx(rig->get_pos().x, stage->get_pos_x())) return nullptr;
    return rig->cmd_position_wait(stage->get_pos_x(), CAMERA_TO_ROAD, LevelCameraController::X);
}

}  // namespace

ConstantPieceCreator* add_endless_road(Level& level,
                                       const std::vector<std::shared_ptr<eng::PackedScene>>& pieces) {
    auto* creator = level.add_child(ConstantPieceCreator::make_forward(pieces, ENDLESS_ROAD_BOX));
    if (LevelStageController* road = level.stage(); road && !pieces.empty())
        road->create_piece_and_attach(pieces.front());
    return creator;
}

void lay_road_under_camera(Level& level, const std::vector<std::string_view>& road) {
    LevelStageController* stage = level.stage();
    const LevelCameraController* rig = level.cam();
    if (!stage || !rig || stage->get_reference_piece()) return;
    stage->set_stage_pivot(rig->get_pos() + eng::Vector3(0, 0, ROAD_BEHIND));
    stage->set_pivot_offset(eng::Vector3(0, 0, -ROAD_BEHIND));
    stage->fill_with(scenes_of(road), ROAD_AHEAD);
    stage->repivot();
    stage->set_pivot_offset(eng::Vector3());
}

std::vector<RoadStretch::Placed> RoadStretch::row(std::string_view scene, int count, float z, float spacing) {
    std::vector<Placed> placed;
    for (int i = 0; i < count; ++i)
        placed.push_back({scene, spacing * (float(i) - float(count - 1) / 2.0f), z});
    return placed;
}

std::vector<RoadStretch::Placed> RoadStretch::join(std::vector<std::vector<Placed>> parts) {
    std::vector<Placed> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::shared_ptr<eng::PackedScene> RoadStretch::scene(std::string name, std::vector<std::string_view> road,
                                                     std::function<void(RoadStretch&)> build, Script script) {
    auto made = std::make_shared<eng::PackedScene>([=] {
        auto stretch = std::make_unique<RoadStretch>();
        stretch->set_name(name);
        stretch->road = road;
        stretch->script = script;
        if (build) build(*stretch);
        return stretch;
    });
    // Named like a scene file, so lists of levels can tell it by its name.
    made->set_path(std::string(StoryLevel::LEVELS_FOLDER) + name);
    return made;
}

LevelWave* RoadStretch::add_wave(const std::string& name, float depth, const std::string& group,
                                 const std::vector<Placed>& enemies, const std::vector<Placed>& props) {
    auto* wave = add_new<LevelWave>(name);
    wave->set_aabb(eng::AABB(eng::Vector3(-WAVE_WIDTH / 2, 0, -depth / 2),
                             eng::Vector3(WAVE_WIDTH, WAVE_HEIGHT, depth)));
    wave->set_position(WAVES_PARKED);
    wave->default_group_name = group;
    auto* held = wave->add_new<LevelWaveGroup>("Enemies");
    held->use_group_from_level_wave = true;
    for (const Placed& placed : enemies) place(*held, placed);
    for (const Placed& placed : props) place(*wave, placed);
    return wave;
}

Tutorial3DLabel* RoadStretch::add_label(const std::string& name, std::string_view key) {
    auto* label = add_new<Tutorial3DLabel>(name);
    label->set_text(eng::tr(std::string(key)));
    label->set_font_size(LABEL_FONT_SIZE);
    label->set_pixel_size(LABEL_PIXEL_SIZE);
    label->set_outline_size(LABEL_OUTLINE);
    label->set_width(LABEL_WIDTH);
    label->set_modulate(KV7Colors::BUTTON_ICON);
    label->set_outline_modulate(KV7Colors::PINK_DARK);
    // Lying on the road, facing the camera above it.
    label->set_rotation(eng::Vector3(-1.2f, 0.0f, 0.0f));
    auto* notifier = label->add_new<eng::VisibleOnScreenNotifier3D>("Notifier");
    notifier->set_aabb(eng::AABB(eng::Vector3(-3, -0.5f, -0.5f), eng::Vector3(6, 1, 1)));
    label->_notifier = notifier;
    return label;
}

Level::CmdRef RoadStretch::cmd_strip(const std::string& group, const std::vector<std::string>& waves) {
    std::vector<LevelWave*> found;
    for (const std::string& name : waves)
        if (auto* wave = get_node<LevelWave>(name)) found.push_back(wave);
    return Level_Cmd_Utils::cmd_level_waves(this, group, found, scenes_of(road), STRIP_SECONDS_PER_UNIT);
}

Level::CmdRef RoadStretch::cmd_show_label(const std::string& name, eng::Vector3 offset) {
    return cmd_callable(eng::Callable<void()>::bind(
        this,
        [this, name, offset] {
            auto* label = get_node<Tutorial3DLabel>(name);
            const LevelCameraController* rig = cam();
            if (!label || !rig) return;
            label->set_global_position(rig->get_pos() + offset);
            label->set_visible(true);
        },
        "show_label"));
}

Level::CmdRef RoadStretch::cmd_copters(const std::string& group, int count, bool from_left) {
    const float side = from_left ? -1.0f : 1.0f;
    return AI_Roboto_Copter::cmd_make_copters_quick(
        this, {eng::load<eng::PackedScene>(AI_Roboto_Copter::SCENE_PATH)},
        std::vector<int>(std::size_t(count), 0),
        eng::Callable<eng::Vector3()>::bind(
            this,
            [this, side] {
                const LevelCameraController* rig = cam();
                const eng::Vector3 at = rig ? rig->get_pos() : eng::Vector3();
                return at + eng::Vector3(side * COPTER_SIDE, COPTER_HEIGHT, COPTER_AHEAD);
            },
            "copters_start"),
        eng::Vector3(-side, 0, 0), {side * 7.0f, side * -6.0f}, group, COPTER_SPACING);
}

Level::CmdRef RoadStretch::cmd_wait_group(const std::string& group, double seconds) {
    LevelObjectsController* objects = objs();
    return objects ? objects->cmd_wait_group_or_time(group, seconds) : cmd_wait_seconds(seconds);
}

Level::CmdRef RoadStretch::cmd_altar_row(const std::vector<std::string_view>& buttons,
                                         const std::string& group, double seconds) {
    Level_Cmd_Utils::CarriedItems carried;
    for (std::string_view button : buttons)
        carried.push_back(Level_Cmd_Utils::CarriedThing{eng::load<eng::PackedScene>(button)});
    return cmd_sequence({Level_Cmd_Utils::cmd_multiple_altars_left_to_right(
                             eng::load<eng::PackedScene>(Level_Cmd_Utils::ALTAR), carried, this, group),
                         cmd_wait_group(group, seconds)});
}

void RoadStretch::_ready() {
    eng::start(queue_when_ready());
}

eng::Coro<> RoadStretch::queue_when_ready() {
    co_await await_for_level_ready();
    lay_road_under_camera(*this, road);
    CmdList commands;
    if (CmdRef back = centre_on_road(*this)) commands.push_back(std::move(back));
    for (CmdRef& command : script ? script(*this) : CmdList{}) commands.push_back(std::move(command));
    // The measures of its road go with it, so that a later sub-level that walks measures (a boss arena)
    // finds its own first.
    commands.push_back(cmd_clear_measures(true));
    cmd_array(commands);
}
