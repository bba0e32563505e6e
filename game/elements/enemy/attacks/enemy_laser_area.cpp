/*
 * Builds the beam scene and deals its damage in beats. pre_laser(), start_laser() and stop_laser()
 * switch state through set_conditions(), which drives the animation tree and sets the flags that
 * let _physics_process() count beats. The area's enter and exit signals keep the list of bodies in
 * _run, and damage_current_bodies() goes through that list on each beat, on an entry and when
 * firing starts. A hit can run code that frees the laser, so methods that go on using members
 * after dealing damage check a weak reference to it first.
 */
#include "game/elements/enemy/attacks/enemy_laser_area.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_node_animation.h"
#include "engine/anim/animation_node_state_machine.h"
#include "engine/anim/animation_tree.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/omni_light_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"
#include "game/systems/health/health.h"
#include "game/systems/screen/camera_shake_data.h"

namespace {

constexpr float BEAM_LENGTH = 20.0f;
constexpr float BEAM_WIDTH = 1.0f;
constexpr float BEAM_HEIGHT = 1.0f;
constexpr double STATE_SECONDS = 0.2;
constexpr float LIGHT_RANGE = 6.0f;

// The beam's shape is switched by the state animations.
constexpr eng::Property<eng::CollisionShape3D, bool> shape_disabled{
    [](const eng::CollisionShape3D& shape) { return shape.is_disabled(); },
    [](eng::CollisionShape3D& shape, const bool& disabled) { shape.set_disabled(disabled); }, "disabled"};

// One state of the beam: whether its shape is live, how thick its core shows and whether it shows at all.
std::shared_ptr<eng::Animation> state(bool live, float thickness, bool shown) {
    auto animation = std::make_shared<eng::Animation>(STATE_SECONDS);
    animation->set_loop(true);
    // The track drives the shape's disabled property, so the live flag goes in inverted. Each
    // track has a single key at time 0, which holds the same pose for as long as the looping state
    // lasts.
    animation->add_value_track("BeamShape", shape_disabled).insert_key(0, !live);
    animation->add_value_track("Beam", eng::prop::scale)
        .insert_key(0, eng::Vector3(thickness, thickness, 1.0f));
    animation->add_value_track("Beam", eng::prop::visible).insert_key(0, shown);
    return animation;
}

std::unique_ptr<eng::Node> build_scene() {
    auto laser = std::make_unique<Enemy_LaserArea>();
    laser->set_name("LaserArea");
    auto* shape = laser->add_new<eng::CollisionShape3D>(
        "BeamShape", std::make_shared<eng::BoxShape3D>(eng::Vector3(BEAM_WIDTH, BEAM_HEIGHT, BEAM_LENGTH)));
    // A box is centred on its own origin, so moving it back by half its length makes the beam
    // start at the laser and reach to -20 on Z. The core below is shifted the same way.
    shape->set_position(eng::Vector3(0, 0, -BEAM_LENGTH / 2));
    // Off from the start, so nothing is touched before the firing animation enables the shape.
    shape->set_disabled(true);
    auto* beam = laser->add_new<eng::Node3D>("Beam");
    auto* core =
        robot_parts::box(beam, "Core", eng::Vector3(BEAM_WIDTH * 0.6f, BEAM_HEIGHT * 0.6f, BEAM_LENGTH),
                         KV7Colors::PINK_BRIGHT, eng::Vector3(0, 0, -BEAM_LENGTH / 2));
    core->set_material_override(robot_parts::paint(KV7Colors::MAGENTA_VERY_BRIGHT, 2.0f));
    auto* light = laser->add_new<eng::OmniLight3D>("LightNode");
    light->set_color(KV7Colors::PINK_BRIGHT);
    light->set_range(LIGHT_RANGE);
    auto* pre = laser->add_new<eng::SoundEmitter3D>("SFX Laser Pre");
    pre->event = std::make_shared<eng::SoundEvent>("PLAY_ENEMY_LASER_ATTACK_PRE");
    auto* loop = laser->add_new<ZkEvent3DLoop>("SFX Laser Loop");
    loop->add_new<eng::SoundEmitter3D>("Begin")->event =
        std::make_shared<eng::SoundEvent>("PLAY_ENEMY_LASER_ATTACK");
    loop->add_new<eng::SoundEmitter3D>("End")->event =
        std::make_shared<eng::SoundEvent>("STOP_ENEMY_LASER_ATTACK");

    auto* tree = laser->add_new<eng::AnimationTree>("LaserTree");
    tree->add_animation("stopped", state(false, 0.0f, false));
    tree->add_animation("warning", state(false, 0.15f, true));
    tree->add_animation("firing", state(true, 1.0f, true));
    auto& machine = tree->set_root(std::make_unique<eng::AnimationNodeStateMachine>());
    machine.add_state("stopped", std::make_unique<eng::AnimationNodeAnimation>("stopped"))
        .add_state("warning", std::make_unique<eng::AnimationNodeAnimation>("warning"))
        .add_state("firing", std::make_unique<eng::AnimationNodeAnimation>("firing"));
    const char* states[] = {"stopped", "warning", "firing"};
    // Same order as the states: the condition at an index leads into the state at that index, so
    // "prepare" leads to "warning" and "start" to "firing".
    const char* conditions[] = {"stop", "prepare", "start"};
    // Links each state directly to the two others, six transitions in all, so the beam can fire
    // without a warning or stop in the middle of one.
    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to)
            if (from != to)
                machine.add_transition({.from = states[from], .to = states[to], .condition = conditions[to]});
    laser->laser_animation = tree;
    return laser;
}

}  // namespace

