// The hub's level scene, built from primitives and the palette: three lanes side by side on a square (the
// play lane with a button per story level, the play altar and the map; the stars lane; the welcome lane
// with the crowd and the letter), the priest's place, the phone with its chat, the tutorial pointer, the
// tab buttons and the info panel; its game pack holds the camera rig, the controllers, the player and the
// coin counter, and no gameplay root or heads-up display.
#include "game/elements/levels/lvl_hub/lvl_hub.h"

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/core/str.h"
#include "engine/render/box_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/environment.h"
#include "engine/render/label_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/prism_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/world_environment.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/tab_container.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_cable.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_holdable_button_star.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_holdable_button_star_recover.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/hub_level_pressable_button.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/upgrade_info_pressable_button.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_buttons/upgrade_set_pressable_button.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_info_panel.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_lane_movement_listener.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_lanes_system.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_letter.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_npc.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_welcome.h"
#include "game/elements/levels/lvl_hub/hub_elements/mobile_phone/graphic_mobile_phone.h"
#include "game/elements/levels/lvl_hub/hub_elements/mobile_phone/hub_mobile_phone.h"
#include "game/elements/levels/lvl_hub/hub_elements/tutorial.h"
#include "game/elements/levels/lvl_hub/hub_level.h"
#include "game/elements/levels/story_levels.h"
#include "game/elements/neutral/interactables/coins_changer_tag/coins_changer_tag.h"
#include "game/elements/npc/npc.h"
#include "game/elements/player/player.h"
#include "game/elements/powerups/altar/graphic_altar.h"
#include "game/elements/ui/hud/hud_coins.h"
#include "game/elements/ui/themes/menu_themes.h"
#include "game/elements/vfx/vfx_create_shot/vfx_create_shot.h"
#include "game/modules/menu_system/pause_menu.h"
#include "game/modules/text_flow/zap/text_flow_player_zap.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker.h"
#include "game/modules/text_flow/zap/zap_speakers.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/kv7_meta/star_info.h"
#include "game/systems/kv7_meta/star_info_display.h"
#include "game/systems/kv7_meta/upgrade_set.h"
#include "game/systems/level/level_camera_rig.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/level/level_transition.h"
#include "game/systems/pressable/holdable.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/switchable/switch_animations.h"

namespace {

// Layout of the square, in metres: lane i stands at x = LANE_X[i]. The priest, on the play lane, stands
// halfway to the welcome lane, well inside both views, so his bubbles show whole from either.
constexpr float LANE_X[] = {0.0f, 16.0f, -10.0f};
// Handed to the pack's camera rig: 26 m above the square's origin and 13 m towards the front,
// which is +z throughout this layout.
const eng::Vector3 EYE(0.0f, 26.0f, 13.0f);
// Metres between the centres of neighbouring level buttons. The row is centred on its lane, so one
// more level widens it by 1.6 m on each side, towards the neighbouring lanes.
constexpr float BUTTON_SPACING = 3.2f;
const eng::Vector3 ALTAR_POSITION(0.0f, 0.0f, 4.0f);
const eng::Vector3 PHONE_POSITION(5.0f, 0.3f, 4.5f);
const eng::Vector3 PRIEST_POSITION(-5.0f, 0.0f, -2.0f);
// The map is a box centred on this point and 0.05 m thick, so it spans y 0.025 to 0.075 and stays
// clear of the ground plane at y 0.
const eng::Vector3 MAP_POSITION(0.0f, 0.05f, -5.0f);
// The map's width. Its depth is 0.6 of that, so 8 m gives a map of 8 by 4.8 m.
constexpr float MAP_SIZE = 8.0f;
// The crowd stands in rows of four, so 8 fills two rows.
constexpr int CROWD_SIZE = 8;
// Both the length of each ringing clip and the time of its last key, so that a clip ends exactly
// on its final brightness.
constexpr double RING_SECONDS = 0.4;
constexpr float CHAT_BELOW_PAUSE = 8.0f;
constexpr float INFO_PANEL_WIDTH = 560.0f;
constexpr int INFO_PANEL_MARGIN = 40;
// Serves as the minimum height of a star row and as the side of its square icon, so the icon fits
// the row exactly.
constexpr float STAR_ROW_HEIGHT = 40.0f;
// The priest stands out over the buttons around it.
const eng::Vector3 PRIEST_SCALE(2.0f, 2.0f, 2.0f);
// The stars lane: a row of set buttons at the back, a row of slots, the two hold buttons in front.
constexpr float SET_ROW_Z = -3.5f;
// Slots stand in the lane's middle, 3.5 m from the set buttons behind and the hold buttons in
// front.
constexpr float SLOT_ROW_Z = 0.0f;
constexpr float HOLD_ROW_Z = 3.5f;
constexpr float STARS_SPACING = 3.4f;
// The row is centred by `i - 1`, which is right for three slots: they land at x -3.4, 0 and 3.4.
// Another count needs another offset.
constexpr int SLOTS = 3;
constexpr float LABEL_PIXEL_SIZE = 0.012f;
constexpr int LABEL_FONT_SIZE = 48;
// Relative to the button that carries the label: above it and towards the back, where the button
// does not cover it from the raised camera.
const eng::Vector3 LABEL_AT(0.0f, 0.9f, -1.1f);
const eng::Vector3 PRICE_TAG_AT(0.0f, 1.2f, 1.2f);

// Makes a new material on each call, so recolouring one part leaves others of the same colour
// alone. Parts that must change together have to be given the same returned pointer.
std::shared_ptr<eng::StandardMaterial3D> paint(eng::Color color) {
    return std::make_shared<eng::StandardMaterial3D>(color);
}

// Adds a box centred on `position`, so one that stands on the ground needs half its height as y:
// the church, 5 m tall, is placed at y 2.5. The parent owns the node; the returned pointer is for
// further set-up.
eng::MeshInstance3D* box(eng::Node& parent, const char* name, eng::Vector3 size, eng::Color color,
                         eng::Vector3 position = {}) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    auto* shown = parent.add_new<eng::MeshInstance3D>(name, mesh);
    shown->set_material_override(paint(color));
    shown->set_position(position);
    return shown;
}

