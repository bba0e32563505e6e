/*
 * Runs the body of one finger: its motion values, the terrain beneath it, its trail, the ring of
 * extra-shot anchors and the choice of what it presses. Each frame _process measures the
 * displacement once and feeds it to the motion signals, the drag sound and the trail. Pressables
 * arrive and leave through a stack, and elect picks the one in force after each change. The touch
 * record belongs to Player and is looked up when needed. end_token closes the life: it ends the
 * press, then a coroutine fades the body out and frees it.
 */
#include "game/elements/player/player_token.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/neutral/wind/force_generator_spherical.h"
#include "game/elements/player/player.h"
#include "game/elements/player/player_trail_mark.h"
#include "game/elements/player/projectiles/player_shot_scenes.h"
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pressable/pressable.h"
#include "game/systems/screen/camera_shake_data.h"
#include "game/systems/screen/camera_shake_recipes.h"
#include "game/systems/utils/children_in_circle_moving.h"
#include "game/systems/utils/log_utils.h"

namespace {

// A pressable with a priority below this is never pressed.
constexpr int LOWEST_PRIORITY = -9999;
// A frame time of zero counts as one frame at this rate.
constexpr double FALLBACK_DELTA = 1.0 / 60.0;
// Trail marks are left only this close to the ground plane (world units).
constexpr float TRAIL_HEIGHT = 0.5f;
// A trail mark's backward part keeps at most this much height.
constexpr float TRAIL_MAX_HEIGHT = 0.1f;
// The terrain test: a motion straight down, the margin counted as touching, and the contacts examined.
const eng::Vector3 TERRAIN_PROBE(0.0f, -1.0f, 0.0f);
constexpr float TERRAIN_MARGIN = 0.1f;
constexpr int TERRAIN_CONTACTS = 2;
// The shadow grows in when the body becomes ready and shrinks away when it ends.
constexpr double SHADOW_IN_SECONDS = 1.0;
constexpr double SHADOW_OUT_SECONDS = 0.1;
constexpr float SHADOW_OUT_SCALE = 0.1f;
// Added to the particles' lifetimes before an ending body frees itself.
constexpr double FADE_EXTRA_SECONDS = 0.1;

// The finger body scene's sizes and colours.
struct TokenLayout {
    // Shared by the mesh, the collision shape and the pressable feeler, so the finger presses
    // exactly where it is drawn.
    float radius = 0.5f;
    float shadow_radius = 0.55f;
    float shadow_height = 0.02f;
    float ring_radius = 1.0f;
    // The finger's wind: a full push at the finger fading to nothing at `wind_reach`.
    float wind_reach = 3.0f;
    eng::Color body = eng::Color(0.95f, 0.95f, 1.0f);
    eng::Color shadow = eng::Color(0.0f, 0.0f, 0.0f, 0.35f);
};
constexpr TokenLayout LAYOUT;

// The terrain names on the terrain layer, in the order they are tested.
constexpr std::pair<const char*, PlayerToken::TerrainType> TERRAIN_NAMES[] = {
    {"cloud", PlayerToken::TerrainType::Cloud},
    {"ground", PlayerToken::TerrainType::Ground},
    {"water", PlayerToken::TerrainType::Water},
};

std::string lower(std::string text) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Pushes wind receivers away from the finger, strongest at the finger, falling linearly to its reach.
void add_wind(PlayerToken& token) {
    auto* wind = token.add_new<ForceGenerator_Spherical>("ForceGenerator");
    wind->set_unique_name_in_owner(true);
    wind->max_distance = LAYOUT.wind_reach;
    wind->curve = ForceGenerator_Spherical::make_falling_curve();
}

// The parent owns the emitter; the returned pointer is just for further setup.
eng::SoundEmitter3D* add_sound(eng::Node* parent, const char* name, const char* event) {
    auto* emitter = parent->add_new<eng::SoundEmitter3D>(name);
    emitter->event = std::make_shared<eng::SoundEvent>(event);
    return emitter;
}

// The child names are a contract: _connect_scene, _ready and fade_and_free find the parts by these
// strings, so a rename has to be made in both places.
std::unique_ptr<eng::Node> build_scene() {
    auto token = std::make_unique<PlayerToken>();
    token->set_name("PlayerToken");
    // Layers count from 1 and bits from 0, so layer n is bit n - 1: layer 3 would be the value 4.
    // The leading 1u is layer 1.
    token->set_collision_layer(1u | (1u << (PlayerToken::FINGER_LAYER - 1)));
    // The terrain layer must be in the mask for the downward probe of update_terrain to meet the
    // ground.
    token->set_collision_mask(1u | (1u << (PlayerToken::TERRAIN_LAYER - 1)));
    token->add_to_group(PlayerToken::FINGER_GROUP);
    token->extra_projectile_target_scene = eng::load<eng::PackedScene>(player_shot_scenes::EXTRA_MARKER);
    token->add_new<eng::CollisionShape3D>("Player Collision",
                                          std::make_shared<eng::SphereShape3D>(LAYOUT.radius));
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(LAYOUT.radius);
    // A sphere mesh is round when its height is twice its radius.
    mesh->set_height(LAYOUT.radius * 2.0f);
    auto* body = token->add_new<eng::MeshInstance3D>("Player Mesh", mesh);
    body->set_material_override(std::make_shared<eng::StandardMaterial3D>(LAYOUT.body));
    auto shadow_mesh = std::make_shared<eng::CylinderMesh>();
    shadow_mesh->set_top_radius(LAYOUT.shadow_radius);
    shadow_mesh->set_bottom_radius(LAYOUT.shadow_radius);
    shadow_mesh->set_height(LAYOUT.shadow_height);
    auto shadow_material = std::make_shared<eng::StandardMaterial3D>(LAYOUT.shadow);
    shadow_material->set_transparency(eng::Material::Transparency::Alpha);
    auto* shadow = token->add_new<eng::MeshInstance3D>("Player Shadow", shadow_mesh);
    shadow->set_material_override(shadow_material);
    // The feeler sees the areas it meets; nothing sees it.
    auto* feeler = token->add_new<eng::Area3D>("Pressable Feeler");
    feeler->set_collision_layer(0);
    feeler->set_monitorable(false);
    feeler->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(LAYOUT.radius));
    auto* health = token->add_new<Health>("Health");
    // The body's health serves to report hits; the points that run out are the player's own.
    health->immortal = true;
    health->visual_style = Health::Style::NONE;
    health->use_default_sound = false;
    auto* loop = token->add_new<ZkEvent3DLoop>("Hold Loop");
    // The drag loop is the scene's to start; the body only feeds it the drag speed.
    add_sound(loop, "Hold Begin", "PLAY_PLAYER_FINGER_HOLD");
    add_sound(loop, "Hold End", "STOP_PLAYER_FINGER_HOLD");
    add_sound(token.get(), "Tap Attempt Sound", "PLAY_PLAYER_FINGER_TAP_ATTEMPT");
    add_sound(token.get(), "Hurt Sound", "PLAY_PLAYER_HURT");
    auto* ring = token->add_new<ChildrenInCircleMoving>("Extra Projectile Positions");
    ring->radius = LAYOUT.ring_radius;
    add_wind(*token);
    token->vibration_profile = std::make_shared<VibrationProcess>();
    token->trail_vfx_ground = eng::load<eng::PackedScene>(PlayerTrailMark::GROUND_SCENE_PATH);
    token->trail_vfx_water = eng::load<eng::PackedScene>(PlayerTrailMark::WATER_SCENE_PATH);
    token->trail_vfx_cloud = eng::load<eng::PackedScene>(PlayerTrailMark::CLOUD_SCENE_PATH);
    return token;
}

