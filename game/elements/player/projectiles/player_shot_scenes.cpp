// The content of the player's shots and colour weapons: every number a scene would hold, in one table.

#include "game/elements/player/projectiles/player_shot_scenes.h"

#include <array>
#include <memory>
#include <string>

#include "engine/math/aabb.h"
#include "engine/math/color.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/cpu_particles_3d.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/player/emergency_healing_element.h"
#include "game/elements/player/player_token.h"
#include "game/elements/player/projectiles/player_projectile_green_cut.h"
#include "game/elements/player/projectiles/player_projectile_hold_follow.h"
#include "game/elements/player/projectiles/player_projectile_hold_forward.h"
#include "game/elements/player/projectiles/player_projectile_magic_missile.h"
#include "game/elements/player/projectiles/player_projectile_revenge.h"
#include "game/elements/player/projectiles/player_projectile_tap_forward.h"
#include "game/elements/player/projectiles/player_projectile_tap_green.h"
#include "game/elements/player/projectiles/player_projectile_tap_red.h"
#include "game/elements/player/projectiles/player_projectile_tap_red_explosion.h"
#include "game/elements/player/projectiles/player_projectile_tap_yellow.h"
#include "game/elements/player/projectiles/projectile_player_extra.h"
#include "game/elements/player/projectiles/projectile_wave_movement.h"
#include "game/elements/player/weapons/player_weapon_hold.h"
#include "game/elements/player/weapons/player_weapon_level_instantiate.h"
#include "game/elements/player/weapons/player_weapon_tap.h"
#include "game/systems/utils/constant_rotation.h"

namespace {

namespace paths = player_shot_scenes;

// Forward is world -z, away from the camera.
struct Layout {
    // The straight hold shots.
    float blue_radius = 0.18f;
    // Speeds are written as positive numbers; the builders turn them into movement along -z.
    float blue_speed = 24.0f;
    float blue_damage = 0.1f;
    float red_radius = 0.22f;
    float red_speed = 20.0f;
    float red_damage = 0.15f;
    // Passed to straight with its sign flipped, because this shot flies along +z.
    float bounce_speed = 18.0f;
    float bounce_damage = 0.1f;
    double straight_life = 1.5;
    // The homing hold shot.
    float yellow_radius = 0.2f;
    float yellow_speed_min = 8.0f;
    float yellow_speed_max = 14.0f;
    float yellow_turning = 90.0f;
    double yellow_ramp = 0.3;
    float yellow_damage = 0.08f;
    double yellow_life = 2.0;
    // The slash.
    eng::Vector3 cut_size{0.6f, 0.5f, 3.0f};
    float cut_damage = 0.3f;
    // The tap shots.
    float tap_blue_speed = 40.0f;
    float tap_blue_radius = 0.3f;
    // Serves as both the lowest and the highest speed of the green tap shot, which so has no range
    // to speed up through.
    float tap_green_speed = 16.0f;
    // Eight times the 0.1 given to the yellow hold shot, so a mirrored pair swings visibly apart.
    float tap_green_sway = 0.8f;
    float tap_green_damage = 0.6f;
    float tap_red_radius = 0.3f;
    float explosion_radius = 2.0f;
    float explosion_damage = 3.0f;
    // Shorter than explosion_life: the disc stays visible for another 0.35 s after the damage area
    // is gone.
    double explosion_hurts = 0.15;  // seconds
    double explosion_life = 0.5;
    float orb_radius = 0.6f;
    float orb_damage = 0.5f;
    float orb_beat = 0.25f;
    // The automatic attacks.
    float ball_radius = 0.2f;
    float ball_damage = 0.1f;
    // Used as the lifetime of the ball's sparkles.
    double ball_fade = 0.4;
    float ball_shot_speed = 30.0f;
    float missile_radius = 0.2f;
    float wave_radius = 0.1f;  // grows twenty times
    float wave_damage = 1.0f;
    float orb_heal_radius = 0.35f;
    // Colours of the four weapons.
    eng::Color blue{0.25f, 0.55f, 1.0f};
    eng::Color yellow{1.0f, 0.85f, 0.2f};
    eng::Color green{0.35f, 0.9f, 0.35f};
    eng::Color red{1.0f, 0.3f, 0.25f};
    eng::Color white{1.0f, 1.0f, 1.0f};
};
// Defined ahead of the scene table in this file, so it is initialised first. The builders read it
// when they run.
const Layout LAYOUT;

// Markers across the shot's way and the interval of each hold level, 0 to 5.
struct HoldLevel {
    int markers;
    double interval;
};
// The index is the level number. Markers never drop and intervals never grow from one level to the
// next; a weapon built with one_marker takes only the intervals from here.
constexpr std::array<HoldLevel, 6> HOLD_LEVELS{
    {{1, 0.25}, {2, 0.24}, {2, 0.21}, {3, 0.2}, {3, 0.17}, {4, 0.15}}};
// World units between neighbouring markers, along x.
constexpr float MARKER_SPACING = 0.35f;

// The loads made by these builders run one way, from weapon to shot to follow-up shot or hit
// effect, and never back to a scene that is being built.
std::shared_ptr<eng::PackedScene> scene(std::string_view path) {
    return eng::load<eng::PackedScene>(path);
}

// Makes a new material on each call, so a caller may change its own, as build_revenge does,
// without altering any other mesh.
std::shared_ptr<eng::StandardMaterial3D> glowing(eng::Color color) {
    auto material = std::make_shared<eng::StandardMaterial3D>(color);
    material->set_emission_enabled(true);
    material->set_emission(color);
    return material;
}

// The mesh instance belongs to `parent`; the returned pointer is only for further settings.
eng::MeshInstance3D* add_ball(eng::Node* parent, const char* name, float radius, eng::Color color) {
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(radius);
    // Height is a separate setting of the mesh, so it has to be twice the radius for a round ball.
    mesh->set_height(radius * 2.0f);
    auto* shown = parent->add_new<eng::MeshInstance3D>(name, mesh);
    shown->set_material_override(glowing(color));
    shown->set_cast_shadows_setting(eng::GeometryInstance3D::ShadowCasting::Off);
    return shown;
}

void add_sphere_shape(eng::Node* parent, float radius) {
    parent->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(radius));
}