// Unlike `box`, takes `position` as the foot of the shape and lifts the mesh by half its height. A
// trunk 3 m tall at y 0 has its centre at 1.5, and a crown given y 3 starts right on top of it.
eng::MeshInstance3D* pillar(eng::Node& parent, const char* name, float radius, float height, eng::Color color,
                            eng::Vector3 position = {}) {
    auto mesh = std::make_shared<eng::CylinderMesh>();
    mesh->set_top_radius(radius);
    mesh->set_bottom_radius(radius);
    mesh->set_height(height);
    auto* shown = parent.add_new<eng::MeshInstance3D>(name, mesh);
    shown->set_material_override(paint(color));
    shown->set_position(position + eng::Vector3(0.0f, height / 2.0f, 0.0f));
    return shown;
}

// ------------------------------------------------------------------------------------------------------
// Game pack

std::unique_ptr<eng::Node> build_pack() {
    // Builds the pack on its own, without reference to the hub. The hub's builder refers to it by
    // scene path, so the two share no pointers here.
    auto pack = std::make_unique<eng::Node3D>();
    pack->set_name("HubPack");
    add_level_camera_rig(*pack, EYE);
    pack->add_new<LevelStageController>("Stage");
    pack->add_new<LevelObjectsController>("Objects");
    pack->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
    auto* interface = pack->add_new<eng::Control>("Interface");
    interface->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    // The control covers the whole screen to give the coin counter an area to anchor in. Ignoring
    // the mouse keeps it from catching presses meant for the buttons in the 3D scene.
    interface->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    HUDCoins::add_counter(*interface);
    return pack;
}

// ------------------------------------------------------------------------------------------------------
// Play lane

HUBLevelPressableButton* level_button(eng::Node3D& lane, const std::shared_ptr<LevelInfo>& level, float x) {
    // Builds one level's button completely before handing it to the lane, which then owns it. The
    // returned pointer lets the caller move it or keep a weak reference.
    auto made = std::make_unique<HUBLevelPressableButton>();
    made->set_name("LevelButton_" + level->lvl_id);
    PressableButton::build_round(*made);
    made->set_position(eng::Vector3(x, 0.0f, 0.0f));
    auto* stars = made->add_new<eng::Node3D>("Stars");
    // Three small cubes in front of the button, at x -0.5, 0 and 0.5. Each starts with its own
    // grey; the two star materials set below are one pair per button.
    for (int i = 0; i < 3; ++i)
        box(*stars, "Star", eng::Vector3(0.35f, 0.35f, 0.35f), KV7Colors::GREY_LIGHT,
            eng::Vector3(float(i - 1) * 0.5f, 0.2f, 1.4f));
    made->stars_info = stars;
    made->material_star_unlocked = paint(KV7Colors::GREENISH_BLUE);
    made->material_star_normal = paint(KV7Colors::GREY_DARK);
    // Given last, when the star nodes and both materials are already in place.
    made->set_level_info(level);
    return lane.add_child(std::move(made));
}

// Fills the play lane and stores on the hub the parts it works with later: the first level's
// button, the altar, the play button's scene and the map marker.
void build_play_lane(HUBLevel& hub, eng::Node3D& lane) {
    // Left end of a row centred on x 0. Five levels give -3.2 * 4 / 2 = -6.4, and the buttons then
    // run -6.4, -3.2, 0, 3.2, 6.4. With no levels the value goes unused, as the loop does not run.
    const float first_x = -BUTTON_SPACING * float(hub._zap_levels.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < hub._zap_levels.size(); ++i) {
        HUBLevelPressableButton* button =
            level_button(lane, hub._zap_levels[i], first_x + BUTTON_SPACING * float(i));
        // The list is in story order, so index 0 is the level a new player is pointed to. With an
        // empty list the hub's reference stays unset.
        if (i == 0) hub._first_level_button = button;
    }
    // The arcade level is optional. Its button is made like the others and then moved out of the
    // row, to z 2.2 between the story buttons at z 0 and the altar at z 4.
    if (hub._arcade_level)
        level_button(lane, hub._arcade_level, 0.0f)->set_position(eng::Vector3(0.0f, 0.0f, 2.2f));
    auto* altar = lane.add_child(
        eng::load<eng::PackedScene>(Graphic_Altar::SCENE_PATH)->instantiate_as<Graphic_Altar>());
    altar->set_position(ALTAR_POSITION);
    hub._play_button_altar = altar;
    hub._play_button_scene = eng::load<eng::PackedScene>(Holdable::SCENE_PATH);
    auto* map = box(lane, "Map", eng::Vector3(MAP_SIZE, 0.05f, MAP_SIZE * 0.6f),
                    KV7Colors::GREENISH_BLUE_MEDIUM, MAP_POSITION);
    // A child of the map, so its position is measured from the map's centre and it slides along
    // with the lane. The map's size is in its mesh and not in a node scale, so the marker is not
    // stretched by it.
    auto* marker = pillar(*map, "Marker", 0.06f, 0.3f, KV7Colors::MAGENTA);
    // Hidden at first, since no level is selected when the scene is built.
    marker->set_visible(false);
    hub._level_map_coordinate_display = marker;
}

