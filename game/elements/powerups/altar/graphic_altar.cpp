/*
 * Builds the altar's box, doors, ornament and glow from simple shapes and animates them.
 * `set_open` picks a set of targets, starts a tween for the object's place and the glow, and gives
 * the doors a starting velocity; from then on `_process` moves the doors as damped springs. Each
 * frame computes the wobble and the springs first, then `pose` writes them to the nodes, then the
 * shut sound is checked. Doors and ornament are not children of the box, so they follow it only
 * through `pose`.
 */
#include "game/elements/powerups/altar/graphic_altar.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/animatable_body_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/player/player_token.h"
#include "game/elements/powerups/altar/altar_look.h"
#include "game/systems/graphics/mesh_parts.h"

namespace {

// Share of the kick that is random: a kick of 300 varies by up to 60.
constexpr float KICK_RANDOM = 0.2f;
constexpr float DOOR_AIM = 5.0f;         // a door's new velocity per degree left to its target
constexpr float DOOR_OVERSHOOT = 35.0f;  // how far past open a door may swing
constexpr float DOOR_REFLECT = 50.0f;    // velocity taken off per degree of overshoot
// Share of the velocity lost per second; a step of 0.01 seconds takes off 2 percent.
constexpr float SPRING_FRICTION = 2.0f;
constexpr float BOX_INCREASE = 10.0f;
constexpr float SHUT_ANGLE = 10.0f;   // a door this near its closed angle has shut
constexpr float WOBBLE_SWING = 2.0f;  // degrees of the wobble's slow swing
constexpr double CLOSE_SECONDS = 0.1;

// What opening and closing do: the doors' targets and kick, the object's place and the glow.
struct Move {
    float door_l;
    float door_r;
    float kick;
    eng::Vector3 place_scale;
    float glow;
    double glow_seconds;
    eng::Trans glow_trans;
};
// The glow number is written to the "Transparency" parameter, so 1 here means that the glow has
// vanished once the altar is open.
const Move OPENING{
    Graphic_Altar::DOOR_L_OPEN, Graphic_Altar::DOOR_R_OPEN, 300.0f, eng::Vector3(1, 1, 1), 1.0f, 1.0,
    eng::Trans::Cubic};
// The object's place is flattened to a tenth, not to zero, which keeps its transform invertible.
const Move CLOSING{Graphic_Altar::DOOR_L_CLOSED,
                   Graphic_Altar::DOOR_R_CLOSED,
                   50.0f,
                   eng::Vector3(1, 0.1f, 1),
                   0.0f,
                   CLOSE_SECONDS,
                   eng::Trans::Sine};

// The inside of the box and of the doors: a dark panel with a light rim, white-tinted by the sprite.
std::shared_ptr<eng::ImageTexture> inside_texture() {
    constexpr int SIZE = 16;
    auto image = eng::Image::create(SIZE, SIZE, KV7Colors::PINK_DARK);
    for (int i = 0; i < SIZE; ++i) {
        // Each pass sets one pixel on each of the four sides; the corners are simply written
        // twice.
        for (const int edge : {0, SIZE - 1}) {
            image->set_pixel(i, edge, KV7Colors::PINK_BRIGHT);
            image->set_pixel(edge, i, KV7Colors::PINK_BRIGHT);
        }
    }
    return eng::ImageTexture::create_from_image(image);
}

eng::Sprite3D* add_inside_sprite(eng::Node* parent, const char* name, eng::Vector3 at, float turn_x) {
    auto* sprite = parent->add_new<eng::Sprite3D>(name, inside_texture());
    sprite->set_position(at);
    sprite->set_rotation(eng::Vector3(turn_x, 0, 0));
    return sprite;
}

// A door: a lid half as wide as the box, reaching from its hinge along −x, its inside on `inner_side`.
eng::Node3D* add_door(Graphic_Altar& altar, const char* name, float inner_side,
                      eng::Weak<eng::Sprite3D>& inside) {
    const AltarLook& look = ALTAR_LOOK;
    auto* door = altar.add_new<eng::Node3D>(name);
    // The lid is half the box wide, so a quarter of the box brings its edge to the hinge: for a
    // box 2 wide, the lid is 1 wide, centred at -0.5, and spans -1 to 0.
    const float half = look.box_width / 4;
    mesh_parts::add_block(door, "Lid", eng::Vector3(look.box_width / 2, look.wall, look.box_depth),
                          eng::Vector3(-half, 0, 0), KV7Colors::MAGENTA);
    // The gap of 0.01 stops the sprite from flickering against the lid's surface. The turn has the
    // opposite sign of `inner_side`, so the picture faces away from the lid: 1 gives -90 degrees,
    // which faces local +y.
    inside = add_inside_sprite(door, "Inside", eng::Vector3(-half, inner_side * (look.wall / 2 + 0.01f), 0),
                               -inner_side * eng::PI / 2);
    return door;
}

std::unique_ptr<eng::Node> build_scene() {
    const AltarLook& look = ALTAR_LOOK;
    auto altar = std::make_unique<Graphic_Altar>();
    altar->set_name("Graphic_Altar");

    auto* box = altar->add_new<eng::Node3D>("Box");
    altar->altar_box = box;
    const float w = look.box_width;
    const float h = look.box_height;
    const float d = look.box_depth;
    const float t = look.wall;
    mesh_parts::add_block(box, "Floor", eng::Vector3(w, t, d), eng::Vector3(0, t / 2, 0), KV7Colors::PINK);
    // Walls are moved in by half their thickness to stay within the outer size: with depth 2 and
    // wall 0.1 the centre lies at 0.95 and the outer face at 1.
    mesh_parts::add_block(box, "Front", eng::Vector3(w, h, t), eng::Vector3(0, h / 2, (d - t) / 2),
                          KV7Colors::PINK);
    mesh_parts::add_block(box, "Back", eng::Vector3(w, h, t), eng::Vector3(0, h / 2, -(d - t) / 2),
                          KV7Colors::PINK);
    mesh_parts::add_block(box, "Left", eng::Vector3(t, h, d), eng::Vector3(-(w - t) / 2, h / 2, 0),
                          KV7Colors::PINK);
    mesh_parts::add_block(box, "Right", eng::Vector3(t, h, d), eng::Vector3((w - t) / 2, h / 2, 0),
                          KV7Colors::PINK);
    // Fingers rest on the box as on terrain: the finger cast meets it, so a finger on the altar on screen
    // comes down among the carried object instead of on the road far below and behind it.
    auto* rest = box->add_new<eng::AnimatableBody3D>("FingerRest");
    // Layer numbers count from 1 while bits count from 0, hence the minus one.
    rest->set_collision_layer(1u << (PlayerToken::TERRAIN_LAYER - 1));
    rest->set_collision_mask(0);
    rest->set_position(eng::Vector3(0, h / 2, 0));
    rest->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(w, h, d)));
    altar->inside_sprite_box =
        add_inside_sprite(box, "InsideSprite", eng::Vector3(0, t + 0.01f, 0), -eng::PI / 2);
    // A child of the box, so what stands on it tilts with the wobble without any work in `pose`.
    auto* place = box->add_new<eng::Node3D>("InstantiatePlace");
    place->set_position(eng::Vector3(0, look.place_height, 0));
    altar->instantiate_place = place;

    auto glow_mesh = std::make_shared<eng::PlaneMesh>();
    glow_mesh->set_size(eng::Vector2(w - 2 * t, d - 2 * t));
    auto* glow = box->add_new<eng::MeshInstance3D>("Glow", glow_mesh);
    glow->set_position(eng::Vector3(0, h - 0.05f, 0));
    auto glow_material = std::make_shared<eng::StandardMaterial3D>(KV7Colors::MAGENTA_VERY_BRIGHT);
    glow_material->set_emission_enabled(true);
    glow_material->set_emission(KV7Colors::MAGENTA_VERY_BRIGHT);
    glow_material->set_transparency(eng::Material::Transparency::Alpha);
    glow->set_material_override(glow_material);
    altar->mesh_vanish = glow;

    // The reference node keeps the ornament's rest place relative to the box and is not moved
    // afterwards; `pose` reads it and writes the visible node.
    auto* ornament_ref = altar->add_new<eng::Node3D>("OrnamentRef");
    ornament_ref->set_position(eng::Vector3(0, h * 0.55f, d / 2 + look.ornament_radius * 0.5f));
    auto* ornament = altar->add_new<eng::Node3D>("Ornament");
    auto* ball = ornament->add_new<eng::MeshInstance3D>("Ball", std::make_shared<eng::SphereMesh>());
    ball->set_scale(eng::Vector3(1, 1, 1) * (look.ornament_radius * 2));
    ball->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::GREENISH_BLUE));
    altar->altar_ornament = ornament;
    altar->ornament_transform = ornament_ref;

    // The hinges lie along the top's side edges; each reference turns its door's −z onto the hinge axis
    // so that the closed angles lay the lids flat over the top and the open ones raise them outward.
    auto* door_l_ref = altar->add_new<eng::Node3D>("DoorLRef");
    door_l_ref->set_transform(
        eng::Transform3D(eng::Basis(eng::Vector3(1, 0, 0), eng::PI), eng::Vector3(-w / 2, h, 0)));
    auto* door_r_ref = altar->add_new<eng::Node3D>("DoorRRef");
    door_r_ref->set_transform(
        eng::Transform3D(eng::Basis(eng::Vector3(0, 1, 0), eng::PI), eng::Vector3(w / 2, h, 0)));
    altar->door_l_transform = door_l_ref;
    altar->door_r_transform = door_r_ref;
    // The inner sides differ because the left reference is turned about x, which flips y, and the
    // right one about y, which does not. At angle 0 both lids point outward with the inside up.
    // Negative angles raise the left lid and positive ones the right; at -180 and 180 they reach
    // inward over the top.
    altar->altar_door_l = add_door(*altar, "DoorL", -1.0f, altar->inside_sprite_l);
    altar->altar_door_r = add_door(*altar, "DoorR", 1.0f, altar->inside_sprite_r);

    auto* loop = add_open_loop(altar.get());
    altar->sfx_loop_open = loop;
    return altar;
}

}  // namespace