void add_notifier(eng::Node* parent, float radius) {
    auto* notifier = parent->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    // The box takes a corner and a size, not two corners: radius 0.3 gives a corner at -0.3 and
    // sides of 0.6, centred on the node.
    notifier->set_aabb(
        eng::AABB(eng::Vector3(-radius, -radius, -radius), eng::Vector3(2 * radius, 2 * radius, 2 * radius)));
}

// The player's shots see what they hit but nothing sees them, so a finger's feeler never takes one for
// something to press (which would cost it its tap).
void unseen(eng::Area3D& area) {
    // Only the layer is cleared. The mask, which decides what the area itself detects, keeps its
    // value.
    area.set_collision_layer(0);
}

// A damage area that never hurts the player's own fingers.
DamageArea* add_damage_area(eng::Node* parent, const char* name, float damage) {
    // Owned by `parent`. Callers must still add a collision shape, as the area has none of its own
    // yet.
    auto* area = parent->add_new<DamageArea>(name);
    unseen(*area);
    area->amountDamage = damage;
    area->negate_group = std::string(PlayerToken::FINGER_GROUP);
    return area;
}

// ---- Hold shots ----

std::unique_ptr<Player_Projectile_HoldForward> straight(const char* name, float radius, float speed,
                                                        float damage, eng::Color color) {
    // Common base of the blue, red, bounce and extra-ball shots. It returns the concrete type so
    // that a caller can set more fields before handing it on as a plain node.
    auto shot = std::make_unique<Player_Projectile_HoldForward>();
    shot->set_name(name);
    // Positive speeds go forward, negative ones backward along the shot's own z axis.
    shot->projectileVelocityRelative = eng::Vector3(0, 0, -speed);
    shot->projectileVelocityAbsolute = eng::Vector3();
    shot->amountDamage = damage;
    shot->damage_per_bonus = 0.0f;
    shot->time_out = LAYOUT.straight_life;
    shot->hitVFX = scene(paths::HIT_EFFECT);
    unseen(*shot);
    // Collision, ball and notifier share one radius, so the shot hits as far as it is seen to
    // reach.
    add_sphere_shape(shot.get(), radius);
    add_ball(shot.get(), "Graphic", radius, color);
    add_notifier(shot.get(), radius);
    return shot;
}

