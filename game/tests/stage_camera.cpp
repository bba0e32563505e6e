/*
 * Runs an endless road under a moving camera, to watch stage pieces come and go along with the
 * developer grid and high contrast. The two road pieces are registered as scenes of their own, and
 * the creator that build_scene() adds loads them by path. _ready() sets the camera rig moving;
 * each frame _process() moves the stage's pivot ahead of the rig and shows how many pieces are
 * alive. Keys G and H flip settings kept outside the scene.
 */
#include "game/tests/stage_camera.h"

#include <memory>

#include "engine/access/accessibility.h"
#include "engine/events/input_event.h"
#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/label_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/player/player.h"
#include "game/elements/stage_pieces/stage_piece_parts.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/stage/constant_piece_creator.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/stage/stage_screen_measure.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_services.h"

namespace {

// The road: pieces 5 units long on a stage as wide as a screen.
constexpr float PIECE_LENGTH = 5.0f;
constexpr float ROAD_WIDTH = 9.5f;
const eng::Vector3 STAGE_SIZE(ROAD_WIDTH, 0.0f, 25.0f);
// Forward is negative z in this scene, so this is 20 units ahead. The stage is 25 deep, the length
// of five pieces.
const eng::Vector3 STAGE_AHEAD(0.0f, 0.0f, -20.0f);
const eng::Vector3 EYE(0.0f, 16.0f, 9.0f);
const eng::Vector3 LOOK_AT(0.0f, 0.0f, -4.0f);
const eng::Color BACKGROUND(0.62f, 0.74f, 0.86f);
const eng::Color ROAD_A(0.36f, 0.38f, 0.42f);
const eng::Color ROAD_B(0.42f, 0.44f, 0.48f);
const eng::Color KERB(0.9f, 0.9f, 0.85f);
const eng::Color PILLAR(0.85f, 0.45f, 0.25f);
const eng::Color LABEL_COLOR(0.95f, 0.95f, 0.95f);
const eng::Color PANEL_COLOR(0.1f, 0.12f, 0.16f, 0.7f);
constexpr float PANEL_WIDTH = 720.0f;
constexpr float PANEL_HEIGHT = 90.0f;
constexpr int TEXT_SIZE = 22;
constexpr float MARGIN = 16.0f;

// Unshaded paint ignores the sun, so the grid's marks keep their exact colours. Each call makes a
// new material, and changing one leaves the other boxes as they are.
std::shared_ptr<eng::StandardMaterial3D> paint(eng::Color color, bool unshaded = false) {
    auto material = std::make_shared<eng::StandardMaterial3D>(color);
    if (unshaded) material->set_shading_mode(eng::Material::ShadingMode::Unshaded);
    return material;
}

// The box is centred on at, so a caller that wants it standing on the ground has to raise it by
// half its height. The material is shared with the caller, not copied.
eng::MeshInstance3D* add_box(eng::Node& parent, const char* name, eng::Vector3 size, eng::Vector3 at,
                             const std::shared_ptr<eng::StandardMaterial3D>& material) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    auto* box = parent.add_new<eng::MeshInstance3D>(name, mesh);
    box->set_position(at);
    box->set_material_override(material);
    return box;
}

// A piece from its backward pivot (the origin) to its forward pivot 5 units ahead: the road and two things
// along its sides, a notifier around all of it and a measure.
std::unique_ptr<LevelStagePiece> make_piece(eng::Color road, eng::Vector3 side_size, eng::Color side) {
    auto piece = std::make_unique<LevelStagePiece>();
    piece->set_name("RoadPiece");
    const float half = ROAD_WIDTH / 2.0f;
    // The slab is 0.2 high and centred at -0.12, so its top lies at -0.02, just under ground
    // level. It is 4.9 long inside a piece of 5, from z -0.05 to -4.95, which leaves a gap of 0.1
    // where two pieces meet.
    add_box(*piece, "Road", eng::Vector3(ROAD_WIDTH, 0.2f, PIECE_LENGTH - 0.1f),
            eng::Vector3(0, -0.12f, -PIECE_LENGTH / 2), paint(road));
    // With half at 4.75 the centre is at x -5.15. A pillar 0.8 wide then reaches from -5.55 to
    // -4.75, flush with the road's edge, while a kerb 0.4 wide stands 0.2 clear of it.
    add_box(*piece, "SideLeft", side_size, eng::Vector3(-half - 0.4f, side_size.y / 2, -PIECE_LENGTH / 2),
            paint(side));
    add_box(*piece, "SideRight", side_size, eng::Vector3(half + 0.4f, side_size.y / 2, -PIECE_LENGTH / 2),
            paint(side));
    // The box spans x -5.75 to 5.75, y 0 to 2 and z -5 to 0. That just holds the pillars, which
    // are 2 high and reach out to 5.55; taller or wider sides need a larger box, or parts of them
    // stick out of what the notifier watches.
    stage_piece_parts::add_frame(
        *piece, PIECE_LENGTH, half,
        eng::AABB(eng::Vector3(-half - 1, 0, -PIECE_LENGTH), eng::Vector3(ROAD_WIDTH + 2, 2, PIECE_LENGTH)));
    return piece;
}

