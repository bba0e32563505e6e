#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/tween.h"
#include "engine/audio/sound_event.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_signal.h"
#include "engine/input/input.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/character_body_3d.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/bosses/ivo/boss_final_ivo_esteira.h"
#include "game/elements/enemy/bosses/ivo/ivo_boss_deactivate_activate_roboto.h"
#include "game/elements/enemy/bosses/ivo/mesh/mesh_caixao_ivo.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/enemy/projectiles/final_laser/final_laser.h"
#include "game/elements/enemy/projectiles/ivo_spirit/proj_ivo_spirit.h"
#include "game/elements/levels/level_structure/level_environment_lvl4_tree.h"
#include "game/elements/player/player.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/projectile/projectile_costellation.h"

namespace {

// The laser's turn: a factor drawn on every call, so the mean speed is the one asked with a strong jitter.
constexpr float TURN_FACTOR_MIN = -0.25f;
constexpr float TURN_FACTOR_MAX = 2.25f;
// Where the laser aims and spirits attack when there was never a touch.
const eng::Vector3 FORWARD(0.0f, 0.0f, 1.0f);
constexpr float NO_TOUCH_DISTANCE = 10.0f;

// A door's bump as a spirit leaves: quickly open, slowly shut.
constexpr float DOOR_BUMP = 0.25f;
constexpr double DOOR_OPEN_SECONDS = 0.15;
constexpr double DOOR_SHUT_SECONDS = 0.6;
// A new spirit's drift into the half circle before it.
constexpr float DRIFT_RADIUS_MIN = 0.75f;
constexpr double DRIFT_SECONDS = 2.0;

// The double ring, from a quarter of health down to none.
constexpr float RING_SHOTS_FULL = 2.0f;
constexpr float RING_SHOTS_EMPTY = 7.0f;
constexpr float RING_SPEED_FULL = 5.0f;
constexpr float RING_SPEED_EMPTY = 2.0f;
constexpr float RING_TURN = 0.025f * eng::PI;
constexpr float RING_HEIGHT = 0.5f;

// The copter line.
constexpr float COPTER_SIDE_X = 8.0f;
constexpr float COPTER_ROW_MIN = 1.0f;
constexpr float COPTER_ROW_MAX = 6.0f;
constexpr float LEGS_MIN = 2.0f;
constexpr float LEGS_MAX = 5.0f;
constexpr float LEG_MIN = 2.0f;
constexpr float LEG_MAX = 6.0f;
constexpr float FIRST_LEG_EXTRA = 5.0f;
constexpr float LAST_LEG_FACTOR = 100.0f;
constexpr float COPTER_SPACING = 2.0f;
const std::vector<int> COPTERS{0, 0, 0, 0, 0};

// The developer key's hit, a share of the maximum health every frame it is held.
constexpr float KEY_DAMAGE_SHARE = 0.01f;
// Zur is shown in the lab, the chase and the crash.
constexpr int PHASES = 3;

// Robot bags: how many of each scene.
struct BagEntry {
    std::string_view scene;
    int count;
};
const std::vector<std::vector<BagEntry>> BAGS{
    {{Boss_Final::PIZZA_SHOOTER, 4}, {Boss_Final::LASER_ROBOT, 4}, {Boss_Final::JACARE, 1}},
    {{Boss_Final::LASER_ROBOT, 4},
     {Boss_Final::SUPER_PIZZA_SHOOTER, 4},
     {Boss_Final::JACARE, 4},
     {Boss_Final::BRAWNY, 2}},
};

std::vector<std::vector<std::string_view>> fresh_bags() {
    std::vector<std::vector<std::string_view>> bags;
    for (const std::vector<BagEntry>& bag : BAGS) {
        auto& scenes = bags.emplace_back();
        for (const BagEntry& entry : bag) scenes.insert(scenes.end(), std::size_t(entry.count), entry.scene);
    }
    return bags;
}

template <class T>
std::string list_text(const std::vector<T>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) text += eng::str(i ? ", " : "", values[i]);
    return text + "]";
}

void fire(const std::vector<eng::Weak<eng::CPUParticles3D>>& emitters) {
    for (const eng::Weak<eng::CPUParticles3D>& emitter : emitters)
        if (eng::CPUParticles3D* e = emitter.get()) e->restart();
}

}  // namespace

Boss_Final::Boss_Final() : enemies(fresh_bags()) {}