// ------------------------------------------------------------------------------------------------------
// Stars lane

eng::Label3D* button_label(eng::Node3D& button, const char* name) {
    // The label starts empty and hidden, so the button that receives it has to both fill it and
    // show it.
    auto* label = button.add_new<eng::Label3D>(name, "");
    label->set_position(LABEL_AT);
    label->set_font_size(LABEL_FONT_SIZE);
    // Metres per font pixel: a 48 pixel font at 0.012 gives letters about 0.58 m high.
    label->set_pixel_size(LABEL_PIXEL_SIZE);
    // Turns the text to the camera, which looks down at the buttons at a slant.
    label->set_billboard_mode(eng::Material::BillboardMode::Enabled);
    label->set_visible(false);
    return label;
}

// A cable from the lane's back edge to a hold button at `to`.
HUBCable* cable_to(eng::Node3D& lane, eng::Vector3 to, eng::Color glow) {
    auto* cable = lane.add_new<HUBCable>("Cable");
    cable->glow = glow;
    cable->material->set_albedo(KV7Colors::GREY_DARK);
    const float length = 4.0f;
    // The wire is 4 m long and its centre lies 3 m in front of `to`, so it runs from 1 m to 5 m in
    // front of it. For the hold buttons at z 3.5 that is z 4.5 to 8.5.
    auto* shown = box(*cable, "Wire", eng::Vector3(0.15f, 0.06f, length), KV7Colors::GREY_DARK,
                      to + eng::Vector3(0.0f, 0.03f, length / 2.0f + 1.0f));
    // Replaces the paint given by `box` with the cable's own material. Without this, colour
    // changes made to the cable's material would not show on the wire.
    shown->set_material_override(cable->material);
    // Starts the cable in its off state, once its glow colour and wire are set.
    cable->set_off();
    return cable;
}

// Shared set-up of the two star buttons, which differ in type but stand in the same row with the
// same hold rules. `T` has to be a `Holdable`, as the round body is built into it and hold
// settings are written on it.
template <class T>
T* star_hold_button(eng::Node3D& lane, const char* name, float x) {
    auto made = std::make_unique<T>();
    made->set_name(name);
    Holdable::build_round(*made);
    made->hold_finished_mode = Holdable::HoldFinishedMode::WAIT_NEXT_PRESS;
    made->protect_against_leaving_screen();
    made->set_position(eng::Vector3(x, 0.0f, HOLD_ROW_Z));
    return lane.add_child(std::move(made));
}

