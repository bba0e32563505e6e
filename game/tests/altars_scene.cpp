/*
 * Builds a scene in code and then drives it. The static registration hands over build_scene, which
 * assembles the fixed parts: ground, carousel, sign, player and label. Entering the tree makes the
 * scene the current level; _ready then adds the shop altars, opens the carousel and starts two
 * coroutines, one sending rows of walking altars without end, the other touching the middle shop
 * altar. Meanwhile _process keeps the label in step with the player's weapons.
 */
#include "game/tests/altars_scene.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/canvas_layer.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/player/weapons/player_weapon_level_instantiate.h"
#include "game/elements/player/weapons/player_weapon_tap.h"
#include "game/elements/powerups/altar/altar_revolution_circle.h"
#include "game/elements/powerups/altar/altar_tweenable.h"
#include "game/elements/powerups/altar/altar_walk_and_open.h"
#include "game/elements/powerups/altar/generic_altar.h"
#include "game/elements/powerups/button/powerup_buttons.h"
#include "game/elements/powerups/button/powerup_graphic_info.h"
#include "game/elements/powerups/button/powerup_sign.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/pressable/holdable.h"
#include "game/tests/player_fingers_shot.h"
#include "game/tests/test_scene_level.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

using test_scenes::screen_of;

namespace {

const eng::Color BACKGROUND(0.16f, 0.17f, 0.2f);
const eng::Color GROUND(0.3f, 0.32f, 0.3f);
const eng::Vector3 EYE(0.0f, 20.0f, 14.0f);
// The standing altars stand across the far side, the carousel turns on the near side and the rows of
// walking altars cross between them.
constexpr float SHOP_Z = -6.0f;
constexpr float SHOP_SPACING = 4.5f;
// The standing altars' hold weapons: their own, shooting the fingers scene's shots at one level.
struct ShopWeapon {
    const char* title;
    PlayerWeapon::WeaponID id;
    eng::Color color;
    eng::Color highlight;
};
// The order here is the order on the ground: the first entry stands on the left, the second in the
// middle under the scripted finger, the third on the right.
constexpr std::array<ShopWeapon, 3> SHOP_WEAPONS{{
    {"altars_hold_blue", PlayerWeapon::WeaponID::BLUE, KV7Colors::BLUE, KV7Colors::SKY_BLUE},
    {"altars_hold_green", PlayerWeapon::WeaponID::GREEN, KV7Colors::GREENISH_BLUE_DARK,
     KV7Colors::GREENISH_BLUE},
    {"altars_hold_red", PlayerWeapon::WeaponID::RED, KV7Colors::RED, KV7Colors::RED_LIGHT},
}};
constexpr double SHOP_HOLD_INTERVAL = 0.2;
const eng::Vector3 CAROUSEL_AT(0.0f, 0.0f, 5.0f);
constexpr float CAROUSEL_RADIUS = 3.0f;
constexpr double CAROUSEL_OPEN_DELAY = 0.4;
// The three altars of a row start at x = -16, -19.5 and -23 and head towards +x, so they cross one
// behind the other.
const eng::Vector3 ROW_FIRST(-16.0f, 0.0f, -0.5f);
const eng::Vector3 ROW_STEP(-3.5f, 0.0f, 0.0f);
constexpr std::array<std::string_view, 3> ROW_BUTTONS{
    Level_Cmd_Utils::HOLD_FIRE_RATE, Level_Cmd_Utils::HOLD_WARMUP, Level_Cmd_Utils::HOLD_LVLUP};
// Seconds between the starts of two rows; nothing waits for the earlier row to finish crossing.
constexpr double ROW_EVERY = 16.0;
const eng::Vector3 SIGN_AT(3.0f, 1.5f, SHOP_Z - 3.0f);
constexpr float SIGN_TILT = -0.9f;  // radians about x: the sign leans back to face the camera
// The script: a finger holds the middle standing altar.
constexpr double SCRIPT_DELAY = 1.0;
constexpr double SCRIPT_HOLD = 3.0;
constexpr int SCRIPT_FINGER = 5;

// The caller owns the instance. The result is null when the scene cannot be loaded.
std::unique_ptr<eng::Node> load_instance(std::string_view path) {
    auto scene = eng::load<eng::PackedScene>(path);
    return scene ? scene->instantiate() : nullptr;
}

void add_ground(eng::Node3D& root) {
    auto ground = std::make_shared<eng::PlaneMesh>();
    ground->set_size(eng::Vector2(60, 40));
    root.add_new<eng::MeshInstance3D>("Ground", ground)
        ->set_material_override(std::make_shared<eng::StandardMaterial3D>(GROUND));
}

void add_carousel(eng::Node3D& root) {
    // AltarsScene::_ready looks the carousel up by this node name; if the two names differ, the
    // opening of its altars is skipped without a message.
    auto* carousel = root.add_new<Altar_Revolution_Circle>("Carousel");
    carousel->set_position(CAROUSEL_AT);
    carousel->add_new<ChildrenInCircle>("Circle");
    carousel->id = "Carousel";
    carousel->circle_radius = CAROUSEL_RADIUS;
    carousel->circle_amount = 4;
    // At 45 degrees a second a full turn takes 8 seconds.
    carousel->velocity_angle = 45.0f;
    carousel->normal_button_scene = eng::load<eng::PackedScene>(Level_Cmd_Utils::HOLD_LVLUP);
    carousel->extra_buttons = {eng::load<eng::PackedScene>(Level_Cmd_Utils::HOLD_FIRE_RATE)};
}

void add_sign(eng::Node3D& root) {
    auto sign = eng::load<eng::PackedScene>(Powerup_Sign::SCENE_PATH)->instantiate_as<Powerup_Sign>();
    sign->set_position(SIGN_AT);
    sign->set_rotation(eng::Vector3(SIGN_TILT, 0, 0));
    auto info = std::make_shared<Powerup_Graphic_Info>();
    info->icon = eng::load<eng::Texture2D>("res://elements/icons/icon_hold");
    sign->powerup_graphic_info = info;
    // The sign gets its place and its graphic info before it joins the scene; after the move the
    // root owns it and the local pointer is empty.
    root.add_child(std::move(sign));
}

std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<AltarsScene>();
    root->set_name("Altars");
    add_background_and_sun(*root, BACKGROUND);
    add_camera_rig(*root, EYE);
    add_ground(*root);
    add_carousel(*root);
    add_sign(*root);
    root->add_child(load_instance(Player::SCENE_PATH));
    auto* layer = root->add_new<eng::CanvasLayer>();
    // The layer owns the label. The scene keeps only a weak pointer, which _process has to check
    // before each use.
    root->status = layer->add_new<eng::Label>("Status", "");
    return root;
}