// The touch of this finger, or null (a body placed by hand has none).
Player::Touch touch_of(const PlayerToken* token) {
    // Searched afresh on each call, so a touch that has been lifted in the meantime is not found
    // by mistake.
    const Player* player = Player::instance.get();
    return player ? player->find_touch_data_from_token(token) : nullptr;
}

// `v` moved toward zero by `amount`, not past it.
eng::Vector3 toward_zero(eng::Vector3 v, float amount) {
    const float length = v.length();
    // A length of 5 with an amount of 2 is scaled by 0.6 to 3. The first branch also catches the
    // zero vector, which would divide by zero.
    return length <= amount ? eng::Vector3() : v * ((length - amount) / length);
}

eng::Vector3 limited(eng::Vector3 v, float max_length) {
    const float length = v.length();
    // (6, 0, 8) has length 10, so a limit of 5 halves it to (3, 0, 4); the direction is kept.
    return length > max_length && length > 0.0f ? v * (max_length / length) : v;
}

}  // namespace

// ---- Life ----

void PlayerToken::_connect_scene() {
    if (auto* feeler = dynamic_cast<eng::Area3D*>(find_child("Pressable Feeler", false)))
        feeler->area_entered.connect(this, &PlayerToken::on_feeler_area_entered);
    if (Health* health = Health::FindHealth(this, true, true, true))
        health->hit.connect(this, [this] { on_hurt(); });
}