// Takes the lane alone: nothing built here is stored on the hub, in contrast to the play lane and
// the phone.
void build_stars_lane(eng::Node3D& lane) {
    // Order of the set buttons from left to right. The loop below runs to 3, so the list and that
    // bound have to change together.
    const std::string_view sets[] = {UpgradeSet::HOLD, UpgradeSet::TAP, UpgradeSet::HEALTH};
    for (int i = 0; i < 3; ++i) {
        auto made = std::make_unique<UpgradeSetPressableButton>();
        made->set_name(eng::str("UpgradeSet_", i));
        PressableButton::build_round(*made);
        made->set_position(eng::Vector3(float(i - 1) * STARS_SPACING, 0.0f, SET_ROW_Z));
        made->upgrade_set = eng::load<UpgradeSet>(sets[i]);
        made->label_allocated_stars = button_label(*made, "Stars");
        lane.add_child(std::move(made));
    }
    for (int i = 0; i < SLOTS; ++i) {
        auto made = std::make_unique<UpgradeInfoPressableButton>();
        made->set_name(eng::str("UpgradeSlot_", i));
        PressableButton::build_round(*made);
        made->set_position(eng::Vector3(float(i - 1) * STARS_SPACING, 0.0f, SLOT_ROW_Z));
        // A slot button holds a position and not an upgrade: the same three buttons serve
        // whichever set is selected, and index 0 to 2 picks the upgrade within it.
        made->index_in_upgrade_set = i;
        made->label_allocated_stars = button_label(*made, "Stars");
        eng::Label3D* progress = button_label(*made, "Progress");
        // The helper puts both labels in the same spot. Moving this one 2 m forward, from z -1.1
        // to 0.9, leaves the star count behind the button and the progress in front.
        progress->set_position(LABEL_AT + eng::Vector3(0.0f, 0.0f, 2.0f));
        made->label_progress = progress;
        lane.add_child(std::move(made));
    }
    // The two hold buttons stand at x -1.7 and 1.7, midway between the slot columns at -3.4, 0 and
    // 3.4. The recover button takes the negated value.
    const float star_x = -STARS_SPACING / 2.0f;
    auto* star = star_hold_button<HUBHoldableButtonStar>(lane, "StarButton", star_x);
    // One material shared by the button and its lamp. The lamp's own paint is overridden with it
    // below, so a colour the button sets on the material shows on the lamp.
    star->_material_to_set_color = paint(KV7Colors::GREY_DARK);
    box(*star, "Lamp", eng::Vector3(0.5f, 0.5f, 0.5f), KV7Colors::GREY_DARK, eng::Vector3(0.0f, 0.3f, -1.3f))
        ->set_material_override(star->_material_to_set_color);
    star->_vfx_on_complete = eng::load<eng::PackedScene>(VFXCreateShot::SCENE_PATH);
    star->_sfx_upgrade_complete = std::make_shared<eng::SoundEvent>("PLAY_UI_UPGRADE_STARS_CONFIRM_UP");
    // Needs the button's final position, which `star_hold_button` has already set. Button and
    // cable are both children of the lane, so the position can be used as it is.
    star->_hub_cable = cable_to(lane, star->get_position(), KV7Colors::SKY_BLUE);
    auto* recover = star_hold_button<HUBHoldableButtonStarRecover>(lane, "StarRecoverButton", -star_x);
    // The cast is unchecked: the root node of the tag's scene has to be a `CoinsChangerTag`.
    auto* tag = static_cast<CoinsChangerTag*>(
        recover->add_child(eng::load<eng::PackedScene>(CoinsChangerTag::SCENE_PATH)->instantiate()));
    // Moves the inner node named "Tag" and leaves the scene's root at the button's origin. It
    // relies on that child name being present in the tag's scene.
    tag->get_node<eng::Node3D>("Tag")->set_position(PRICE_TAG_AT);
    recover->_coins_changer_tag = tag;
    recover->_vfx_upgrade_removed = eng::load<eng::PackedScene>(VFXCreateShot::SCENE_PATH);
    recover->_sfx_upgrade_removed = std::make_shared<eng::SoundEvent>("PLAY_UI_UPGRADE_STARS_CONFIRM_DOWN");
    recover->_hub_cable = cable_to(lane, recover->get_position(), KV7Colors::RED_LIGHT);
}

// ------------------------------------------------------------------------------------------------------
// Phone, priest, pointer

void build_phone(HUBLevel& hub, eng::Node3D& lane) {
    // Builds the phone from its graphic, a raise and a ringing animation and the chat, then puts a
    // separate button in front of it. Both animations address the graphic by the path
    // "GraphicMobilePhone", taken from the phone node, so the graphic's root must keep that name.
    auto* phone = lane.add_new<HUBMobilePhone>("HUBMobilePhone");
    phone->set_position(PHONE_POSITION);
    auto* graphic = phone->add_child(
        eng::load<eng::PackedScene>(GraphicMobilePhone::SCENE_PATH)->instantiate_as<GraphicMobilePhone>());
    auto* raise = phone->add_new<Switch_Oning_Offing_AnimationPlayer>("Raise");
    // Scales the graphic between single and double size. The phone node itself is not scaled, so
    // its other children keep their size.
    SwitchAnimations::add_node_scale(*raise, "GraphicMobilePhone", eng::Vector3(2.0f, 2.0f, 2.0f),
                                     eng::Vector3(1.0f, 1.0f, 1.0f));
    phone->_animation = raise;
    auto* ring = phone->add_new<Switch_Oning_Offing_AnimationPlayer>("Ringing");
    // Makes a clip that takes the screen's brightness from one value to another over
    // `RING_SECONDS`. With equal values it simply holds the brightness.
    auto glow = [](float from, float to) {
        auto animation = std::make_shared<eng::Animation>(RING_SECONDS);
        animation->add_value_track("GraphicMobilePhone", hub_prop::screen_brightness)
            .insert_key(0.0, from)
            .insert_key(RING_SECONDS, to);
        return animation;
    };
    // The clips join up: "oning" ends at brightness 1, where the pulse begins, and "offing" begins
    // at 0.2, where a pulse ends. A change to one of these values needs the same change in its
    // neighbour, or the screen visibly jumps.
    ring->add_animation("oning", glow(0.0f, 1.0f));
    auto pulse = glow(1.0f, 0.2f);
    // The pulse is the one clip that repeats, since ringing lasts until it is stopped. Each round
    // fades from 1 to 0.2 and then starts again at 1.
    pulse->set_loop(true);
    ring->add_animation("on", pulse);
    ring->add_animation("offing", glow(0.2f, 0.0f));
    // Holds the screen dark, so that the resting state has a brightness of its own and does not
    // depend on the last clip played.
    ring->add_animation("off", glow(0.0f, 0.0f));
    phone->_ringing_animation = ring;
    // Layer 60 draws the chat over the info panel, which is on layer 5.
    auto* chat_layer = phone->add_new<eng::CanvasLayer>("ChatLayer", 60);
    auto* chat = chat_layer->add_child(
        eng::load<eng::PackedScene>(TextFlowPlayerZap::SCENE_PATH)->instantiate_as<TextFlowPlayerZap>());
    // Gives the chat its speakers in the order of the id list. A speaker that does not load is
    // left out, and the chat gets no null entry for it.
    for (std::string_view id : zap_speakers::IDS)
        if (auto speaker = eng::load<TextFlowZapSpeaker>(zap_speakers::path(id)))
            chat->zappers.push_back(speaker);
    // The pause button stays on top of the chat: the chat's header, with its back button, starts below it.
    chat->set_offset(eng::Control::SIDE_TOP, PauseMenu::BAR_BOTTOM + CHAT_BELOW_PAUSE);
    phone->_zap_player = chat;
    // Ringing has separate start and stop events, so whatever starts it must also post the stop.
    // Opening and closing have one event each.
    phone->_sfx_phone_ringing_start = std::make_shared<eng::SoundEvent>("PLAY_INT_PHONE_RINGING");
    phone->_sfx_phone_ringing_stop = std::make_shared<eng::SoundEvent>("STOP_INT_PHONE_RINGING");
    phone->_sfx_phone_open = std::make_shared<eng::SoundEvent>("PLAY_INT_PHONE_OPEN");
    phone->_sfx_phone_close = std::make_shared<eng::SoundEvent>("PLAY_INT_PHONE_CLOSE");
    hub._hub_mobile = phone;
    auto* press = lane.add_child(
        eng::load<eng::PackedScene>(PressableButton::SCENE_PATH)->instantiate_as<PressableButton>());
    press->set_name("PhonePressable");
    // The button is the lane's child, not the phone's, so this is a lane position: (5, 0.3, 4.5)
    // plus the offset gives (5, 0, 6.5), on the ground 2 m in front of the phone.
    press->set_position(PHONE_POSITION + eng::Vector3(0.0f, -0.3f, 2.0f));
    hub._mobile_phone_pressable = press;
    (void)graphic;
}

