/*
 * Plays a one-square explosion that damages briefly and then returns itself to the pool. play()
 * starts the damage window in close_damage_later() and waits for the graphic alongside it. Leaving
 * the tree raises _life, which tells coroutines of the earlier entry to stop.
 */
#include "game/elements/enemy/attacks/enemy_square_explosion_part.h"

#include "engine/coro/await_frame.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/attacks/graphic_explosion_grande.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/systems/pooling/object_pool.h"

namespace {

constexpr float SQUARE_SIZE = 1.0f;
constexpr float DAMAGE = 1.0f;

std::unique_ptr<eng::Node> build_scene() {
    auto part = std::make_unique<Enemy_SquareExplosionPart>();
    part->set_name("SquareExplosionPart");
    auto* area = part->add_new<DamageArea>("Square Explosion Part");
    area->amountDamage = DAMAGE;
    area->scores = false;
    // Stays off until close_damage_later() calls enable_and_damage().
    area->enabled = false;
    // Slightly narrower than the square, so parts set 1.0 apart leave a gap of 0.05 between their
    // boxes.
    area->add_new<eng::CollisionShape3D>(
            std::make_shared<eng::BoxShape3D>(eng::Vector3(SQUARE_SIZE * 0.95f, 1.0f, SQUARE_SIZE * 0.95f)))
        ->set_position(eng::Vector3(0.0f, 0.5f, 0.0f));
    part->add_new<eng::Node3D>("Graphic")->add_child(Graphic_Explosion_Grande::make(SQUARE_SIZE));
    return part;
}

}  // namespace

void Enemy_SquareExplosionPart::_ready() {
    _area = dynamic_cast<DamageArea*>(find_child("Square Explosion Part", false));
    _graphic = dynamic_cast<Graphic_Explosion_Grande*>(get_node_or_null("Graphic/explosionGrande_graphic"));
    // Starts the first run here, once the area and graphic are found; later entries start theirs
    // in _enter_tree().
    eng::start(play(_life));
}

void Enemy_SquareExplosionPart::_enter_tree() {
    // The first entry plays once the part is ready.
    if (is_node_ready()) eng::start(play(_life));
}

void Enemy_SquareExplosionPart::_exit_tree() {
    ++_life;
    // Needed when the part leaves early, since the outdated timer returns before it would close
    // the area.
    if (DamageArea* area = _area.get()) area->enabled = false;
}

eng::Coro<> Enemy_SquareExplosionPart::play(int life) {
    eng::start(close_damage_later(life));
    if (Graphic_Explosion_Grande* graphic = _graphic.get()) {
        co_await graphic->play();
        if (life != _life) co_return;
    }
    if (is_valid()) ObjectPool::repool_or_free(this);
}

eng::Coro<> Enemy_SquareExplosionPart::close_damage_later(int life) {
    DamageArea* area = _area.get();
    if (!area) co_return;
    area->enable_and_damage();
    co_await eng::seconds(DAMAGE_SECONDS);
    if (life != _life) co_return;
    // Fetched again because the area may have been freed during the wait.
    if (DamageArea* still = _area.get()) still->enabled = false;
}

const eng::SceneRegistration registration{Enemy_SquareExplosionPart::SCENE_PATH, build_scene};
