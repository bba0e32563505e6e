/*
 * Runs the fight against a dog boss that loses health by swallowing items from a turning plate,
 * and builds its scene in code. Areas in front of the mouth pick an item, a pull applied in
 * physics frames drags it in, and the bite forces a timed state that takes a share of the health.
 * The eaten_food signal feeds a command loop that raises the step, drops more items and sets
 * denser shooting and lasers. Beside it runs a charging screen attack, whose tween is stepped by
 * hand. The state machine chooses pose and sound from conditions on shared fields such as sucked,
 * _eat_shrink and _screen_attack.
 */
#include "game/elements/levels/lvl_4/ai_boss_cachorro.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/core/str_case.h"
#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/events/key.h"
#include "engine/input/input.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/animatable_body_3d.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/attack_previews/screen_attack_preview.h"
#include "game/elements/enemy/attacks/enemy_laser_area.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_disco.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_item_distributor.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_shooter.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_vevivu_sidekick.h"
#include "game/elements/enemy/bosses/cachorro/graphic_boss_cachorro.h"
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"
#include "game/systems/boss/boss_fight.h"
#include "game/systems/game/game.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/math/transform_utils.h"
#include "game/systems/pressable/pressable.h"
#include "game/systems/state_machine/simple_state_machine.h"
#include "game/systems/utils/constant_rotation.h"
#include "game/systems/utils/vfx_utils.h"

namespace {

// Seconds between two passes of the step loop. It is longer than LASER_SPEED_UP_SECONDS, so within
// the loop one laser speed-up has ended before the next reads its starting value.
constexpr double AFTER_STEP = 2.0;
constexpr double THREAT_PAUSE_AFTER_BITE = 3.0;
// Share of the last charge time used when the threat resumes after a bite. It compounds, since the
// resumed time becomes the new last charge: 10 seconds become 9, then 8.1.
constexpr double CHARGE_SHARE_AFTER_BITE = 0.9;
constexpr double BITE_SHRINK_SECONDS = 0.4;
constexpr float BITE_SHRUNK = 0.01f;
constexpr double BITE_WAIT = 0.75;
constexpr double BALL_FLIGHT = 0.5;
// Seconds between shots at intensity 1. Both intervals are divided by the intensity, so at
// intensity 4 the primary fires every 0.5 seconds and the secondary every 2.5.
constexpr double PRIMARY_EVERY = 2.0;
constexpr double SECONDARY_EVERY = 10.0;
constexpr double LASER_FIRES_AFTER = 1.5;
constexpr float LASER_SPEED_UP_DEGREES = 5.0f;
constexpr double LASER_SPEED_UP_SECONDS = 1.0;
constexpr float KEY_DAMAGE = 20.0f;

// A plain line of the dog's log.
void log_dog(const std::string& line) {
    eng::print_line(line);
}

std::string name_of(const eng::Node* node) {
    return node ? node->get_name() : std::string("<null>");
}

}  // namespace

// Copies the scene references and the tuning values by hand. State of a running fight, such as the
// tweens, the step and the sucked item, is not taken from the source. A new field that a clone
// must keep has to be added to this list as well.
Boss_Cachorro::Boss_Cachorro(const Boss_Cachorro& other)
    : Clones(other),
      body(other.body),
      health(other.health),
      preview(other.preview),
      graphic(other.graphic),
      explosion_aabb(other.explosion_aabb),
      disco(other.disco),
      plate(other.plate),
      animation_player(other.animation_player),
      state_machine(other.state_machine),
      shooter_center(other.shooter_center),
      shooter_secondary(other.shooter_secondary),
      suck_acceleration(other.suck_acceleration),
      suck_max_velocity(other.suck_max_velocity),
      foods_to_kill(other.foods_to_kill),
      first_food(other.first_food),
      base_duration_screen_attack(other.base_duration_screen_attack),
      duration_extra_time_per_step(other.duration_extra_time_per_step),
      sequence_screen_attack_mult(other.sequence_screen_attack_mult),
      sfx_appear(other.sfx_appear),
      sfx_death(other.sfx_death),
      sfx_eat(other.sfx_eat),
      sfx_attack(other.sfx_attack),
      sfx_suck(other.sfx_suck),
      sfx_warning(other.sfx_warning),
      lasers(other.lasers),
      lasers_rotation(other.lasers_rotation) {}

// ---------------------------------------------------------------- life

void Boss_Cachorro::_connect_scene() {
    // These lookups go by node name, so the names must match the ones build_scene gives. A node
    // that is missing or of another type gives null and its signal is left unconnected.
    const auto area = [this](const char* path) { return dynamic_cast<eng::Area3D*>(get_node_or_null(path)); };
    if (eng::Area3D* suction = area("FoodArea")) {
        suction->area_entered.connect(this, &Boss_Cachorro::_on_food_area_area_entered);
        suction->area_exited.connect(this, &Boss_Cachorro::_on_food_area_area_exited);
    }
    if (eng::Area3D* mouth = area("FoodReceiveArea"))
        mouth->area_entered.connect(this, &Boss_Cachorro::_on_food_receive_area_area_entered);
    if (Boss_Cachorro_Item_Distributor* d = plate.get())
        d->item_fell.connect(this, &Boss_Cachorro::_on_item_distributor_item_fell);
    if (auto* notifier =
            dynamic_cast<eng::VisibleOnScreenNotifier3D*>(get_node_or_null("VisibleOnScreenNotifier3D")))
        notifier->screen_exited.connect(this,
                                        &Boss_Cachorro::_on_visible_on_screen_notifier_3d_screen_exited);
}

