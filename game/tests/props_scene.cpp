/*
 * Builds a street of props, then keeps the belt and the finger's wind moving and turns three keys
 * into prop actions. The factory calls build() on a detached root; on entering the tree the scene
 * makes itself the current level. Props that are needed later are held through weak references,
 * which read as null once the prop is gone, so _process and the key handler test them before use.
 * The player's first touch steers both the crazy car and the finger's wind. The crazy car replaces
 * itself: leaving the tree triggers the next add_crazy_car().
 */
#include "game/tests/props_scene.h"

#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/audio/sound_bank_node.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/world_environment.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/enemy/crazy_car/enemy_crazy_car.h"
#include "game/elements/enemy/lair_door/enemy_lair_door.h"
#include "game/elements/neutral/car/car_prop.h"
#include "game/elements/neutral/props/breakable_props.h"
#include "game/elements/neutral/props/element_belt.h"
#include "game/elements/neutral/props/element_compartiment.h"
#include "game/elements/neutral/props/element_pampulha_church.h"
#include "game/elements/neutral/props/element_street_barrier.h"
#include "game/elements/neutral/props/small_props.h"
#include "game/elements/neutral/wind/force_generator_spherical.h"
#include "game/elements/neutral/wind/force_generator_spherical_waves.h"
#include "game/elements/player/player.h"
#include "game/elements/player/player_token.h"
#include "game/systems/general_ai/enemy_slot.h"
#include "game/systems/pressable/draggable.h"
#include "game/tests/test_scene_level.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