Boss_Final::Boss_Final(const Boss_Final& other)
    : Clones(other),
      percentage_level_2(other.percentage_level_2),
      percentage_level_3(other.percentage_level_3),
      spirit_scene(other.spirit_scene),
      spirit_scene_shot(other.spirit_scene_shot),
      spirit_radius(other.spirit_radius),
      spirit_height(other.spirit_height),
      key_to_damage_cheat(other.key_to_damage_cheat),
      enemies(fresh_bags()) {}

void Boss_Final::_ready() {
    find_parts();
    if (int(zur_phases.size()) < PHASES)
        eng::push_error(eng::str("[BOSS] Ivo has ", zur_phases.size(), " of his ", PHASES,
                                 " phase nodes: the missing ones are skipped"));
    show_phase(0);
    LevelEnvironment::set_tree_parameter(std::string(Level4_AnimationTree::BOSS_PHASE),
                                         int(LastBossPhase::INTRO_BLACK));
}

void Boss_Final::_process(double) {
    if (follow_camera) {
        const LevelCameraController* rig = LevelCameraController::instance.get();
        if (eng::Node3D* frame = camera_follow.get(); frame && rig)
            frame->set_global_position(frame->get_global_position() + rig->last_frame_movement());
    }
    if (key_to_damage_cheat != eng::Key::None && eng::Input::is_key_pressed(key_to_damage_cheat))
        if (Health* h = boss_health.get())
            h->damage(std::make_shared<Health::DamageData>(h->get_max_amount() * KEY_DAMAGE_SHARE));
    for (const eng::Weak<eng::AnimatedSprite3D>& zur : {zur_1, zur_2})
        if (eng::AnimatedSprite3D* sprite = zur.get())
            sprite->set_flip_h(sprite->get_global_position().x > 0.0f);
}

void Boss_Final::show_phase(int phase) {
    for (int i = 0; i < int(zur_phases.size()); ++i)
        if (eng::Node3D* node = zur_phases[i].get()) node->set_visible(i == phase);
}

void Boss_Final::set_phase(int phase) {
    show_phase(phase);
    // The phase index counts from the lab, the environment's phases from the black of the intro.
    LevelEnvironment::set_tree_parameter(std::string(Level4_AnimationTree::BOSS_PHASE),
                                         int(LastBossPhase::LAB) + phase);
}

Level::CmdRef Boss_Final::cmd_wait_for_percentage(float percentage) {
    return cmd_process(eng::Callable<bool(double)>::bind(
        this, [this, percentage](double) { return health_fraction() <= percentage; }, "wait for percentage"));
}

eng::Coro<> Boss_Final::play_animation(eng::AnimatedSprite3D* where, std::string anim, std::string idle) {
    const eng::Weak<eng::AnimatedSprite3D> sprite(where);
    const std::shared_ptr<eng::SpriteFrames>& frames = where ? where->get_sprite_frames() : nullptr;
    if (!frames || !frames->has_animation(anim)) {
        eng::push_warning(eng::str("[BOSS] ",
                                   where ? std::string(where->get_name()) : std::string("No sprite"),
                                   " has no animation ", anim));
        co_return;
    }
    where->play(anim);
    // A looping animation loops, a one-shot finishes: either ends the wait.
    std::vector<eng::SignalRef> ends;
    ends.emplace_back(where->animation_looped);
    ends.emplace_back(where->animation_finished);
    co_await eng::any_of(std::move(ends));
    eng::AnimatedSprite3D* still = sprite.get();
    if (still && still->get_animation() == anim) still->play(idle);
}

void Boss_Final::find_parts() {
    auto find = [this]<class T>(eng::Weak<T>& part, std::string_view name) {
        if (!part) part = dynamic_cast<T*>(find_child(name));
    };
    find(boss_health, "BossHealth");
    find(final_laser, "FinalLaser");
    find(camera_follow, "CameraFollow");
    find(body, "IvoBody");
    find(graphic, "caixao_ivo");
    find(esteira, "Esteira");
    find(deactivated_robot, "DeactivatedRobot");
    find(sfx_shoot, "SFX_Shoot");
    find(zur_1, "Zur1");
    find(zur_2, "Zur2");
    find(zur_3, "Zur3");
}

float Boss_Final::health_fraction() const {
    const Health* h = boss_health.get();
    return h && h->get_max_amount() > 0.0f ? h->get_health() / h->get_max_amount() : 0.0f;
}

// ---------------------------------------------------------------- the laser