// Builds the pointer in three levels so that movements do not mix: "Pointer" can be placed at a
// target, "Rotation" is turned and scaled, and the arrow keeps a fixed offset inside it.
void build_pointer(HUBLevel& hub) {
    auto* tutorial = hub.add_new<Tutorial>("Tutorial");
    auto* pointer = tutorial->add_new<eng::Node3D>("Pointer");
    auto* turn = pointer->add_new<eng::Node3D>("Rotation");
    auto arrow = std::make_shared<eng::PrismMesh>();
    auto* shown = turn->add_new<eng::MeshInstance3D>("Arrow", arrow);
    shown->set_material_override(paint(KV7Colors::MAGENTA));
    // Keeps the arrow 2 m above the pointer's origin, so the origin can be put right on the thing
    // pointed at.
    shown->set_position(eng::Vector3(0.0f, 2.0f, 0.0f));
    // Half a turn about x, in radians, brings the prism's tip from the top to the bottom so that
    // the arrow points down.
    shown->set_rotation(eng::Vector3(3.14159265f, 0.0f, 0.0f));
    auto* sw = tutorial->add_new<Switch_Oning_Offing_AnimationPlayer>("OnOff");
    // Scales "Rotation" to zero to hide the arrow. The path starts at the tutorial node, the
    // parent of the animation player, and breaks if either node is renamed.
    SwitchAnimations::add_node_scale(*sw, "Pointer/Rotation", eng::Vector3(1.0f, 1.0f, 1.0f),
                                     eng::Vector3(0.0f, 0.0f, 0.0f));
    tutorial->_animation = sw;
    tutorial->_tutorial_node = pointer;
    tutorial->_rotation_node = turn;
    hub._tutorial = tutorial;
}

// ------------------------------------------------------------------------------------------------------
// Lanes and their tab buttons

