#include "game/elements/enemy/roboto_jacare/enemy_jacare.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/math/aabb.h"
#include "engine/math/basis.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scene_tree_timer.h"
#include "game/elements/attack_previews/screen_attack_preview.h"
#include "game/elements/enemy/roboto_jacare/graphic_jacare.h"
#include "game/elements/enemy/roboto_jacare/screen_projectile_fish.h"
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/tokenizer/tokenizer.h"

namespace {

// The most the throw waits for its before-throw effect: an effect that never ends must not hold the mark
// that every catapult shares.
constexpr double BEFORE_SHOOT_LONGEST = 3.0;
constexpr int FINAL_WAITS = 4;
constexpr double SQUASH_SECONDS = 0.9;
constexpr float SQUASH_SIZE = 2.5f;

std::unique_ptr<eng::Node> build_scene() {
    auto jacare = std::make_unique<Enemy_Jacare>();
    jacare->set_name("enemy_jacare");
    jacare->projectile = eng::load<eng::PackedScene>(ScreenProjectileFish::SCENE_PATH);
    jacare->vfx_die = eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH);
    jacare->walkAndStop = true;
    jacare->walkVelocity = eng::Vector3(0, 0, 2.0f);
    jacare->distanceMax = 4.0f;
    auto* body = jacare->add_new<eng::CharacterBody3D>("Body");
    body->set_unique_name_in_owner(true);
    body->set_owner(jacare.get());
    body->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1.8f, 1.4f, 3.0f)))
        ->set_position(eng::Vector3(0, 0.8f, 0));
    auto* graphic = body->add_child(eng::load<eng::PackedScene>(Graphic_Jacare::SCENE_PATH)->instantiate());
    graphic->set_name("Graphic");
    graphic->set_unique_name_in_owner(true);
    graphic->set_owner(jacare.get());
    body->add_child(eng::load<eng::PackedScene>(ScreenAttackPreview::SCENE_PATH)->instantiate())
        ->set_name("ScreenAttackPreview");
    auto* health = body->add_new<Health>("Health");
    health->max_amount = 6.0f;
    health->feedback = {dynamic_cast<eng::Node3D*>(graphic)};
    health->add_to_group("enemy_healths");
    body->add_new<eng::Node3D>("EnemyPosition")->add_to_group("enemy_position");
    auto* notifier = body->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    notifier->set_aabb(eng::AABB(eng::Vector3(-1, 0, -1.6f), eng::Vector3(2, 1.8f, 3.2f)));
    jacare->needs_screen_to_start = notifier;
    return jacare;
}

}  // namespace

int Enemy_Jacare::someone_is_shooting = 0;

void Enemy_Jacare::_connect_scene() {
    if (Health* health = get_health()) {
        health->dead.connect(this, &Enemy_Jacare::on_health_dead);
        health->hit.connect(this, &Enemy_Jacare::on_health_hit);
    }
    if (auto* notifier =
            dynamic_cast<eng::VisibleOnScreenNotifier3D*>(get_node_or_null("Body/VisibleOnScreenNotifier3D")))
        notifier->screen_exited.connect(this, &Enemy_Jacare::vanish);
}

void Enemy_Jacare::_exit_tree() {
    AI_WalkAndDo::_exit_tree();
    if (_marked) set_marked_shooting(false);
}

eng::Node3D* Enemy_Jacare::get_body() {
    return dynamic_cast<eng::Node3D*>(get_node_or_null("%Body"));
}

Graphic_Jacare* Enemy_Jacare::get_graphic() const {
    return dynamic_cast<Graphic_Jacare*>(get_node_or_null("%Graphic"));
}

ScreenAttackPreview* Enemy_Jacare::get_preview() const {
    return dynamic_cast<ScreenAttackPreview*>(get_node_or_null("Body/ScreenAttackPreview"));
}

void Enemy_Jacare::ai_physics_process(double delta) {
    ai_physics_walk_and_do(get_body(), delta);
}

void Enemy_Jacare::ai_before_walk() {
    if (Graphic_Jacare* graphic = get_graphic()) {
        graphic->set_walk(true);
        graphic->set_wheel_speed(1.0);
    }
}

void Enemy_Jacare::ai_after_walk() {
    eng::start(attack_cycle());
}

Enemy_Jacare::ShootDirection Enemy_Jacare::get_direction(eng::Vector3 pos, eng::Vector3 front,
                                                         eng::Vector3 camera_pos) {
    const eng::Vector3 to_camera = (camera_pos - pos).normalized();
    return to_camera.signed_angle_to(front, eng::Vector3::UP) > 0.0f ? ShootDirection::Left
                                                                     : ShootDirection::Right;
}

eng::Coro<> Enemy_Jacare::attack_cycle() {
    if (!use_token.empty()) co_await Tokenizer::await_next_token_and_pick(use_token, this, token_amount);
    co_await eng::seconds(time_pre);
    if (Graphic_Jacare* graphic = get_graphic()) {
        graphic->set_walk(false);
        graphic->set_wheel_speed(0.0);
    }
    eng::Node3D* body = get_body();
    const eng::Camera3D* camera = LevelCameraController::main_camera.get();
    if (body) {
        const eng::Vector3 at = body->get_global_position();
        const eng::Vector3 camera_at = camera ? camera->get_global_position() : at + eng::Vector3(0, 0, 1);
        _side = get_direction(at, -body->get_global_basis().get_column(2), camera_at);
    }
    shoot(_side);
    if (_attempting) co_await tried_shooting;
    if (!use_token.empty()) Tokenizer::free_token(use_token, this);
    co_await eng::seconds(left_over_enemy_first_delay);
    Graphic_Jacare* graphic = get_graphic();
    eng::Node3D* where = graphic ? graphic->get_instantiate_place(_side == ShootDirection::Right) : nullptr;
    while (_leftovers_done < leftover_enemy_amount) {
        spawn_leftover_enemy(where, _leftovers_done);
        co_await eng::seconds(left_over_enemy_delay);
        ++_leftovers_done;
    }
    for (int i = 0; i < FINAL_WAITS; ++i) co_await eng::seconds(left_over_enemy_delay);
    destroy();
    vanish();
}