Level::CmdRef Boss_Final::cmd_laser(double pre_time, double on_time, double off_time,
                                    float laser_angle_velocity, bool direct_to_player) {
    auto mode = [this](FinalLaser::Mode m) {
        return cmd_callable(eng::Callable<void()>::bind(
            this,
            [this, m] {
                if (FinalLaser* laser = final_laser.get()) laser->set_mode(m);
            },
            "laser mode"));
    };
    Level::CmdRef modes = cmd_sequence({mode(FinalLaser::Mode::PRE), cmd_wait_seconds(pre_time),
                                        mode(FinalLaser::Mode::ON), cmd_wait_seconds(on_time)});
    Level::CmdRef cycle = modes;
    if (direct_to_player) {
        auto aim = cmd_process(eng::Callable<bool(double)>::bind(
            this,
            [this, laser_angle_velocity](double delta) {
                direct_laser_to_player(delta, laser_angle_velocity);
                return false;
            },
            "aim laser"));
        // The aim never ends, so the pair ends with the modes.
        cycle = cmd_parallel({modes, aim});
    }
    return cmd_sequence({cycle, mode(FinalLaser::Mode::NONE), cmd_wait_seconds(off_time)});
}

void Boss_Final::direct_laser_to(double delta, eng::Vector3 direction, float velocity_angle) {
    FinalLaser* laser = final_laser.get();
    if (!laser) return;
    // Drawn on every call, also when there is nothing to turn, so every frame takes one draw.
    const float factor = eng::randf_range(TURN_FACTOR_MIN, TURN_FACTOR_MAX);
    eng::Basis basis = laser->get_global_basis();
    const eng::Vector3 beam = basis.get_column(2);
    const float to_target = beam.signed_angle_to(direction, eng::Vector3::UP);
    const float step = float(delta) * eng::deg_to_rad(velocity_angle) * factor;
    float turn = std::copysign(std::min(std::abs(step), std::abs(to_target)), to_target);
    if (step < 0.0f) turn = -std::copysign(std::abs(step), to_target);
    laser->set_global_basis(eng::Basis(eng::Vector3::UP, turn) * basis);
}

void Boss_Final::direct_laser_to_player(double delta, float velocity_angle) {
    FinalLaser* laser = final_laser.get();
    if (!laser) return;
    const eng::Vector3 from = laser->get_global_position();
    const eng::Vector3 fallback = from + FORWARD * NO_TOUCH_DISTANCE;
    eng::Vector3 direction = Player::get_closest_position(from, true, fallback) - from;
    direction.y = 0.0f;
    if (direction.is_zero_approx()) return;
    direct_laser_to(delta, direction.normalized(), velocity_angle);
}

// ---------------------------------------------------------------- spirits

eng::Vector3 Boss_Final::attack_direction_from(const eng::Node3D* from) const {
    return Player::get_closest_direction(from->get_global_position(), true, FORWARD);
}

Projectile_IvoSpirit* Boss_Final::make_spirit() {
    eng::Node3D* ivo = body.get();
    Boss_Ivo_Graphic* coffin = graphic.get();
    eng::Node* holder = ivo ? ivo->get_parent() : nullptr;
    eng::Node* parent = holder ? holder->get_parent() : nullptr;
    if (!spirit_scene || !coffin || !parent) return nullptr;

    const bool up = eng::randf() > 0.5f;
    coffin->bump(up, DOOR_BUMP, eng::Ease::Out, eng::Trans::Sine, DOOR_OPEN_SECONDS, eng::Ease::In,
                 eng::Trans::Circ, DOOR_SHUT_SECONDS);
    fire(up ? spawn_vfx_up : spawn_vfx_down);

    auto spirit_node = spirit_scene->instantiate_as<Projectile_IvoSpirit>();
    if (!spirit_node) return nullptr;
    Projectile_IvoSpirit* spirit = parent->add_child(std::move(spirit_node));
    if (const auto* holder_3d = dynamic_cast<const eng::Node3D*>(holder))
        spirit->set_rotation(holder_3d->get_rotation());
    if (const eng::Node3D* start = (up ? coffin->instantiate_place_sup : coffin->instantiate_place_inf).get())
        spirit->set_global_position(start->get_global_position());

    const float a = eng::deg_to_rad(eng::randf_range(-90.0f, 90.0f));
    const float radius = eng::randf_range(DRIFT_RADIUS_MIN, 1.0f) * spirit_radius;
    const eng::Vector3 drift =
        eng::Vector3(std::sin(a), 0.0f, std::cos(a)) * radius + eng::Vector3(0.0f, spirit_height, 0.0f);
    spirit->create_tween()->tween_property(spirit, eng::prop::position, spirit->get_position() + drift,
                                           DRIFT_SECONDS);
    spirit->self_create();

    auto attack_direction = std::make_shared<eng::Vector3>(attack_direction_from(spirit));
    spirit->warned.connect(spirit, [this, spirit, attack_direction] {
        if (is_inside_tree()) *attack_direction = attack_direction_from(spirit);
    });
    spirit->created.connect(
        spirit,
        [this, spirit, attack_direction] {
            if (is_inside_tree()) spirit_created(spirit, attack_direction);
        },
        eng::ConnectFlags::OneShot);
    return spirit;
}