void PlayerToken::_enter_tree() {
    // The body joins the physics space here.
    CharacterBody3D::_enter_tree();
    // A body that enters the tree again starts measuring from its new place, so the move in
    // between does not count as motion.
    _first_frame = true;
}

void PlayerToken::_ready() {
    // Parts are found by name and may be absent, so these pointers are tested wherever they are
    // used.
    _shadow_mesh = dynamic_cast<eng::Node3D*>(find_child("Player Shadow", false));
    _hold_loop = dynamic_cast<eng::Node3D*>(find_child("Hold Loop", false));
    _ring = dynamic_cast<ChildrenInCircleMoving*>(find_child("Extra Projectile Positions", false));
    _sfx_tap_attempt = dynamic_cast<eng::SoundEmitter3D*>(find_child("Tap Attempt Sound", false));
    _sfx_hurt = dynamic_cast<eng::SoundEmitter3D*>(find_child("Hurt Sound", false));
    _movement_particles = dynamic_cast<eng::CPUParticles3D*>(find_child("Movement Particles", false));
    _wind_particles = dynamic_cast<eng::CPUParticles3D*>(find_child("Wind Particles", false));
    // The indices 0, 1 and 2 stand for ground, water and cloud and must match `shown` in
    // update_terrain.
    _trail_particles[0] = dynamic_cast<eng::CPUParticles3D*>(find_child("Trail Particles Ground", false));
    _trail_particles[1] = dynamic_cast<eng::CPUParticles3D*>(find_child("Trail Particles Water", false));
    _trail_particles[2] = dynamic_cast<eng::CPUParticles3D*>(find_child("Trail Particles Cloud", false));
    // Without this the first physics step would report the whole distance from the member's
    // initial value as a displacement.
    _previous_physics_position = get_global_position();
    // Set at once, so the shadow does not appear at full size before the tween's first step.
    set_shadow(0.0f);
    create_tween()
        ->tween_method(eng::Callable<void(float)>::bind(
                           this, [this](float value) { set_shadow(value); }, "set_shadow"),
                       0.0f, 1.0f, SHADOW_IN_SECONDS)
        .set_trans(eng::Trans::Quint)
        .set_ease(eng::Ease::Out);
}

void PlayerToken::set_shadow(float value) {
    // Remembered so that fade_and_free can shrink from the size reached, even when the growth was
    // cut short.
    _shadow = value;
    if (eng::Node3D* shadow = _shadow_mesh.get()) shadow->set_scale(eng::Vector3(value, value, value));
}

void PlayerToken::end_token() {
    if (_ending) return;
    // Set first: from here on add_presseable and elect refuse to work, so handlers called below
    // cannot start a new press.
    _ending = true;
    // Taking the entries off one by one would elect the next pressable under a lifted finger: end the
    // press in force once and elect nothing.
    Pressable* pressing = currentPresseable.get();
    // Cleared before end_pressing is called, so a handler that asks the body finds no press in
    // force.
    currentPresseable = nullptr;
    // Without the disconnect, a pressable that leaves the tree later would still call drop_leaving
    // on this body.
    for (const Entry& entry : _stack)
        if (Pressable* pressable = entry.pressable.get()) pressable->tree_exiting.disconnect(entry.leaving);
    _stack.clear();
    if (pressing) pressing->end_pressing(touch_of(this));
    eng::start(fade_and_free());
}

