/*
 * Turns one firing into pooled shots. `_ready` measures the markers once, into a delay flag per
 * marker and one shared wait, and `_shoot` starts one coroutine per angle. Each coroutine walks
 * the markers in child order, carries the remaining lateness from one to the next and spawns
 * through `instantiate_projectile`. Flags and markers are matched by index, so a change to the
 * markers or to the delay and circle settings takes effect only when `_ready` runs again.
 */
#include "game/elements/player/weapons/player_weapon_level_instantiate.h"

#include "engine/core/method_names.h"
#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "engine/math/math_funcs.h"
#include "game/elements/player/weapons/walkable_shot.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace {

// Each axis uniform in ±half of `range`.
eng::Vector3 centred_random(eng::Vector3 range) {
    return eng::Vector3((eng::randf() - 0.5f) * range.x, (eng::randf() - 0.5f) * range.y,
                        (eng::randf() - 0.5f) * range.z);
}

}  // namespace

std::vector<eng::Node3D*> PlayerWeaponLevel_Instantiate::markers() const {
    std::vector<eng::Node3D*> out;
    for (eng::Node* child : get_children())
        if (auto* marker = dynamic_cast<eng::Node3D*>(child)) out.push_back(marker);
    return out;
}

void PlayerWeaponLevel_Instantiate::_ready() {
    const std::vector<eng::Node3D*> all = markers();
    _delayed.clear();
    int delayed = 0;
    for (const eng::Node3D* marker : all) {
        const bool is_delayed =
            !delayBetweenProjectilesContainsName.empty() &&
            marker->get_name().find(delayBetweenProjectilesContainsName) != std::string::npos;
        _delayed.push_back(is_delayed);
        delayed += is_delayed ? 1 : 0;
    }
    // With two delayed markers and a `holdInterval` of 0.25 the wait is 0.25 / 3, about 0.083 s,
    // so both waits fit inside one interval.
    _delay = delayed == 0                              ? 0.0
             : custom_delay_between_projectiles != 0.0 ? custom_delay_between_projectiles
                                                       : holdInterval / double(delayed + 1);
    _angles.clear();
    // An amount of 4 gives 0, TAU/4, TAU/2 and 3 TAU/4; zero or less leaves no angle, and the
    // level then fires nothing.
    for (int i = 0; i < circular_amount; ++i) _angles.push_back(float(i) * eng::TAU / float(circular_amount));
}

void PlayerWeaponLevel_Instantiate::_shoot(const Player::Touch& from, double advanced_time) {
    if (!projectile) return;
    for (const float angle : _angles) shoot_angle(from, angle, advanced_time);
}

void PlayerWeaponLevel_Instantiate::shoot_angle(const Player::Touch& from, float angle,
                                                double advanced_time) {
    eng::start(volley(from, angle, advanced_time));
}

// The touch is taken by value because the coroutine can outlive the call that started it.
eng::Coro<> PlayerWeaponLevel_Instantiate::volley(Player::Touch from, float angle, double lateness) {
    const PlayerToken* body = from ? from->instance.get() : nullptr;
    if (!body) co_return;
    const eng::Weak<PlayerToken> token = from->instance;
    const std::vector<eng::Node3D*> all = markers();
    if (all.empty()) {
        // Without markers, one shot leaves from the body with the level's own rotation; the random
        // offsets and the forced height do not apply.
        instantiate_projectile(projectile, body->get_global_position() + body->instantiateOffset,
                               get_rotation() + eng::Vector3(0, angle, 0), lateness);
        co_return;
    }
    const eng::Vector3 volley_offset = centred_random(random_offset);
    // Markers and body may be freed during a wait, so both are held weakly and looked up again for
    // each shot.
    std::vector<eng::Weak<eng::Node3D>> held(all.begin(), all.end());
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (_delay > 0.0 && i < _delayed.size() && _delayed[i]) {
            // Lateness pays for waits first. With a delay of 0.1 and a lateness of 0.25, two
            // delayed markers fire at once, 0.15 and 0.05 late, and the third waits 0.05 and fires
            // on time.
            if (lateness > _delay) {
                lateness -= _delay;
            } else {
                co_await eng::seconds(_delay - lateness);
                lateness = 0.0;
            }
            // Checked only at a delayed marker: a tap's finger has already lifted when it fires.
            if (!token.get() || from->already_left()) co_return;
        }
        eng::Node3D* marker = held[i].get();
        const PlayerToken* now = token.get();
        if (!marker || !now) continue;
        // Read after the wait, so a delayed shot leaves from where the body is now. The marker's
        // position is not turned by `angle`: rotated copies share their starting places and differ
        // in heading.
        eng::Vector3 position = now->get_global_position() + now->instantiateOffset + marker->get_position() +
                                centred_random(random_offset_each_shot) + volley_offset;
        if (force_height) position.y = forced_height;
        const eng::Vector3 rotation = marker->get_rotation() + eng::Vector3(0, angle, 0);
        const eng::Callable<std::shared_ptr<eng::PackedScene>()> own =
            eng::find_method<std::shared_ptr<eng::PackedScene>()>(*marker, get_projectile_method);
        eng::Node3D* shot =
            instantiate_projectile(own.is_null() ? projectile : own.call(), position, rotation, lateness);
        if (!shot) continue;
        const eng::Callable<void(eng::Node3D*)> tell =
            eng::find_method<void(eng::Node3D*)>(*marker, instantiated_here_method);
        if (!tell.is_null()) tell.call(shot);
    }
}

eng::Node3D* PlayerWeaponLevel_Instantiate::instantiate_projectile(
    const std::shared_ptr<eng::PackedScene>& scene, eng::Vector3 position, eng::Vector3 rotation,
    double advanced_time) {
    eng::Node3D* shot =
        InstantiateUtils::Instantiate(scene, InstantiateUtils::get_topmost_instantiate_node(), true);
    if (!shot) return nullptr;
    shot->set_global_position(position);
    shot->set_rotation(rotation);
    instantiated.emit(shot);
    // Walking comes last, because it moves the shot on from the position and heading set above.
    if (advanced_time > 0.0) {
        if (auto* walker = dynamic_cast<WalkableShot*>(shot)) walker->walk(advanced_time);
    }
    return shot;
}