void Boss_Final::spirit_created(Projectile_IvoSpirit* spirit,
                                const std::shared_ptr<eng::Vector3>& attack_direction) {
    Boss_Ivo_DeactivatedRobot* pool = deactivated_robot.get();
    if (eng::Node3D* robot = pool ? pool->get_free_enemy() : nullptr) {
        eng::Weak<eng::Node3D> target(robot);
        spirit->tween_to_something(robot,
                                   eng::Callable<void()>::bind(
                                       spirit,
                                       [pool = eng::Weak<Boss_Ivo_DeactivatedRobot>(pool), target, spirit] {
                                           if (Boss_Ivo_DeactivatedRobot* p = pool.get())
                                               p->activate(target.get());
                                           spirit->heal_feedback();
                                       },
                                       "revive"));
        return;
    }
    const eng::Vector3 towards = spirit->get_global_position() + *attack_direction;
    if (!attack_direction->is_zero_approx()) spirit->look_at(towards, eng::Vector3::UP, true);
    spirit->attack_feedback(body.get());
    if (spirit_scene_shot) InstantiateUtils::InstantiateInTree(spirit_scene_shot, spirit);
    spirit->queue_free();
}

// ---------------------------------------------------------------- robots

void Boss_Final::make_stone_enemy() {
    Esteira* belt = esteira.get();
    const std::shared_ptr<eng::PackedScene> scene = get_next_enemy();
    if (!belt || !scene) return;
    if (auto robot = scene->instantiate_as<eng::Node3D>()) belt->add_enemy(std::move(robot));
}

std::shared_ptr<eng::PackedScene> Boss_Final::get_next_enemy() {
    const int bags = int(enemies.size());
    while (current_array < bags && (current_array < 0 || enemies[current_array].empty())) {
        ++current_array;
        if (current_array < bags) eng::shuffle(enemies[current_array]);
    }
    if (current_array >= bags) return eng::load<eng::PackedScene>(RUSTY_CANNON);
    const std::string_view next = enemies[current_array].back();
    enemies[current_array].pop_back();
    return eng::load<eng::PackedScene>(next);
}

// ---------------------------------------------------------------- rings and copters

eng::Node3D* Boss_Final::make_shot_circle(int amount_shots, float angle, float speed, float speed_angle) {
    eng::Node3D* from = body.get();
    eng::Node3D* spawn = InstantiateUtils::get_topmost_instantiate_node();
    if (!from || !spawn) return nullptr;
    std::unique_ptr<Projectile_Costellation> ring =
        Projectile_Costellation::create_costellation_circle(amount_shots, angle, speed, speed_angle);
    Projectile_Costellation* placed = spawn->add_child(std::move(ring));
    eng::Vector3 at = from->get_global_position();
    at.y = RING_HEIGHT;
    placed->set_global_position(at);
    return placed;
}

int Boss_Final::ring_shots(float health_fraction) const {
    if (percentage_level_3 <= 0.0f) {
        eng::push_error("[BOSS] The chase threshold is 0: the rings are as dense as they get");
        return int(RING_SHOTS_EMPTY);
    }
    const float d = 1.0f - health_fraction / percentage_level_3;
    return int(std::round(eng::lerp(RING_SHOTS_FULL, RING_SHOTS_EMPTY, d)));
}

float Boss_Final::ring_speed(float health_fraction) const {
    if (percentage_level_3 <= 0.0f) return RING_SPEED_EMPTY;
    const float d = 1.0f - health_fraction / percentage_level_3;
    return eng::lerp(RING_SPEED_FULL, RING_SPEED_EMPTY, d);
}