eng::Coro<> PlayerToken::fade_and_free() {
    // Starts from the current size: a shadow grown to 0.4 shrinks from 0.4 and does not jump to
    // full size first.
    create_tween()
        ->tween_method(eng::Callable<void(float)>::bind(
                           this, [this](float value) { set_shadow(value); }, "set_shadow"),
                       _shadow, SHADOW_OUT_SCALE, SHADOW_OUT_SECONDS)
        .set_trans(eng::Trans::Quint)
        .set_ease(eng::Ease::Out);
    // An ending body presses nothing, pushes nothing and cannot be hit.
    for (const char* part :
         {"Extra Projectile Positions", "Player Collision", "Player Mesh", "ForceGenerator", "Hold Loop"})
        if (eng::Node* node = find_child(part, false)) node->queue_free();
    // Becomes the longest particle lifetime: 0.8 and 0.5 give 0.8, and the body is freed after 0.9
    // seconds. Without particles the wait is 0.1 seconds, which is just the length of the shadow's
    // tween.
    double fade = 0.0;
    if (eng::CPUParticles3D* particles = _movement_particles.get()) {
        particles->set_one_shot(true);
        particles->set_emitting(false);
        fade = std::max(fade, particles->get_lifetime());
    }
    if (eng::CPUParticles3D* particles = _wind_particles.get()) {
        // Emission stops here while the particles already in the air live out their time, which is
        // what the wait below is for.
        particles->set_emitting(false);
        fade = std::max(fade, particles->get_lifetime());
    }
    co_await eng::seconds(fade + FADE_EXTRA_SECONDS);
    queue_free();
}

// ---- Motion ----

void PlayerToken::_physics_process(double) {
    // Measured per physics step and kept apart from the frame's displacement, since the two run at
    // different rates.
    const eng::Vector3 position = get_global_position();
    _physics_displacement = position - _previous_physics_position;
    _previous_physics_position = position;
}

// The terrain is updated before the trail, which needs its result, and the displacement is settled
// before motion_step sends it out.
void PlayerToken::_process(double delta) {
    if (_ending) return;
    const eng::Vector3 position = get_global_position();
    // On the first frame the body has no earlier position, so its displacement is made zero.
    if (_first_frame) {
        _previous_position = position;
        _first_frame = false;
    }
    update_terrain();
    timeExisting += delta;
    eng::Vector3 displacement = position - _previous_position;
    // A jump in height beyond `teleport_height` counts as a teleport. The whole displacement is
    // dropped, not just its height, so it adds no energy and draws no trail across the gap.
    if (std::abs(displacement.y) > teleport_height) displacement = eng::Vector3();
    last_frame_displacement = displacement;
    // Keeps the divisions by time finite on a frame of zero length; `timeExisting` above still
    // gets the true delta.
    const double dt = delta > 0.0 ? delta : FALLBACK_DELTA;
    motion_step(displacement, dt);
    if (auto* loop = dynamic_cast<ZkEvent3DLoop*>(_hold_loop.get()))
        loop->set_parameter(ZK::GAME_PARAMETERS::PLR_DRAGSPEED, double(displacement.length()) / dt);
    // Stores the position read at the top, so a move made by a signal handler during this frame is
    // counted in the next one.
    _previous_position = position;
    if (vibration_profile) vibration_profile->vibration_follow_node_process(this, delta);
    spawn_trail_marks(displacement, delta);
}