// Gives back a complete weapon, owned by the caller, with a single level as its child. The three
// shop weapons differ in title, id and colours alone; icon, interval and projectile are the same.
std::unique_ptr<PlayerWeapon> make_shop_weapon(const ShopWeapon& look) {
    auto weapon = std::make_unique<PlayerWeaponHold>();
    weapon->set_name(look.title);
    weapon->title = look.title;
    weapon->id = look.id;
    weapon->color = look.color;
    weapon->color_highlight = look.highlight;
    weapon->icon = eng::load<eng::Texture2D>("res://elements/icons/icon_hold");
    auto* level = weapon->add_new<PlayerWeaponLevel_Instantiate>("Level1");
    level->holdInterval = SHOP_HOLD_INTERVAL;
    level->projectile = eng::load<eng::PackedScene>(PlayerFingersShot::LEVEL_1_PATH);
    return weapon;
}

std::string weapon_text(const PlayerWeapon* weapon) {
    return weapon ? eng::str(weapon->title, " (id ", int(weapon->id), ")") : "none";
}

}  // namespace

eng::Node3D* AltarsScene::get_topmost_node() {
    return test_scenes::elements_node(*this, _elements);
}

void AltarsScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
    // Done here and not in _ready, so that the scene is already the current level when the altars
    // are added and the coroutines start.
    current.set(this, this);
}