namespace {

const eng::Vector3 EYE(0.0f, 16.0f, 11.0f);
const eng::Color GROUND(0.36f, 0.38f, 0.42f);
const eng::Vector3 CARS_AT[] = {{-3.8f, 0, -4.5f}, {-2.0f, 0, -4.5f}};
const eng::Vector3 CRAZY_CAR_START(0.0f, 0.0f, -9.0f);
const eng::Vector3 CRATES_AT[] = {{-4.2f, 0, -1.0f}, {-3.0f, 0, -1.0f}};
const eng::Vector3 STACK_AT(-1.8f, 0, -1.0f);
const eng::Vector3 BUSHES_AT[] = {{-4.2f, 0, 1.5f}, {-3.0f, 0, 1.8f}, {-1.8f, 0, 1.5f}, {-0.6f, 0, 1.8f}};
// Roughly in the middle of the bushes: the farthest is about 1.8 away, well inside WAVES_REACH of
// 3.
const eng::Vector3 WAVES_AT(-2.4f, 0, 1.6f);
const eng::Vector3 CHURCH_AT(2.0f, 0, -7.0f);
const eng::Vector3 DOOR_AT(2.8f, 0, -4.0f);
const eng::Vector3 HIDING_CRATE_AT(1.2f, 0, -0.5f);
const eng::Vector3 STONE_AT(-3.5f, 0, 4.0f);
// On the stone's z, 2.5 to its right, so a straight drag along x reaches it.
const eng::Vector3 GOAL_AT(-1.0f, 0, 4.0f);
const eng::Vector3 BELT_AT(3.6f, 0, 1.5f);
const eng::Vector3 BARRIER_AT(0.5f, 0, -2.5f);
const eng::Vector3 SLOTS_AT[] = {{1.5f, 0, 4.5f}, {2.8f, 0, 4.5f}, {4.1f, 0, 4.5f}};
// The belt's constant run, in units per second along x.
constexpr float BELT_RUN = 1.5f;
// The wind of the finger: full strength up close, gone 2.5 units away.
constexpr float FINGER_WIND_REACH = 2.5f;
constexpr float WAVES_REACH = 3.0f;

// Runs from 1 at input 0 down to 0 at input 1. Each caller gets its own curve, so changing one
// generator's falloff leaves the other alone.
std::shared_ptr<eng::Curve> falling_curve() {
    auto curve = std::make_shared<eng::Curve>();
    curve->add_point(eng::Vector2(0, 1));
    curve->add_point(eng::Vector2(1, 0));
    return curve;
}

// Loads a scene, sets its position and then adds it, so the prop is already in place when it joins
// its parent. The position is local to `root`, which may be any node, such as the model of a
// crate. The returned pointer does not own the prop. T is needed where the caller wants more than
// Node3D.
template <class T = eng::Node3D>
T* place(eng::Node3D& root, std::string_view scene, eng::Vector3 at) {
    auto made = eng::load<eng::PackedScene>(scene)->instantiate_as<T>();
    made->set_position(at);
    return root.add_child(std::move(made));
}

void add_world(eng::Node3D& root) {
    auto env = std::make_shared<eng::Environment>();
    env->set_background_mode(eng::Environment::BackgroundMode::Color);
    env->set_background_color(eng::Color(0.55f, 0.7f, 0.85f));
    env->set_ambient_light_color(eng::Color(0.5f, 0.5f, 0.55f));
    root.add_new<eng::WorldEnvironment>()->set_environment(env);
    root.add_new<eng::DirectionalLight3D>()->look_at_from_position(eng::Vector3(),
                                                                   eng::Vector3(-0.4f, -1.0f, -0.5f));
    auto ground = std::make_shared<eng::PlaneMesh>();
    ground->set_size(eng::Vector2(40, 40));
    root.add_new<eng::MeshInstance3D>("Ground", ground)
        ->set_material_override(std::make_shared<eng::StandardMaterial3D>(GROUND));
    // The props' hits, the player's and the interactables' sounds.
    for (const char* name : {"SFX_Enemy", "SFX_Player", "SFX_Interactable"}) {
        auto* bank = root.add_new<eng::SoundBankNode>();
        bank->bank = name;
        bank->load_on = eng::SoundTrigger::Ready;
        bank->unload_on = eng::SoundTrigger::ExitTree;
    }
}

// Hands the finger's generator back through `finger_wind`, because _process has to move it each
// frame. The wave generator stays where it is put and needs no reference.
void add_wind(eng::Node3D& root, eng::Weak<eng::Node3D>& finger_wind) {
    auto* finger = root.add_new<ForceGenerator_Spherical>("FingerWind");
    finger->max_distance = FINGER_WIND_REACH;
    finger->curve = falling_curve();
    // Parked 100 units below the street until _process moves it. With a reach of 2.5 nothing on
    // the ground is touched from there.
    finger->set_position(eng::Vector3(0, -100, 0));
    finger_wind = finger;
    auto* waves = root.add_new<ForceGenerator_Spherical_Waves>("Waves");
    waves->max_distance = WAVES_REACH;
    waves->curve = falling_curve();
    waves->another_curve = std::make_shared<eng::Curve>();
    waves->set_position(WAVES_AT);
}

void add_breakables(eng::Node3D& root) {
    for (const eng::Vector3& at : CRATES_AT) place(root, breakable_props::CRATE, at);
    place(root, breakable_props::CRATE_STACKED, STACK_AT);
    for (const eng::Vector3& at : BUSHES_AT) place(root, breakable_props::BUSH, at);
    // A crate that hides a compartment: breaking it releases the token.
    auto* hiding = place(root, breakable_props::CRATE, HIDING_CRATE_AT);
    // If the crate has no "Model" node, or it is not a Node3D, the cast gives null and the crate
    // simply hides nothing. The empty position puts the compartment at the model's origin.
    if (auto* model = dynamic_cast<eng::Node3D*>(hiding->find_child("Model")))
        place(*model, small_props::COMPARTMENT, {});
}

std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<PropsScene>();
    root->set_name("Props");
    // The root exists before build() because build() fills the scene's own weak references as it
    // adds the props.
    root->build();
    return root;
}

}  // namespace

eng::Node3D* PropsScene::get_topmost_node() {
    return test_scenes::elements_node(*this, _elements);
}

void PropsScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
    // Has to be set by the scene itself, as it is its own level and topmost-node provider.
    current.set(this, this);
}