void PlayerToken::motion_step(eng::Vector3 displacement, double dt) {
    // The camera's own movement is taken out: a finger resting on the screen while the camera
    // travels moves in the world, yet its value here is zero.
    eng::Vector3 uncamera = displacement;
    if (const LevelCameraController* rig = LevelCameraController::instance.get())
        uncamera -= rig->last_frame_movement();
    const float step = float(dt);
    _velocity = displacement / step;
    // The gain comes first, then the decay, then the cap. With an addition of 10, a step of 0.1
    // and a dissipation of 5, energy 2 and a displacement of 3 along the same axis give 2 + 3 -
    // 0.5 = 4.5.
    _energy = limited(toward_zero(_energy + displacement * energy_addition * step, step * energy_dissipation),
                      energy_max);
    _screen_energy =
        limited(toward_zero(_screen_energy + uncamera * energy_addition * step, step * energy_dissipation),
                energy_max);
    // The signals go out after the velocity and both energies are updated, so a handler that calls
    // get_energy gets this frame's values.
    energy_process.emit(_energy);
    energy_screen_process.emit(_screen_energy);
    velocity_process.emit(_velocity);
    translation_process.emit(displacement);
    translation_uncamera_process.emit(uncamera);
}

eng::Vector3 PlayerToken::get_energy(EnergyType type) const {
    switch (type) {
        case EnergyType::RawTranslation:
            return _velocity;
        case EnergyType::Energy:
            return _energy;
        case EnergyType::ScreenEnergy:
            return _screen_energy;
    }
    // Reached just for a value outside the enumerators; it falls back to the screen energy.
    return _screen_energy;
}

eng::Vector3 PlayerToken::get_last_frame_displacement(bool physics, bool camera_independent) const {
    eng::Vector3 displacement = physics ? _physics_displacement : last_frame_displacement;
    if (camera_independent) {
        // The camera movement must cover the same interval as the displacement, so the physics
        // step is paired with the physics step and the frame with the frame.
        if (const LevelCameraController* rig = LevelCameraController::instance.get())
            displacement -= physics ? rig->last_physics_step_movement() : rig->last_frame_movement();
    }
    return displacement;
}

// ---- Terrain and trails ----

std::optional<PlayerToken::TerrainType> PlayerToken::terrain_of(const eng::CollisionObject3D& surface) {
    // An empty result tells update_terrain to look at the next contact.
    if (!surface.get_collision_layer_value(TERRAIN_LAYER)) return std::nullopt;
    const std::string name = lower(surface.get_name());
    // The name has to contain the word, in any letter case, and the table's order decides:
    // "CloudOverWater" is cloud.
    for (const auto& [part, terrain] : TERRAIN_NAMES)
        if (name.find(part) != std::string::npos) return terrain;
    return std::nullopt;
}

std::string PlayerToken::get_current_terrain_type_name() const {
    switch (_terrain) {
        case TerrainType::Ground:
            return "Ground";
        case TerrainType::Unknown:
            return "Unknown";
        case TerrainType::Water:
            return "Water";
        case TerrainType::Cloud:
            return "Cloud";
    }
    return "Ground";
}

void PlayerToken::update_terrain() {
    // Ground holds when the probe meets nothing or no contact carries a terrain name.
    TerrainType terrain = TerrainType::Ground;
    if (has_presseable()) {
        // A finger on a pressable gets no trail: Unknown leads to index -1 below, which hides the
        // three particle nodes and clears `_trail`.
        terrain = TerrainType::Unknown;
    } else if (const std::optional<eng::KinematicCollision3D> below =
                   move_and_collide(TERRAIN_PROBE, true, TERRAIN_MARGIN, true, TERRAIN_CONTACTS)) {
        for (int i = 0; i < below->get_collision_count(); ++i) {
            const eng::CollisionObject3D* surface = below->get_collider(i);
            if (!surface) continue;
            if (const std::optional<TerrainType> named = terrain_of(*surface)) {
                // The first contact with a known name decides; later ones are not looked at.
                terrain = *named;
                break;
            }
        }
    }
    _terrain = terrain;
    const int shown = terrain == TerrainType::Ground  ? 0
                      : terrain == TerrainType::Water ? 1
                      : terrain == TerrainType::Cloud ? 2
                                                      : -1;
    for (int i = 0; i < 3; ++i)
        if (eng::CPUParticles3D* particles = _trail_particles[i].get()) particles->set_visible(i == shown);
    _trail = shown == 0   ? trail_vfx_ground
             : shown == 1 ? trail_vfx_water
             : shown == 2 ? trail_vfx_cloud
                          : nullptr;
}

