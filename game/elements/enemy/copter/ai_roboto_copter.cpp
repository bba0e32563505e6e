/*
 * Flies copters along a path, singly or as a file that shares one path and one score group. The
 * builder makes a root with a moving body; each physics step advances a distance along the line,
 * moves the body to that point, leans the model and deals contact damage. A copter leaves at the
 * end of its line, when its health dies, or after too much time off screen. Things near it raise
 * only the model, through a counter shared by the body and area signals.
 */
#include "game/elements/enemy/copter/ai_roboto_copter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/character_body_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/kinematic_collision_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/copter/graphic_roboto_copter.h"
#include "game/elements/enemy/enemy_places.h"
#include "game/elements/enemy/projectiles/damage_area/damage_dealing.h"
#include "game/elements/enemy/road_robots_tuning.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/elements/enemy/robot_scores.h"
#include "game/elements/player/player_token.h"
#include "game/systems/health/health.h"
#include "game/systems/level/commands/cmd_callable.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/line3d/child_line_3d.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/utils/vfx_utils.h"

namespace {

constexpr road_robots_tuning::Copter TUNING = road_robots_tuning::COPTER;
// The larger this is against the travel direction of length 1, the less the model leans.
constexpr float TILT_DOWN_WEIGHT = 3.0f;
constexpr float TILT_RATE = 5.0f;
constexpr float CONTACT_DAMAGE = 1.0f;
const std::string GROUP_PREFIX = "copters_direct_";

// The body carries the health, model, notifier and evade area, so they travel with it while the
// root stays where it was made. _ready() and _connect_scene() find these parts by path, so the
// names here must match.
std::unique_ptr<eng::Node> build_scene() {
    auto copter = std::make_unique<AI_Roboto_Copter>();
    copter->set_name("RobotoCopter");
    copter->velocityLine = TUNING.velocity;
    copter->vfxOnDie = eng::load<eng::PackedScene>(VFX_Utils::VFX_EXPLOSION);
    auto* body = copter->add_new<eng::CharacterBody3D>("Body");
    // A file of copters starts at one point and flies through whatever stands on the road: it bumps into
    // fingers only.
    body->set_collision_mask(1u << (PlayerToken::FINGER_LAYER - 1));
    body->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(TUNING.radius));
    Health* own = robot_parts::make_target(body, TUNING.health, robot_scores::COPTER);
    auto* render = body->add_new<eng::Node3D>("Render");
    render->add_child(Graphic_RobotoCopter::make());
    own->feedback = {render};
    robot_parts::notifier(body, eng::Vector3(1.6f, 1.6f, 1.6f))->set_position(eng::Vector3(0, -0.5f, 0));
    auto* near = body->add_new<eng::Area3D>("EvadeArea");
    near->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(TUNING.evade_radius));
    return copter;
}

}  // namespace

// ---------------------------------------------------------------- quick files

std::vector<eng::Vector3> AI_Roboto_Copter::make_line_value(const std::vector<float>& distances,
                                                            eng::Vector3 initial_pos,
                                                            eng::Vector3 initial_dir_normalized) {
    // Each number is a leg: its size is the length and its sign the turn after it. From the origin
    // heading +x, {3, -2} gives (0,0,0), (3,0,0), then a turn to -z and (3,0,-2), then a turn back
    // to +x for the run-out. The direction must have length 1 or the legs are scaled.
    std::vector<eng::Vector3> points{initial_pos};
    eng::Vector3 at = initial_pos;
    eng::Vector3 heading = initial_dir_normalized;
    // A zero leg repeats the point and keeps the heading; the test is needed because copysign
    // would otherwise turn it by a quarter.
    for (float d : distances) {
        at += heading * std::abs(d);
        points.push_back(at);
        // A positive turn about +Y takes +x toward -z: counter-clockwise seen from above.
        if (d != 0.0f) heading = heading.rotated(eng::Vector3::UP, std::copysign(eng::PI / 2, d));
    }
    points.push_back(at + heading * QUICK_PATH_RUN_OUT);
    return points;
}