// The builders of both variants take no arguments, because they are handed to the registrations
// below as bare functions.
std::unique_ptr<eng::Node> build_plain_piece() {
    return make_piece(ROAD_A, eng::Vector3(0.4f, 0.3f, PIECE_LENGTH - 0.2f), KERB);
}

std::unique_ptr<eng::Node> build_pillars_piece() {
    return make_piece(ROAD_B, eng::Vector3(0.8f, 2.0f, 0.8f), PILLAR);
}

// The rig as a level's scene gives it.
LevelCameraController* add_camera_rig(eng::Node3D& root) {
    auto* rig = root.add_new<LevelCameraController>("CameraRig");
    auto* dynamic = rig->add_new<eng::Node3D>("Dynamic Position");
    dynamic->set_unique_name_in_owner(true);
    dynamic->add_new<eng::Node3D>("CenterOfScreen")->add_new<eng::Node3D>("AimReference");
    // The camera hangs under this node and CenterOfScreen beside it, so moving this node shifts
    // the view and leaves the centre and its aim reference in place.
    auto* manual = dynamic->add_new<eng::Node3D>("Manual Control");
    auto* camera = manual->add_new<eng::Camera3D>("Camera");
    camera->set_unique_name_in_owner(true);
    // The eye is 16 up and 13 back from the point it looks at, so the view tilts down by about 51
    // degrees.
    camera->look_at_from_position(EYE, LOOK_AT);
    // The nudge moves the view a whole unit per unit of drag measure, so it shows.
    rig->manual_control_length = 1.5f;
    return rig;
}

// The stage with its developer grid's visuals, kept hidden: the grid shows copies of them.
void add_stage(eng::Node3D& root) {
    auto* stage = root.add_new<LevelStageController>("Stage");
    auto* visuals = root.add_new<eng::Node3D>("GridVisuals");
    visuals->set_visible(false);
    const eng::Vector3 bar(1.0f, 0.05f, 1.0f);
    stage->visuals_black =
        add_box(*visuals, "Black", bar, eng::Vector3(), paint(eng::Color(0.05f, 0.05f, 0.05f), true));
    stage->visuals_red =
        add_box(*visuals, "Red", bar, eng::Vector3(), paint(eng::Color(0.9f, 0.1f, 0.1f), true));
    stage->visuals_white = add_box(*visuals, "White", eng::Vector3(0.5f, 0.5f, 0.5f), eng::Vector3(),
                                   paint(eng::Color(1, 1, 1), true));
    for (const char* name : {"LabelZ", "LabelX"}) {
        auto* label = visuals->add_new<eng::Label3D>(name, "");
        label->set_font_size(64);
        label->set_pixel_size(0.008f);
        label->set_modulate(eng::Color(1, 1, 0.3f));
        label->set_outline_size(8);
        // A quarter turn about x lays the text flat, face up, to be read from the camera above.
        label->set_rotation(eng::Vector3(-eng::PI / 2.0f, 0, 0));
    }
    // Fetched by the names given in the loop above, so a label renamed there must be renamed here
    // too.
    stage->visual_labelZ = visuals->get_node<eng::Label3D>("LabelZ");
    stage->visual_labelX = visuals->get_node<eng::Label3D>("LabelX");
    stage->set_stage_size(STAGE_SIZE);
}

// The endless road's creator, riding on the end of the road; its notifier spans the road's width.
void add_creator(eng::Node3D& root) {
    // Loading by path works because the registrations at the end of the file are constructed
    // before build_scene() can be called. The notifier's box spans x -4.75 to 4.75 and the last
    // unit of depth before the creator's origin, z -1 to 0.
    root.add_child(ConstantPieceCreator::make_forward(
        {eng::load<eng::PackedScene>(StageCameraScene::PLAIN_PIECE_PATH),
         eng::load<eng::PackedScene>(StageCameraScene::PILLARS_PIECE_PATH)},
        eng::AABB(eng::Vector3(-ROAD_WIDTH / 2, 0, -1), eng::Vector3(ROAD_WIDTH, 1, 1))));
}