void Boss_Final::shoot_circle() {
    const float h = health_fraction();
    const int n = ring_shots(h);
    const float speed = ring_speed(h);
    if (eng::SoundEmitter3D* sound = sfx_shoot.get()) sound->post_event();
    make_shot_circle(n, eng::PI, speed, RING_TURN);
    make_shot_circle((n + 1) / 2, eng::PI, speed, -RING_TURN);
}

void Boss_Final::make_copter_line(Level* lvl) {
    LevelCameraController* rig = lvl ? lvl->cam() : nullptr;
    LevelStageController* stage = lvl ? lvl->stage() : nullptr;
    if (!rig || !stage) return;
    const bool right = eng::randf() > 0.5f;
    const float row = std::round(eng::randf_range(COPTER_ROW_MIN, COPTER_ROW_MAX));
    const eng::Vector3 entry = rig->get_stage_grid_pos(*stage, right ? COPTER_SIDE_X : -COPTER_SIDE_X, row);
    const eng::Vector3 direction(right ? -1.0f : 1.0f, 0.0f, 0.0f);
    const int legs = int(std::round(eng::randf_range(LEGS_MIN, LEGS_MAX)));
    std::vector<float> distances;
    for (int i = 0; i < legs; ++i) {
        float leg = std::round(eng::randf_range(LEG_MIN, LEG_MAX));
        if (i == 0) {
            leg += FIRST_LEG_EXTRA;
            if (right) leg = -leg;
        } else if (eng::randf() > 0.5f) {
            leg = -leg;
        }
        distances.push_back(leg);
    }
    distances.back() *= LAST_LEG_FACTOR;
    eng::print(eng::str("Making ", list_text(COPTERS), " in ", entry, " to ", direction, " distances ",
                        list_text(distances)));
    AI_Roboto_Copter::make_copters_quick(lvl, {eng::load<eng::PackedScene>(COPTER)}, COPTERS, entry,
                                         direction, distances, std::string(COPTER_GROUP), COPTER_SPACING);
}

// ---------------------------------------------------------------- the scene