std::unique_ptr<eng::Node> build_hold_blue() {
    return straight("ProjHoldBlue", LAYOUT.blue_radius, LAYOUT.blue_speed, LAYOUT.blue_damage, LAYOUT.blue);
}

std::unique_ptr<eng::Node> build_hold_red() {
    auto shot = straight("ProjHoldRed", LAYOUT.red_radius, LAYOUT.red_speed, LAYOUT.red_damage, LAYOUT.red);
    // The bounce is a scene of its own, which does not refer back to this one.
    shot->reflected_projectile = scene(paths::HOLD_RED_BOUNCE);
    shot->reflected_bent_is_directed_to_enemy = true;
    return shot;
}

// The sign is flipped twice: -18 goes in, straight negates it, and the shot moves at +18 along its
// z axis.
std::unique_ptr<eng::Node> build_hold_red_bounce() {
    // Fired along its +z axis.
    auto shot = straight("ProjHoldRedBounce", LAYOUT.blue_radius, -LAYOUT.bounce_speed, LAYOUT.bounce_damage,
                         LAYOUT.red);
    // Set for the bounce alone; the other straight shots keep the class default.
    shot->cant_damage_in_initial_seconds = 0.05;
    return shot;
}

// Common base of the yellow hold shot and the green tap shot. The nesting matters: the area hangs
// below the wave node, so any offset of that node carries collision, ball and notifier along while
// the root keeps to its own path.
std::unique_ptr<Player_Projectile_HoldFollow> homing(const char* name, eng::Color color, float sway) {
    auto shot = std::make_unique<Player_Projectile_HoldFollow>();
    shot->set_name(name);
    shot->type = Player_Projectile_HoldFollow::Target_Type::Enemy;
    shot->linear_velocity_min = LAYOUT.yellow_speed_min;
    shot->linear_velocity_max = LAYOUT.yellow_speed_max;
    shot->full_turning_speed = LAYOUT.yellow_turning;
    shot->time_until_full_follow = LAYOUT.yellow_ramp;
    shot->amountDamage = LAYOUT.yellow_damage;
    shot->time_out = LAYOUT.yellow_life;
    shot->time_out_range = 0.4;
    shot->hitVFX = scene(paths::HIT_EFFECT);
    // Running out of time shows the same effect as a hit.
    shot->time_outVFX = shot->hitVFX;
    // Must stay a direct child with "Wave" in its name: the green launcher finds it that way to
    // set the phase of each shot in a pair.
    auto* wave = shot->add_new<Projectile_WaveMovement>("WaveMovement");
    wave->amplitude = sway;
    wave->frequency = 2.0f;
    auto* area = wave->add_new<eng::Area3D>("Area");
    unseen(*area);
    add_sphere_shape(area, LAYOUT.yellow_radius);
    add_ball(area, "Graphic", LAYOUT.yellow_radius, color);
    add_notifier(area, LAYOUT.yellow_radius);
    return shot;
}

std::unique_ptr<eng::Node> build_hold_yellow() {
    return homing("ProjHoldYellow", LAYOUT.yellow, 0.1f);
}