void Boss_Cachorro::_ready() {
    report_missing_parts();
    // foods_to_kill divides both the health taken by a bite and the number of items added per
    // step, so zero must never reach those lines.
    if (foods_to_kill < 1) {
        eng::push_error(eng::str("[DOG] foods_to_kill ", foods_to_kill, " is below 1: 1 is used"));
        foods_to_kill = 1;
    }
    // The first food is kept out of the tree until start_boss puts it back. Its parent has to be
    // read before remove_child, because afterwards the food has none and nothing would say where
    // to return it.
    if (eng::Node3D* food = first_food.get()) {
        food_parent = dynamic_cast<eng::Node3D*>(food->get_parent());
        if (eng::Node* parent = food->get_parent()) _first_food_out = parent->remove_child(food);
    } else if (Boss_Cachorro_Disco* d = disco.get()) {
        food_parent = dynamic_cast<eng::Node3D*>(d->get_node_or_null("Items"));
    }
    // Holds the graphic at its sunken height until boss_into_screen plays the rise.
    if (eng::AnimationPlayer* player = animation_player.get()) player->play("first_frame");
    if (Boss_Cachorro_Vevivu_Sidekick* v = vevivu()) v->hide();
    if (Boss_Cachorro_Item_Distributor* d = plate.get())
        d->item_destroyed.connect(this, &Boss_Cachorro::on_item_destroyed);
    // The thrown ball does its damage when the graphic reports its arrival, not when it is thrown.
    // The player is looked up at that moment, so a player who is gone by then is simply not hit.
    if (Graphic_Boss_Cachorro* g = graphic.get())
        g->shot_there.connect(this, [] {
            if (Player* player = Player::instance.get()) player->damage(1);
        });
    register_states();
}

// Gathers the absent parts into one error message instead of stopping. The users of these
// references test them for null, so the fight runs with what is there. For lasers only an empty
// list counts as missing, not an empty entry in it.
void Boss_Cachorro::report_missing_parts() const {
    std::string missing;
    const auto need = [&missing](bool present, const char* name) {
        if (!present) missing += eng::str(missing.empty() ? "" : ", ", name);
    };
    need(body.get(), "BossCachorroBody");
    need(health.get(), "BossHealth");
    need(preview.get(), "ScreenAttackPreview");
    need(graphic.get(), "boss_cachorro");
    need(vevivu(), "Boss_Cachorro_Vevivu_Sidekick");
    need(disco.get(), "BossCachorroDisco");
    need(plate.get(), "ItemDistributor");
    need(state_machine.get(), "AnimationsStateMachine");
    need(shooter_center.get(), "ShooterCenter");
    need(shooter_secondary.get(), "ShooterCenter_Secondary");
    need(lasers_rotation.get(), "lasers_rotation");
    need(!lasers.empty(), "lasers");
    need(first_food.get(), "first_food");
    if (!missing.empty())
        eng::push_error(eng::str("[DOG] ", get_name(), " lacks ", missing, "; the fight goes on without it"));
}

// The sidekick belongs to the graphic, so without a graphic there is no sidekick either and
// callers must accept null.
Boss_Cachorro_Vevivu_Sidekick* Boss_Cachorro::vevivu() const {
    const Graphic_Boss_Cachorro* g = graphic.get();
    return g ? g->sidekick.get() : nullptr;
}

// A dog without a health node counts as not alive, so start_screen_attack does nothing for it. The
// dead state therefore also tests that the health exists, or such a dog would enter it straight
// away.
bool Boss_Cachorro::is_alive() const {
    const Health* h = health.get();
    return h && h->is_alive();
}

// True from the moment an item touches the mouth until its shrink tween has finished or been
// killed. It blocks a second bite and keeps the sucking state's condition true meanwhile.
bool Boss_Cachorro::is_eat_shrinking() const {
    return _eat_shrink && _eat_shrink->is_valid();
}

// Asks the distributor first and counts the children of the items node only when there is no
// distributor. With neither, the plate counts as empty.
int Boss_Cachorro::items_on_plate() const {
    if (const Boss_Cachorro_Item_Distributor* d = plate.get()) return d->get_amount_items_on_plate();
    const eng::Node3D* items = food_parent.get();
    return items ? int(items->get_child_count()) : 0;
}

void Boss_Cachorro::post(const eng::Weak<eng::SoundEmitter3D>& sound) const {
    if (eng::SoundEmitter3D* emitter = sound.get()) emitter->post_event();
}

// Adds the camera's own movement of the last frame, which keeps the dog's offset from the camera
// instead of placing it at a fixed point. The dog can thus still be moved by other means while it
// follows.
void Boss_Cachorro::_process(double) {
    if (!follow_camera) return;
    if (const LevelCameraController* rig = LevelCameraController::instance.get())
        set_global_position(get_global_position() + rig->last_frame_movement());
}

void Boss_Cachorro::_physics_process(double) {
    if (Health* h = health.get(); h && eng::Input::is_key_pressed(eng::Key::K))
        h->damage(std::make_shared<Health::DamageData>(KEY_DAMAGE));
}

// Frees the dog only after its death. While it lives, leaving the screen changes nothing, so the
// fight can't lose its boss that way.
void Boss_Cachorro::_on_visible_on_screen_notifier_3d_screen_exited() {
    if (!is_alive()) queue_free();
}

// ---------------------------------------------------------------- states

void Boss_Cachorro::register_states() {
    SimpleStateMachine* machine = state_machine.get();
    if (!machine) return;
    machine->check_every_physics_frame = true;
    using SM = SimpleStateMachine;
    const auto coro = [this](eng::Coro<> (Boss_Cachorro::*step)(), const char* name) {
        return SM::Transition(this, step, name);
    };
    machine->add_state_simplest("dead", SM::Condition([this] { return health.get() && !is_alive(); }, "dead"),
                                coro(&Boss_Cachorro::enter_dead, "enter_dead"));
    machine->add_state_physics(
        "sucking", SM::Condition([this] { return sucked.get() || is_eat_shrinking(); }, "sucking"),
        coro(&Boss_Cachorro::enter_sucking, "enter_sucking"),
        coro(&Boss_Cachorro::leave_sucking, "leave_sucking"),
        SM::Process(this, &Boss_Cachorro::pull, "pull"));
    machine->add_state_physics(
        "attack", SM::Condition([this] { return _screen_attack && _screen_attack->is_valid(); }, "attack"),
        coro(&Boss_Cachorro::enter_attack, "enter_attack"),
        coro(&Boss_Cachorro::leave_attack, "leave_attack"),
        SM::Process(this, &Boss_Cachorro::advance_screen_attack, "advance_screen_attack"));
    machine->add_transition_state("eating", coro(&Boss_Cachorro::enter_eating, "enter_eating"),
                                  coro(&Boss_Cachorro::leave_eating, "leave_eating"));
    machine->add_state_simplest("idle", SM::Condition(), coro(&Boss_Cachorro::enter_idle, "enter_idle"));
}