void PlayerToken::spawn_trail_marks(eng::Vector3 displacement, double delta) {
    if (!_trail || std::abs(get_global_position().y) > TRAIL_HEIGHT) return;
    // Distance and time both fill the counter. With 2 marks per meter and 1 per second, moving 0.6
    // in 0.1 seconds adds 1.2 + 0.1 = 1.3, so from an empty counter one mark is left and 0.3 stays
    // for later.
    _trail_counter += displacement.length() * trail_every_meter + float(delta) * trail_every_second;
    if (_trail_counter <= 1.0f) return;
    const int marks = int(std::floor(_trail_counter));
    // Paid off before the check for a level, so marks that had nowhere to go do not pile up and
    // burst out later.
    _trail_counter -= float(marks);
    // Outside a level (a bare test world) there is nowhere to leave marks.
    if (!InstantiateUtils::get_topmost_instantiate_node()) return;
    eng::Vector3 backward = -displacement;
    backward.y = std::clamp(backward.y, -TRAIL_MAX_HEIGHT, TRAIL_MAX_HEIGHT);
    for (int i = 0; i < marks; ++i) {
        // Spreads the marks over the path just travelled without touching its ends: three marks
        // lie at 1/4, 1/2 and 3/4 of the way back.
        const eng::Vector3 part = backward * (float(i + 1) / float(marks + 1));
        // Each horizontal axis varies by up to half of the factor either way, and the factor grows
        // with the distance back, so fast drags scatter more.
        const eng::Vector3 sideways =
            eng::Vector3(eng::randf() - 0.5f, 0.0f, eng::randf() - 0.5f) * (trail_randomness + part.length());
        InstantiateUtils::InstantiateInTree(_trail, this, part + sideways);
    }
}

// ---- Feedback ----

void PlayerToken::tap_feedback() {
    // Player::tap_step calls this before it checks the cost, so the sound and the shake also
    // accompany a tap that cannot be paid.
    if (eng::SoundEmitter3D* sound = _sfx_tap_attempt.get()) sound->post_event();
    eng::load<CameraShakeData>(camera_shake_recipes::SMALL)->screen_shake();
}

void PlayerToken::on_hurt() {
    if (eng::SoundEmitter3D* sound = _sfx_hurt.get()) sound->post_event();
}

// ---- Extra-shot ring ----

ChildrenInCircleMoving* PlayerToken::get_extra_projectile_positions() const {
    return _ring.get();
}

eng::Node3D* PlayerToken::add_extra_projectile_target() {
    ChildrenInCircleMoving* ring = _ring.get();
    if (!ring || !extra_projectile_target_scene) return nullptr;
    std::unique_ptr<eng::Node3D> anchor = extra_projectile_target_scene->instantiate_as<eng::Node3D>();
    if (!anchor) return nullptr;
    // Taken before the move, since the unique_ptr is empty once the ring owns the anchor.
    eng::Node3D* placed = anchor.get();
    ring->add_element(std::move(anchor), 0.0f);
    // The anchors stay evenly spread around the ring.
    const float first = ring->elements.front().offset;
    // Four anchors are a quarter turn apart, counted from the first one's offset, so the ring is
    // spread anew without resetting its rotation.
    const float step = eng::TAU / float(ring->elements.size());
    for (std::size_t i = 0; i < ring->elements.size(); ++i)
        ring->elements[i].offset = first + float(i) * step;
    return placed;
}

void PlayerToken::remove_extra_projectile_target() {
    ChildrenInCircleMoving* ring = _ring.get();
    if (!ring || ring->get_child_count() == 0) return;
    ring->get_child(ring->get_child_count() - 1)->queue_free();
}