// ---------------------------------------------------------------- VelValue

void Graphic_Altar::VelValue::step(float increase, float friction, float target, float delta) {
    // Velocity changes first and the value then moves with the new velocity, which keeps the
    // spring steadier than the reverse order. From rest at 0 with target 10, increase 10, friction
    // 2 and delta 0.1, velocity becomes 10, the value 1, and friction leaves a velocity of 8.
    vel += (target - value) * increase * delta;
    value += vel * delta;
    vel -= vel * friction * delta;
}

void Graphic_Altar::VelValue::_clamp_reflect(float min, float max, float multiplier) {
    if (value >= min && value <= max) return;
    const float clamped = eng::clampf(value, min, max);
    // The push back grows with the overshoot and is not a true mirror: at 37 with a limit of 35
    // and multiplier 50, velocity drops by 100, so 80 becomes -20 while 300 stays outward at 200.
    vel -= (value - clamped) * multiplier;
    value = clamped;
}

void Graphic_Altar::VelValue::set_value(float v) {
    // Takes the size of the jump as velocity, so going from 3 to 5 leaves a velocity of 2; it must
    // be read before the value is overwritten.
    vel = v - value;
    value = v;
}

void Graphic_Altar::VelValue::set_value_vel(float v, float velocity) {
    value = v;
    vel = velocity;
}