eng::Coro<> Boss_Cachorro::enter_dead() {
    if (Boss_Cachorro_Vevivu_Sidekick* v = vevivu()) v->death(get_parent());
    if (Graphic_Boss_Cachorro* g = graphic.get()) {
        g->set_dead_anim(true);
        g->start_dialogue(g->dialogue_end.get());
    }
    co_return;
}

eng::Coro<> Boss_Cachorro::enter_sucking() {
    // Numbers this entry so that a coroutine still waiting below can tell it has been replaced. If
    // entry 1 waits while the state is left and entered again as 2, entry 1 sees the difference
    // and ends without starting the loop a second time.
    const int entry = ++_suck_entry;
    if (Boss_Cachorro_Vevivu_Sidekick* v = vevivu()) {
        eng::start(v->start_pull());
        co_await v->pulled;
    }
    // Overtaken while Vevivu got ready: the newer state owns the loop and the flags.
    const SimpleStateMachine* machine = state_machine.get();
    const SimpleStateMachine::State* entering = machine ? machine->get_state_entering() : nullptr;
    if (entry != _suck_entry || !entering || entering->id != "sucking") co_return;
    if (Graphic_Boss_Cachorro* g = graphic.get()) {
        g->back_to_idle();
        g->set_suck_anim(true);
    }
    if (ZkEvent3DLoop* loop = sfx_suck.get()) loop->start_loop();
}

// Stops the loop and the pose even if enter_sucking never got as far as starting them, which
// happens when the state is left while the sidekick is still getting ready.
eng::Coro<> Boss_Cachorro::leave_sucking() {
    if (ZkEvent3DLoop* loop = sfx_suck.get()) loop->stop_loop();
    if (Graphic_Boss_Cachorro* g = graphic.get()) g->set_suck_anim(false);
    co_return;
}

eng::Coro<> Boss_Cachorro::enter_attack() {
    if (Boss_Cachorro_Vevivu_Sidekick* v = vevivu()) v->start_attack();
    if (ZkEvent3DLoop* loop = sfx_warning.get()) loop->start_loop();
    if (Graphic_Boss_Cachorro* g = graphic.get()) {
        g->back_to_idle();
        g->set_attack_anim(true);
    }
    co_return;
}

eng::Coro<> Boss_Cachorro::leave_attack() {
    if (ZkEvent3DLoop* loop = sfx_warning.get()) loop->stop_loop();
    if (Graphic_Boss_Cachorro* g = graphic.get()) g->set_attack_anim(false);
    co_return;
}

// Runs the sidekick's part apart from the bite, so that its length does not delay the damage. The
// flag tells enter_eating when it is over.
eng::Coro<> Boss_Cachorro::vevivu_eats() {
    _vevivu_eating = true;
    if (Boss_Cachorro_Vevivu_Sidekick* v = vevivu()) co_await v->eat();
    _vevivu_eating = false;
}

// Plays the bite: the damage falls BITE_WAIT seconds in, then the state stays until the sidekick
// has finished as well.
eng::Coro<> Boss_Cachorro::enter_eating() {
    Graphic_Boss_Cachorro* g = graphic.get();
    if (g) {
        g->start_dialogue(nullptr);
        g->set_eat_anim(true);
    }
    eng::start(vevivu_eats());
    post(sfx_eat);
    co_await eng::seconds(BITE_WAIT);
    // Each bite takes an equal share of the maximum, not of what is left. With 600 health and
    // foods_to_kill at 5, a bite takes 120.
    if (Health* h = health.get())
        h->damage(std::make_shared<Health::DamageData>(h->get_max_amount() / float(foods_to_kill), this, true,
                                                       false));
    // The graphic is fetched again because it may have been freed during the wait above, which
    // would leave the earlier pointer dangling.
    if (Graphic_Boss_Cachorro* gg = graphic.get()) {
        gg->set_eat_anim(false);
        gg->start_dialogue(gg->dialogue_hurt.get());
    }
    while (_vevivu_eating && vevivu()) co_await eng::next_physics_frame();
    _vevivu_eating = false;
}

eng::Coro<> Boss_Cachorro::leave_eating() {
    if (Graphic_Boss_Cachorro* g = graphic.get()) g->set_eat_anim(false);
    co_return;
}

eng::Coro<> Boss_Cachorro::enter_idle() {
    if (Boss_Cachorro_Vevivu_Sidekick* v = vevivu()) v->idle();
    if (Graphic_Boss_Cachorro* g = graphic.get()) {
        g->back_to_idle();
        g->start_dialogue(g->dialogue_idle.get());
    }
    co_return;
}

// ---------------------------------------------------------------- suction, mouth and bites

eng::Node3D* Boss_Cachorro::plate_item_of(eng::Node* node) const {
    const eng::Node3D* items = food_parent.get();
    if (!items) return nullptr;
    for (eng::Node* at = node; at; at = at->get_parent())
        if (at->get_parent() == items) return dynamic_cast<eng::Node3D*>(at);
    return nullptr;
}

void Boss_Cachorro::_on_food_area_area_entered(eng::Area3D* area) {
    if (!area) return;
    log_dog(eng::str("[DOG] Area ", name_of(area), ", owner ", name_of(area->get_owner()), ", parent ",
                     name_of(area->get_parent())));
    // Only what lies on the plate is sucked: a finger's own area is not food.
    if (eng::Node3D* item = plate_item_of(area)) sucked = item;
}

void Boss_Cachorro::_on_food_area_area_exited(eng::Area3D* area) {
    if (plate_item_of(area)) sucked = {};
}

