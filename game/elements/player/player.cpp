#include "game/elements/player/player.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/math/plane.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pressable/pressable.h"
#include "game/systems/utils/log_utils.h"

namespace {

// A touch this young that pressed nothing is still coming down.
constexpr double DOWNWARDS_SECONDS = 0.15;
// Farther than any finger can be from anything.
constexpr float NO_DISTANCE = 999999.0f;
const eng::Plane GROUND_PLANE(eng::Vector3::UP, 0.0f);

std::unique_ptr<eng::Node> build_scene() {
    auto player = std::make_unique<Player>();
    player->set_name("Player");
    player->playerTokenScene = eng::load<eng::PackedScene>(PlayerToken::SCENE_PATH);
    return player;
}

}  // namespace

eng::Weak<Player> Player::instance;

double Player::TouchData::time_alive_seconds() const {
    return (double(eng::Time::ticks_usec()) / 1000.0 - timeStamp) / 1000.0;
}

bool Player::TouchData::is_downwards() const {
    return time_alive_seconds() <= DOWNWARDS_SECONDS && !pressedInLifetime;
}

void Player::_ready() {
    instance = this;
}

std::optional<eng::Vector3> Player::touch_position_to_world_position(eng::Vector2 screen_point) const {
    const eng::Camera3D* camera = LevelCameraController::main_camera.get();
    if (!camera) return std::nullopt;
    return GROUND_PLANE.intersects_ray(camera->project_ray_origin(screen_point),
                                       camera->project_ray_normal(screen_point));
}

void Player::_unhandled_input(const eng::InputEvent& event) {
    if (const auto* drag = event.as<eng::InputEventScreenDrag>()) {
        const int at = find_index_in_current_touches(drag->index);
        if (at >= 0) currentTouches[std::size_t(at)]->touchPosition = drag->position;
    } else if (const auto* touch = event.as<eng::InputEventScreenTouch>()) {
        if (touch->pressed) {
            press(touch->index, touch->position);
        } else {
            release(touch->index);
        }
    }
}

void Player::press(int touch_index, eng::Vector2 position) {
    const std::optional<eng::Vector3> world = touch_position_to_world_position(position);
    if (!world) {
        LogUtils::log_warning("[PLAYER] The touch meets no ground under a level camera: no finger body");
        return;
    }
    const int at = find_index_in_current_touches(touch_index);
    if (at >= 0) {
        const Touch& touch = currentTouches[std::size_t(at)];
        touch->touchPosition = position;
        if (PlayerToken* token = touch->instance.get()) token->set_position(*world);
        return;
    }
    auto touch = std::make_shared<TouchData>();
    touch->timeStamp = double(eng::Time::ticks_usec()) / 1000.0;
    touch->touchIndex = touch_index;
    std::unique_ptr<PlayerToken> token =
        playerTokenScene ? playerTokenScene->instantiate_as<PlayerToken>() : nullptr;
    if (!token) {
        eng::push_error("[PLAYER] The player has no finger body scene");
        return;
    }
    touch->touchPosition = position;
    token->set_position(*world);
    touch->instance = add_child(std::move(token));
    currentTouches.push_back(touch);
    eng::print_line("[PLAYER] hi ", touch_index, " (screen ", position, ") (world pos ", *world, ") [",
                    get_tree()->get_physics_frames(), "]");
}

void Player::release(int touch_index) {
    const int at = find_index_in_current_touches(touch_index);
    if (at < 0) {
        eng::push_error(eng::str("[PLAYER] REMOVE TOUCH (BUT TOUCH NOT FOUND ", touch_index, " in ",
                                 currentTouches.size(), ")"));
        return;
    }
    const Touch touch = currentTouches[std::size_t(at)];
    touch->leftInLifetime = true;
    if (currentTouches.size() == 1) just_released_all.emit();
    // A release handler may have removed touches: find the record again.
    const int now_at = find_index_in_current_touches(touch_index);
    if (now_at >= 0) remove_touch_at(std::size_t(now_at));
}

void Player::remove_touch_at(std::size_t position) {
    const Touch touch = currentTouches[position];
    if (PlayerToken* token = touch->instance.get()) token->end_token();
    lastValidTouch = touch;
    eng::print_line("[PLAYER] bye ", touch->touchIndex, " (pos:", touch->touchPosition, ")");
    currentTouches.erase(currentTouches.begin() + std::ptrdiff_t(position));
}

void Player::remove_all_touches() {
    while (!currentTouches.empty()) remove_touch_at(0);
}

int Player::find_index_in_current_touches(int touch_index) const {
    for (std::size_t i = 0; i < currentTouches.size(); ++i)
        if (currentTouches[i]->touchIndex == touch_index) return int(i);
    return -1;
}

Player::Touch Player::find_touch_data_from_token(const PlayerToken* token) const {
    for (const Touch& touch : currentTouches)
        if (touch->instance.get() == token) return touch;
    return nullptr;
}

void Player::_physics_process(double) {
    // A copy: a handler of the movement may lift fingers.
    const std::vector<Touch> touches = currentTouches;
    for (const Touch& touch : touches) {
        PlayerToken* token = touch->instance.get();
        const std::optional<eng::Vector3> world = touch_position_to_world_position(touch->touchPosition);
        if (!token || !world) continue;
        const eng::Vector3 displacement = *world - token->get_position();
        token->set_position(*world);
        if (!displacement.is_zero_approx()) just_moved_any_physics_process.emit(displacement);
    }
}

void Player::_process(double delta) {
    // A copy: a pressing handler may lift fingers.
    const std::vector<Touch> touches = currentTouches;
    for (const Touch& touch : touches) {
        const PlayerToken* token = touch->instance.get();
        if (Pressable* pressable = token ? token->currentPresseable.get() : nullptr)
            pressable->pressing_process(touch, delta);
    }
}

eng::Vector3 Player::get_closest_position(eng::Vector3 pos, bool include_latest_valid,
                                          eng::Vector3 default_position) {
    const Player* player = instance.get();
    if (!player) return default_position;
    float best = NO_DISTANCE;
    eng::Vector3 closest = default_position;
    auto consider = [&](eng::Vector3 candidate) {
        const float distance = candidate.distance_squared_to(pos);
        if (distance < best) {
            best = distance;
            closest = candidate;
        }
    };
    for (const Touch& touch : player->currentTouches)
        if (const PlayerToken* token = touch->instance.get()) consider(token->get_global_position());
    if (include_latest_valid && player->currentTouches.empty() && player->lastValidTouch) {
        if (std::optional<eng::Vector3> world =
                player->touch_position_to_world_position(player->lastValidTouch->touchPosition))
            consider(*world);
    }
    return closest;
}

void Player::just_did_damage(const std::shared_ptr<Health::DamageData>& dam, float) {
    did_damage.emit(dam);
    did_any_damage.emit();
}

const eng::SceneRegistration registration{Player::SCENE_PATH, build_scene};
