/*
 * Draws a rectangle on the stage as four flat bars with a number in the middle, and lets level
 * scripts aim the stage position or the camera at it. build_scene makes the parts, _ready finds
 * them again and hides the whole, and _process lays them out whenever rect has changed. The
 * commands at the end hand this node to the stage controller or to the camera movement data.
 */
#include "game/systems/stage/stage_screen_measure.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/render/box_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/utils/log_utils.h"

namespace {

// The outline's own parts: four bars and the label.
constexpr int OWN_PARTS = 5;
// The outline lies half a unit back, like the grid's cells.
constexpr float CELL_SHIFT = 0.5f;
const eng::Vector3 FORWARD(0.0f, 0.0f, -1.0f);
const eng::Color OUTLINE_COLOR(1.0f, 0.85f, 0.2f);

eng::MeshInstance3D* add_bar(eng::Node& parent, const char* name, eng::Vector3 size,
                             const std::shared_ptr<eng::StandardMaterial3D>& material) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    auto* bar = parent.add_new<eng::MeshInstance3D>(name, mesh);
    bar->set_material_override(material);
    return bar;
}

// The bar names must match the ones _ready looks up. Each bar is 1 unit long on its long axis, so
// its scale on that axis is its length in the outline.
std::unique_ptr<eng::Node> build_scene() {
    auto measure = std::make_unique<StageMeasure>();
    measure->set_name("StageMeasure");
    measure->add_to_group(StageMeasure::GROUP);
    auto material = std::make_shared<eng::StandardMaterial3D>(OUTLINE_COLOR);
    material->set_shading_mode(eng::StandardMaterial3D::ShadingMode::Unshaded);
    add_bar(*measure, "Top", eng::Vector3(1.0f, 0.05f, 0.1f), material);
    add_bar(*measure, "Right", eng::Vector3(0.1f, 0.05f, 1.0f), material);
    add_bar(*measure, "Bottom", eng::Vector3(1.0f, 0.05f, 0.1f), material);
    add_bar(*measure, "Left", eng::Vector3(0.1f, 0.05f, 1.0f), material);
    auto* label = measure->add_new<eng::Label3D>("Label3D", "");
    label->set_font_size(256);
    // A quarter turn back about X lays the text flat, readable from above.
    label->set_rotation(eng::Vector3(-eng::PI / 2.0f, 0.0f, 0.0f));
    return measure;
}

// Gives the end of a bar that lies along X: a bar at x 0 with scale 10 ends at 5 for sign 1 and at
// -5 for sign -1.
eng::Vector3 along_x(const eng::Node3D& bar, float sign) {
    return bar.get_position() + eng::Vector3(sign * bar.get_scale().x / 2.0f, 0.0f, 0.0f);
}

// A side bar from the near corner to the far one.
void lay_side(eng::Node3D& bar, eng::Vector3 top_corner, eng::Vector3 bottom_corner) {
    const eng::Vector3 span = top_corner - bottom_corner;
    eng::Vector3 scale = bar.get_scale();
    scale.z = span.length();
    bar.set_scale(scale);
    bar.set_position((top_corner + bottom_corner) / 2.0f);
    eng::Vector3 rotation = bar.get_rotation();
    // The angle is 0 when both corners have the same x, and turns the bar about the vertical axis
    // when the top is wider or narrower than the bottom.
    rotation.y = FORWARD.signed_angle_to(span, eng::Vector3::UP);
    bar.set_rotation(rotation);
}

}  // namespace

void StageMeasure::_ready() {
    // A part that is absent or of another type stays null, which redraw_outline checks for.
    _run->_top = dynamic_cast<eng::Node3D*>(get_node_or_null("Top"));
    _run->_right = dynamic_cast<eng::Node3D*>(get_node_or_null("Right"));
    _run->_bottom = dynamic_cast<eng::Node3D*>(get_node_or_null("Bottom"));
    _run->_left = dynamic_cast<eng::Node3D*>(get_node_or_null("Left"));
    _run->_label = find_child_of_type<eng::Label3D>(false);
    set_visible(false);
    if (get_child_count() > OWN_PARTS)
        LogUtils::log_warning(
            eng::str("StageScreenMeasure '", get_name(),
                     "' has children. If they are meant to be seen, they will be invisible!"));
    // The number is the node's zero-based place in its first group, read once here; nodes that
    // join the group later do not change it.
    if (eng::Label3D* label = _run->_label.get(); label && !get_groups().empty()) {
        const std::vector<eng::Node*> members = get_tree()->get_nodes_in_group(get_groups().front());
        const auto at = std::find(members.begin(), members.end(), this);
        label->set_text(std::to_string(at - members.begin()));
    }
}