// Speeds the caught item up towards the dog, up to suck_max_velocity. With an acceleration of 4
// and a step of 0.5 seconds the speed goes 2, 4, 6. Without an item the speed returns to zero, so
// the next catch starts slowly again.
void Boss_Cachorro::pull(double delta) {
    eng::Node3D* item = sucked.get();
    if (!item) {
        suck_velocity = 0.0f;
        return;
    }
    suck_velocity = std::min(suck_max_velocity, suck_velocity + suck_acceleration * float(delta));
    eng::Vector3 toward = get_global_position() - item->get_global_position();
    // Drops the height difference, so the item slides level across the plate instead of rising or
    // sinking towards the dog's origin.
    toward.y = 0.0f;
    // Directly over or under the dog there is no direction to normalize, so the item stays where
    // it is.
    if (toward.is_zero_approx()) return;
    item->set_global_position(item->get_global_position() +
                              toward.normalized() * suck_velocity * float(delta));
}

// Starts the bite when the item being pulled reaches the mouth. Others that touch it are ignored,
// and so is everything while a shrink is running, since one tween and one callback serve one item.
void Boss_Cachorro::_on_food_receive_area_area_entered(eng::Area3D* area) {
    if (!area || is_eat_shrinking()) return;
    log_dog(eng::str("[DOG] Area ", name_of(area), ", owner ", name_of(area->get_owner()), ", parent ",
                     name_of(area->get_parent())));
    eng::Node3D* item = plate_item_of(area);
    if (!item || item != sucked.get()) return;
    // The shortened time is worked out here, before the coroutine stops the running charge. A last
    // charge of 10 seconds comes back as 9 after a pause of 3.
    eng::start(continue_threat(THREAT_PAUSE_AFTER_BITE, CHARGE_SHARE_AFTER_BITE * _last_charge));
    // Stops the item's own processing so that it does not act while it shrinks. The pull still
    // moves it, because that runs on the dog.
    item->set_process_mode(eng::Node::ProcessMode::Disabled);
    _eat_shrink = create_tween();
    _eat_shrink->tween_property(item, eng::prop::scale, eng::Vector3(BITE_SHRUNK, BITE_SHRUNK, BITE_SHRUNK),
                                BITE_SHRINK_SECONDS);
    // The tween may finish after the dog or the item has gone, so the callback holds both weakly
    // and eat accepts a null food.
    eng::Weak<Boss_Cachorro> self(this);
    eng::Weak<eng::Node3D> food(item);
    _eat_shrink->tween_callback(eng::Callable<void()>(
        [self, food] {
            if (Boss_Cachorro* dog = self.get()) dog->eat(food.get());
        },
        "eat"));
}

// Finishes a bite: removes the item, forces the eating state and reports to the fight loop. A food
// that is already gone or out of the tree is skipped, so it neither hurts the dog nor moves the
// fight on.
void Boss_Cachorro::eat(eng::Node3D* food) {
    log_dog(eng::str("[DOG] Will eat food ", name_of(food), " (items left:", items_on_plate(), ")"));
    if (!food || !food->get_parent()) return;
    log_dog(eng::str("[DOG] Ate food ", name_of(food), " (items left:", items_on_plate(), ")"));
    // Name and count are read before queue_free. The item still counts itself here, so a count of
    // 1 means it was the last one on the plate.
    const bool was_food = eng::contains_nocase(food->get_name(), "food");
    const bool was_last = items_on_plate() <= 1;
    food->queue_free();
    // Any swallowed item brings the eating state and its damage. The signal below is narrower: it
    // needs a food or the last item on the plate.
    if (SimpleStateMachine* machine = state_machine.get()) machine->do_state("eating");
    if (was_food) eaten_food.emit();
    if (was_last) eaten_food.emit();
}

// Covers items that leave without being eaten. Without this check a plate emptied that way would
// send no eaten_food, and the step loop waits for that signal.
void Boss_Cachorro::on_item_destroyed() {
    eng::start(check_plate_emptied());
}

// The item that left is still a child of the plate while it leaves.
eng::Coro<> Boss_Cachorro::check_plate_emptied() {
    co_await eng::next_frame();
    if (items_on_plate() == 0) eaten_food.emit();
}

// Each fallen food begins a fresh charge and drops the one in progress. Items whose name does not
// contain "food" leave the charge alone.
void Boss_Cachorro::_on_item_distributor_item_fell(eng::Node3D* item) {
    if (item && eng::contains_nocase(item->get_name(), "food")) start_screen_attack(step_charge());
}

// ---------------------------------------------------------------- the screen attack

double Boss_Cachorro::step_charge() const {
    return base_duration_screen_attack + double(step) * duration_extra_time_per_step;
}

// Builds one charge: the preview closes and the glow rises from 0 to 1 over time_out, the ball is
// thrown, and after its flight the next charge is requested. A charge already running is killed
// first, so two never drive the preview together. A dead dog starts none.
void Boss_Cachorro::start_screen_attack(double time_out) {
    if (!is_alive()) return;
    if (_screen_attack) _screen_attack->kill();
    _pending_next_attack = -1.0;
    // Remembered so that a bite can bring back a shortened version of this same charge.
    _last_charge = time_out;
    _screen_attack = create_tween();
    // Paused so that the engine does not advance it; only advance_screen_attack moves it on,
    // through custom_step.
    _screen_attack->pause();
    // The callbacks hold the dog weakly and look up its parts when they run, since either may be
    // freed while the charge is under way.
    eng::Weak<Boss_Cachorro> self(this);
    _screen_attack->tween_method(eng::Callable<void(float)>(
                                     [self](float closed) {
                                         Boss_Cachorro* dog = self.get();
                                         if (!dog) return;
                                         if (ScreenAttackPreview* p = dog->preview.get())
                                             p->set_closed(closed);
                                         if (Graphic_Boss_Cachorro* g = dog->graphic.get())
                                             g->set_emission(closed);
                                     },
                                     "charge"),
                                 0.0f, 1.0f, time_out);
    _screen_attack->tween_callback(eng::Callable<void()>(
        [self] {
            Boss_Cachorro* dog = self.get();
            if (!dog) return;
            dog->post(dog->sfx_attack);
            if (Graphic_Boss_Cachorro* g = dog->graphic.get())
                eng::start(g->shoot_ball_to_player(LevelCameraController::main_camera.get()));
        },
        "throw the ball"));
    _screen_attack->tween_interval(BALL_FLIGHT);
    // Only the wish for a next charge is stored here. Starting it at once would kill and replace
    // the tween while it is still running this callback. The time is scaled on every round: with a
    // multiplier of 0.8, 10 seconds become 8, then 6.4.
    _screen_attack->tween_callback(eng::Callable<void()>(
        [self, time_out] {
            // The next charge starts once this tween has finished its step.
            if (Boss_Cachorro* dog = self.get())
                dog->_pending_next_attack = time_out * dog->sequence_screen_attack_mult;
        },
        "next charge"));
}