void build_lanes(HUBLevel& hub, eng::Node3D& carrier) {
    // Sets up the sliding of the three lanes: `carrier` holds them all, so moving that one node
    // moves the play, stars and welcome lanes together.
    auto* lanes = hub.add_new<HUBLanesSystem>("HUBLanesSystem");
    lanes->lane_moving_graphic = &carrier;
    lanes->sfx_movement_start = std::make_shared<eng::SoundEvent>("PLAY_WORLD_LANES_HUB");
    lanes->sfx_movement_stop = std::make_shared<eng::SoundEvent>("STOP_WORLD_LANES_HUB");
    // One anchor per lane, in the order of `LANE_X`: 0 is play, 1 stars, 2 welcome. The anchors
    // are children of the carrier and move with it, and their index is the lane's index.
    for (float x : LANE_X) {
        auto* anchor = carrier.add_new<eng::Node3D>("LaneAnchor");
        anchor->set_position(eng::Vector3(x, 0.0f, 0.0f));
        lanes->lane_tabs.emplace_back(anchor);
    }
    // Added to the hub and not to the carrier, so the tab buttons stay in front of the camera
    // while the lanes slide past.
    auto* tabs = hub.add_new<eng::Node3D>("TabButtons");
    tabs->set_position(eng::Vector3(0.0f, 0.0f, 8.0f));
    // Two buttons for three lanes: index 0 and 1 match the play and stars lanes. The welcome lane
    // has no button, so the player cannot reach it from here.
    for (int i = 0; i < 2; ++i) {
        auto made = std::make_unique<PressableButton>();
        made->set_name(i == 0 ? "TabPlay" : "TabStars");
        PressableButton::build_round(*made);
        // The pair works as tabs: a button stays down once pressed, and pressing it again does not
        // release it, so a chosen lane keeps its button lit.
        made->toggle_mode = true;
        made->disallow_untogle = true;
        made->set_position(eng::Vector3(i == 0 ? -2.0f : 2.0f, 0.0f, 0.0f));
        lanes->tab_buttons.emplace_back(tabs->add_child(std::move(made)));
    }
    auto* box_switch = tabs->add_new<Switch_Oning_Offing_AnimationPlayer>("Box");
    // At 6.5 m wide the cover spans x -3.25 to 3.25, over both buttons at -2 and 2. Its name is
    // the path used by the animation below.
    box(*tabs, "Cover", eng::Vector3(6.5f, 0.4f, 2.2f), KV7Colors::GREY_DARK);
    SwitchAnimations::add_node_scale(*box_switch, "Cover", eng::Vector3(1.0f, 1.0f, 1.0f),
                                     eng::Vector3(0.0f, 0.0f, 0.0f));
    lanes->tab_buttons_box_animation = box_switch;
    hub._lanes_system = lanes;
    // The square's trees lean with the lanes as they slide.
    for (float x : {-8.0f, 8.0f}) {
        // The trees belong to the hub and not to the carrier, so they lean where they stand and do
        // not slide away with the lanes.
        auto* tree = hub.add_new<HUBLaneMovementListener>("Tree");
        tree->set_position(eng::Vector3(x, 0.0f, -9.0f));
        tree->rotate_z = true;
        tree->multiplier = 0.5f;
        pillar(*tree, "Trunk", 0.3f, 3.0f, KV7Colors::PINK_DARK);
        pillar(*tree, "Crown", 1.4f, 1.6f, KV7Colors::GREENISH_BLUE_DARK, eng::Vector3(0.0f, 3.0f, 0.0f));
    }
}

// ------------------------------------------------------------------------------------------------------
// Welcome area

std::unique_ptr<eng::Node> build_welcome() {
    // Builds the crowd and the letter around the origin, without a lane position. The hub holds
    // this as a scene of its own next to the welcome lane's container, so it can be made apart
    // from the rest of the hub.
    auto welcome = std::make_unique<HUBWelcome>();
    welcome->set_name("HUBWelcome");
    // The crowd before the church; each character's kind follows the player's health and the story.
    for (int i = 0; i < CROWD_SIZE; ++i) {
        auto* npc = welcome->add_child(eng::load<eng::PackedScene>(NPC::SCENE_PATH)->instantiate_as<NPC>());
        npc->set_name(eng::str("NPC", i + 1));
        // Four columns at x -3, -1, 1 and 3, and rows at z -2.5 and -0.5. Character 5 gets column
        // 5 % 4 = 1 and row 5 / 4 = 1, so (-1, -0.5). The division is done on integers before the
        // conversion; on floats the rows would smear into a slant.
        npc->set_position(eng::Vector3(float(i % 4) * 2.0f - 3.0f, 0.0f, float(i / 4) * 2.0f - 2.5f));
        welcome->npcs.emplace_back(npc);
    }
    auto* letter = welcome->add_new<HUBLetter>("HUBLetter");
    letter->set_position(eng::Vector3(0.0f, 0.1f, 4.0f));
    box(*letter, "Envelope", eng::Vector3(1.6f, 0.1f, 1.0f), KV7Colors::BUTTON_ICON);
    auto* anim = letter->add_new<eng::AnimationPlayer>("Animation");
    // The letter's five states each get a half-second clip. Four of them hold the envelope at full
    // size and exist so that each state has a clip to play; "exiting" shrinks it to nothing.
    for (const char* name : {"starting", "waiting", "opening", "open", "exiting"}) {
        auto animation = std::make_shared<eng::Animation>(0.5);
        const bool gone = std::string(name) == "exiting";
        animation->add_value_track("Envelope", eng::prop::scale)
            .insert_key(0.0, eng::Vector3(1.0f, 1.0f, 1.0f))
            .insert_key(0.5, gone ? eng::Vector3() : eng::Vector3(1.0f, 1.0f, 1.0f));
        anim->add_animation(name, animation);
    }
    letter->_animation = anim;
    // A child of the letter, so the button goes wherever the letter is put, 1.6 m in front of it.
    auto* press = letter->add_child(
        eng::load<eng::PackedScene>(PressableButton::SCENE_PATH)->instantiate_as<PressableButton>());
    press->set_position(eng::Vector3(0.0f, 0.0f, 1.6f));
    letter->_pressable = press;
    welcome->letter = letter;
    return welcome;
}

// ------------------------------------------------------------------------------------------------------
// Info panel