eng::Label* add_label(eng::Node& parent, const char* name, const char* text) {
    auto* label = parent.add_new<eng::Label>(name, text);
    label->set_auto_translate(false);
    label->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    label->add_theme_font_size_override("font_size", TEXT_SIZE);
    label->add_theme_color_override("font_color", LABEL_COLOR);
    return label;
}

void add_panel(eng::Node3D& root) {
    auto* layer = root.add_new<eng::CanvasLayer>("Overlay");
    auto* backdrop = layer->add_new<eng::ColorRect>("Backdrop", PANEL_COLOR);
    backdrop->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    // The backdrop has a fixed size and does not grow with the text: a third line or a larger
    // TEXT_SIZE needs a larger PANEL_HEIGHT as well.
    backdrop->set_size(eng::Vector2(PANEL_WIDTH, PANEL_HEIGHT));
    auto* column = layer->add_new<eng::VBoxContainer>("Column");
    column->set_anchors_preset(eng::Control::LayoutPreset::FullRect);
    // The column covers the whole screen, so unless it ignores the mouse it would swallow the
    // drags that nudge the camera.
    column->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    column->set_offset(eng::Control::SIDE_LEFT, MARGIN);
    column->set_offset(eng::Control::SIDE_TOP, MARGIN);
    add_label(*column, "Help", "G: grid    H: high contrast    drag: nudge");
    add_label(*column, "Count", "");
}

// The node names given by the helpers are also lookup keys: the members find Stage, CameraRig and
// Overlay/Column/Count by path, so renaming or moving one of these nodes breaks them.
std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<StageCameraScene>();
    root->set_name("StageCamera");
    add_background_and_sun(*root, BACKGROUND);
    add_stage(*root);
    add_camera_rig(*root);
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    add_creator(*root);
    add_panel(*root);
    return root;
}

}  // namespace

// Counts direct children alone, so a piece placed deeper under the stage would be missed. Without
// a stage the count is 0.
int StageCameraScene::count_pieces() const {
    const LevelStageController* stage = get_node<LevelStageController>("Stage");
    return stage ? int(stage->find_children_of_type<LevelStagePiece>(false).size()) : 0;
}

void StageCameraScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
}

void StageCameraScene::_ready() {
    _count_label = get_node<eng::Label>("Overlay/Column/Count");
    // The speed is negated because the road runs toward negative z.
    if (LevelCameraController* rig = get_node<LevelCameraController>("CameraRig"))
        rig->tween_speed(-CAMERA_SPEED, 2.0);
}

void StageCameraScene::_process(double) {
    // The stage position rides ahead of the camera, so the developer grid stays in view.
    const LevelCameraController* rig = get_node<LevelCameraController>("CameraRig");
    // With the rig at z -12, for example, the pivot goes to z -32. If either node is missing, the
    // stage stays where it is.
    if (LevelStageController* stage = get_node<LevelStageController>("Stage"); stage && rig)
        stage->set_pivot_offset_to_exactly(rig->get_pos() + STAGE_AHEAD);
    const int count = count_pieces();
    // The label is written on a change alone. Work meant for every frame has to go above this
    // return.
    if (count == _shown_count) return;
    _shown_count = count;
    if (eng::Label* label = _count_label.get()) label->set_text(eng::str("live pieces: ", count));
}

void StageCameraScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* key = event.as<eng::InputEventKey>();
    // Both keys are toggles, so the repeats of a held key must be dropped, or the setting would
    // flicker while it is held.
    if (!key || !key->pressed || key->echo) return;
    if (key->keycode == eng::Key::G) {
        // The present value is read back from DevManager instead of being mirrored in a flag here,
        // so the toggle stays right when something else changes the setting. High contrast below
        // works the same way.
        if (DevManager* dev = DevManager::instance.get())
            dev->set_setting(DevManager::SETTING_STAGE_VISUALS_ENABLED,
                             !DevManager::get_setting(DevManager::SETTING_STAGE_VISUALS_ENABLED));
    } else if (key->keycode == eng::Key::H) {
        eng::Accessibility& access = eng::Accessibility::of(*get_tree());
        access.set_high_contrast_enabled(!access.get_high_contrast_enabled());
    }
}

const eng::SceneRegistration registration{StageCameraScene::SCENE_PATH, build_scene};
// The pieces need entries of their own because the creator takes packed scenes, not builder
// functions.
const eng::SceneRegistration plain_piece{StageCameraScene::PLAIN_PIECE_PATH, build_plain_piece};
const eng::SceneRegistration pillars_piece{StageCameraScene::PILLARS_PIECE_PATH, build_pillars_piece};