std::unique_ptr<eng::Node> build_hold_green() {
    auto cut = std::make_unique<Player_Projectile_GreenCut>();
    cut->set_name("ProjHoldGreen");
    auto* area = add_damage_area(cut.get(), "Damage Area", LAYOUT.cut_damage);
    auto* shape = area->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(LAYOUT.cut_size));
    // A box is centred on its node, so half its length of 3 moves it to span z 0 to 3, starting at
    // the cut's origin.
    shape->set_position(eng::Vector3(0, 0, LAYOUT.cut_size.z * 0.5f));
    // Only the blade hangs below this node. Scaling it changes the look, while the collision box
    // beside it keeps its size.
    auto* scaler = area->add_new<eng::Node3D>("Scaler");
    auto blade = std::make_shared<eng::BoxMesh>();
    blade->set_size(eng::Vector3(LAYOUT.cut_size.x, 0.05f, LAYOUT.cut_size.z));
    auto* mesh = scaler->add_new<eng::MeshInstance3D>("Blade", blade);
    // The same shift as the collision box, so blade and hit zone cover the same stretch.
    mesh->set_position(eng::Vector3(0, 0, LAYOUT.cut_size.z * 0.5f));
    mesh->set_material_override(glowing(LAYOUT.green));
    auto* leaves = cut->add_new<eng::CPUParticles3D>("LeafParticle");
    leaves->set_one_shot(true);
    // Stays idle until something starts it; full explosiveness then releases all eight leaves
    // together.
    leaves->set_emitting(false);
    leaves->set_amount(8);
    leaves->set_lifetime(0.5);
    leaves->set_explosiveness_ratio(1.0f);
    leaves->set_color(LAYOUT.green);
    return cut;
}

// ---- Tap shots ----

std::unique_ptr<eng::Node> build_tap_blue() {
    auto shot = std::make_unique<Player_Projectile_TapForward>();
    shot->set_name("ProjTapBlue");
    shot->projectileVelocityRelative = eng::Vector3(0, 0, -LAYOUT.tap_blue_speed);
    // Has to be cleared: the class default of 100 along world z would otherwise be added to the
    // shot's own velocity.
    shot->projectileVelocityAbsolute = eng::Vector3();
    // amountDamage is not set here, so the class default of 4 applies.
    shot->vfxHit = scene(paths::HIT_EFFECT);
    unseen(*shot);
    add_sphere_shape(shot.get(), LAYOUT.tap_blue_radius);
    add_ball(shot.get(), "Graphic", LAYOUT.tap_blue_radius, LAYOUT.blue);
    // Must be a direct child, as _ready searches no deeper. Without it nothing would send the shot
    // back to the pool.
    add_notifier(shot.get(), LAYOUT.tap_blue_radius);
    return shot;
}

std::unique_ptr<eng::Node> build_tap_green_shot() {
    // Starts from the homing base and then replaces the yellow shot's speed and damage.
    auto shot = homing("ProjTapGreenShot", LAYOUT.green, LAYOUT.tap_green_sway);
    shot->linear_velocity_min = shot->linear_velocity_max = LAYOUT.tap_green_speed;
    shot->amountDamage = LAYOUT.tap_green_damage;
    shot->recovers_mana = false;
    return shot;
}

std::unique_ptr<eng::Node> build_tap_green() {
    auto launcher = std::make_unique<Player_Projectile_TapGreen>();
    launcher->set_name("ProjTapGreen");
    launcher->proj_to_instantiate = {scene(paths::TAP_GREEN_SHOT)};
    // Two entries make one pair, both using the single scene above: the first shot sways inverted,
    // the second does not.
    launcher->projectiles = {0, 0};
    // The launcher looks for "Scale" among its direct children only. projectile_origin stays
    // unset, so the shots start at the launcher itself.
    add_ball(launcher->add_new<eng::Node3D>("Scale"), "Graphic", 0.4f, LAYOUT.green);
    return launcher;
}

std::unique_ptr<eng::Node> build_tap_red() {
    auto shot = std::make_unique<Player_Projectile_TapRed>();
    shot->set_name("ProjTapRed");
    // The resting scale stays at 1 on each axis. At speed 15 the blend is 0.125, which gives 0.975
    // across and 1.125 along z; at 30 the full 0.8 and 2 are reached.
    shot->velocity_high_scale = eng::Vector3(0.8f, 0.8f, 2.0f);
    // The ball alone sits below "Scaler"; the area and the notifier are siblings, so stretching
    // does not change what the shot touches.
    add_ball(shot->add_new<eng::Node3D>("Scaler"), "Graphic", LAYOUT.tap_red_radius, LAYOUT.red);
    add_notifier(shot.get(), LAYOUT.tap_red_radius);
    auto* area = shot->add_new<eng::Area3D>("Area");
    unseen(*area);
    add_sphere_shape(area, LAYOUT.tap_red_radius);
    return shot;
}