void AI_Roboto_Copter::make_copters_quick(Level* lvl,
                                          const std::vector<std::shared_ptr<eng::PackedScene>>& copter_scenes,
                                          const std::vector<int>& copters, eng::Vector3 pos, eng::Vector3 dir,
                                          const std::vector<float>& distances, const std::string& group,
                                          float offset) {
    LevelObjectsController* controller = lvl ? lvl->objs() : nullptr;
    if (copter_scenes.empty() || !controller) {
        eng::push_error(copter_scenes.empty()
                            ? "[COPTER] A quick file needs copter scenes: none made"
                            : "[COPTER] A quick file needs a level with an objects controller: none made");
        return;
    }
    const std::vector<eng::Vector3> path = make_line_value(distances, pos, dir);
    // Numbers the file, so each one asks for a score group under a name of its own.
    ++copter_groups;
    std::shared_ptr<ScoreManager::ScoreGroup> score_group;
    if (ScoreManager* scores = ScoreManager::instance.get())
        score_group = scores->get_score_group(eng::str(GROUP_PREFIX, copter_groups),
                                              eng::load<ScoreInfo>(ScoreManager::SCORE_INFO_GROUP_COPTER));
    // Start distance on the path, falling by `offset` per entry. A negative entry makes nothing
    // but still uses its place: {0, -1, 1} with offset 2 makes copters at 0 and -4, with a gap
    // between them.
    float running = 0.0f;
    for (int entry : copters) {
        if (entry >= 0) {
            // An entry past the end of the list takes the last scene: with two scenes, entry 5
            // becomes 1.
            const std::size_t index = std::min(std::size_t(entry), copter_scenes.size() - 1);
            eng::Node3D* made = controller->create_object(copter_scenes[index], group, pos);
            if (auto* copter = dynamic_cast<AI_Roboto_Copter*>(made)) copter->set_line_values(path, running);
            if (made && score_group) score_group->add_obj_with_giver_inside(made);
        }
        running -= offset;
    }
    // Called only after the loop, when every copter of the file has been added to the group.
    if (score_group) score_group->set_group_ready();
}

Level::CmdRef AI_Roboto_Copter::cmd_make_copters_quick(
    Level* lvl, std::vector<std::shared_ptr<eng::PackedScene>> copter_scenes, std::vector<int> copters,
    eng::Callable<eng::Vector3()> where_vec3, eng::Vector3 dir, std::vector<float> distances,
    std::string group, float offset) {
    // The arguments are captured by value, so the command does not depend on the caller's
    // variables. The starting point is asked for only when the command runs, so it may depend on
    // where things are by then.
    return cmd_callable(eng::Callable<void()>::bind(
        lvl,
        [lvl, copter_scenes, copters, where_vec3, dir, distances, group, offset] {
            make_copters_quick(lvl, copter_scenes, copters, where_vec3.call(), dir, distances, group, offset);
        },
        "make_copters_quick"));
}

// ---------------------------------------------------------------- one copter

void AI_Roboto_Copter::_connect_scene() {
    // Being shot down goes through explode(), which adds the effect; reaching the line's end calls
    // vanish() alone.
    if (Health* own = Health::FindHealth(this, true, true)) own->dead.connect(this, [this] { explode(); });
    if (auto* near = dynamic_cast<eng::Area3D*>(get_node_or_null("Body/EvadeArea"))) {
        near->body_entered.connect(this, &AI_Roboto_Copter::on_evade_entered);
        near->body_exited.connect(this, &AI_Roboto_Copter::on_evade_exited);
        near->area_entered.connect(this, [this](eng::Area3D* area) { on_evade_entered(area); });
        near->area_exited.connect(this, [this](eng::Area3D* area) { on_evade_exited(area); });
    }
}

void AI_Roboto_Copter::_ready() {
    _body = dynamic_cast<eng::CharacterBody3D*>(find_child("Body", false));
    _screen =
        dynamic_cast<eng::VisibleOnScreenNotifier3D*>(get_node_or_null("Body/VisibleOnScreenNotifier3D"));
    _graphic = dynamic_cast<Graphic_RobotoCopter*>(get_node_or_null("Body/Render/robotocopter_graphic"));
    // The body's place in the scene is kept as an offset and added to each point of the line in
    // fly().
    if (eng::CharacterBody3D* body = _body.get()) offsetPosition = body->get_position();
}

// Clears the live line because fly() prefers it to stored points. The distance flown is not reset,
// so a path given in mid-flight is joined that far along.
void AI_Roboto_Copter::set_line_values(std::vector<eng::Vector3> line_value, float offset) {
    line = nullptr;
    lineValue = std::move(line_value);
    offsetLinePosition = offset;
}

// As a value, the points are copied now and later changes to the line have no effect; a null line
// gives an empty path and the copter stays in place. Otherwise the line is read anew on each step.
void AI_Roboto_Copter::set_line(ChildLine3D* followed, bool as_value, float offset) {
    if (as_value) {
        set_line_values(followed ? followed->get_position_values() : std::vector<eng::Vector3>{}, offset);
        return;
    }
    line = followed;
    offsetLinePosition = offset;
}