void Enemy_LaserArea::_connect_scene() {
    body_entered.connect(this, &Enemy_LaserArea::start_damaging_body);
    body_exited.connect(this, &Enemy_LaserArea::stop_damaging_body);
    // Areas go through the same list as bodies; the lambdas only adapt the argument type.
    area_entered.connect(this, [this](eng::Area3D* area) { start_damaging_body(area); });
    area_exited.connect(this, [this](eng::Area3D* area) { stop_damaging_body(area); });
    // Deferred, so the list is not shortened while damage or overlap signals are still being
    // handled in the frame.
    _left.connect(this, &Enemy_LaserArea::flush_leaving, eng::ConnectFlags::Deferred);
}

void Enemy_LaserArea::_ready() {
    if (eng::AnimationTree* tree = laser_animation.get()) tree->set_active(true);
    if (auto* light = dynamic_cast<eng::Node3D*>(find_child("LightNode", false)))
        light->set_visible(!no_light);
    // Hidden until pre_laser() or start_laser() shows it.
    set_visible(false);
}

// The three callers each pass exactly one true value, so the condition of the previous state is
// cleared together with setting the new one and cannot pull the machine back. The flags are stored
// before the tree is checked, which keeps is_active() right for a laser without a tree.
void Enemy_LaserArea::set_conditions(bool prepare_on, bool start_on, bool stop_on) {
    _prepare = prepare_on;
    _start = start_on;
    _stop = stop_on;
    eng::AnimationTree* tree = laser_animation.get();
    if (!tree) return;
    tree->set("parameters/conditions/prepare", prepare_on);
    tree->set("parameters/conditions/start", start_on);
    tree->set("parameters/conditions/stop", stop_on);
}

void Enemy_LaserArea::pre_laser() {
    set_visible(true);
    set_conditions(true, false, false);
    if (auto* sound = dynamic_cast<eng::SoundEmitter3D*>(find_child("SFX Laser Pre", false)))
        sound->post_event();
    prepare.emit();
}

void Enemy_LaserArea::start_laser() {
    set_visible(true);
    set_conditions(false, true, false);
    const eng::Weak<Enemy_LaserArea> self(this);
    damage_current_bodies();
    // One of the hits may have freed the laser; the shake, the loop and the signal below all need
    // it alive.
    if (!self) return;
    if (laser_shake) laser_shake->screen_shake();
    if (auto* loop = dynamic_cast<ZkEvent3DLoop*>(find_child("SFX Laser Loop", false))) loop->start_loop();
    started_laser.emit();
}