void build_info_panel(HUBLevel& hub) {
    // Builds the panel as a header, a stack of pages and a list of stars, and stores in the panel
    // the labels and containers it fills later. Layer 5 keeps it below the phone's chat.
    auto* layer = hub.add_new<eng::CanvasLayer>("InfoLayer", 5);
    auto* panel = layer->add_new<HUBInfoPanel>("HUBInfoPanel");
    panel->set_theme(MenuThemes::theme_for(false));
    // A line centred above the bottom edge; the page's background stands on it, as tall as the page needs.
    panel->set_custom_minimum_size(eng::Vector2(INFO_PANEL_WIDTH, 0.0f));
    panel->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::CenterBottom, INFO_PANEL_MARGIN);
    auto* back = panel->add_new<eng::PanelContainer>("Back");
    back->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    // Extra height goes upwards from the panel's line, so a long page does not run off the bottom
    // of the screen.
    back->set_v_grow_direction(eng::Control::GrowDirection::Begin);
    // Self-modulation tints the background without its children, so texts and icons keep their own
    // colours.
    panel->_to_set_self_modulate.emplace_back(back);
    auto* column = back->add_new<eng::VBoxContainer>("Column");
    auto* header = column->add_new<eng::HBoxContainer>("Header");
    auto* icon = header->add_new<eng::TextureRect>("Icon");
    // Without this the icon's texture would dictate its minimum size. Here the 48 by 48 below
    // decides, whatever the image measures.
    icon->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    icon->set_custom_minimum_size(eng::Vector2(48.0f, 48.0f));
    panel->_screen_icon = icon;
    auto* title = header->add_new<eng::Label>("Title", "");
    // The title takes up the spare width and so pushes the score to the right end of the header.
    title->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    panel->_info_title = title;
    panel->_lvl_score_container = header->add_new<eng::Control>("Score");
    auto* tabs = column->add_new<eng::TabContainer>("Tabs");
    // The player gets no tab strip, as pages are switched by code.
    tabs->set_tabs_visible(false);
    panel->_tabs = tabs;
    // Pages are indexed in the order they are added: Complete 0, Incomplete 1, NoLevel 2, Upgrade
    // 3, UpgradeSet 4, NoSet 5, Closed 6. Inserting or moving one shifts the index of those behind
    // it.
    auto* complete = tabs->add_new<eng::VBoxContainer>("Complete");
    panel->_label_level_highscore = complete->add_new<eng::Label>("Highscore", "");
    auto* incomplete = tabs->add_new<LevelInfoDisplay>("Incomplete");
    incomplete->_level_goal_text = incomplete->add_new<eng::Label>("Goal", "");
    panel->_lvl_incomplete_display = incomplete;
    // An empty page, so that having no level to describe is a page like the others and the
    // container need not be hidden.
    tabs->add_new<eng::Control>("NoLevel");
    auto* upgrade = tabs->add_new<UpgradeInfoDisplay>("Upgrade");
    upgrade->_label_description = upgrade->add_new<eng::Label>("Description", "");
    upgrade->_label_current_progress = upgrade->add_new<eng::Label>("Progress", "");
    panel->_upgrade_info_display = upgrade;
    auto* set = tabs->add_new<UpgradeSetDisplay>("UpgradeSet");
    set->_label_description = set->add_new<eng::Label>("Description", "");
    set->_label_current_allocated_stars = set->add_new<eng::Label>("Stars", "");
    panel->_upgrade_set_display = set;
    for (const char* name : {"NoSet", "Closed"}) tabs->add_new<eng::Control>(name);
    // Stands below the pages and outside them, so the star list is independent of which page is
    // showing.
    auto* stars = column->add_new<eng::VBoxContainer>("Stars");
    auto* star = stars->add_new<StarInfoDisplay>("Star");
    // A star is a plain control: its height is set, so that the list stacks its rows instead of overlapping
    // them. It shows once it is given a star.
    star->set_custom_minimum_size(eng::Vector2(0.0f, STAR_ROW_HEIGHT));
    star->hide();
    auto* row = star->add_new<eng::HBoxContainer>("Row");
    // The star is not a container and does not lay out its children, so the row has to stretch
    // itself over it.
    row->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    auto* star_icon = row->add_new<eng::TextureRect>("Icon");
    star_icon->set_expand_mode(eng::TextureRect::ExpandMode::IgnoreSize);
    star_icon->set_stretch_mode(eng::TextureRect::StretchMode::KeepAspectCentered);
    star_icon->set_custom_minimum_size(eng::Vector2(STAR_ROW_HEIGHT, STAR_ROW_HEIGHT));
    star->texture_rect_star_icon = star_icon;
    auto* star_text = row->add_new<eng::Label>("Text", "");
    star_text->set_vertical_alignment(eng::VerticalAlignment::Center);
    star->label_text = star_text;
    panel->_stars_container = stars;
    auto* sw = panel->add_new<Switch_Oning_Offing_AnimationPlayer>("OnOff");
    // The path "." is the panel itself, so the whole panel fades with everything in it.
    SwitchAnimations::add_control_fade(*sw, ".");
    panel->_on_off_anim = sw;
    hub._info_panel = panel;
}

// ------------------------------------------------------------------------------------------------------
// The level