void AltarsScene::_ready() {
    add_shop_altars();
    // The carousel shows its offers: its altars open one after another.
    if (auto* carousel = dynamic_cast<Altar_Revolution_Circle*>(find_child("Carousel", false))) {
        double delay = CAROUSEL_OPEN_DELAY;
        // Only the elements the circle holds at this moment are opened; altars that joined it
        // later would stay as they are.
        for (const auto& element : carousel->get_circle()->elements) {
            // The delays add up, so four altars open after 0.4, 0.8, 1.2 and 1.6 seconds. An
            // element of another type is passed over but still uses up its turn.
            if (auto* altar = dynamic_cast<AltarTweenable*>(element.node.get())) altar->open(delay);
            delay += CAROUSEL_OPEN_DELAY;
        }
    }
    eng::start(send_rows());
    eng::start(play_script());
}

void AltarsScene::add_shop_altars() {
    // These pointers serve to link neighbours inside this method; the altars themselves belong to
    // the scene as its children.
    std::array<GenericAltar*, 3> altars{};
    for (std::size_t i = 0; i < altars.size(); ++i) {
        auto* altar =
            add_child(eng::load<eng::PackedScene>(GenericAltar::SCENE_PATH)->instantiate_as<GenericAltar>());
        // Index 0, 1 and 2 give x = -4.5, 0 and 4.5. The middle one must stay at x = 0, because
        // play_script touches that point.
        altar->set_position(eng::Vector3(SHOP_SPACING * (float(i) - 1.0f), 0.0f, SHOP_Z));
        altar->add_obj(PowerupButtons::make_weapon_button(make_shop_weapon(SHOP_WEAPONS[i])));
        // Links each altar to its left neighbour, giving the chain 0-1-2. Going from left to right
        // guarantees that the neighbour has been made, and the link is in place before this altar
        // is started.
        if (i > 0) altar->connect_altar(altars[i - 1]);
        altar->start_altar();
        altars[i] = altar;
    }
}

eng::Coro<> AltarsScene::send_rows() {
    // The wait stands at the end of the loop, so the first row sets off at once.
    while (true) {
        for (std::size_t i = 0; i < ROW_BUTTONS.size(); ++i) {
            auto altar =
                eng::load<eng::PackedScene>(AltarWalkAndOpen::SCENE_PATH)->instantiate_as<AltarWalkAndOpen>();
            altar->set_position(ROW_FIRST + ROW_STEP * float(i));
            altar->direction = eng::Vector3(1, 0, 0);
            // The move hands the altar to its new parent, so from here on it is reached through
            // the returned pointer.
            AltarWalkAndOpen* walking = get_topmost_node()->add_child(std::move(altar));
            // A button scene that fails to load leaves this altar walking without a button, and
            // the rest of the row still follows.
            if (auto button = load_instance(ROW_BUTTONS[i]))
                walking->carry(walking->add_child(std::move(button)));
        }
        co_await eng::seconds(ROW_EVERY);
    }
}

eng::Coro<> AltarsScene::play_script() {
    co_await eng::seconds(SCRIPT_DELAY);
    const eng::Vector3 middle(0.0f, 0.0f, SHOP_Z);
    // The press comes 1 second after the start and the release at 4 seconds. Both carry the same
    // finger number, which ties them together as one touch.
    eng::Input::parse_input_event(eng::InputEventScreenTouch(SCRIPT_FINGER, screen_of(middle), true));
    co_await eng::seconds(SCRIPT_HOLD);
    // The screen point is worked out again for the release, so it fits the camera as it stands
    // then.
    eng::Input::parse_input_event(eng::InputEventScreenTouch(SCRIPT_FINGER, screen_of(middle), false));
}

void AltarsScene::_process(double) {
    eng::Label* label = status.get();
    const Player* player = Player::instance.get();
    // Without a label or a player the text stays as it was.
    if (!label || !player) return;
    label->set_text(eng::str(
        "hold: ", weapon_text(player->equippedHold.get()), "   tap: ", weapon_text(player->equippedTap.get()),
        "\nhold the standing altars' buttons; press a walking altar to send the others off"));
}

// Runs during static initialisation and passes the function itself, so the scene can be built
// later, when its path is asked for.
const eng::SceneRegistration registration{AltarsScene::SCENE_PATH, build_scene};
