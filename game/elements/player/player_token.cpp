#include "game/elements/player/player_token.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/player/player.h"
#include "game/systems/pressable/pressable.h"
#include "game/systems/utils/log_utils.h"

namespace {

constexpr float TOKEN_RADIUS = 0.5f;
// A pressable with a priority below this is never pressed.
constexpr int LOWEST_PRIORITY = -9999;
const eng::Color TOKEN_COLOR(0.95f, 0.95f, 1.0f);

std::unique_ptr<eng::Node> build_scene() {
    auto token = std::make_unique<PlayerToken>();
    token->set_name("PlayerToken");
    auto* collision =
        token->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(TOKEN_RADIUS));
    collision->set_name("Player Collision");
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(TOKEN_RADIUS);
    mesh->set_height(TOKEN_RADIUS * 2.0f);
    auto* body = token->add_new<eng::MeshInstance3D>(mesh);
    body->set_name("Player Mesh");
    body->set_material_override(std::make_shared<eng::StandardMaterial3D>(TOKEN_COLOR));
    // The feeler sees the areas it meets; nothing sees it.
    auto* feeler = token->add_new<eng::Area3D>("Pressable Feeler");
    feeler->set_collision_layer(0);
    feeler->set_monitorable(false);
    feeler->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(TOKEN_RADIUS));
    feeler->area_entered.connect(token.get(), &PlayerToken::on_feeler_area_entered);
    token->vibration_profile = std::make_shared<VibrationProcess>();
    return token;
}

// The touch of this finger, or null (a body placed by hand has none).
Player::Touch touch_of(const PlayerToken* token) {
    const Player* player = Player::instance.get();
    return player ? player->find_touch_data_from_token(token) : nullptr;
}

}  // namespace

void PlayerToken::end_token() {
    if (_ending) return;
    _ending = true;
    // Taking the entries off one by one would elect the next pressable under a lifted finger: end the
    // press in force once and elect nothing.
    Pressable* pressing = currentPresseable.get();
    currentPresseable = nullptr;
    for (const Entry& entry : _stack)
        if (Pressable* pressable = entry.pressable.get()) pressable->tree_exiting.disconnect(entry.leaving);
    _stack.clear();
    if (pressing) pressing->end_pressing(touch_of(this));
    queue_free();
}

void PlayerToken::add_presseable(Pressable* pressable) {
    if (!pressable || _ending) return;
    Entry entry{pressable};
    entry.leaving = pressable->tree_exiting.connect(this, [this, pressable] { drop_leaving(pressable); });
    _stack.push_back(std::move(entry));
    elect();
    log_stack("Added", pressable);
}

void PlayerToken::remove_presseable(Pressable* pressable) {
    const auto at = std::find_if(_stack.begin(), _stack.end(),
                                 [pressable](const Entry& e) { return e.pressable.get() == pressable; });
    if (!pressable || at == _stack.end()) return;
    pressable->tree_exiting.disconnect(at->leaving);
    _stack.erase(at);
    elect();
    log_stack("Removed", pressable);
}

void PlayerToken::drop_leaving(Pressable* pressable) {
    std::erase_if(_stack, [pressable](const Entry& e) { return e.pressable.get() == pressable; });
    elect();
    log_stack("Removed", pressable);
}

std::vector<Pressable*> PlayerToken::get_presseables() const {
    std::vector<Pressable*> out;
    for (const Entry& entry : _stack) out.push_back(entry.pressable.get());
    return out;
}

void PlayerToken::elect() {
    if (_ending) return;
    // A press's handlers may change the stack again: that change elects after this one is done.
    if (_electing) {
        _elect_again = true;
        return;
    }
    _electing = true;
    do {
        _elect_again = false;
        Pressable* best = nullptr;
        int best_priority = LOWEST_PRIORITY;
        for (const Entry& entry : _stack) {
            Pressable* pressable = entry.pressable.get();
            if (pressable && pressable->pressable_priority >= best_priority) {
                best = pressable;
                best_priority = pressable->pressable_priority;
            }
        }
        std::erase_if(_stack, [](const Entry& e) { return e.pressable.get() == nullptr; });
        Pressable* old = currentPresseable.get();
        if (best == old) continue;
        const Player::Touch touch = touch_of(this);
        if (old) old->end_pressing(touch);
        currentPresseable = best;
        if (!best) continue;
        best->start_pressing(touch);
        if (debug_pressables)
            eng::print_line("[PLAYER TOKEN] Add pressed in lifetime to ", get_name(), " [",
                            get_tree() ? get_tree()->get_physics_frames() : 0, "]");
        if (touch) touch->pressedInLifetime = true;
    } while (_elect_again && !_ending);
    _electing = false;
}

void PlayerToken::log_stack(const char* change, const Pressable* pressable) const {
    if (!debug_pressables) return;
    std::string names;
    for (const Entry& entry : _stack) {
        if (!names.empty()) names += ", ";
        const Pressable* p = entry.pressable.get();
        names += p ? p->get_name() : "<freed>";
    }
    const Pressable* now = currentPresseable.get();
    eng::print_line("[PLAYER TOKEN] ", get_name(), " Pressables '", names, "', current ",
                    now ? now->get_name() : "<null>", ". (", change, " ",
                    pressable ? pressable->get_name() : "<null>", ")");
    if (debug_pressables_stack) LogUtils::log_warning("[PLAYER TOKEN] pressable stack changed", true);
}

void PlayerToken::on_feeler_area_entered(eng::Area3D*) {
    if (_feeler_marked) return;
    const Player::Touch touch = touch_of(this);
    if (!touch) return;
    touch->pressedInLifetime = true;
    _feeler_marked = true;
}

void PlayerToken::_process(double delta) {
    if (_ending) return;
    if (vibration_profile) vibration_profile->vibration_follow_node_process(this, delta);
}

const eng::SceneRegistration registration{PlayerToken::SCENE_PATH, build_scene};