std::string Graphic_Altar::VelValue::to_string() const {
    return eng::str(value, " (", vel, ")");
}

// ---------------------------------------------------------------- Graphic_Altar

void Graphic_Altar::_ready() {
    size_sprite(inside_sprite_box.get(), 2.0f);
    size_sprite(inside_sprite_l.get(), 1.0f);
    size_sprite(inside_sprite_r.get(), 1.0f);
    // Added once to the position; `pose` replaces just the basis, so the offset lasts.
    if (eng::Node3D* box = altar_box.get()) box->set_position(box->get_position() + offset);
    // The doors start shut, and this keeps that from sounding like a closing.
    _close_sound_played = true;
    // Forced, because the altar may already count as closed and the targets would then stay unset.
    // The two lines after it must follow: they put the doors on those targets and cancel the kick.
    set_open(false, true);
    _door_l.set_value_vel(_door_l_target, 0.0f);
    _door_r.set_value_vel(_door_r_target, 0.0f);
    set_transparency_inside(0.0f);
}

void Graphic_Altar::size_sprite(eng::Sprite3D* sprite, float width) const {
    if (!sprite) return;
    const auto& texture = sprite->get_current_texture();
    const int pixels = texture ? texture->get_width() : 0;
    // Avoids a division by zero below. In the normal case a width of 2 over 16 pixels gives 0.125
    // units per pixel.
    if (pixels <= 0) {
        eng::push_error(eng::str("[ALTAR GRAPHIC] ", get_name(), ": ", sprite->get_name(),
                                 " has no texture width; its size stays"));
        return;
    }
    sprite->set_pixel_size(width / float(pixels));
}