// Moves the charge on by one physics step and then starts a requested follow-up. The order
// matters: the request is made inside custom_step, so the new tween takes over in the same call. A
// negative value means that nothing is requested.
void Boss_Cachorro::advance_screen_attack(double delta) {
    if (_screen_attack && _screen_attack->is_valid()) _screen_attack->custom_step(delta);
    if (_pending_next_attack >= 0.0) start_screen_attack(_pending_next_attack);
}

// Cancels the charge and opens the preview again. It returns whether one was really running, which
// continue_threat uses to decide if there is anything to resume. A waiting follow-up is dropped in
// either case, or it would start a charge after the cancel.
bool Boss_Cachorro::interrupt_screen_attack() {
    _pending_next_attack = -1.0;
    if (!_screen_attack || !_screen_attack->is_valid()) return false;
    _screen_attack->kill();
    if (ScreenAttackPreview* p = preview.get()) {
        p->interrupt();
        p->set_closed(0.0f);
    }
    if (Graphic_Boss_Cachorro* g = graphic.get()) g->set_emission(0.0f);
    return true;
}

void Boss_Cachorro::start_threat(double time_out) {
    _is_threatening = true;
    start_screen_attack(time_out);
}

// The flag is cleared along with the charge so that a continue_threat still in its pause finds the
// threat off and does not bring the charge back.
void Boss_Cachorro::stop_threat() {
    _is_threatening = false;
    interrupt_screen_attack();
}

// Breaks the running charge off, waits, then starts a new one with the given time. If none was
// running it ends at once. The conditions are tested after the wait, because the threat may have
// been stopped or blocked meanwhile.
eng::Coro<> Boss_Cachorro::continue_threat(double time, double time_out) {
    if (!interrupt_screen_attack()) co_return;
    co_await eng::seconds(time);
    if (!_screen_attack_blocked && _is_threatening) start_screen_attack(time_out);
}

void Boss_Cachorro::block_screen_attack_forever() {
    interrupt_screen_attack();
    _screen_attack_blocked = true;
}

// ---------------------------------------------------------------- shooting

void Boss_Cachorro::stop_shooting() {
    for (const std::shared_ptr<eng::Tween>& t : {_shoot_primary, _shoot_secondary})
        if (t) t->kill();
    _shoot_primary.reset();
    _shoot_secondary.reset();
}

// Replaces the shooting pattern with that of level n; below 1 it only stops the shots. Level 1 has
// the primary shooter alone, level 2 adds the first laser, and from level 3 the secondary shooter
// joins in.
void Boss_Cachorro::set_shooting_intensity(int n) {
    stop_shooting();
    if (n < 1) return;
    eng::Weak<Boss_Cachorro> self(this);
    _shoot_primary = create_tween();
    _shoot_primary->set_loops(0);
    _shoot_primary->tween_interval(PRIMARY_EVERY / double(n));
    _shoot_primary->tween_callback(eng::Callable<void()>(
        [self] {
            Boss_Cachorro* dog = self.get();
            if (Boss_Shooter* s = dog ? dog->shooter_center.get() : nullptr) s->shoot_random();
        },
        "primary shot"));
    if (n > 2) {
        // Integer division, so a volley grows by one shot every three levels: 2 shots at levels 3
        // to 5, 3 at levels 6 to 8.
        const int shots = n / 3 + 1;
        _shoot_secondary = create_tween();
        _shoot_secondary->set_loops(0);
        _shoot_secondary->tween_interval(SECONDARY_EVERY / double(n));
        _shoot_secondary->tween_callback(eng::Callable<void()>(
            [self, shots] {
                Boss_Cachorro* dog = self.get();
                Boss_Shooter* s = dog ? dog->shooter_secondary.get() : nullptr;
                for (int i = 0; s && i < shots; ++i) s->shoot_random();
            },
            "secondary shots"));
    }
    // Lasers add up from level to level, as earlier ones are not stopped here. Levels 2 to 9 light
    // lasers 0 to 7 of the eight built below; from level 10 on, each call turns them faster
    // instead.
    fire_laser(n - 2);
}

// Lights laser k after a warning, or speeds up the shared rotation once k is past the end of the
// list. A negative k does nothing, which is how level 1 stays without a laser.
void Boss_Cachorro::fire_laser(int k) {
    if (k < 0) return;
    if (k < int(lasers.size())) {
        Enemy_LaserArea* laser = lasers[std::size_t(k)].get();
        if (!laser) return;
        laser->pre_laser();
        auto later = create_tween();
        later->tween_interval(LASER_FIRES_AFTER);
        // Held weakly because end_boss may free the laser between its warning and its firing.
        eng::Weak<Enemy_LaserArea> weak(laser);
        later->tween_callback(eng::Callable<void()>(
            [weak] {
                if (Enemy_LaserArea* l = weak.get()) l->start_laser();
            },
            "start_laser"));
        return;
    }
    ConstantRotation* rotation = lasers_rotation.get();
    if (!rotation) return;
    auto faster = create_tween();
    // The increase starts from the present speed, so it adds up: from 12 degrees per second to 17,
    // then 22.
    const float from = rotation->angleVelocity;
    eng::Weak<ConstantRotation> weak(rotation);
    faster->tween_method(eng::Callable<void(float)>(
                             [weak](float v) {
                                 if (ConstantRotation* r = weak.get()) r->angleVelocity = v;
                             },
                             "angleVelocity"),
                         from, from + eng::deg_to_rad(LASER_SPEED_UP_DEGREES), LASER_SPEED_UP_SECONDS);
}