void PropsScene::build() {
    add_world(*this);
    add_camera_rig(*this, EYE);
    add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    // Fills _finger_wind; _process does nothing for the wind as long as it is empty.
    add_wind(*this, _finger_wind);
    for (const eng::Vector3& at : CARS_AT) place(*this, CarProp::SCENE_PATH, at);
    add_crazy_car();
    add_breakables(*this);
    church = place<Element_PampulhaChurch>(*this, Element_PampulhaChurch::SCENE_PATH, CHURCH_AT);
    auto* door = place<Enemy_Lair_Door>(*this, Enemy_Lair_Door::SCENE_PATH, DOOR_AT);
    // Relies on the door's scene holding a node called "SpawnArea". The assignment replaces the
    // whole list, so the crate becomes the single thing the door can release.
    door->get_node<SpawnArea>("SpawnArea")->scenes = {eng::load<eng::PackedScene>(breakable_props::CRATE)};
    place(*this, Draggable::SCENE_PATH, STONE_AT);
    place(*this, small_props::DRAG_GOAL, GOAL_AT);
    belt = place<Element_Belt>(*this, small_props::BELT, BELT_AT);
    barrier = place<Element_StreetBarrier>(*this, small_props::STREET_BARRIER, BARRIER_AT);
    for (const eng::Vector3& at : SLOTS_AT) place(*this, EnemySlot::SCENE_PATH, at);
}

eng::Vector3 PropsScene::crazy_car_target(eng::Vector3 car) const {
    // A touch can be listed while its token is gone, so both are tested. Without a finger a car at
    // (0, 0, -9) gets the target (0, 0, -19), ten units back up the road.
    const Player* player = Player::instance.get();
    if (player && !player->currentTouches.empty())
        if (const PlayerToken* token = player->currentTouches.front()->instance.get())
            return token->get_global_position();
    return car + eng::Vector3(0, 0, -10);
}

// Adds one car and arranges for its successor. The connection is one-shot because each car gets
// its own, and deferred so that the new car is added after the old one's removal has finished, not
// in the middle of it.
void PropsScene::add_crazy_car() {
    auto* car = place<Enemy_CrazyCar>(*this, Enemy_CrazyCar::SCENE_PATH, CRAZY_CAR_START);
    // The getter is stored in the car itself, so it holds the car weakly and falls back to the
    // origin if the car is gone.
    eng::Weak<Enemy_CrazyCar> self(car);
    car->turn_target_getter = [this, self] {
        const Enemy_CrazyCar* driving = self.get();
        return crazy_car_target(driving ? driving->get_global_position() : eng::Vector3());
    };
    // A new one starts up the road when it leaves the screen.
    car->tree_exited.connect(
        this, [this] { add_crazy_car(); }, eng::ConnectFlags::OneShot | eng::ConnectFlags::Deferred);
}

void PropsScene::_process(double delta) {
    // Scaled by the frame time to keep the speed the same at any frame rate: at 60 frames per
    // second a step is 1.5 / 60 = 0.025 units.
    if (Element_Belt* running = belt.get()) running->walk(eng::Vector3(BELT_RUN * float(delta), 0, 0));
    // The finger's own wind, for finger bodies that carry none.
    const Player* player = Player::instance.get();
    eng::Node3D* wind = _finger_wind.get();
    if (!wind) return;
    const PlayerToken* token =
        player && !player->currentTouches.empty() ? player->currentTouches.front()->instance.get() : nullptr;
    // Follows the first finger and drops back to the parking place once there is no token, so the
    // bushes are not blown by a lifted finger.
    wind->set_global_position(token ? token->get_global_position() : eng::Vector3(0, -100, 0));
}

void PropsScene::_unhandled_input(const eng::InputEvent& event) {
    const auto* key = event.as<eng::InputEventKey>();
    // Skips releases and key repeats; otherwise holding B would keep flipping the barrier.
    if (!key || !key->pressed || key->echo) return;
    if (key->keycode == eng::Key::C) {
        if (Element_PampulhaChurch* building = church.get()) building->start_challenge();
    } else if (key->keycode == eng::Key::B) {
        // The scene keeps the state itself and passes it on. It starts as false, so the first
        // press calls set_active(true).
        _barrier_up = !_barrier_up;
        if (Element_StreetBarrier* street = barrier.get()) street->set_active(_barrier_up);
    } else if (key->keycode == eng::Key::S) {
        // Three entries that share one loaded scene, as many as there are slots in SLOTS_AT.
        std::vector<std::shared_ptr<eng::PackedScene>> crates(
            3, eng::load<eng::PackedScene>(breakable_props::CRATE));
        EnemySlot::spawn(*get_tree(), crates, SLOTS_AT[0]);
    }
}

// Runs build_scene when the scene is instantiated by its path, not at registration.
const eng::SceneRegistration registration{PropsScene::SCENE_PATH, build_scene};