namespace {

constexpr float BOSS_MAX_HEALTH = 3000.0f;
constexpr std::string_view SPIRIT_SHOT = "res://elements/enemy/projectiles/proj_super/proj_enemy_super";

// Zur, drawn in code on a small grid: her hair, face and suit, and her arms raised by `arms` (0 to 1).
constexpr int ZUR_SIZE = 24;
constexpr float ZUR_PIXEL = 0.07f;

struct ZurPose {
    float arms = 0.0f;
    bool shout = false;
    eng::Color suit = KV7Colors::MAGENTA;
};

std::shared_ptr<eng::Texture2D> draw_zur_pose(const ZurPose& pose) {
    auto image = eng::Image::create(ZUR_SIZE, ZUR_SIZE);
    struct Block {
        eng::Rect2i rect;
        eng::Color color;
    };
    const int arm_top = 11 - int(pose.arms * 9.0f);
    const Block blocks[] = {
        {{8, 1, 8, 3}, KV7Colors::GREY_DARK},
        {{8, 4, 8, 7}, KV7Colors::MAGENTA_VERY_BRIGHT},
        {{7, 11, 10, 8}, pose.suit},
        {{4, arm_top, 2, 8}, KV7Colors::MAGENTA_VERY_BRIGHT},
        {{18, arm_top, 2, 8}, KV7Colors::MAGENTA_VERY_BRIGHT},
        {{8, 19, 3, 5}, KV7Colors::GREY_DARK},
        {{13, 19, 3, 5}, KV7Colors::GREY_DARK},
    };
    for (const Block& block : blocks) image->fill_rect(block.rect, block.color);
    if (pose.shout) image->fill_rect(eng::Rect2i(10, 8, 4, 2), KV7Colors::RED_LIGHT);
    return eng::ImageTexture::create_from_image(image);
}

// Her animations: "idle" and "speech" loop, "attack" and "pre_defeat" play once, "defeat" spins on, and
// "pos_defeat" leads into "end".
std::shared_ptr<eng::SpriteFrames> zur_frames() {
    struct Anim {
        const char* name;
        std::vector<ZurPose> poses;
        double fps;
        bool loop;
    };
    const eng::Color hurt = KV7Colors::RED_LIGHT;
    const Anim anims[] = {
        {"idle", {{0.0f}, {0.1f}}, 2.0, true},
        {"speech", {{0.3f, true}, {0.2f}}, 6.0, true},
        {"attack", {{0.6f, true}, {1.0f, true}}, 4.0, false},
        {"pre_defeat", {{0.8f, true, hurt}, {1.0f, true, hurt}}, 2.0, false},
        {"defeat", {{1.0f, true, hurt}, {0.0f, true, hurt}}, 8.0, true},
        {"pos_defeat", {{0.5f, false, hurt}, {0.2f, false, hurt}}, 2.0, false},
        {"end", {{0.0f, false, hurt}}, 1.0, true},
    };
    auto frames = std::make_shared<eng::SpriteFrames>();
    frames->remove_animation("default");
    for (const Anim& anim : anims) {
        frames->add_animation(anim.name);
        frames->set_animation_speed(anim.name, anim.fps);
        frames->set_animation_loop(anim.name, anim.loop);
        for (const ZurPose& pose : anim.poses) frames->add_frame(anim.name, draw_zur_pose(pose));
    }
    return frames;
}

template <class T>
T* add_scene(eng::Node* parent, std::string_view path) {
    return parent->add_child(eng::load<eng::PackedScene>(path)->instantiate_as<T>());
}

std::unique_ptr<eng::Node> build_scene() {
    auto boss = std::make_unique<Boss_Final>();
    boss->set_name("Boss_Final");
    boss->spirit_scene = eng::load<eng::PackedScene>(Projectile_IvoSpirit::SCENE_PATH);
    boss->spirit_scene_shot = eng::load<eng::PackedScene>(SPIRIT_SHOT);
    boss->add_new<Health>("BossHealth")->set_max_health(BOSS_MAX_HEALTH);
    add_scene<FinalLaser>(boss.get(), FinalLaser::SCENE_PATH)->set_name("FinalLaser");
    auto* follow = boss->add_new<eng::Node3D>("CameraFollow");
    auto* body = follow->add_new<eng::CharacterBody3D>("IvoBody");
    auto* wobble = body->add_new<eng::Node3D>("Wobble");
    auto* coffin = add_scene<Boss_Ivo_Graphic>(wobble, Boss_Ivo_Graphic::SCENE_PATH);
    auto* sounds = coffin->add_new<eng::Node3D>("Sounds");
    auto* shoot = sounds->add_new<eng::SoundEmitter3D>("SFX_Shoot");
    shoot->event = std::make_shared<eng::SoundEvent>("PLAY_BOSS_LV0_SHOOT_RELEASE_MULTIPLE");
    auto add_vfx = [coffin](const char* name, std::vector<eng::Weak<eng::CPUParticles3D>>& list) {
        auto* vfx = coffin->add_new<eng::CPUParticles3D>(name);
        vfx->set_one_shot(true);
        vfx->set_emitting(false);
        list.push_back(vfx);
    };
    add_vfx("SpawnVfxUp", boss->spawn_vfx_up);
    add_vfx("SpawnVfxDown", boss->spawn_vfx_down);
    add_scene<Esteira>(boss.get(), Esteira::SCENE_PATH);
    // Zur: waiting in the lab, at the wheel of her car in the chase, and beside the wreck at the end.
    static const std::shared_ptr<eng::SpriteFrames> frames = zur_frames();
    auto add_zur = [&boss](eng::Node3D* parent, const char* name, eng::Vector3 at) {
        auto* zur = parent->add_new<eng::AnimatedSprite3D>(name);
        zur->set_sprite_frames(frames);
        zur->set_pixel_size(ZUR_PIXEL);
        zur->set_billboard_mode(eng::Material::BillboardMode::FixedY);
        zur->set_position(at);
        zur->play("idle");
        boss->zur_phases.push_back(zur);
    };
    add_zur(boss.get(), "Zur1", eng::Vector3(-2.5f, 0.8f, -1.0f));
    auto* car = follow->add_new<eng::Node3D>("zur_car");
    car->set_position(eng::Vector3(0.0f, 0.0f, 2.0f));
    add_zur(car, "Zur2", eng::Vector3(0.0f, 1.0f, 0.0f));
    add_zur(boss.get(), "Zur3", eng::Vector3(1.5f, 0.8f, 0.0f));
    boss->add_new<Boss_Ivo_DeactivatedRobot>("DeactivatedRobot");
    return boss;
}

const eng::SceneRegistration registration{Boss_Final::SCENE_PATH, build_scene};

}  // namespace