void Graphic_Altar::set_open(bool value, bool force) {
    // Repeating the current state does nothing, so a running tween and the doors' swing are not
    // restarted.
    if (!force && value == opened) return;
    opened = value;
    // An older tween left running would fight the new one over the same scale and glow.
    if (_place_tween) _place_tween->kill();
    _place_tween = create_tween();
    _place_tween->set_parallel(true);
    const Move& move = value ? OPENING : CLOSING;
    if (ZkEvent3DLoop* loop = sfx_loop_open.get()) loop->set_playing(value);
    // While closed, processing is disabled for the place and the nodes below it that inherit their
    // mode, so the carried object stands still.
    set_place_running(value);
    _door_l_target = move.door_l;
    _door_r_target = move.door_r;
    const double place_seconds = value ? instantiate_place_openUpTiming : CLOSE_SECONDS;
    if (eng::Node3D* place = instantiate_place.get())
        _place_tween->tween_property(place, eng::prop::scale, move.place_scale, place_seconds)
            .set_trans(eng::Trans::Bounce)
            .set_ease(eng::Ease::Out);
    const auto fade =
        eng::Callable<void(float)>(this, &Graphic_Altar::set_transparency_inside, "set_transparency_inside");
    // Starts from the glow as it is now, so reversing in mid-fade causes no jump.
    _place_tween->tween_method(fade, get_transparency_inside(), move.glow, move.glow_seconds)
        .set_trans(move.glow_trans)
        .set_ease(eng::Ease::Out);
    const float kick = move.kick;
    // The first speed is in proportion to the way left: 90 degrees gives 450 per second.
    _door_l.vel = (_door_l_target - _door_l.value) * DOOR_AIM;
    _door_r.vel = (_door_r_target - _door_r.value) * DOOR_AIM;
    // Doors already near where they are going still swing: a kick apart, a little different each.
    if (std::abs(_door_l.vel) < kick) {
        // Left goes positive and right negative, which is outward for both. Opening with less than
        // 60 degrees left gives the left door 300 to 360 and the right -300 to -240. For closing,
        // the threshold is 10 degrees and the speeds are 50 to 60 and -50 to -40.
        _door_r.vel = -kick + eng::randf() * kick * KICK_RANDOM;
        _door_l.vel = kick + eng::randf() * kick * KICK_RANDOM;
    }
}

void Graphic_Altar::set_place_running(bool running) const {
    if (eng::Node3D* place = instantiate_place.get())
        place->set_process_mode(running ? ProcessMode::Inherit : ProcessMode::Disabled);
}

void Graphic_Altar::set_altar_transform(const eng::Transform3D& where, double) {
    set_global_transform(where);
}

float Graphic_Altar::get_transparency_inside() const {
    const eng::GeometryInstance3D* mesh = mesh_vanish.get();
    // A parameter that was not set yet reads as 0, the same value `_ready` starts with.
    return mesh ? mesh->get_instance_shader_parameter<float>("Transparency").value_or(0.0f) : 0.0f;
}

void Graphic_Altar::set_transparency_inside(float value) {
    eng::GeometryInstance3D* mesh = mesh_vanish.get();
    if (!mesh) return;
    mesh->set_instance_shader_parameter("Transparency", value);
    // The exact comparison works because the opening tween ends on the constant 1.0; the mesh is
    // then hidden altogether.
    mesh->set_visible(value != 1.0f);
}