void Enemy_Jacare::shoot(ShootDirection dir) {
    Graphic_Jacare* graphic = get_graphic();
    _attempting = true;
    if (graphic) {
        graphic->set_side(dir == ShootDirection::Right);
        graphic->set_attacking(true);
    }
    if (should_interrupt()) {
        interrupt_shoot();
        return;
    }
    if (_charge) _charge->kill();
    _charge = create_tween();
    _charge->tween_method(eng::Callable<void(float)>(this, &Enemy_Jacare::set_charge), 0.0f, 1.0f,
                          shoot_time);
    _charge->tween_callback(eng::Callable<void()>([this] { eng::start(throw_projectile()); }));
}

void Enemy_Jacare::set_charge(float value) {
    if (Graphic_Jacare* graphic = get_graphic()) graphic->set_lamp_progress(value);
    if (ScreenAttackPreview* preview = get_preview()) preview->set_closed(value);
}

eng::Coro<> Enemy_Jacare::throw_projectile() {
    if (set_marked_shooting(true)) {
        eng::Node3D* body = get_body();
        if (vfx_before_shoot && body) {
            eng::Weak<eng::Node3D> effect = InstantiateUtils::InstantiateInTree(vfx_before_shoot, body);
            auto limit = get_tree()->create_timer(BEFORE_SHOOT_LONGEST);
            while (effect && effect->is_inside_tree() && limit->get_time_left() > 0.0)
                co_await eng::next_frame();
            if (effect && effect->is_inside_tree())
                eng::push_warning(eng::str("[JACARE] '", get_full_name(), "' threw before its effect ended"));
        }
        co_await eng::next_physics_frame();
        Graphic_Jacare* graphic = get_graphic();
        eng::Node3D* place =
            graphic ? graphic->get_instantiate_place(_side == ShootDirection::Right) : nullptr;
        if (projectile && place)
            InstantiateUtils::InstantiateInTree(projectile, place, eng::Vector3(), false, false);
    }
    end_attempt();
}

void Enemy_Jacare::end_attempt() {
    if (Graphic_Jacare* graphic = get_graphic()) graphic->set_attacking(false);
    set_marked_shooting(false);
    _attempting = false;
    tried_shooting.emit();
}

bool Enemy_Jacare::should_interrupt() {
    const Health* health = get_health();
    return health && health->get_max_amount() - health->get_health() >= shoot_damage_tolerance;
}

void Enemy_Jacare::interrupt_shoot() {
    if (Graphic_Jacare* graphic = get_graphic()) {
        graphic->set_interrupt();
        graphic->set_attacking(false);
    }
    _attempting = false;
    tried_shooting.emit();
    if (ScreenAttackPreview* preview = get_preview()) preview->interrupt();
    if (_charge) _charge->kill();
    if (Graphic_Jacare* graphic = get_graphic()) graphic->set_lamp_progress(0.0f);
}

void Enemy_Jacare::on_health_hit() {
    if (is_shooting() && should_interrupt()) interrupt_shoot();
}

void Enemy_Jacare::on_health_dead() {
    destroy();
    vanish();
}

bool Enemy_Jacare::set_marked_shooting(bool shooting) {
    if (shooting == _marked) return false;
    if (shooting && someone_is_shooting > 0) return false;
    _marked = shooting;
    someone_is_shooting += shooting ? 1 : -1;
    return true;
}

void Enemy_Jacare::spawn_leftover_enemy(eng::Node3D* where, int index) {
    if (const eng::VisibleOnScreenNotifier3D* notifier = leftover_enemy_only_if_in_screen.get())
        if (!notifier->is_on_screen()) return;
    eng::Node* parent = get_parent();
    if (!leftover_enemy_scene || !parent || !where) return;
    auto made = leftover_enemy_scene->instantiate_as<eng::Node3D>();
    if (!made) return;
    eng::Node3D* leftover = parent->add_child(std::move(made));
    leftover->set_global_transform(where->get_global_transform());
    if (leftover_enemy_identity_basis) leftover->set_global_basis(eng::Basis());
    created_leftover_enemy.emit(leftover, index);
    Graphic_Jacare* graphic = get_graphic();
    if (!graphic) return;
    if (_squash) _squash->kill();
    graphic->set_scale(eng::Vector3(eng::randf_range(0.15f, 0.9f), eng::randf_range(1.5f, 4.0f),
                                    eng::randf_range(0.5f, 1.0f))
                           .normalized() *
                       SQUASH_SIZE);
    _squash = graphic->create_tween();
    _squash->tween_property(graphic, eng::prop::scale, eng::Vector3(1, 1, 1), SQUASH_SECONDS)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Spring);
}

void Enemy_Jacare::destroy() {
    if (vfx_die) {
        if (eng::Node3D* body = get_body()) InstantiateUtils::InstantiateInTree(vfx_die, body);
    }
}

namespace {
const eng::SceneRegistration registration{Enemy_Jacare::SCENE_PATH, build_scene};
}  // namespace
