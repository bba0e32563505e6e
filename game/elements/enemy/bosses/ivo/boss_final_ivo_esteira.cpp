/*
 * Drives a conveyor whose robots are children of a carrier node: moving the carrier moves them,
 * and the belt is told each frame how far that was. add_enemy takes a side from a shuffled bag,
 * places the robot out there and calls go the opposite way, which carries it in; once the move is
 * over, free_beyond_camera removes what was pushed too far. The leave area signals work on their
 * own: they time how long something stays on the strip, and decouple_object takes it out of the
 * carrier, so later belt moves no longer touch it.
 */
#include "game/elements/enemy/bosses/ivo/boss_final_ivo_esteira.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_object_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/enemy_model.h"
#include "game/elements/neutral/props/element_belt.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/systems/general_ai/ai_walk_and_do.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace {

// In belt steps: with a step of 8 a new robot starts 12 from the middle, and the move that follows
// brings it to 4.
constexpr float SLOT_SHARE = 1.5f;
constexpr std::string_view DEV_ROBOT = "res://elements/enemy/pizza/enemy_pizza_roboto_shooter";

}  // namespace

// Each side adds up to 10 placements, so a full bag of 20 is balanced whatever the shuffle.
// Neighbouring entries of one side join into a longer run.
const std::vector<int> Esteira::DIRECTIONS{2, 2, 2, 2, -2, -2, -2, -2, 1, 1, -1, -1};

// sfx_machine_walk is left out, since it points into the other conveyor's scene; _ready fills it
// with the copy's own emitter.
Esteira::Esteira(const Esteira& other) : Clones(other), distance_walk(other.distance_walk) {}

void Esteira::_connect_scene() {
    auto* leave = dynamic_cast<eng::Area3D*>(get_node_or_null("LeaveArea"));
    if (!leave) return;
    leave->body_entered.connect(this, &Esteira::_on_leave_area_body_entered);
    leave->body_exited.connect(this, &Esteira::_on_leave_area_body_exited);
    leave->area_entered.connect(this, &Esteira::_on_leave_area_area_entered);
    leave->area_exited.connect(this, &Esteira::_on_leave_area_area_exited);
}

void Esteira::_ready() {
    _belt = dynamic_cast<Element_Belt*>(get_node_or_null("belt"));
    _center = dynamic_cast<eng::Node3D*>(get_node_or_null("enemies_center"));
    _carrier = dynamic_cast<eng::Node3D*>(get_node_or_null("enemies_center/enemies_parent"));
    if (!sfx_machine_walk)
        sfx_machine_walk = dynamic_cast<eng::SoundEmitter3D*>(get_node_or_null("SFX_MachineWalk"));
    if (Element_Belt* belt = _belt.get()) belt->set_animation_off();
    // Start value for the difference taken in _process; without it the first frame could send the
    // belt a jump.
    if (eng::Node3D* carrier = _carrier.get()) _old_pos = carrier->get_global_position();
}

void Esteira::_process(double /*delta*/) {
    if (eng::Node3D* carrier = _carrier.get()) {
        const eng::Vector3 now = carrier->get_global_position();
        if (Element_Belt* belt = _belt.get()) belt->walk(now - _old_pos);
        _old_pos = now;
    }
    // The interface's own actions drive the belt only as developer shortcuts.
    if (!DevManager::get_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED)) return;
    if (eng::Input::is_action_just_pressed("ui_right")) go(true);
    if (eng::Input::is_action_just_pressed("ui_left")) go(false);
    if (eng::Input::is_action_just_pressed("ui_accept"))
        if (auto robot = eng::load<eng::PackedScene>(DEV_ROBOT)->instantiate_as<eng::Node3D>())
            add_enemy(std::move(robot));
}

void Esteira::refill() {
    _directions_now = DIRECTIONS;
    eng::shuffle(_directions_now);
}

bool Esteira::get_direction() {
    if (_directions_now.empty()) refill();
    // A used up entry stays in front as 0 until the next call drops it. One erase is enough, as no
    // entry starts at 0. A front of 2 thus answers left twice, going 2, 1, 0, and the third call
    // moves on.
    if (_directions_now.front() == 0) {
        _directions_now.erase(_directions_now.begin());
        if (_directions_now.empty()) refill();
    }
    int& first = _directions_now.front();
    if (first > 0) {
        --first;
        return false;
    }
    ++first;
    return true;
}

eng::Vector3 Esteira::get_free_slot(bool right) const {
    return eng::Vector3((right ? 1.0f : -1.0f) * distance_walk * SLOT_SHARE, 0.0f, 0.0f);
}

eng::Node3D* Esteira::add_enemy(std::unique_ptr<eng::Node3D> enemy) {
    eng::Node3D* carrier = _carrier.get();
    if (!enemy || !carrier) return nullptr;
    if (auto* walker = dynamic_cast<AI_WalkAndDo*>(enemy.get())) walker->distanceMax = 0.0f;
    eng::Node3D* robot = carrier->add_child(std::move(enemy));
    const bool right = get_direction();
    const eng::Node3D* center = _center.get();
    // Measured from the fixed centre and not from the carrier, which shifts with every move. It
    // has to follow add_child, as the global position depends on the parent.
    robot->set_global_position((center ? center->get_global_position() : get_global_position()) +
                               get_free_slot(right));
    enemy_created.emit(robot);
    go(!right);
    return robot;
}