std::unique_ptr<eng::Node> build_tap_red_explosion() {
    auto burst = std::make_unique<Player_Projectile_TapRedExplosion>();
    burst->set_name("ProjTapRedExplosion");
    burst->vfx_hit = scene(paths::HIT_EFFECT);
    burst->damage_seconds = LAYOUT.explosion_hurts;
    burst->life_seconds = LAYOUT.explosion_life;
    // The burst finds its area by this exact name among its direct children, both to connect the
    // hit effects and to end the damage.
    auto* area = add_damage_area(burst.get(), "DamageArea", LAYOUT.explosion_damage);
    add_sphere_shape(area, LAYOUT.explosion_radius);
    // The disc has the radius of the damage sphere. With the burst lowered to y 0, it marks the
    // circle where that sphere cuts the ground.
    auto disc = std::make_shared<eng::CylinderMesh>();
    disc->set_top_radius(LAYOUT.explosion_radius);
    disc->set_bottom_radius(LAYOUT.explosion_radius);
    disc->set_height(0.1f);
    auto* mesh = burst->add_new<eng::MeshInstance3D>("Mesh", disc);
    mesh->set_material_override(glowing(LAYOUT.red));
    return burst;
}

std::unique_ptr<eng::Node> build_tap_yellow() {
    auto orb = std::make_unique<Player_Projectile_TapYellow>();
    orb->set_name("ProjTapYellow");
    orb->vfx_hit = scene(paths::HIT_EFFECT);
    // The orb's _ready looks up "ConstantRotation/Scaler". Renaming either node here without
    // changing that path would leave the orb at a fixed size.
    auto* turning = orb->add_new<ConstantRotation>("ConstantRotation");
    add_ball(turning->add_new<eng::Node3D>("Scaler"), "Graphic", LAYOUT.orb_radius, LAYOUT.yellow);
    add_notifier(orb.get(), LAYOUT.orb_radius);
    // Attached to the orb and not to "Scaler", so the hit radius stays at 0.6 while the ball
    // shrinks and swells.
    auto* area = add_damage_area(orb.get(), "DamageArea", LAYOUT.orb_damage);
    area->damage_beat_duration = LAYOUT.orb_beat;
    add_sphere_shape(area, LAYOUT.orb_radius);
    // Every landed hit swells the orb.
    area->onDamaged.connect(orb.get(), [o = orb.get()] { o->pump(); });
    return orb;
}

// ---- Automatic attacks ----

std::unique_ptr<eng::Node> build_extra_ball() {
    auto ball = std::make_unique<Projectile_Player_Extra>();
    ball->set_name("ProjExtraBall");
    // The ball fires a separate scene, built by build_extra_ball_shot.
    ball->shot = scene(paths::EXTRA_BALL_SHOT);
    add_ball(ball->add_new<eng::Node3D>("Visuals"), "Graphic", LAYOUT.ball_radius, LAYOUT.white);
    auto* area = add_damage_area(ball.get(), "DamageArea", LAYOUT.ball_damage);
    add_sphere_shape(area, LAYOUT.ball_radius);
    auto* sparkle = ball->add_new<eng::CPUParticles3D>("Particles");
    sparkle->set_lifetime(LAYOUT.ball_fade);
    sparkle->set_amount(6);
    sparkle->set_color(LAYOUT.white);
    return ball;
}

std::unique_ptr<eng::Node> build_extra_ball_shot() {
    // The radius comes to 0.12. The damage is the blue hold shot's, so tuning that one changes
    // this shot too.
    return straight("ProjExtraShot", LAYOUT.ball_radius * 0.6f, LAYOUT.ball_shot_speed, LAYOUT.blue_damage,
                    LAYOUT.white);
}