void StageMeasure::_process(double) {
    if (rect != _run->old_rect) redraw_outline();
}

void StageMeasure::redraw_outline() {
    // The raw rect is stored, not the shifted copy below, because _process compares against the
    // raw one and would otherwise redraw every frame.
    _run->old_rect = rect;
    eng::Rect2 r = rect;
    // Center replaces the rect's position, while Top takes it as the middle of the far edge. With
    // position (0, 0) and size (10, 6), Center puts the far bar at z -2.5 and the near one at 3.5;
    // Top puts them at 0.5 and 6.5.
    if (pivot == Center) {
        r.position = -r.size / 2.0f;
    } else if (pivot == Top) {
        r.position.x -= r.size.x / 2.0f;
        r.position.y -= r.size.y;
    }
    eng::Node3D* top = _run->_top.get();
    eng::Node3D* bottom = _run->_bottom.get();
    if (!top || !bottom) return;
    const float width = r.size.x;
    const float depth = r.size.y;
    top->set_scale(eng::Vector3(width * amount_top_bigger, top->get_scale().y, top->get_scale().z));
    bottom->set_scale(eng::Vector3(width, bottom->get_scale().y, bottom->get_scale().z));
    eng::Vector3 top_at = top->get_position();
    // The rect's y grows forward, which is -Z in the world, hence the minus sign.
    top_at.z = -(r.position.y + depth) + CELL_SHIFT;
    top->set_position(top_at);
    eng::Vector3 bottom_at = bottom->get_position();
    bottom_at.z = -r.position.y + CELL_SHIFT;
    bottom->set_position(bottom_at);
    eng::Vector3 sum = top_at + bottom_at;
    // The sides hang on the ends of the two bars, so those must be scaled and placed first. With
    // width 10, depth 6, amount_top_bigger 1.2 and both bars at x 0, the right side runs from x 5
    // to x 6 and is about 6.08 long.
    if (eng::Node3D* right = _run->_right.get()) {
        lay_side(*right, along_x(*top, 1.0f), along_x(*bottom, 1.0f));
        sum += right->get_position();
    }
    if (eng::Node3D* left = _run->_left.get()) {
        lay_side(*left, along_x(*top, -1.0f), along_x(*bottom, -1.0f));
        sum += left->get_position();
    }
    // The mean of the four bar centres.
    if (eng::Label3D* label = _run->_label.get()) label->set_position(sum / 4.0f);
}

const std::shared_ptr<CameraMovementData>& StageMeasure::get_movement() {
    // Filled on first use and kept, so later calls share the same movement data and a preset one
    // is left alone.
    if (!default_movement) default_movement = CameraMovementData::DefaultData();
    return default_movement;
}

Level::CmdRef StageMeasure::cmd_set_pivot_to_this(Level* lvl) {
    // The command may run after the level has gone, so it holds a weak reference and then does
    // nothing. The node's position is read when the command runs, not when it is made.
    const eng::Weak<Level> level = lvl;
    return cmd_callable(eng::Callable<void()>::bind(
        this,
        [this, level] {
            const Level* running = level.get();
            if (LevelStageController* stage = running ? running->stage() : nullptr)
                stage->set_pivot_offset_to_exactly_node(*this);
        },
        "set_pivot_offset_to_exactly_node"));
}

Level::CmdRef StageMeasure::cmd_default_camera_tween(Level* lvl, float wait_multiplier, float fixed_duration,
                                                     bool set_pivot) {
    return get_movement()->cmd_camera_tween(lvl, this, wait_multiplier, fixed_duration, set_pivot);
}

eng::Coro<> StageMeasure::do_camera_tween(Level* lvl, float wait_multiplier, float fixed_duration,
                                          bool set_pivot) {
    eng::Coro<> move =
        get_movement()->do_cmd_camera_tween(lvl, this, wait_multiplier, fixed_duration, set_pivot);
    // Awaiting here makes a caller that awaits this coroutine resume after the camera movement has
    // ended.
    co_await std::move(move);
}

// Constructed during static initialisation, this ties the scene path to build_scene without any
// explicit call.
const eng::SceneRegistration registration{StageMeasure::SCENE_PATH, build_scene};