// ---------------------------------------------------------------- the fight

void Boss_Cachorro::boss_into_screen() {
    if (Boss_Cachorro_Vevivu_Sidekick* v = vevivu()) v->show();
    if (eng::AnimationPlayer* player = animation_player.get()) player->play("start_boss");
    post(sfx_appear);
}

// Opens the fight by putting the first food back on the plate and letting it fall into place. The
// food is moved out of its holder, so a second call shuffles again but adds nothing.
void Boss_Cachorro::start_boss() {
    if (Boss_Cachorro_Vevivu_Sidekick* v = vevivu()) v->show();
    if (Boss_Cachorro_Item_Distributor* d = plate.get()) d->shuffle();
    eng::Node3D* parent = food_parent.get();
    if (!_first_food_out || !parent) return;
    auto* food = dynamic_cast<eng::Node3D*>(parent->add_child(std::move(_first_food_out)));
    if (!food) return;
    auto fall = food->create_tween();
    TransformUtils::tween_fall(food, *fall);
}

// Begins a step: raises the counter, stops the threat while the new items drop, and starts it
// again with the new step's charge once all have fallen. Without a distributor it ends early and
// the threat stays off.
eng::Coro<> Boss_Cachorro::do_next_step() {
    ++step;
    stop_threat();
    if (HUD* hud = HUD::instance.get()) hud->make_screen_effect(ScreenEffect::ShortFlash);
    Boss_Cachorro_Item_Distributor* d = plate.get();
    if (!d) co_return;
    // At least one item is added, plus one for each full foods_to_kill in the total. With a total
    // of 10 and foods_to_kill at 4, that is 1 + 2 = 3.
    d->add_items(1 + d->get_items_total() / foods_to_kill);
    co_await d->all_items_fell;
    start_threat(step_charge());
}

// Builds the whole fight as one command: the opening, the step loop beside a wait for the health
// to run out, then the two ending steps. start_boss has to come first, since the loop looks at the
// plate and would otherwise find it without the first food.
Level::CmdRef Boss_Cachorro::cmd_boss() {
    eng::Weak<Boss_Cachorro> self(this);
    const auto plate_empty = cmd_wait_callable(eng::Callable<eng::Variant()>(
        [self] {
            const Boss_Cachorro* dog = self.get();
            // A dog that no longer exists counts as an empty plate, so the wait does not hang on
            // it.
            return eng::Variant(!dog || dog->items_on_plate() == 0);
        },
        "plate empty"));
    const auto next_step = cmd_callable(eng::Callable<void()>(
        [self] {
            Boss_Cachorro* dog = self.get();
            if (!dog) return;
            eng::start(dog->do_next_step());
            // The intensity is the step number, read after do_next_step has been started because
            // that coroutine raises it first.
            dog->set_shooting_intensity(dog->step);
        },
        "do_next_step"));
    return cmd_sequence({
        cmd_callable(eng::Callable<void()>(this, &Boss_Cachorro::start_boss, "start_boss")),
        cmd_parallel({boss_fight::cmd_loop(
                          {cmd_parallel({cmd_wait_signal(eaten_food, this, "eaten_food"), plate_empty}),
                           next_step, cmd_wait_seconds(AFTER_STEP)}),
                      boss_fight::cmd_wait_health_dead(health.get())}),
        cmd_await_async_callable(eng::Callable<eng::Coro<>()>(this, &Boss_Cachorro::end_boss, "end_boss"),
                                 this),
        cmd_callable(eng::Callable<void()>(this, &Boss_Cachorro::finish_boss, "finish_boss")),
    });
}

// Clears the field before the explosion: the charge, the shots, the flying projectiles and the
// lasers go first, so that nothing new is fired while the coroutine waits. The final pose comes
// only after the explosion, with the graphic fetched again. Without a graphic or explosion bounds
// the explosion is skipped.
eng::Coro<> Boss_Cachorro::end_boss() {
    post(sfx_death);
    block_screen_attack_forever();
    stop_shooting();
    if (Game* game = Game::instance.get()) game->kill_all_projectiles();
    // A mini boss: the bar goes and the music stops, the level timer runs on.
    if (HUD* hud = HUD::instance.get()) hud->show_boss_death(false);
    interrupt_screen_attack();
    for (const eng::Weak<Enemy_LaserArea>& laser : lasers)
        if (Enemy_LaserArea* l = laser.get()) l->queue_free();
    if (Graphic_Boss_Cachorro* g = graphic.get(); g && explosion_aabb.get())
        co_await VFX_Utils::make_boss_explosion(g, explosion_aabb.get());
    if (Graphic_Boss_Cachorro* g = graphic.get()) g->set_really_dead_anim(true);
}

// Lets the camera leave the dog behind. Once it is off the screen, the notifier's handler frees
// it.
void Boss_Cachorro::finish_boss() {
    follow_camera = false;
}

// ---------------------------------------------------------------- the scene