// The effect comes before vanish() because it is placed by the body.
void AI_Roboto_Copter::explode() {
    if (vfxOnDie)
        if (eng::CharacterBody3D* body = _body.get()) spawn(vfxOnDie, enemy_places::in_level_or_beside(body));
    vanish();
}

void AI_Roboto_Copter::_physics_process(double delta) {
    if (is_queued_for_deletion()) return;
    fly(delta);
    const eng::VisibleOnScreenNotifier3D* screen = _screen.get();
    if (screen && !screen->is_on_screen()) {
        // The count is not reset when the copter returns to the screen, so it is the total time
        // spent outside.
        left_screen_count += delta;
        if (left_screen_count > time_outside_screen) queue_free();
    }
}

void AI_Roboto_Copter::fly(double delta) {
    eng::CharacterBody3D* body = _body.get();
    if (!body) return;
    const float dt = float(delta);
    // Advances even without a line. A copter with offset -4 reaches each point 4 / velocityLine
    // seconds after the leader.
    linePos += velocityLine * dt;
    const float p = linePos + offsetLinePosition;
    // With neither a live line nor stored points the destination is its own place, so it hovers.
    eng::Vector3 destination = body->get_global_position();
    if (const ChildLine3D* live = line.get()) {
        if (p > live->get_line_length()) {
            vanish();
            return;
        }
        destination = live->get_position_in_line(p) + offsetPosition;
    } else if (!lineValue.empty()) {
        if (p > ChildLine3D::get_position_array_length(lineValue)) {
            vanish();
            return;
        }
        destination = ChildLine3D::get_position_in_position_array(lineValue, p) + offsetPosition;
    }
    // Measured from where the body really is, so distance lost to a contact is made up on the next
    // step.
    const eng::Vector3 displacement = destination - body->get_global_position();
    const eng::Vector3 down(0.0f, -1.0f, 0.0f);
    // Down is weighted 3 against 1 for the direction opposite to travel. Flying along +x gives
    // about (-0.32, -0.95, 0), a lean of some 18 degrees whatever the speed; standing still gives
    // straight down.
    const eng::Vector3 wanted = (down * TILT_DOWN_WEIGHT - displacement.normalized()).normalized();
    // At 60 steps a second each one covers about 8% of the remaining turn. The cap at 1 matters
    // for steps longer than 0.2 s, which would otherwise overshoot.
    tiltNow = tiltNow.slerp(wanted, std::min(1.0f, TILT_RATE * dt)).normalized();
    if (Graphic_RobotoCopter* graphic = _graphic.get()) graphic->set_tilt(tiltNow);
    const std::optional<eng::KinematicCollision3D> contact = body->move_and_collide(displacement);
    // Only the first collider is hurt, and damage is requested again on each step that meets a
    // contact.
    if (contact && contact->get_collision_count() > 0)
        if (eng::CollisionObject3D* touched = contact->get_collider(0))
            Health::Damage(damage_dealing::health_holder(touched),
                           std::make_shared<Health::DamageData>(CONTACT_DAMAGE, this, false));
}

void AI_Roboto_Copter::on_evade_entered(eng::Node3D* other) {
    // The evade area surrounds the copter's own body, which must not count as something near.
    if (other == _body.get()) return;
    // Only the step from 0 to 1 raises the model; later arrivals just add to the count.
    if (++amount_bodies_evade == 1) evade(true);
}

void AI_Roboto_Copter::on_evade_exited(eng::Node3D* other) {
    if (other == _body.get()) return;
    // An exit without its entry (one that came in before the area listened) must not keep the model raised.
    const int before = amount_bodies_evade;
    amount_bodies_evade = std::max(0, amount_bodies_evade - 1);
    // With two things near, the first exit leaves 1 and the model stays up; the second lowers it.
    // An exit at 0 changes nothing.
    if (before > 0 && amount_bodies_evade == 0) evade(false);
}

void AI_Roboto_Copter::evade(bool near) {
    evaded = near;
    Graphic_RobotoCopter* graphic = _graphic.get();
    if (!graphic) return;
    // The earlier tween must stop first, or two would write the same height when something leaves
    // during the rise.
    if (_evade_tween) _evade_tween->kill();
    _evade_tween = create_tween();
    // Only the model's local height is animated, to evade_height or back to 0; the body and its
    // collision sphere keep to the path.
    _evade_tween
        ->tween_property(graphic, eng::prop::position_y, near ? TUNING.evade_height : 0.0f,
                         TUNING.evade_seconds)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::Out);
}

const eng::SceneRegistration registration{AI_Roboto_Copter::SCENE_PATH, build_scene};