void Graphic_Altar::_process(double delta) {
    const float dt = float(delta);
    // The doors rattle with the wobble, hard while open and lightly while shut.
    const float swing = _wobble_angle - _wobble_angle_before;
    _wobble_angle_before = _wobble_angle;
    _door_l.value += swing * (opened ? eng::randf_range(50, 200) : eng::randf_range(10, 20));
    _door_r.value += swing * (opened ? eng::randf_range(50, 200) : eng::randf_range(10, 20));
    wobble(dt);
    _box.step(BOX_INCREASE, SPRING_FRICTION, 0.0f, dt);
    // Fresh random stiffness each frame keeps the two doors from moving as exact mirrors.
    _door_l.step(eng::randf_range(2.5f, 15.0f), SPRING_FRICTION, _door_l_target, dt);
    // Comes after the rattle and the step, so neither can leave a door outside its range when it
    // is posed.
    _door_l._clamp_reflect(DOOR_L_CLOSED, DOOR_OVERSHOOT, DOOR_REFLECT);
    _door_r.step(eng::randf_range(2.0f, 15.5f), SPRING_FRICTION, _door_r_target, dt);
    // The right door's range is mirrored: closed is its upper limit and the overshoot its lower
    // one.
    _door_r._clamp_reflect(-DOOR_OVERSHOOT, DOOR_R_CLOSED, DOOR_REFLECT);
    pose();
    door_shut_sound(delta);
}

void Graphic_Altar::wobble(float dt) {
    if (velocity > 0.0f && !pressed) {
        // Clamping first keeps `k` within 0 to 1, so speeds outside the range use the slowest or
        // fastest shake.
        const float k =
            eng::inverse_lerp(min_velocity, max_velocity, eng::clampf(velocity, min_velocity, max_velocity));
        // The phase is summed up step by step, so a change of speed alters the rate without making
        // the angle jump.
        _phase += dt * eng::lerp(min_shake, max_shake, k);
        // The second sine runs at twice the rate and slightly shifted, which keeps the sway from
        // looking like an even pendulum.
        _wobble_angle = eng::deg_to_rad(rotation_x_base_walking + WOBBLE_SWING * std::sin(_phase) +
                                        shake_amplitude * std::sin(2 * _phase + 0.15f * eng::PI));
        return;
    }
    // Pressed wins over moving. The phase is left alone here, so the sway later resumes from where
    // it stopped.
    _wobble_angle = eng::deg_to_rad(pressed ? rotation_x_base_stopped : rotation_x_base_idle);
}

void Graphic_Altar::pose() {
    eng::Node3D* box = altar_box.get();
    if (!box) return;
    // The box must be turned before anything else, since doors and ornament are placed from its
    // transform. The spring value is in degrees and the wobble already in radians.
    box->set_basis(eng::Basis(eng::Vector3(1, 0, 0), eng::deg_to_rad(_box.value) + _wobble_angle));
    const eng::Transform3D& on_box = box->get_transform();
    if (eng::Node3D* ornament = altar_ornament.get(); ornament && ornament_transform.get())
        ornament->set_transform(on_box * ornament_transform.get()->get_transform());
    const auto place_door = [&on_box](eng::Node3D* door, const eng::Node3D* hinge, float angle) {
        if (!door || !hinge) return;
        eng::Transform3D turned = hinge->get_transform();
        // Multiplying on the right turns the door about the hinge's own -z axis, not the altar's.
        turned.basis = turned.basis * eng::Basis(eng::Vector3(0, 0, -1), eng::deg_to_rad(angle));
        door->set_transform(on_box * turned);
    };
    place_door(altar_door_l.get(), door_l_transform.get(), _door_l.value);
    place_door(altar_door_r.get(), door_r_transform.get(), _door_r.value);
}

void Graphic_Altar::door_shut_sound(double dt) {
    _close_sound_timer += dt;
    // One door near its closed angle is enough, so both must swing clear by more than 10 degrees
    // before the sound is armed again.
    const bool shut = std::abs(_door_l.value - DOOR_L_CLOSED) <= SHUT_ANGLE ||
                      std::abs(_door_r.value - DOOR_R_CLOSED) <= SHUT_ANGLE;
    if (!shut) {
        _close_sound_played = false;
        return;
    }
    // Returning without marking the sound as played means that doors shutting too soon after the
    // last sound still play it once the interval has passed, if they are still shut.
    if (_close_sound_timer <= CLOSE_SOUND_INTERVAL || _close_sound_played) return;
    if (ZkEvent3DLoop* loop = sfx_loop_open.get())
        loop->post_one_shot_event(ZK::EVENTS::PLAY_INT_ALTAR_CLOSE_END);
    _close_sound_played = true;
    _close_sound_timer = 0.0;
}

const eng::SceneRegistration registration{Graphic_Altar::SCENE_PATH, build_scene};