std::unique_ptr<eng::Node> build_extra_marker() {
    // A bare node with nothing to show or hit; it only provides a transform.
    auto marker = std::make_unique<eng::Node3D>();
    marker->set_name("ExtraMarker");
    return marker;
}

std::unique_ptr<eng::Node> build_magic_missile() {
    auto missile = std::make_unique<Player_Projectile_MagicMissile>();
    missile->set_name("ProjMagicMissile");
    missile->hit_vfx = scene(paths::HIT_EFFECT);
    // The missile is itself the area, so its own layer is cleared instead of a child's.
    unseen(*missile);
    add_sphere_shape(missile.get(), LAYOUT.missile_radius);
    add_ball(missile.get(), "Visual", LAYOUT.missile_radius, eng::Color(0.8f, 0.5f, 1.0f));
    return missile;
}

std::unique_ptr<eng::Node> build_revenge() {
    auto wave = std::make_unique<Player_Projectile_Revenge>();
    wave->set_name("ProjRevenge");
    // The damage area and the ring both hang below this node and start at the same radius, so hit
    // zone and picture grow in step.
    auto* grows = wave->add_new<eng::Node3D>("ToIncrease");
    auto* area = add_damage_area(grows, "DamageArea", LAYOUT.wave_damage);
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::CylinderShape3D>(LAYOUT.wave_radius, 0.05f));
    auto ring = std::make_shared<eng::CylinderMesh>();
    ring->set_top_radius(LAYOUT.wave_radius);
    ring->set_bottom_radius(LAYOUT.wave_radius);
    ring->set_height(0.02f);
    auto material = glowing(eng::Color(1.0f, 0.5f, 0.9f, 0.5f));
    // The colour's alpha of 0.5 needs this mode to show; an opaque material would ignore it.
    material->set_transparency(eng::Material::Transparency::Alpha);
    grows->add_new<eng::MeshInstance3D>("Shape", ring)->set_material_override(material);
    return wave;
}

std::unique_ptr<eng::Node> build_heal_orb() {
    auto orb = std::make_unique<EmergencyHealingElement>();
    orb->set_name("EmergencyHealingElement");
    auto* fill = orb->add_new<eng::Node3D>("Fill");
    add_ball(fill, "Graphic", LAYOUT.orb_heal_radius, eng::Color(0.3f, 1.0f, 0.8f));
    // Points at a child that the orb owns, so it stays valid only as long as that child does.
    orb->fill_feedback = fill;
    return orb;
}

// ---- Weapons ----

template <class Weapon>
std::unique_ptr<Weapon> weapon(const char* name, PlayerWeapon::WeaponID id, eng::Color color) {
    // Shared by hold and tap weapons. It returns the concrete type, which lets the callers add
    // levels before passing it on as a plain node.
    auto made = std::make_unique<Weapon>();
    made->set_name(name);
    // The node name doubles as the title, so renaming a weapon changes both.
    made->title = name;
    made->id = id;
    made->color = color;
    made->color_highlight = color.lightened(0.4f);
    return made;
}

std::unique_ptr<eng::Node> hold_weapon(const char* name, PlayerWeapon::WeaponID id, eng::Color color,
                                       std::string_view shot, bool one_marker) {
    auto made = weapon<PlayerWeaponHold>(name, id, color);
    // Builds one child per table row, "Level0" to "Level5", in order.
    for (std::size_t n = 0; n < HOLD_LEVELS.size(); ++n) {
        auto* level = made->add_new<PlayerWeaponLevel_Instantiate>("Level" + std::to_string(n));
        level->holdInterval = HOLD_LEVELS[n].interval;
        level->projectile = scene(shot);
        const int markers = one_marker ? 1 : HOLD_LEVELS[n].markers;
        for (int m = 0; m < markers; ++m) {
            auto* marker = level->add_new<eng::Node3D>("Marker" + std::to_string(m));
            // Centres the row on the level: three markers stand at -0.35, 0 and 0.35, four at
            // -0.525, -0.175, 0.175 and 0.525. The arithmetic is in floats because an integer half
            // would push even rows off centre.
            marker->set_position(eng::Vector3((float(m) - float(markers - 1) * 0.5f) * MARKER_SPACING, 0, 0));
        }
        // Integer division raises the amount at every second level: 1, 1, 2, 2, 3, 3 for levels 0
        // to 5.
        if (one_marker) level->circular_amount = 1 + int(n) / 2;
    }
    return made;
}