// Clearing the prepare and start flags makes is_active() false, which ends the beats. Bodies stay
// listed until their exit signals arrive.
void Enemy_LaserArea::stop_laser() {
    set_conditions(false, false, true);
    if (auto* loop = dynamic_cast<ZkEvent3DLoop*>(find_child("SFX Laser Loop", false))) loop->stop_loop();
    ended_laser.emit();
}

void Enemy_LaserArea::damage_current_bodies() {
    if (_run->bodies.empty()) return;
    auto record = std::make_shared<Health::DamageData>(float(amountDamage), this, scores);
    // Nine tenths of a beat, 0.225 seconds at the default 0.25, which keeps it shorter than the
    // gap to the next beat. One record is shared by all the hits of this round.
    record->immunityTime = 0.9f * hit_time;
    const eng::Weak<Enemy_LaserArea> self(this);
    // On a copy: a hit may free what it hits, or the laser.
    const std::vector<eng::Weak<eng::Node3D>> bodies = _run->bodies;
    for (const eng::Weak<eng::Node3D>& entry : bodies) {
        if (!self) return;
        eng::Node3D* body = entry.get();
        if (!body) continue;
        laser_hit.emit(body);
        // Looked up again because a listener of laser_hit may have freed the body.
        if (entry.get()) Health::Damage(body, record);
    }
}

// Entries whose node has been freed are skipped here, but stay in the list until flush_leaving()
// removes them.
std::vector<eng::Node3D*> Enemy_LaserArea::get_bodies() const {
    std::vector<eng::Node3D*> out;
    for (const eng::Weak<eng::Node3D>& entry : _run->bodies)
        if (eng::Node3D* body = entry.get()) out.push_back(body);
    return out;
}

void Enemy_LaserArea::start_damaging_body(eng::Node3D* body) {
    // The beam starts inside the robot that carries it, and passes over it.
    if (body->is_ancestor_of(this)) return;
    // Cancels a departure noted earlier in the same frame; otherwise the deferred flush would drop
    // a body that is back inside.
    std::erase(_run->leaving, body->get_instance_id());
    const bool listed =
        std::any_of(_run->bodies.begin(), _run->bodies.end(),
                    [body](const eng::Weak<eng::Node3D>& entry) { return entry.get() == body; });
    if (!listed) _run->bodies.emplace_back(body);
    // Hits the whole list, not just the newcomer, so a second body coming in also brings another
    // hit for the first.
    damage_current_bodies();
}

// Only notes the departure. Ids are kept rather than pointers, so the later comparison does not
// touch a node that may be gone by then.
void Enemy_LaserArea::stop_damaging_body(eng::Node3D* body) {
    _run->leaving.push_back(body->get_instance_id());
    _left.emit();
}

void Enemy_LaserArea::flush_leaving() {
    // Also drops entries whose node was freed without being noted as leaving. If several bodies
    // leave in one frame, the first flush handles them together and later ones find nothing noted.
    std::erase_if(_run->bodies, [this](const eng::Weak<eng::Node3D>& entry) {
        const eng::Node3D* body = entry.get();
        return !body || std::find(_run->leaving.begin(), _run->leaving.end(), body->get_instance_id()) !=
                            _run->leaving.end();
    });
    _run->leaving.clear();
}

void Enemy_LaserArea::_physics_process(double delta) {
    if (!is_active()) return;
    const eng::Weak<Enemy_LaserArea> self(this);
    _run->accumulator += delta;
    // A long frame pays for each beat it covers: with 0.1 stored and a delta of 0.6, the 0.7 gives
    // two hits at 0.25 and leaves 0.2 for later. The weak reference is tested first because the
    // accumulator belongs to the laser, which the previous hit may have freed.
    while (self && _run->accumulator > hit_time) {
        _run->accumulator -= hit_time;
        damage_current_bodies();
    }
}

const eng::SceneRegistration registration{Enemy_LaserArea::SCENE_PATH, build_scene};