void add_environment(HUBLevel& hub) {
    auto* environment = hub.add_new<LevelEnvironment>("LevelEnvironment");
    auto* sun = environment->add_new<eng::DirectionalLight3D>();
    sun->set_shadow(true);
    // In radians: the sun is tilted about 57 degrees downwards and turned about 29 degrees to the
    // side, so shadows fall at a slant.
    sun->set_rotation(eng::Vector3(-1.0f, 0.5f, 0.0f));
    auto* world = environment->add_new<eng::WorldEnvironment>();
    auto look = std::make_shared<eng::Environment>();
    look->set_background_mode(eng::Environment::BackgroundMode::Color);
    look->set_background_color(KV7Colors::SKY_BLUE);
    look->set_ambient_light_color(KV7Colors::MAGENTA_VERY_BRIGHT);
    // Kept low so that the sun's shadows stay visible; a stronger ambient light would wash them
    // out.
    look->set_ambient_light_energy(0.35f);
    look->set_tonemapper(eng::Environment::ToneMapper::Filmic);
    world->set_environment(look);
    environment->_light = sun;
    environment->_environment = world;
}

// Assembles the whole hub while it is detached from any tree. The nodes' tree callbacks come
// later, when the scene is put in use, so the fields filled here are set before the hub's own
// `_ready` runs.
std::unique_ptr<eng::Node> build_hub() {
    auto hub = std::make_unique<HUBLevel>();
    hub->set_name("LvlHub");
    hub->_game_pack_scene = eng::load<eng::PackedScene>(lvl_hub::PACK_SCENE_PATH);
    hub->_play_level_transition_scene = eng::load<eng::PackedScene>(LevelTransition::SCENE_PATH);
    hub->_back_to_load_transition_scene = eng::load<eng::PackedScene>(LevelTransition::SIDESLIDE_SCENE_PATH);
    // Has to come before `build_play_lane`, which makes one button per entry of this list and one
    // for the arcade level.
    hub->_zap_levels = story_levels::load_story_levels();
    hub->_arcade_level = story_levels::load_arcade_level();
    add_environment(*hub);
    auto* ground = hub->add_new<eng::MeshInstance3D>("Ground", std::make_shared<eng::PlaneMesh>());
    // The cast holds because the mesh was created as a plane in the line above. The plane is 80 m
    // wide, enough to lie under lanes that reach from x -10 to 16 while they slide.
    static_cast<eng::PlaneMesh*>(ground->get_mesh().get())->set_size(eng::Vector2(80.0f, 40.0f));
    ground->set_material_override(paint(KV7Colors::GREY));
    // Parent of everything that slides. Ground, lights, trees and tab buttons are added to the hub
    // directly and stay put.
    auto* carrier = hub->add_new<eng::Node3D>("Lanes");
    auto* play = carrier->add_new<eng::Node3D>("PlayLane");
    play->set_position(eng::Vector3(LANE_X[0], 0.0f, 0.0f));
    build_play_lane(*hub, *play);
    build_phone(*hub, *play);
    auto* priest = play->add_child(eng::load<eng::PackedScene>(HUBNpc::SCENE_PATH)->instantiate_as<HUBNpc>());
    priest->set_position(PRIEST_POSITION);
    priest->set_scale(PRIEST_SCALE);
    hub->_main_npc = priest;
    auto* stars = carrier->add_new<eng::Node3D>("StarsLane");
    stars->set_position(eng::Vector3(LANE_X[1], 0.0f, 0.0f));
    build_stars_lane(*stars);
    auto* welcome = carrier->add_new<eng::Node3D>("WelcomeLane");
    welcome->set_position(eng::Vector3(LANE_X[2], 0.0f, 0.0f));
    // The church is part of the lane, so it is there even while the crowd and letter have not been
    // made.
    box(*welcome, "Church", eng::Vector3(8.0f, 5.0f, 4.0f), KV7Colors::MAGENTA_VERY_BRIGHT,
        eng::Vector3(0.0f, 2.5f, -8.0f));
    hub->_hub_welcome_container = welcome;
    hub->_hub_welcome_scene = eng::load<eng::PackedScene>(lvl_hub::WELCOME_SCENE_PATH);
    // Comes after the lanes are filled, and hands the carrier over to the system that moves it.
    build_lanes(*hub, *carrier);
    build_pointer(*hub);
    build_info_panel(*hub);
    return hub;
}

// Describes the hub in the same form as a story level, with an id, a scene path and two colours,
// so code that takes a `LevelInfo` can take the hub too.
std::shared_ptr<eng::Resource> make_info() {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = "lvl_hub";
    info->lvl_resource_path = std::string(lvl_hub::SCENE_PATH);
    info->lvl_color = KV7Colors::GREENISH_BLUE_DARK;
    info->lvl_color_highlight = KV7Colors::GREENISH_BLUE;
    return info;
}

}  // namespace

// The builders are local to this source, so these registrations are how their scenes are reached
// by path. They stand last so that the vector constants above, initialised in order of definition,
// are ready before a builder can be registered.
const eng::SceneRegistration hub_registration{lvl_hub::SCENE_PATH, build_hub};
const eng::SceneRegistration hub_pack_registration{lvl_hub::PACK_SCENE_PATH, build_pack};
const eng::SceneRegistration hub_welcome_registration{lvl_hub::WELCOME_SCENE_PATH, build_welcome};
const eng::ResourceRegistration hub_info_registration{lvl_hub::LEVEL_INFO, make_info};