namespace {

// The dog sits at the scene's origin with its mouth toward +z; the plate's centre lies PLATE_Z in front,
// so the plate's far rim just misses the mouth and an item reaches it only when it is pulled in.
constexpr float PLATE_Z = 15.5f;
// With the centre at 15.5, the rim nearest the dog lies at z 0.7, just outside the mouth area,
// which ends at 0.6.
constexpr float PLATE_RADIUS = 14.8f;
constexpr float HEALTH = 600.0f;
const eng::Color PLATE_COLOR(0.86f, 0.86f, 0.9f);
const eng::Color PLATE_RIM(0.3f, 0.45f, 0.75f);
// Where the first food lies: on the ring a little to the right of the mouth, so a turn brings it in.
constexpr float FIRST_FOOD_ANGLE = 3.14159265f - 0.45f;
constexpr float FIRST_FOOD_RADIUS = 12.0f;
constexpr double RISE_SECONDS = 1.5;
// Height of the graphic before it rises, in units below its resting place at 0.
constexpr float SUNK = -9.0f;
constexpr int LASER_COUNT = 8;
constexpr float LASER_SPIN_DEGREES = 12.0f;

eng::SoundEmitter3D* add_sound(eng::Node& parent, const char* name, const char* event) {
    auto* emitter = parent.add_new<eng::SoundEmitter3D>(name);
    emitter->event = std::make_shared<eng::SoundEvent>(event);
    return emitter;
}

// Makes a loop out of a start and a stop event. Both emitters are children of the loop node and so
// live exactly as long as it does.
ZkEvent3DLoop* add_loop(eng::Node& parent, const char* name, const char* start, const char* stop) {
    auto* loop = parent.add_new<ZkEvent3DLoop>(name);
    loop->set_loop_begin_event(add_sound(*loop, "Start", start));
    loop->set_loop_finish_event(add_sound(*loop, "Stop", stop));
    return loop;
}

eng::Area3D* add_area(eng::Node3D& parent, const char* name, std::shared_ptr<eng::Shape3D> shape,
                      eng::Vector3 at) {
    auto* area = parent.add_new<eng::Area3D>(name);
    area->set_position(at);
    area->add_new<eng::CollisionShape3D>(std::move(shape));
    return area;
}

std::shared_ptr<eng::Shape3D> box(eng::Vector3 size) {
    return std::make_shared<eng::BoxShape3D>(size);
}

// Animates only the graphic's height, so the body and the mouth areas stay in place during the
// rise. The track path must match the node names given in build_scene.
std::shared_ptr<eng::Animation> graphic_height(double length, float from, float to) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->add_value_track("BossCachorroBody/boss_cachorro", eng::prop::position_y)
        .insert_key(0.0, from)
        .insert_key(length, to);
    return animation;
}

// Builds a shooter with one chance value per shot scene, in the same order, so both lists must
// have the same length.
Boss_Shooter* add_shooter(eng::Node3D& dog, const char* name, eng::Vector3 at,
                          std::vector<std::string_view> shots, std::vector<int> chances, float spread) {
    auto* shooter = dog.add_new<Boss_Shooter>(name);
    shooter->set_position(at);
    // Its forward axis (−z) toward the camera.
    shooter->set_rotation(eng::Vector3(0.0f, 3.14159265f, 0.0f));
    for (std::string_view shot : shots) shooter->projectiles.push_back(eng::load<eng::PackedScene>(shot));
    shooter->chances = std::move(chances);
    shooter->range_angle = spread;
    return shooter;
}

// Builds the turning plate with its look, its press area, the first food and the distributor. The
// distributor is given the same items node that holds the first food, so plate_item_of recognizes
// both the first food and what is dropped there later.
void build_plate(Boss_Cachorro& dog) {
    auto* disco = dog.add_new<Boss_Cachorro_Disco>("BossCachorroDisco");
    disco->set_position(eng::Vector3(0.0f, 0.0f, PLATE_Z));
    dog.disco = disco;
    auto top = std::make_shared<eng::CylinderMesh>();
    top->set_top_radius(PLATE_RADIUS);
    top->set_bottom_radius(PLATE_RADIUS);
    top->set_height(0.2f);
    auto* face = disco->add_new<eng::MeshInstance3D>("Plate", top);
    face->set_material_override(std::make_shared<eng::StandardMaterial3D>(PLATE_COLOR));
    // Half the disc's thickness down, which puts its top face at height 0.
    face->set_position(eng::Vector3(0.0f, -0.1f, 0.0f));
    // Spokes show the plate turning.
    for (int i = 0; i < 6; ++i) {
        auto spoke = std::make_shared<eng::BoxMesh>();
        spoke->set_size(eng::Vector3(0.3f, 0.05f, PLATE_RADIUS * 2.0f));
        auto* line = disco->add_new<eng::MeshInstance3D>(eng::str("Spoke", i).c_str(), spoke);
        line->set_material_override(std::make_shared<eng::StandardMaterial3D>(PLATE_RIM));
        // Each spoke spans the full diameter, so six of them at 30 degree steps cover half a turn
        // and look like twelve rays.
        line->set_rotation(eng::Vector3(0.0f, float(i) * 3.14159265f / 6.0f, 0.0f));
        line->set_position(eng::Vector3(0.0f, 0.02f, 0.0f));
    }
    auto* items = disco->add_new<eng::Node3D>("Items");
    auto* pressable = disco->add_new<Pressable>("Pressable");
    pressable->search_for_area_inside = true;
    auto shape = std::make_shared<eng::CylinderShape3D>();
    shape->set_radius(PLATE_RADIUS);
    shape->set_height(1.0f);
    add_area(*pressable, "Area3D", shape, eng::Vector3(0.0f, 0.3f, 0.0f));

    auto* food = items->add_child(eng::load<eng::PackedScene>(Boss_Cachorro_Item_Distributor::FOOD_SCENE_PATH)
                                      ->instantiate_as<eng::Node3D>());
    food->set_name("food");
    // The angle puts the food at about x 5.2 and z -10.8 from the plate's centre, which is z 4.7
    // from the dog. That is within the depth of the suction area, 1 to 6, but outside its half
    // width of 2, so the plate has to turn before it is caught.
    food->set_position(eng::Vector3(std::sin(FIRST_FOOD_ANGLE), 0.0f, std::cos(FIRST_FOOD_ANGLE)) *
                           FIRST_FOOD_RADIUS +
                       eng::Vector3(0.0f, 0.5f, 0.0f));
    dog.first_food = food;

    auto* distributor = dog.add_new<Boss_Cachorro_Item_Distributor>("ItemDistributor");
    distributor->items_parent = items;
    distributor->food_scene = eng::load<eng::PackedScene>(Boss_Cachorro_Item_Distributor::FOOD_SCENE_PATH);
    dog.plate = distributor;
}