std::unique_ptr<eng::Node> tap_weapon(const char* name, PlayerWeapon::WeaponID id, eng::Color color,
                                      std::string_view shot) {
    auto made = weapon<PlayerWeaponTap>(name, id, color);
    // Tap weapons get a single level, and its other fields keep their defaults.
    made->add_new<PlayerWeaponLevel_Instantiate>("Level")->projectile = scene(shot);
    return made;
}

// Pairs each scene path with the function that builds it. Weapon builders need arguments, so they
// are wrapped in lambdas without captures; a new scene needs a row here as well as a builder.
const eng::SceneRegistration scenes[] = {
    {paths::HOLD_BLUE, build_hold_blue},
    {paths::HOLD_RED, build_hold_red},
    {paths::HOLD_RED_BOUNCE, build_hold_red_bounce},
    {paths::HOLD_YELLOW, build_hold_yellow},
    {paths::HOLD_GREEN, build_hold_green},
    {paths::TAP_BLUE, build_tap_blue},
    {paths::TAP_GREEN, build_tap_green},
    {paths::TAP_GREEN_SHOT, build_tap_green_shot},
    {paths::TAP_RED, build_tap_red},
    {paths::TAP_RED_EXPLOSION, build_tap_red_explosion},
    {paths::TAP_YELLOW, build_tap_yellow},
    {paths::EXTRA_BALL, build_extra_ball},
    {paths::EXTRA_BALL_SHOT, build_extra_ball_shot},
    {paths::EXTRA_MARKER, build_extra_marker},
    {paths::MAGIC_MISSILE, build_magic_missile},
    {paths::REVENGE, build_revenge},
    {paths::HEAL_ORB, build_heal_orb},
    {paths::WEAPON_HOLD_BLUE,
     [] {
         return hold_weapon("weapon_hold_blue", PlayerWeapon::WeaponID::BLUE, LAYOUT.blue, paths::HOLD_BLUE,
                            false);
     }},
    {paths::WEAPON_HOLD_YELLOW,
     [] {
         return hold_weapon("weapon_hold_yellow", PlayerWeapon::WeaponID::YELLOW, LAYOUT.yellow,
                            paths::HOLD_YELLOW, false);
     }},
    {paths::WEAPON_HOLD_GREEN,
     [] {
         // The one hold weapon with a single marker: its levels grow through circular_amount
         // instead of a wider row.
         return hold_weapon("weapon_hold_green", PlayerWeapon::WeaponID::GREEN, LAYOUT.green,
                            paths::HOLD_GREEN, true);
     }},
    {paths::WEAPON_HOLD_RED,
     [] {
         return hold_weapon("weapon_hold_red", PlayerWeapon::WeaponID::RED, LAYOUT.red, paths::HOLD_RED,
                            false);
     }},
    {paths::WEAPON_TAP_BLUE,
     [] {
         return tap_weapon("weapon_tap_blue", PlayerWeapon::WeaponID::BLUE, LAYOUT.blue, paths::TAP_BLUE);
     }},
    {paths::WEAPON_TAP_GREEN,
     [] {
         // Refers to the launcher, not to the green shot; the launcher loads that scene itself.
         return tap_weapon("weapon_tap_green", PlayerWeapon::WeaponID::GREEN, LAYOUT.green, paths::TAP_GREEN);
     }},
    {paths::WEAPON_TAP_RED,
     [] { return tap_weapon("weapon_tap_red", PlayerWeapon::WeaponID::RED, LAYOUT.red, paths::TAP_RED); }},
    {paths::WEAPON_TAP_YELLOW,
     [] {
         return tap_weapon("weapon_tap_yellow", PlayerWeapon::WeaponID::YELLOW, LAYOUT.yellow,
                           paths::TAP_YELLOW);
     }},
};

}  // namespace