void Esteira::go(bool right) {
    eng::Node3D* carrier = _carrier.get();
    if (!carrier) return;
    // The steps run in order: sound, move, clean-up. The goal is the carrier's position at the
    // time of the call plus one step.
    auto tween = create_tween();
    tween->tween_callback(eng::Callable<void()>(
        [this] {
            if (eng::SoundEmitter3D* sound = sfx_machine_walk.get()) sound->post_event();
        },
        "machine sound"));
    tween
        ->tween_property(carrier, eng::prop::position,
                         carrier->get_position() + eng::Vector3((right ? 1.0f : -1.0f) * distance_walk, 0, 0),
                         MOVE_SECONDS)
        .set_trans(eng::Trans::Spring)
        .set_ease(eng::Ease::InOut);
    tween->tween_callback(eng::Callable<void()>([this, right] { free_beyond_camera(right); }, "free beyond"));
}

void Esteira::free_beyond_camera(bool right) {
    eng::Node3D* carrier = _carrier.get();
    if (!carrier) return;
    const eng::Camera3D* camera = LevelCameraController::main_camera.get();
    const float camera_x = camera ? camera->get_global_position().x : get_global_position().x;
    for (eng::Node* child : carrier->get_children()) {
        auto* robot = dynamic_cast<eng::Node3D*>(child);
        if (!robot) continue;
        const float beyond = robot->get_global_position().x - camera_x;
        // Only the side the belt moved toward is checked. After a move to the left, with the
        // camera at x = 0, a robot at -12 is freed and one at -4 stays.
        if (right ? beyond > distance_walk : beyond < -distance_walk) robot->queue_free();
    }
}

void Esteira::decouple_object(eng::Node3D* node) {
    eng::Node3D* carrier = _carrier.get();
    if (!node || !carrier) return;
    // The leave area may report an inner body or area of a robot; the owner is the root of its
    // scene, and that is what has to move.
    eng::Node* owner = node->get_owner();
    auto* target = dynamic_cast<eng::Node3D*>(owner ? owner : node);
    // Only what rides the belt leaves it: never the belt itself, nor the level around it.
    if (!target || !carrier->is_ancestor_of(target)) return;
    eng::Node3D* ground = InstantiateUtils::get_topmost_instantiate_node();
    if (!ground) return;
    // Keeps the global placement, so the robot does not jump; only its height is then set to 0.
    target->reparent(ground, true);
    eng::Vector3 at = target->get_global_position();
    at.y = 0.0f;
    target->set_global_position(at);
}

bool Esteira::check_time(const eng::Node3D* node) const {
    const auto found = node ? _bodies_time.find(node->get_instance_id()) : _bodies_time.end();
    // Strictly longer than the limit; a null or unknown node gives false.
    return found != _bodies_time.end() && eng::Time::ticks_msec() - found->second > LEAVE_AFTER_MSEC;
}

void Esteira::_on_leave_area_body_entered(eng::Node3D* body) {
    // Keyed by instance id and not by pointer, so an entry left by a freed body is never
    // dereferenced. Entering again restarts the clock.
    if (body) _bodies_time[body->get_instance_id()] = eng::Time::ticks_msec();
}

void Esteira::_on_leave_area_body_exited(eng::Node3D* body) {
    if (!body) return;
    // A body taken out of the physics world (freed, or moved with the whole belt) has not walked off.
    const auto* object = dynamic_cast<const eng::CollisionObject3D*>(body);
    if (check_time(body) && (!object || object->is_in_world())) decouple_object(body);
    _bodies_time.erase(body->get_instance_id());
}

void Esteira::_on_leave_area_area_entered(eng::Area3D* area) {
    _on_leave_area_body_entered(area);
}

void Esteira::_on_leave_area_area_exited(eng::Area3D* area) {
    _on_leave_area_body_exited(area);
}

// ---------------------------------------------------------------- the scene

namespace {

const eng::Color BELT_DARK(0.16f, 0.16f, 0.2f);
const eng::Vector3 BELT_SIZE(40.0f, 0.3f, 3.0f);

std::unique_ptr<eng::Node> build_scene() {
    auto conveyor = std::make_unique<Esteira>();
    conveyor->set_name("Esteira");
    auto* belt = conveyor->add_new<Element_Belt>("belt");
    enemy_model::add_box(belt, "belt", BELT_SIZE, eng::Vector3(0, -BELT_SIZE.y / 2.0f, 0), BELT_DARK);
    auto* center = conveyor->add_new<eng::Node3D>("enemies_center");
    center->add_new<eng::Node3D>("enemies_parent");
    auto* sound = conveyor->add_new<eng::SoundEmitter3D>("SFX_MachineWalk");
    sound->event = std::make_shared<eng::SoundEvent>("PLAY_FINALBOSS_LV4_FINAL_MACHINE_WALK");
    conveyor->sfx_machine_walk = sound;
    // The leave area lies just off the belt's front edge, where robots walk down onto the floor.
    auto* leave = conveyor->add_new<eng::Area3D>("LeaveArea");
    // With the belt 3 deep, the strip runs from z = 1.5 to 2.5 and from y = 0 to 1, along the
    // whole 40 units.
    leave->set_position(eng::Vector3(0, 0.5f, BELT_SIZE.z / 2.0f + 0.5f));
    leave->add_new<eng::CollisionShape3D>(
        std::make_shared<eng::BoxShape3D>(eng::Vector3(BELT_SIZE.x, 1.0f, 1.0f)));
    leave->set_monitorable(false);
    return conveyor;
}

const eng::SceneRegistration registration{Esteira::SCENE_PATH, build_scene};

}  // namespace