// Hangs the lasers on one rotating node at the plate's centre, so a single speed turns them all.
// They stand 45 degrees apart in list order, and fire_laser therefore lights neighbours one after
// another.
void build_lasers(Boss_Cachorro& dog) {
    auto* rotation = dog.add_new<ConstantRotation>("LasersRotation");
    rotation->set_position(eng::Vector3(0.0f, 0.6f, PLATE_Z));
    rotation->angleVelocity = eng::deg_to_rad(LASER_SPIN_DEGREES);
    dog.lasers_rotation = rotation;
    const auto scene = eng::load<eng::PackedScene>(Enemy_LaserArea::SCENE_PATH);
    for (int i = 0; i < LASER_COUNT; ++i) {
        auto* laser = rotation->add_child(scene->instantiate_as<Enemy_LaserArea>());
        laser->set_name(eng::str("Laser", i));
        laser->set_rotation(eng::Vector3(0.0f, float(i) * 2.0f * 3.14159265f / float(LASER_COUNT), 0.0f));
        dog.lasers.emplace_back(laser);
    }
}

// Builds the dog and hands it over as the owner of its whole tree; the pointers stored in its
// fields refer to nodes inside that tree. Node names matter here, because _connect_scene and the
// animation track find their targets by name.
std::unique_ptr<eng::Node> build_scene() {
    auto dog = std::make_unique<Boss_Cachorro>();
    dog->set_name("ai_boss_cachorro");
    auto* body = dog->add_new<eng::AnimatableBody3D>("BossCachorroBody");
    // Nothing collides with the body: only eating hurts the dog.
    body->set_collision_layer(0);
    body->set_collision_mask(0);
    body->add_new<eng::CollisionShape3D>(box(eng::Vector3(7.0f, 7.0f, 6.0f)))
        ->set_position(eng::Vector3(0.0f, 3.5f, -3.0f));
    dog->body = body;
    auto* health = body->add_new<Health>("BossHealth");
    health->max_amount = HEALTH;
    health->visual_style = Health::Style::NONE;
    dog->health = health;
    auto* preview = body->add_child(
        eng::load<eng::PackedScene>(ScreenAttackPreview::SCENE_PATH)->instantiate_as<ScreenAttackPreview>());
    preview->set_name("ScreenAttackPreview");
    preview->set_position(eng::Vector3(0.0f, 4.0f, 1.0f));
    dog->preview = preview;
    auto* graphic = body->add_child(eng::load<eng::PackedScene>(Graphic_Boss_Cachorro::SCENE_PATH)
                                        ->instantiate_as<Graphic_Boss_Cachorro>());
    graphic->set_name("boss_cachorro");
    dog->graphic = graphic;
    // Stays null if the graphic has no such node, and end_boss then goes on without the explosion.
    dog->explosion_aabb =
        dynamic_cast<eng::VisibleOnScreenNotifier3D*>(graphic->get_node_or_null("explosion_aabb"));
    dog->sfx_appear = add_sound(*body, "SFX_Appear", "PLAY_MINIBOSS_LV4_DOG_APPEAR");
    dog->sfx_death = add_sound(*body, "SFX_Death", "PLAY_MINIBOSS_LV4_DOG_DEATH");
    dog->sfx_eat = add_sound(*body, "SFX_Eat", "PLAY_MINIBOSS_LV4_DOG_EAT");
    dog->sfx_attack = add_sound(*body, "SFX_Attack", "PLAY_MINIBOSS_LV4_DOG_ATTACK");
    dog->sfx_suck = add_loop(*body, "SFX_Suck", "PLAY_MINIBOSS_LV4_DOG_SUCK", "STOP_MINIBOSS_LV4_DOG_SUCK");
    dog->sfx_warning = add_loop(*body, "SFX_Warning", "PLAY_MINIBOSS_LV4_ATTACK_WARNING",
                                "STOP_MINIBOSS_LV4_ATTACK_WARNING");

    build_plate(*dog);
    build_lasers(*dog);
    auto* player = dog->add_new<eng::AnimationPlayer>("AnimationPlayer");
    // Start and end height are equal, so this very short animation merely sets the sunken pose.
    player->add_animation("first_frame", graphic_height(0.01, SUNK, SUNK));
    player->add_animation("start_boss", graphic_height(RISE_SECONDS, SUNK, 0.0f));
    dog->animation_player = player;
    dog->state_machine = dog->add_new<SimpleStateMachine>("AnimationsStateMachine");
    dog->shooter_center = add_shooter(
        *dog, "ShooterCenter", eng::Vector3(0.0f, 1.0f, 1.5f),
        {enemy_shot_scenes::BASIC_FOLLOW_SCREEN, enemy_shot_scenes::SUPER_FOLLOW_SCREEN}, {3, 1}, 50.0f);
    dog->shooter_secondary = add_shooter(*dog, "ShooterCenter_Secondary", eng::Vector3(0.0f, 1.0f, 1.0f),
                                         {enemy_shot_scenes::BASIC_FOLLOW_SCREEN}, {1}, 80.0f);
    // Suction reaches from the plate's rim into the mouth.
    add_area(*dog, "FoodArea", box(eng::Vector3(4.0f, 2.0f, 5.0f)), eng::Vector3(0.0f, 0.5f, 3.5f));
    // Reaches from z -0.6 to 0.6, while the suction area above spans 1 to 6. The item has to be
    // drawn through the gap between them before it can be bitten.
    add_area(*dog, "FoodReceiveArea", box(eng::Vector3(2.4f, 2.0f, 1.2f)), eng::Vector3(0.0f, 0.5f, 0.0f));
    auto* notifier = dog->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    // Covers x -4 to 4, y 0 to 8 and z -6 to 1, a little more than the body's box, so the dog
    // counts as gone only when its whole body is out of view.
    notifier->set_aabb(eng::AABB(eng::Vector3(-4.0f, 0.0f, -6.0f), eng::Vector3(8.0f, 8.0f, 7.0f)));
    return dog;
}

// Constructed during static initialization, which ties the scene path to build_scene without a
// call from elsewhere in this code.
const eng::SceneRegistration registration{Boss_Cachorro::SCENE_PATH, build_scene};

}  // namespace