int PlayerToken::current_extra_projectile_target_amount() const {
    const ChildrenInCircleMoving* ring = _ring.get();
    // A body without a ring, such as an ending one after its parts are freed, has no targets.
    return ring ? ring->get_size() : 0;
}

void PlayerToken::set_extra_shot_speed(float degrees_per_second) {
    if (ChildrenInCircleMoving* ring = _ring.get()) ring->velocity_degrees = degrees_per_second;
}

// ---- Pressables ----

void PlayerToken::add_presseable(Pressable* pressable) {
    if (!pressable || _ending) return;
    Entry entry{pressable};
    // The connection is kept in the entry so that it can be undone when the pressable is removed
    // while still in the tree.
    entry.leaving = pressable->tree_exiting.connect(this, [this, pressable] { drop_leaving(pressable); });
    _stack.push_back(std::move(entry));
    // Elects before logging, so the log shows the pressable in force after the change.
    elect();
    log_stack("Added", pressable);
}

void PlayerToken::remove_presseable(Pressable* pressable) {
    const auto at = std::find_if(_stack.begin(), _stack.end(),
                                 [pressable](const Entry& e) { return e.pressable.get() == pressable; });
    // Removing something that is not on the stack does nothing. If a pressable was added twice,
    // one entry goes per call.
    if (!pressable || at == _stack.end()) return;
    // Must precede the erase, which destroys the entry that holds the connection.
    pressable->tree_exiting.disconnect(at->leaving);
    _stack.erase(at);
    elect();
    log_stack("Removed", pressable);
}

void PlayerToken::drop_leaving(Pressable* pressable) {
    // Called from the pressable's own exit signal, and takes out all its entries at once. It does
    // not disconnect, as the pressable is on its way out.
    std::erase_if(_stack, [pressable](const Entry& e) { return e.pressable.get() == pressable; });
    elect();
    log_stack("Removed", pressable);
}

std::vector<Pressable*> PlayerToken::get_presseables() const {
    std::vector<Pressable*> out;
    // The order is that of arrival, and an entry whose pressable was freed gives a null pointer.
    for (const Entry& entry : _stack) out.push_back(entry.pressable.get());
    return out;
}

// Finds the pressable that should be in force and, if that changed, ends the old press before
// starting the new one.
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
            // The comparison includes equality, so among equal priorities the one added last wins:
            // 5, 5, 3 elects the second.
            if (pressable && pressable->pressable_priority >= best_priority) {
                best = pressable;
                best_priority = pressable->pressable_priority;
            }
        }
        // Freed pressables are cleared here, so the stack does not collect dead entries.
        std::erase_if(_stack, [](const Entry& e) { return e.pressable.get() == nullptr; });
        Pressable* old = currentPresseable.get();
        // In a do-while loop, continue jumps to the condition, so a change requested by a handler
        // is still honoured.
        if (best == old) continue;
        const Player::Touch touch = touch_of(this);
        // While the old press ends it is still `currentPresseable`; the new one is stored before
        // its start_pressing runs, so its handlers already find it in force.
        if (old) old->end_pressing(touch);
        currentPresseable = best;
        if (!best) continue;
        best->start_pressing(touch);
        if (debug_pressables)
            eng::print_line("[PLAYER TOKEN] Add pressed in lifetime to ", get_name(), " [",
                            get_tree() ? get_tree()->get_physics_frames() : 0, "]");
        // Stays set after the press ends, so the touch remembers that it pressed something at some
        // time.
        if (touch) touch->pressedInLifetime = true;
    } while (_elect_again && !_ending);
    _electing = false;
}

void PlayerToken::log_stack(const char* change, const Pressable* pressable) const {
    // Leaves before any text is built, so the log costs next to nothing while it is off.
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
    // Set just when a touch was found: an area met before the touch is registered leaves the mark
    // open for the next area.
    _feeler_marked = true;
}

// Being a namespace-scope object, it registers the builder under the scene path through its
// constructor, without anyone calling it.
const eng::SceneRegistration registration{PlayerToken::SCENE_PATH, build_scene};
